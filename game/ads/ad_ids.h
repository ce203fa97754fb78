#pragma once
// The adapters' built-in app keys and placement ids, kept in one settings file (content/data/ad_ids.json)
// by adapter class: {"XMVideoADMgr": {"app": "...", "pos": "..."}}. A class without an entry, or an entry
// without a key, has an empty id; the configuration's setters may replace them.
#include <string>

namespace stagor {

class AdIds {
 public:
  static constexpr const char* kFile = "data/ad_ids.json";
  static std::string App(const std::string& className);
  static std::string Pos(const std::string& className);
};

}  // namespace stagor
