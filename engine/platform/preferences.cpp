/*
 * Holds typed values in one in-memory map and converts it to and from a flat JSON object. The
 * static calls forward to a single shared store; a set or erase that really alters the map marks
 * it changed, and the KeptStore base takes care of the file. Reading goes through Parse, which
 * either swaps in a complete new map or leaves the old one as it was.
 */
#include "engine/platform/preferences.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/json_nesting.h"
#include "engine/core/log.h"
#include "engine/platform/kept_store.h"

namespace stagor {

namespace {
using Value = std::variant<int, float, std::string>;
using Json = nlohmann::ordered_json;
// Deeper than any store the game writes; a deeper file is damaged and set aside.
constexpr int kMaxStoreNesting = 200;

class PreferenceStore : public KeptStore {
 public:
  PreferenceStore() : KeptStore("preferences") {}

  template <class T>
  void Set(const std::string& key, T value) {
    auto it = values.find(key);
    // The type is tested before the value because std::get throws on the wrong alternative.
    // Setting int 1 over a stored float 1.0 is therefore a change and replaces it, while setting
    // the same int again causes no write.
    if (it != values.end() && std::holds_alternative<T>(it->second) && std::get<T>(it->second) == value)
      return;
    values[key] = std::move(value);
    MarkChanged();
  }
  template <class T>
  T Get(const std::string& key, T fallback) const {
    auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<T>(it->second)) return fallback;
    return std::get<T>(it->second);
  }
  void Erase(const std::string& key) {
    if (values.erase(key)) MarkChanged();
  }

  std::string Serialize() const override { return ToJson().dump(1) + "\n"; }
  Json ToJson() const {
    Json json = Json::object();
    for (auto& [key, value] : values) std::visit([&](auto& v) { json[key] = v; }, value);
    return json;
  }
  bool Parse(const std::string& text) override {
    if (!JsonNestingWithin(text, kMaxStoreNesting)) return false;
    // With exceptions turned off, a syntax error yields a discarded value, which the object test
    // below refuses.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    std::map<std::string, Value> read;
    for (auto& [key, value] : json.items()) {
      // The cast to int and back must keep the number: 3000000000 comes back as -1294967296,
      // matches no branch, and the whole text is refused.
      if (value.is_number_integer() && value.get<int64_t>() == int64_t(int(value.get<int64_t>())))
        read[key] = value.get<int>();
      else if (value.is_number_float() && std::isfinite(value.get<float>()))
        read[key] = value.get<float>();
      else if (value.is_string())
        read[key] = value.get<std::string>();
      else
        return false;
    }
    // Reached only when every entry was accepted, so a bad entry late in the text cannot leave a
    // half-loaded map.
    values = std::move(read);
    return true;
  }
  void Clear() override { values.clear(); }

  std::map<std::string, Value> values;
};

PreferenceStore& Store() {
  static PreferenceStore store;
  return store;
}
}  // namespace

void Preferences::SetInt(const std::string& key, int value) { Store().Set(key, value); }
int Preferences::GetInt(const std::string& key, int fallback) { return Store().Get(key, fallback); }

void Preferences::SetFloat(const std::string& key, float value) {
  // The JSON library dumps a non-finite number as null, and Parse would then reject the entire
  // file, not just this key.
  if (!std::isfinite(value)) {
    Log::Warn("preference {}: {} is not a number that can be kept", key, value);
    return;
  }
  Store().Set(key, value);
}
float Preferences::GetFloat(const std::string& key, float fallback) { return Store().Get(key, fallback); }

void Preferences::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return Store().Get(key, fallback);
}

bool Preferences::HasKey(const std::string& key) { return Store().values.contains(key); }
void Preferences::DeleteKey(const std::string& key) { Store().Erase(key); }
void Preferences::DeleteAll() { Store().EraseAll(); }
void Preferences::Save() { Store().WriteNow(); }

void Preferences::Open(const std::string& folder) {
  Store().OpenFile(std::filesystem::path(folder) / "prefs.json");
}
void Preferences::Close() { Store().CloseFile(); }
void Preferences::Flush() { Store().Flush(); }
std::string Preferences::ToJson() { return Store().ToJson().dump(); }

}  // namespace stagor
