#pragma once
// The preference store: ints, floats and texts by key, in memory, written to prefs.json in the data
// folder in the background (see KeptStore for when). A key holds one value of one type; asking for
// another type gives the fallback.
#include <string>

namespace stagor {

class Preferences {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int fallback = 0);
  /// A float that is not finite is refused with a warning: the file could not hold it.
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float fallback = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  /// Forgets every key and removes the file with its last good copy.
  static void DeleteAll();
  /// Starts a write now instead of within the second.
  static void Save();

  /// Loads `folder`/prefs.json and writes there from now on (start-up does it with the data folder).
  static void Open(const std::string& folder);
  /// Writes what changed, waits, and keeps the values in memory only.
  static void Close();
  /// Writes what changed and waits.
  static void Flush();
  /// The values as a JSON object, keys sorted (the dump's "prefs").
  static std::string ToJson();
};

}  // namespace stagor
