#pragma once
// The legacy clip player: an Animation component holds named clips and plays them on its object and the
// objects below it, each clip with its own time and speed. A clip drives transform properties of an
// object at a path ("m_LocalPosition.z" of "Lower") or bones by name. Clips come from scene data (the
// `clips` list) or are built in code and added by name. A state at speed 0 holds its frame while it
// plays; a clip without loop stops at its end, keeps the last frame and rewinds its time.
//
//   {"type": "Animation", "clip": "Slam", "playAutomatically": false,
//    "clips": [{"name": "Slam", "length": 0.9, "curves": [{"path": "", "property": "m_LocalPosition.y",
//               "curve": {"keys": [{"time": 0, "value": 4}, {"time": 0.9, "value": 0.5}]}}]}]}
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/component.h"
#include "engine/tween/curve.h"

namespace stagor {

/// One curve of a clip written in scene data: the property of the transform at `path` (empty: the
/// animation's own object) that the curve drives over seconds.
struct LegacyCurve {
  static void Describe(Type<LegacyCurve>& type);
  std::string path;
  std::string property;  // "m_LocalPosition.x", "m_LocalScale.y", "localEulerAnglesRaw.z", …
  Curve curve;
};

struct LegacyClip {
  static void Describe(Type<LegacyClip>& type);
  std::string name;
  float length = 0;  // seconds; 0: the time of the last key
  bool loop = false;
  std::vector<LegacyCurve> curves;
};

/// The playing state of one named clip.
struct AnimationState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float time = 0;   // seconds into the clip
  float speed = 1;  // 0 holds the frame
  bool enabled = false;
  float Length() const { return clip ? clip->length : 0; }
};

class Animation : public Component {
 public:
  static void Describe(Type<Animation>& type);
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

  /// The default clip, played by Play() and, with `playAutomatically`, when the object starts.
  std::string clip;
  bool playAutomatically = true;
  std::vector<LegacyClip> clips;

  /// Adds (or replaces) a clip under `name`.
  void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
  /// Plays the named clip and stops the others; a clip already playing goes on from its time. False
  /// (with a warning) when no clip has that name.
  bool Play(const std::string& name);
  bool Play() { return Play(clip); }
  void Stop();
  bool IsPlaying() const;
  bool IsPlaying(const std::string& name) const;
  /// The state of a named clip, or nullptr.
  AnimationState* State(const std::string& name);
  size_t ClipCount() const { return states_.size(); }
  /// Writes every playing clip's pose at its current time.
  void Sample();

  /// Builds the engine clip of a clip written in scene data.
  static std::shared_ptr<AnimationClip> Build(const LegacyClip& data);

 private:
  void PlayByName(std::string name) { Play(name); }
  void Apply(const AnimationClip& clip, float time);
  std::vector<AnimationState> states_;
};

}  // namespace stagor
