#pragma once
// Mixer groups: named levels in decibels, each under a parent, so that a sound's level is the product of
// its group's chain. The standard layout is Master above BGM (music), SE (effects) and SE_Timeline
// (sequence sounds); each group's level is exposed as a parameter of the same name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stagor {

class Mixer {
 public:
  /// At or below this a group is silent; levels are clamped to kSilentDb..kLoudestDb.
  static constexpr float kSilentDb = -80.0f;
  static constexpr float kLoudestDb = 20.0f;

  /// The standard layout, every group at 0 dB.
  Mixer();

  /// Adds a group under `parent` (empty for a top group) and returns its index. An unknown parent or a
  /// name already taken throws std::invalid_argument.
  int AddGroup(std::string name, std::string_view parent);
  /// The group's index, or -1.
  int Find(std::string_view name) const;
  const std::string& Name(int group) const { return groups_.at(group).name; }

  /// Sets an exposed parameter in decibels. False for an unknown name.
  bool SetFloat(std::string_view name, float decibels);
  /// Reads an exposed parameter in decibels. False, leaving `decibels` alone, for an unknown name.
  bool GetFloat(std::string_view name, float& decibels) const;

  /// The linear gain of a group and all its parents; 1 for index -1 (no group).
  float Gain(int group) const;
  static float DecibelsToGain(float decibels);

  /// Called after every level change, so that playing sounds follow at once.
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

 private:
  struct Group {
    std::string name;
    int parent;
    float decibels;
  };
  std::vector<Group> groups_;
  std::function<void()> onChange_;
};

}  // namespace stagor
