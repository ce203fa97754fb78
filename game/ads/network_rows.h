#pragma once
// What the networks' tables share: a row (what makes an adapter differ from its siblings on its network),
// callbacks by name, and one function per network that adds its rows to the table by class name.
#include <map>
#include <string>
#include <vector>

#include "game/ads/ad_steps.h"

namespace stagor::adrows {

using Callbacks = std::vector<AdCallback>;
using Table = std::map<std::string, AdapterProfile>;

inline AdCallback Cb(const char* name, std::vector<AdStep> steps) { return {name, false, std::move(steps)}; }
inline AdCallback CbText(const char* name, std::vector<AdStep> steps) {
  return {name, true, std::move(steps)};
}

struct Row {
  const char* className;
  EADSDKType type;
  EADStyle style;
  const char* posField;
  const char* loadCall;
  LoadArgs loadArgs;
  const char* showCall;
  const char* cacheCall;
  Callbacks callbacks;
};

inline AdapterProfile FromRow(AdapterProfile p, Row row) {
  p.className = row.className;
  p.type = row.type;
  p.style = row.style;
  if (row.posField) p.posField = row.posField;
  p.loadCall = row.loadCall;
  p.loadArgs = row.loadArgs;
  p.showCall = row.showCall;
  p.cacheCall = row.cacheCall;
  p.callbacks = std::move(row.callbacks);
  return p;
}

void AddGDT(Table& all);
void AddADUnion(Table& all);
void AddCSJ(Table& all);
void AddMetaAd(Table& all);
void AddLG(Table& all);
void AddIronSource(Table& all);
void AddGAD(Table& all);

}  // namespace stagor::adrows
