/*
 * Looks up ids by adapter class in a map that is filled from the settings file at the first lookup
 * and kept for the rest of the run. A read error is logged and not retried.
 */
#include "game/ads/ad_ids.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/content.h"
#include "engine/core/log.h"

namespace stagor {

namespace {
struct Ids {
  std::string app, pos;
};

const std::map<std::string, Ids>& All() {
  static const std::map<std::string, Ids> all = [] {
    std::map<std::string, Ids> read;
    try {
      nlohmann::json document = nlohmann::json::parse(Content::ReadText(AdIds::kFile), nullptr, true, true);
      // An entry that is not an object makes value() throw, which ends the loop; entries stored
      // before it remain usable.
      for (auto& [name, entry] : document.items())
        read[name] = {entry.value("app", std::string()), entry.value("pos", std::string())};
    } catch (const std::exception& error) {
      Log::Error("{}: {}", AdIds::kFile, error.what());
    }
    return read;
  }();
  return all;
}

const Ids* Find(const std::string& className) {
  auto found = All().find(className);
  return found == All().end() ? nullptr : &found->second;
}
}  // namespace

std::string AdIds::App(const std::string& className) {
  const Ids* ids = Find(className);
  return ids ? ids->app : std::string();
}

std::string AdIds::Pos(const std::string& className) {
  const Ids* ids = Find(className);
  return ids ? ids->pos : std::string();
}

}  // namespace stagor
