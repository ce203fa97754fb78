/*
 * Looks up translated texts by key in tables loaded from JSON files on first use. Read fills the
 * one shared Table that the Localisation functions work on; T gives access without loading.
 * SetLanguage switches the current table and raises the signal, on which each enabled
 * LocalizedText fetches its text again.
 */
#include "kits/localisation/localisation.h"

#include <map>
#include <optional>

#include "engine/core/content.h"
#include "engine/core/content_json.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

namespace stagor {

namespace {
constexpr const char* kPreferredDefault = "English";

// `names` and `strings` run in parallel: one index, such as `current`, picks a language in both.
struct Table {
  bool read = false;
  std::vector<std::string> names;
  std::vector<std::map<std::string, std::string>> strings;
  size_t current = 0;
  Signal<> changed;
};

Table& T() {
  static Table table;
  return table;
}

Table& Read() {
  Table& table = T();
  if (table.read) return table;
  table.read = true;
  for (const std::string& path : Content::List("strings", ".json")) {
    Json file = ReadJsonFile(path);
    if (!file.is_object() || !file.contains("language") || !file["language"].is_string() ||
        !file.contains("strings") || !file["strings"].is_object())
      throw ContentError(path, "", "a strings file holds {\"language\": name, \"strings\": {key: text}}");
    std::map<std::string, std::string> strings;
    for (auto& [key, text] : file["strings"].items()) {
      if (!text.is_string()) throw ContentError(path, key, "a text must be a string");
      strings[key] = text.get<std::string>();
    }
    // Both lists grow only after the whole file has been checked, which keeps their indices
    // matched.
    table.names.push_back(file["language"].get<std::string>());
    table.strings.push_back(std::move(strings));
  }
  // Only the exact name counts here; without it, the first file listed stays the default.
  for (size_t i = 0; i < table.names.size(); ++i)
    if (table.names[i] == kPreferredDefault) table.current = i;
  return table;
}

// A name without its region: what comes before " (", "-" or "_".
std::string WithoutRegion(const std::string& name) {
  // npos is the largest size_t, so the minimum is the earliest marker present: "en-GB" gives "en".
  size_t cut = std::min({name.find(" ("), name.find('-'), name.find('_')});
  return cut == std::string::npos ? name : name.substr(0, cut);
}

// Exact names are tried first, so asking for "pt-BR" finds it even if "pt-PT" is listed earlier.
// Failing that, the first language with the same base name is taken.
std::optional<size_t> Find(const std::string& name) {
  Table& table = Read();
  for (size_t i = 0; i < table.names.size(); ++i)
    if (table.names[i] == name) return i;
  std::string base = WithoutRegion(name);
  if (base.empty()) return std::nullopt;
  for (size_t i = 0; i < table.names.size(); ++i)
    if (WithoutRegion(table.names[i]) == base) return i;
  return std::nullopt;
}
}  // namespace

const std::vector<std::string>& Localisation::Languages() { return Read().names; }

bool Localisation::HasLanguage(const std::string& name) { return Find(name).has_value(); }

bool Localisation::SetLanguage(const std::string& name) {
  auto found = Find(name);
  if (!found) return false;
  Table& table = T();
  // Choosing the current language again succeeds without raising the signal.
  if (*found == table.current) return true;
  table.current = *found;
  table.changed.Raise();
  return true;
}

const std::string& Localisation::Language() {
  static const std::string none;
  Table& table = Read();
  return table.names.empty() ? none : table.names[table.current];
}

std::string Localisation::Get(const std::string& key) {
  Table& table = Read();
  if (table.names.empty()) return key;
  if (auto it = table.strings[table.current].find(key); it != table.strings[table.current].end())
    return it->second;
  // A key absent from the current language is sought in the others in file order; failing that,
  // the key itself is shown.
  for (auto& strings : table.strings)
    if (auto it = strings.find(key); it != strings.end()) return it->second;
  return key;
}

// Uses T, so connecting to the signal does not load the files.
Signal<>& Localisation::Changed() { return T().changed; }

// The next Read loads the files again. Connections to `changed` are kept and no signal is raised;
// a name reference obtained from Language() must not be used after this.
void Localisation::Reset() {
  Table& table = T();
  table.read = false;
  table.names.clear();
  table.strings.clear();
  table.current = 0;
}

void LocalizedText::Describe(Type<LocalizedText>& type) {
  type.Field("key", &LocalizedText::key).Method("Refresh", &LocalizedText::Refresh);
}

void LocalizedText::OnEnable() {
  Localisation::Changed().Connect(this, &LocalizedText::Refresh);
  // Picks up any language change that happened while the label was disabled and disconnected.
  Refresh();
}

void LocalizedText::OnDisable() { Localisation::Changed().Disconnect(this, &LocalizedText::Refresh); }

void LocalizedText::Refresh() {
  if (key.empty()) return;  // a label that is not translated keeps its own text
  if (auto* text = GetComponent<ui::Text>()) text->SetText(Localisation::Get(key));
}

}  // namespace stagor
