#pragma once
// The save file: typed values under text keys in one file (save.json in the data folder), written in
// the background like the preferences. A value is anything a type description can hold (bools, ints,
// floats, texts, enums by name, described records, lists of those) and std::map dictionaries of them,
// whose keys may be records too. Records must be registered (Types::Register) before use.
//
//   SaveFile::Main().Set("unlocked", std::map<Stage, bool>{...});
//   auto unlocked = SaveFile::Main().Get<std::map<Stage, bool>>("unlocked");
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/type.h"

namespace stagor {

/// How a saved value is written: a described value, or a dictionary of saved values.
struct SaveType {
  const ValueType* value = nullptr;  // set for described values
  const SaveType* key = nullptr;     // set, with `mapped`, for dictionaries
  const SaveType* mapped = nullptr;
  void (*clear)(void* map) = nullptr;
  void (*forEach)(const void* map, const std::function<void(const void* key, const void* value)>&) = nullptr;
  /// Makes a fresh key and value, lets `fill` read them, and inserts them (false from fill: skip).
  void (*insert)(void* map, const std::function<bool(void* key, void* value)>& fill) = nullptr;
};

template <class T>
struct SaveTypeOf {
  static SaveType Make() { return {ValueTypeFor<T>()}; }
};

template <class T>
const SaveType* SaveTypeFor() {
  static const SaveType type = SaveTypeOf<T>::Make();
  return &type;
}

template <class K, class V, class C, class A>
struct SaveTypeOf<std::map<K, V, C, A>> {
  using Map = std::map<K, V, C, A>;
  static SaveType Make() {
    SaveType type;
    type.key = SaveTypeFor<K>();
    type.mapped = SaveTypeFor<V>();
    type.clear = [](void* map) { static_cast<Map*>(map)->clear(); };
    type.forEach = [](const void* map, const std::function<void(const void*, const void*)>& visit) {
      for (auto& [key, value] : *static_cast<const Map*>(map)) visit(&key, &value);
    };
    type.insert = [](void* map, const std::function<bool(void*, void*)>& fill) {
      K key{};
      V value{};
      if (fill(&key, &value)) static_cast<Map*>(map)->insert_or_assign(std::move(key), std::move(value));
    };
    return type;
  }
};

class SaveFile {
 public:
  /// The game's save file; it lives in memory until the start-up opens it in the data folder.
  static SaveFile& Main();

  SaveFile();
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  template <class T>
  void Set(const std::string& key, const T& value) {
    SetValue(key, *SaveTypeFor<T>(), &value);
  }
  /// The value, or `fallback` when the key is missing or holds another type (with a warning).
  template <class T>
  T Get(const std::string& key, T fallback = T{}) const {
    T value{};
    return TryGet(key, value) ? value : fallback;
  }
  template <class T>
  bool TryGet(const std::string& key, T& value) const {
    return GetValue(key, *SaveTypeFor<T>(), &value);
  }
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  /// Forgets every value and removes the file with its last good copies.
  void DeleteAll();

  /// Loads the file at `path` (or its last good copy) and writes there from now on.
  void Open(const std::filesystem::path& path);
  void Close();
  /// Starts a write now instead of within the second.
  void Save();
  /// Writes what changed and waits.
  void Flush();

  void SetValue(const std::string& key, const SaveType& type, const void* value);
  bool GetValue(const std::string& key, const SaveType& type, void* value) const;

 private:
  struct Store;
  std::unique_ptr<Store> store_;
};

}  // namespace stagor
