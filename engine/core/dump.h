#pragma once
// A dump is the world's state as JSON text: {"scene", "frame", "timeScale", "prefs", "objects": [...]}.
#include <functional>
#include <string>

namespace stagor {

class Dump {
 public:
  /// The whole world, every object depth-first with its described fields.
  static std::string Write();
  /// Supplies the "prefs" member as JSON text (the preference store registers it).
  static void SetPrefsSource(std::function<std::string()> source);
};

/// Registers the core's own types (Transform); the folders' lists do the rest.
void RegisterCore();

}  // namespace stagor
