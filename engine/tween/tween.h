#pragma once
// Tweens: values moved over time by code. A tween has an owner and dies with it (a transform tween is
// owned by the transform's object). It changes nothing before its first update, which comes in the
// frame's animation pass; its clock starts then. It ends exactly on its target.
//
//   Tween::LocalY(door, 2, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { Opened(); });
//   Tween::Float(this, [this] { return alpha; }, [this](float a) { alpha = a; }, 0, 0.3f).SetUpdate(true);
//
// The default ease is OutQuad. Times are seconds of game time, or real time with SetUpdate(true).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween_core.h"

namespace stagor {

class Transform;

enum class RotateMode {
  Shortest,  // the short way to the target orientation
  Full,      // every degree between the start's Euler angles and the target's (720 spins twice)
};

class Tween {
 public:
  Tween() = default;

  // ---- Transforms ------------------------------------------------------------------------------------
  static Tween Move(Ref<Transform> target, const Vec3& to, float seconds);
  static Tween MoveX(Ref<Transform> target, float to, float seconds);
  static Tween MoveY(Ref<Transform> target, float to, float seconds);
  static Tween MoveZ(Ref<Transform> target, float to, float seconds);
  static Tween LocalMove(Ref<Transform> target, const Vec3& to, float seconds);
  static Tween LocalX(Ref<Transform> target, float to, float seconds);
  static Tween LocalY(Ref<Transform> target, float to, float seconds);
  static Tween LocalZ(Ref<Transform> target, float to, float seconds);
  static Tween Rotate(Ref<Transform> target, const Quat& to, float seconds);
  /// Euler degrees; Full turns through every degree in between.
  static Tween Rotate(Ref<Transform> target, const Vec3& degrees, float seconds,
                      RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(Ref<Transform> target, const Vec3& degrees, float seconds,
                           RotateMode mode = RotateMode::Shortest);
  static Tween Scale(Ref<Transform> target, const Vec3& to, float seconds);
  static Tween Scale(Ref<Transform> target, float to, float seconds);
  /// Swings the local position (rotation in degrees, scale) by `punch` and back, `vibrato` times,
  /// `elasticity` 0..1 scaling the swings past the start. Ends on the start value.
  static Tween PunchPosition(Ref<Transform> target, const Vec3& punch, float seconds, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchRotation(Ref<Transform> target, const Vec3& punch, float seconds, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchScale(Ref<Transform> target, const Vec3& punch, float seconds, int vibrato = 10,
                          float elasticity = 1);
  /// Shakes the local position (rotation in degrees, scale) by up to `strength` per axis, `vibrato`
  /// shakes a second, fading out. Ends on the start value.
  static Tween ShakePosition(Ref<Transform> target, float seconds, const Vec3& strength, int vibrato = 10);
  static Tween ShakeRotation(Ref<Transform> target, float seconds, const Vec3& strength, int vibrato = 10);
  static Tween ShakeScale(Ref<Transform> target, float seconds, const Vec3& strength, int vibrato = 10);

  // ---- Values through a getter and a setter, owned by `owner` ------------------------------------------
  /// The start is read from the getter at the first update.
  static Tween Float(const Object* owner, std::function<float()> get, std::function<void(float)> set,
                     float to, float seconds);
  static Tween Float(const Object* owner, float from, float to, float seconds,
                     std::function<void(float)> set);
  static Tween Vector(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                      const Vec3& to, float seconds);
  static Tween Colour(const Object* owner, std::function<Color()> get, std::function<void(Color)> set,
                      const Color& to, float seconds);
  /// A punch (as PunchPosition) of any vector value read and written through `get` and `set`.
  static Tween PunchVector(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                           const Vec3& punch, float seconds, int vibrato = 10, float elasticity = 1);
  /// Calls `call` after `seconds`.
  static Tween DelayedCall(const Object* owner, float seconds, std::function<void()> call);

  // ---- Settings (before the first update) ------------------------------------------------------------
  Tween& SetEase(Ease ease);
  Tween& SetEase(const Curve& curve);
  Tween& SetDelay(float seconds);
  /// -1 loops for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// True: runs on real time, also at time scale 0.
  Tween& SetUpdate(bool unscaled);
  Tween& SetId(std::string id);
  /// Makes the tween die with `owner` instead of its target.
  Tween& SetOwner(const Object* owner);
  Tween& OnComplete(std::function<void()> call);
  /// Called only while `owner` lives.
  Tween& OnComplete(const Object* owner, std::function<void()> call);
  Tween& OnUpdate(std::function<void()> call);
  /// After each loop.
  Tween& OnStepComplete(std::function<void()> call);
  /// False keeps the tween after it completes, so that it can still be sought and rewound; it then
  /// lives until it is killed or its owner goes.
  Tween& SetAutoKill(bool autoKill);

  // ---- Control ---------------------------------------------------------------------------------------
  /// Stops the tween; with `complete` it first jumps to its end and fires its completion.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  /// Jumps to `seconds` from the start (delay included) and shows that pose; without `andPlay` the
  /// tween then stays paused there.
  void Goto(float seconds, bool andPlay = false);
  /// Puts the target back where the tween started and pauses it.
  void Rewind();
  /// True until the tween has completed or been killed, or its owner has gone.
  bool IsActive() const;
  /// Seconds since the first update, delay included.
  float Elapsed() const;

  /// Every tween with this id; a killed one fires nothing, a completed one its completion.
  static int Kill(const std::string& id, bool complete = false);
  static int Complete(const std::string& id) { return Kill(id, true); }
  // A literal id would otherwise turn into the flag of the handle's Kill.
  static int Kill(const char* id, bool complete = false) { return Kill(std::string(id), complete); }
  static int Complete(const char* id) { return Kill(std::string(id), true); }
  /// Every tween owned by `owner`.
  static int KillOwnedBy(const Object* owner, bool complete = false);
  /// Tweens that will still update.
  static int ActiveCount();

  std::shared_ptr<detail::TweenCore> Core() const { return core_.lock(); }

 protected:
  explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}
  std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace stagor
