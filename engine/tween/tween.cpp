/*
 * Builds tweens out of a getter, a setter and either a target value or an offset over time. The
 * public factories pick one Part of a transform, or take the caller's own functions, and pass them
 * to Value or OffsetOf, which fill a core and hand it to Start. Start sets the owner and duration
 * and gives the core to TweenRunner, whose list keeps it alive; the returned handle holds only a
 * weak pointer, so dropping it does not stop the tween. No getter or setter runs while a tween is
 * being built.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/value_tween.h"

namespace stagor {

using detail::OffsetTween;
using detail::TweenRunner;
using detail::ValueTween;

namespace {
RefBase OwnerOf(const Object* object) {
  RefBase ref;
  ref.Set(object);
  return ref;
}

// Declared ahead because Value and OffsetOf call it before its definition at the end of this
// namespace.
template <class Core>
Tween Start(std::shared_ptr<Core> core, const Object* owner, float seconds);

// A transform tween dies with the transform's object.
const Object* OwnerOf(const Ref<Transform>& target) {
  Transform* transform = target.Get();
  // An empty reference gives a null owner instead of being dereferenced.
  return transform ? static_cast<const Object*>(&transform->Owner()) : nullptr;
}

// With a getter, `from` is only a placeholder, since the start is read at the first update;
// without one, `from` is the real start.
template <class V>
Tween Value(const Object* owner, std::function<V()> get, std::function<void(const V&)> set, const V& from,
            const V& to, float seconds) {
  auto core = std::make_shared<ValueTween<V>>();
  core->get = std::move(get);
  core->set = std::move(set);
  core->from = from;
  core->to = to;
  return Start(core, owner, seconds);
}

// Reads and writes one part of a transform; the tween holds the reference and checks it on each use.
struct Part {
  // Member pointers let one pair of lambdas serve position, scale and Euler angles alike. Getter
  // and setter must belong to the same space, or the value read at the start would not match the
  // values written.
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(const Vec3&);
};
const Part kPosition{&Transform::Position, &Transform::SetPosition};
const Part kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
const Part kLocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
const Part kLocalEuler{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
const Part kEuler{&Transform::EulerAngles, &Transform::SetEulerAngles};

Tween PartTween(Ref<Transform> target, const Part& part, const Vec3& to, float seconds) {
  // Target and part are captured by copy, as the lambdas outlive this call.
  return Value<Vec3>(
      OwnerOf(target), [target, part] { return ((*target).*part.get)(); },
      [target, part](const Vec3& v) { ((*target).*part.set)(v); }, Vec3(0), to, seconds);
}

// One axis of a part: the other axes keep whatever they have at each update.
Tween AxisTween(Ref<Transform> target, const Part& part, int axis, float to, float seconds) {
  return Value<float>(
      OwnerOf(target), [target, part, axis] { return ((*target).*part.get)()[axis]; },
      [target, part, axis](const float& v) {
        // The whole vector is read again at each write, so MoveX and MoveY can run on one
        // transform together; a vector kept from the start would undo the other tween's axis.
        Vec3 value = ((*target).*part.get)();
        value[axis] = v;
        ((*target).*part.set)(value);
      },
      0.0f, to, seconds);
}

// Works on orientations, so whole turns in the target are lost; the identity passed as the start
// is a placeholder for the getter's value.
Tween RotationTween(Ref<Transform> target, bool local, const Quat& to, float seconds) {
  return Value<Quat>(
      OwnerOf(target), [target, local] { return local ? target->LocalRotation() : target->Rotation(); },
      [target, local](const Quat& q) { local ? target->SetLocalRotation(q) : target->SetRotation(q); },
      Quat(1, 0, 0, 0), to, seconds);
}

Tween OffsetOf(const Object* owner, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
               float seconds, std::function<Vec3(float)> offset) {
  auto core = std::make_shared<OffsetTween>();
  core->get = std::move(get);
  core->set = std::move(set);
  core->offset = std::move(offset);
  // Set before the handle is returned, so a later SetEase by the caller still replaces it.
  core->ease = Ease::Linear;  // the swing has its own shape
  return Start(core, owner, seconds);
}

Tween OffsetOf(Ref<Transform> target, const Part& part, float seconds, std::function<Vec3(float)> offset) {
  return OffsetOf(
      OwnerOf(target), [target, part] { return ((*target).*part.get)(); },
      [target, part](const Vec3& v) { ((*target).*part.set)(v); }, seconds, std::move(offset));
}

// Swings by `punch` and back, `vibrato` half-waves, the backswings scaled by `elasticity`.
std::function<Vec3(float)> PunchWave(const Vec3& punch, int vibrato, float elasticity) {
  // Zero half-waves would make the sine 0 throughout, so at least one is used.
  float swings = float(std::max(vibrato, 1));
  float elastic = math::Clamp01(elasticity);
  return [punch, swings, elastic](float t) {
    // With vibrato 10 and elasticity 0.5, t = 0.05 gives sine 1 and 0.95 of the punch; t = 0.15
    // gives sine -1, halved and faded to -0.425. At t = 1 the fade factor is exactly 0, so
    // rounding in the sine leaves no remainder.
    float wave = std::sin(t * swings * math::kPi);
    return punch * (wave < 0 ? wave * elastic : wave) * (1 - t);
  };
}

Tween Punch(Ref<Transform> target, const Part& part, const Vec3& punch, float seconds, int vibrato,
            float elasticity) {
  return OffsetOf(target, part, seconds, PunchWave(punch, vibrato, elasticity));
}

// `vibrato` is a rate here, not a total as in Punch: 10 a second over 0.5 s gives 5, plus 1, so 6
// straight stretches. The minimum of 2 leaves room for at least one random point between the fixed
// ends.
Tween Shake(Ref<Transform> target, const Part& part, float seconds, const Vec3& strength, int vibrato) {
  // Random points, decided now from the engine's generator, joined by straight lines.
  int count = std::max(2, int(std::ceil(float(std::max(vibrato, 1)) * std::max(seconds, 0.0f))) + 1);
  // One more point than stretches; the first and last stay zero, so the shake leaves from and
  // returns to the start value.
  std::vector<Vec3> points(size_t(count) + 1, Vec3(0));
  for (int i = 1; i < count; ++i)
    points[size_t(i)] =
        strength * Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
  // The points belong to the closure, so each loop of the tween repeats the same shake.
  return OffsetOf(target, part, seconds, [points = std::move(points), count](float t) {
    float at = t * float(count);
    // At t = 1 `at` equals `count`, and without the limit points[i + 1] would lie past the end.
    // With 6 stretches, t = 0.25 gives 1.5: halfway from point 1 to point 2, then faded to 0.75.
    size_t i = std::min(size_t(at), size_t(count) - 1);
    Vec3 value = math::Lerp(points[i], points[i + 1], at - float(i));
    return value * (1 - t);
  });
}

template <class Core>
Tween Start(std::shared_ptr<Core> core, const Object* owner, float seconds) {
  core->owner = OwnerOf(owner);
  // A negative or non-finite length becomes 0; such a tween reaches its end at its first update
  // past the delay.
  core->duration = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
  std::shared_ptr<detail::TweenCore> base = core;
  TweenRunner::Add(base);
  // Tween's constructor from a core is protected, so a local subclass reaches it. It adds no
  // members, so nothing is lost when it is returned as a plain Tween.
  struct Maker : Tween {
    explicit Maker(const std::shared_ptr<detail::TweenCore>& c) : Tween(c) {}
  };
  return Maker(base);
}
}  // namespace

Tween Tween::Move(Ref<Transform> target, const Vec3& to, float seconds) {
  return PartTween(target, kPosition, to, seconds);
}
Tween Tween::MoveX(Ref<Transform> t, float to, float s) { return AxisTween(t, kPosition, 0, to, s); }
Tween Tween::MoveY(Ref<Transform> t, float to, float s) { return AxisTween(t, kPosition, 1, to, s); }
Tween Tween::MoveZ(Ref<Transform> t, float to, float s) { return AxisTween(t, kPosition, 2, to, s); }
Tween Tween::LocalMove(Ref<Transform> target, const Vec3& to, float seconds) {
  return PartTween(target, kLocalPosition, to, seconds);
}
Tween Tween::LocalX(Ref<Transform> t, float to, float s) { return AxisTween(t, kLocalPosition, 0, to, s); }
Tween Tween::LocalY(Ref<Transform> t, float to, float s) { return AxisTween(t, kLocalPosition, 1, to, s); }
Tween Tween::LocalZ(Ref<Transform> t, float to, float s) { return AxisTween(t, kLocalPosition, 2, to, s); }

Tween Tween::Rotate(Ref<Transform> target, const Quat& to, float seconds) {
  return RotationTween(target, false, to, seconds);
}
Tween Tween::Rotate(Ref<Transform> target, const Vec3& degrees, float seconds, RotateMode mode) {
  // Full moves the Euler angles as plain numbers, so 0 to 720 turns twice. As an orientation 720
  // equals 0, which is why this case cannot go through RotationTween.
  if (mode == RotateMode::Full) return PartTween(target, kEuler, degrees, seconds);
  return RotationTween(target, false, math::Euler(degrees), seconds);
}
Tween Tween::LocalRotate(Ref<Transform> target, const Vec3& degrees, float seconds, RotateMode mode) {
  if (mode == RotateMode::Full) return PartTween(target, kLocalEuler, degrees, seconds);
  return RotationTween(target, true, math::Euler(degrees), seconds);
}
Tween Tween::Scale(Ref<Transform> target, const Vec3& to, float seconds) {
  return PartTween(target, kLocalScale, to, seconds);
}
Tween Tween::Scale(Ref<Transform> target, float to, float seconds) {
  return Scale(target, Vec3(to), seconds);
}

// `owner` should live no longer than whatever `get` and `set` reach, because its end is what stops
// the calls.
Tween Tween::PunchVector(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                         const Vec3& punch, float seconds, int vibrato, float elasticity) {
  return OffsetOf(
      owner, std::move(get), [set = std::move(set)](const Vec3& v) { set(v); }, seconds,
      PunchWave(punch, vibrato, elasticity));
}

// Only the local position is written, so a parent that moves meanwhile still carries the target
// along.
Tween Tween::PunchPosition(Ref<Transform> t, const Vec3& punch, float s, int vibrato, float elasticity) {
  return Punch(t, kLocalPosition, punch, s, vibrato, elasticity);
}
Tween Tween::PunchRotation(Ref<Transform> t, const Vec3& punch, float s, int vibrato, float elasticity) {
  return Punch(t, kLocalEuler, punch, s, vibrato, elasticity);
}
Tween Tween::PunchScale(Ref<Transform> t, const Vec3& punch, float s, int vibrato, float elasticity) {
  return Punch(t, kLocalScale, punch, s, vibrato, elasticity);
}
Tween Tween::ShakePosition(Ref<Transform> t, float s, const Vec3& strength, int vibrato) {
  return Shake(t, kLocalPosition, s, strength, vibrato);
}
Tween Tween::ShakeRotation(Ref<Transform> t, float s, const Vec3& strength, int vibrato) {
  return Shake(t, kLocalEuler, s, strength, vibrato);
}
Tween Tween::ShakeScale(Ref<Transform> t, float s, const Vec3& strength, int vibrato) {
  return Shake(t, kLocalScale, s, strength, vibrato);
}

Tween Tween::Float(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                   float seconds) {
  return Value<float>(
      owner, std::move(get), [set = std::move(set)](const float& v) { set(v); }, 0.0f, to, seconds);
}
// The null getter marks `from` as the real start.
Tween Tween::Float(const Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Value<float>(
      owner, nullptr, [set = std::move(set)](const float& v) { set(v); }, from, to, seconds);
}
Tween Tween::Vector(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                    const Vec3& to, float seconds) {
  return Value<Vec3>(
      owner, std::move(get), [set = std::move(set)](const Vec3& v) { set(v); }, Vec3(0), to, seconds);
}
Tween Tween::Colour(const Object* owner, std::function<Color()> get, std::function<void(Color)> set,
                    const Color& to, float seconds) {
  return Value<Color>(
      owner, std::move(get), [set = std::move(set)](const Color& v) { set(v); }, Color(0), to, seconds);
}
// A tween that writes nothing and serves as a clock. The call sits in the completion slot, so a
// later OnComplete on the handle replaces it, and with several loops it fires once, after the
// last.
Tween Tween::DelayedCall(const Object* owner, float seconds, std::function<void()> call) {
  Tween tween = Value<float>(
      owner, nullptr, [](const float&) {}, 0.0f, 1.0f, seconds);
  // The owner is given again for the callback, so the call stays tied to it even if SetOwner later
  // changes the tween's own owner.
  return tween.OnComplete(owner, std::move(call));
}

}  // namespace stagor
