#pragma once
// The timeline player. A PlayableDirector plays one sequence laid out in its fields: tracks of clips on a
// shared clock, each track bound to a scene object. Activation tracks show their object inside each clip;
// animation tracks start an animator state or move a transform along keys; screen-fade tracks cover the
// picture with a colour; time-dilation tracks set the game's time scale; light-control tracks blend their
// clips' settings onto a light; signal tracks fire events at their markers. The clock runs on scaled or
// unscaled time; play, pause, stop and seek as with any player, and `stopped` is raised when it stops.
//
//   {"type": "PlayableDirector", "playOnAwake": true, "timeUpdateMode": "UnscaledGameTime",
//    "activationTracks": [{"target": "Robot", "clips": [{"start": 0.5, "end": 4}]}],
//    "fadeTracks": [{"clips": [{"start": 0, "end": 0.5, "color": "#000000", "from": 1, "to": 0}]}],
//    "signalTracks": [{"markers": [{"time": 1, "events": [{"target": "Robot", "call": "...", "arg": 1}]}]}]}
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace stagor {

class Animator;
namespace ui {
class Image;
}
class Light;
class Transform;

enum class DirectorUpdateMode { GameTime, UnscaledGameTime };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<DirectorUpdateMode> kDirectorUpdateModeNames[] = {
    {DirectorUpdateMode::GameTime, "GameTime"}, {DirectorUpdateMode::UnscaledGameTime, "UnscaledGameTime"}};
static_assert(EnumRowsDense(kDirectorUpdateModeNames));
enum class DirectorWrapMode { None, Hold, Loop };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<DirectorWrapMode> kDirectorWrapModeNames[] = {
    {DirectorWrapMode::None, "None"}, {DirectorWrapMode::Hold, "Hold"}, {DirectorWrapMode::Loop, "Loop"}};
static_assert(EnumRowsDense(kDirectorWrapModeNames));
enum class PlayState { Stopped, Playing, Paused };
/// What an activation track leaves behind when the sequence stops.
enum class ActivationPostPlayback { Revert, Active, Inactive, LeaveAsIs };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<ActivationPostPlayback> kActivationPostPlaybackNames[] = {
    {ActivationPostPlayback::Revert, "Revert"},
    {ActivationPostPlayback::Active, "Active"},
    {ActivationPostPlayback::Inactive, "Inactive"},
    {ActivationPostPlayback::LeaveAsIs, "LeaveAsIs"}};
static_assert(EnumRowsDense(kActivationPostPlaybackNames));

struct TimelineClip {
  static void Describe(Type<TimelineClip>& type);
  float start = 0, end = 1;
  bool Contains(float t) const { return t >= start && t < end; }
  /// 0 at the start, 1 at the end.
  float Share(float t) const { return end > start ? math::Clamp01((t - start) / (end - start)) : 1; }
};

struct ActivationTrack {
  static void Describe(Type<ActivationTrack>& type);
  Ref<SceneObject> target;
  std::vector<TimelineClip> clips;
  ActivationPostPlayback postPlayback = ActivationPostPlayback::Revert;
  bool wasActive = false;  // before the sequence began
};

struct TimelineAnimationClip {
  static void Describe(Type<TimelineAnimationClip>& type);
  float start = 0, end = 1;
  std::string state;       // an animator state started when the clip begins
  float crossFade = 0.1f;  // seconds
};

/// A transform key: where the bound transform is at a time (world space, Euler degrees).
struct TransformKey {
  static void Describe(Type<TransformKey>& type);
  float time = 0;
  Vec3 position{0};
  Vec3 rotation{0};
};

struct AnimationTrack {
  static void Describe(Type<AnimationTrack>& type);
  Ref<Animator> animator;
  std::vector<TimelineAnimationClip> clips;
  Ref<Transform> transform;
  std::vector<TransformKey> keys;  // eased between, held beyond the ends
  int lastClip = -1;
};

struct FadeClip {
  static void Describe(Type<FadeClip>& type);
  float start = 0, end = 1;
  Color color{0, 0, 0, 1};
  float from = 1, to = 0;  // cover at the clip's start and end
};

struct FadeTrack {
  static void Describe(Type<FadeTrack>& type);
  std::vector<FadeClip> clips;
};

struct TimeDilationClip {
  static void Describe(Type<TimeDilationClip>& type);
  float start = 0, end = 1;
  float timeScale = 1;
};

struct TimeDilationTrack {
  static void Describe(Type<TimeDilationTrack>& type);
  std::vector<TimeDilationClip> clips;
};

/// The settings of one light-control clip.
struct LightControlBehaviour {
  static void Describe(Type<LightControlBehaviour>& type);
  float start = 0, end = 1;
  float easeIn = 0, easeOut = 0;  // seconds of blending in and out
  Color color{1};
  float intensity = 1;
  float bounceIntensity = 1;
  float range = 10;
};

struct LightControlTrack {
  static void Describe(Type<LightControlTrack>& type);
  Ref<Light> light;
  std::vector<LightControlBehaviour> clips;
  bool saved = false;
  Color savedColor{1};
  float savedIntensity = 1, savedRange = 10;
};

struct SignalMarker {
  static void Describe(Type<SignalMarker>& type);
  float time = 0;
  EventList events;
};

struct SignalTrack {
  static void Describe(Type<SignalTrack>& type);
  std::vector<SignalMarker> markers;
};

class PlayableDirector : public Behaviour {
 public:
  static void Describe(Type<PlayableDirector>& type);

  bool playOnAwake = true;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
  /// Seconds; 0: the end of the last clip or marker.
  float duration = 0;
  std::vector<ActivationTrack> activationTracks;
  std::vector<AnimationTrack> animationTracks;
  std::vector<FadeTrack> fadeTracks;
  std::vector<TimeDilationTrack> timeDilationTracks;
  std::vector<LightControlTrack> lightTracks;
  std::vector<SignalTrack> signalTracks;
  /// Called when the sequence stops, by its end or by Stop.
  EventList onStopped;
  Signal<PlayableDirector&> stopped;

  void Play();
  void Pause();
  void Resume();
  void Stop();
  /// Jumps to a time (clamped to the sequence) and shows it; markers passed over do not fire.
  void SetTime(float seconds);
  float GetTime() const { return time_; }
  float Duration() const;
  PlayState State() const { return state_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Begin();
  void Evaluate(float previous, float now, bool fireSignals);
  void EvaluateFade(float t);
  void EvaluateLights(float t);
  void Restore();
  ui::Image* Cover();

  float time_ = 0;
  PlayState state_ = PlayState::Stopped;
  bool dilating_ = false;
  float scaleBefore_ = 1;
  Ref<SceneObject> cover_;
};

}  // namespace stagor
