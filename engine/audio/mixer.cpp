/*
 * Keeps the groups in a flat list where each one refers to its parent by index, and multiplies
 * gains up that chain on request. Levels are stored in decibels and converted only when a gain is
 * asked for.
 */
#include "engine/audio/mixer.h"

#include <cmath>
#include <stdexcept>

#include "fmt/core.h"

namespace stagor {

Mixer::Mixer() {
  AddGroup("Master", "");
  for (const char* name : {"BGM", "SE", "SE_Timeline"}) AddGroup(name, "Master");
}

int Mixer::AddGroup(std::string name, std::string_view parent) {
  if (Find(name) >= 0) throw std::invalid_argument(fmt::format("mixer group {} exists already", name));
  int parentIndex = parent.empty() ? -1 : Find(parent);
  // A parent must already exist, so its index is lower than the child's and the walk in Gain
  // cannot run in a circle.
  if (!parent.empty() && parentIndex < 0)
    throw std::invalid_argument(fmt::format("mixer group {} has an unknown parent {}", name, parent));
  groups_.push_back({std::move(name), parentIndex, 0.0f});
  return int(groups_.size()) - 1;
}

int Mixer::Find(std::string_view name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return int(i);
  return -1;
}

bool Mixer::SetFloat(std::string_view name, float decibels) {
  int group = Find(name);
  if (group < 0) return false;
  // std::clamp would let a NaN through, so it is made silent first.
  if (std::isnan(decibels)) decibels = kSilentDb;
  groups_[group].decibels = std::clamp(decibels, kSilentDb, kLoudestDb);
  if (onChange_) onChange_();
  return true;
}

bool Mixer::GetFloat(std::string_view name, float& decibels) const {
  int group = Find(name);
  if (group < 0) return false;
  decibels = groups_[group].decibels;
  return true;
}

float Mixer::DecibelsToGain(float decibels) {
  // Silence is exactly 0; the formula would still give 0.0001 at -80 dB.
  if (decibels <= kSilentDb) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kLoudestDb) / 20.0f);
}

float Mixer::Gain(int group) const {
  float gain = 1.0f;
  // With BGM and Master both at -20 dB this gives 0.1 * 0.1 = 0.01.
  for (int at = group; at >= 0; at = groups_[at].parent) gain *= DecibelsToGain(groups_[at].decibels);
  return gain;
}

}  // namespace stagor
