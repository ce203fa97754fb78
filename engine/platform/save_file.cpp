/*
 * Converts typed values to JSON and back, guided by a SaveType, and keeps the encoded JSON instead
 * of the objects. Setting a value encodes it and compares it with what the key holds; getting one
 * decodes it afresh, so a type mismatch shows when a key is read, not when the file is loaded. On
 * disk the nested Store wraps the values in an object with a format number.
 */
#include "engine/platform/save_file.h"

#include "engine/core/content_json.h"
#include "engine/core/json_nesting.h"
#include "engine/core/log.h"
#include "engine/platform/kept_store.h"

namespace stagor {

namespace {
// Parse demands exactly this number, and a missing one counts as 0, so raising it makes existing
// files be refused.
constexpr int kFormat = 1;
// Deeper than any value the game saves; a deeper file is damaged and set aside.
constexpr int kMaxNesting = 200;

// Follows lists down to their innermost element, so a list of lists of records is checked too; the
// fields inside a record are not visited.
void CheckRecords(const ValueType& type) {
  if (type.kind == ValueKind::Record && !type.record())
    throw std::logic_error("a saved record type must be registered first");
  if (type.kind == ValueKind::List) CheckRecords(*type.element);
}

Json Encode(const SaveType& type, const void* value) {
  if (type.value) {
    CheckRecords(*type.value);
    return WriteValue(*type.value, value);
  }
  // A dictionary is a list of [key, value] pairs, so that any key type fits.
  Json pairs = Json::array();
  // A map of 2 to true and 5 to false becomes [[2,true],[5,false]]; keys and values recurse, so
  // either may be a dictionary itself.
  type.forEach(value, [&](const void* key, const void* mapped) {
    pairs.push_back(Json::array({Encode(*type.key, key), Encode(*type.mapped, mapped)}));
  });
  return pairs;
}

// Throws ContentError when the JSON does not fit the type.
void Decode(const Json& json, const SaveType& type, void* value, ReadContext& ctx) {
  if (type.value) {
    CheckRecords(*type.value);
    ReadValue(json, *type.value, value, ctx);
    return;
  }
  if (!json.is_array()) ctx.Fail("expected a list of [key, value] pairs");
  // Cleared before the pairs are read, so a bad pair leaves the earlier ones in the target. When a
  // key appears twice, the later pair wins.
  type.clear(value);
  for (auto& pair : json) {
    if (!pair.is_array() || pair.size() != 2) ctx.Fail("expected a [key, value] pair, found " + pair.dump());
    type.insert(value, [&](void* key, void* mapped) {
      Decode(pair[0], *type.key, key, ctx);
      Decode(pair[1], *type.mapped, mapped, ctx);
      return true;
    });
  }
}
}  // namespace

struct SaveFile::Store : KeptStore {
  Store() : KeptStore("save file") {}
  std::string Serialize() const override {
    Json file = {{"format", kFormat}, {"values", values}};
    return file.dump(1) + "\n";
  }
  bool Parse(const std::string& text) override {
    if (!JsonNestingWithin(text, kMaxNesting)) return false;
    Json file = Json::parse(text, nullptr, false);
    if (!file.is_object() || !file.contains("values") || !file["values"].is_object() ||
        file.value("format", 0) != kFormat)
      return false;
    values = std::move(file["values"]);
    return true;
  }
  void Clear() override { values = Json::object(); }
  void Changed() { MarkChanged(); }

  Json values = Json::object();
};

SaveFile& SaveFile::Main() {
  static SaveFile file;
  return file;
}

SaveFile::SaveFile() : store_(std::make_unique<Store>()) {}
// Defined here because unique_ptr needs the complete Store type to delete it.
SaveFile::~SaveFile() = default;

void SaveFile::SetValue(const std::string& key, const SaveType& type, const void* value) {
  // Encoding comes before the store is touched, so a throw for an unregistered record leaves the
  // old value in place.
  Json encoded = Encode(type, value);
  auto it = store_->values.find(key);
  if (it != store_->values.end() && *it == encoded) return;
  store_->values[key] = std::move(encoded);
  store_->Changed();
}

bool SaveFile::GetValue(const std::string& key, const SaveType& type, void* value) const {
  auto it = store_->values.find(key);
  if (it == store_->values.end()) return false;
  ReadContext ctx{store_->FilePath().string(), key};
  // Only ContentError becomes a warning and false; the logic_error for an unregistered record
  // reaches the caller.
  try {
    Decode(*it, type, value, ctx);
    return true;
  } catch (const ContentError& error) {
    Log::Warn("save file: {}: {}", key, error.what());
    return false;
  }
}

bool SaveFile::HasKey(const std::string& key) const { return store_->values.contains(key); }

void SaveFile::DeleteKey(const std::string& key) {
  if (store_->values.erase(key)) store_->Changed();
}

void SaveFile::DeleteAll() { store_->EraseAll(); }

void SaveFile::Open(const std::filesystem::path& path) { store_->OpenFile(path); }
void SaveFile::Close() { store_->CloseFile(); }
void SaveFile::Save() { store_->WriteNow(); }
void SaveFile::Flush() { store_->Flush(); }

}  // namespace stagor
