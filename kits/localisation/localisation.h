#pragma once
// The game's texts in its languages. Each file content/strings/*.json is one language:
// {"language": "日本語", "strings": {"key": "text", ...}}. The current language is chosen by its name;
// a name with a region part ("English (United Kingdom)", "zh-Hans-CN") also finds the language whose
// name it starts with. A key missing from the current language falls back to the first language that
// has it, then to the key itself.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace stagor {

class Localisation {
 public:
  /// Language names in file order (files sorted by name). Reads the files on first use; a bad file is
  /// a ContentError.
  static const std::vector<std::string>& Languages();
  static bool HasLanguage(const std::string& name);
  /// Makes the named language current; false, and nothing changes, when there is no such language.
  static bool SetLanguage(const std::string& name);
  /// The current language's name ("English" when it exists and none was chosen, else the first).
  static const std::string& Language();
  static std::string Get(const std::string& key);
  /// Raised after the current language changes.
  static Signal<>& Changed();
  /// Forgets what was read, so that the next use reads the files again (tests).
  static void Reset();
};

/// Shows the current language's text for `key` in this object's Text, and follows language changes.
/// Without a key the Text keeps its own.
class LocalizedText final : public Component {
 public:
  static void Describe(Type<LocalizedText>& type);
  std::string key;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
};

}  // namespace stagor
