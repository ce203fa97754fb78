/*
 * Folds a vehicle's tyres and flies it by forces on its Rigidbody. VehicleTire turns the listed
 * tyres, at once or by tween. DVehicleFly climbs by itself for upTime seconds after startTime,
 * then reads lift and stick on each fixed step. The stick does not act directly: it moves hMove,
 * which feeds the turn, the push and the roll.
 */
#include "game/vehicles/vehicle_fly.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"

namespace stagor {

namespace {
constexpr float kTweenedRoll = -70;
constexpr float kStickThreshold = 0.5f;

// Zero stays zero, so a centred axis gets no drift from the return step in ReadInput.
float SignOrZero(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
}  // namespace

// ---- VehicleTire ---------------------------------------------------------------------------------

void VehicleTire::Describe(Type<VehicleTire>& type) {
  type.Field("Tires", &VehicleTire::Tires)
      .Field("TireNames", &VehicleTire::TireNames)
      .Field("TargetAngle", &VehicleTire::TargetAngle)
      .Field("duration", &VehicleTire::duration)
      .Field("ease", &VehicleTire::ease)
      .Method("ChangeTire_SF", &VehicleTire::ChangeTire_SF)
      .Method("ChangeTire_Normal", &VehicleTire::ChangeTire_Normal);
}

void VehicleTire::ChangeTire_SF(bool withTween) { ForEachTire(withTween); }

// Folding back is the same turn: a scene event may call it, and it changes nothing of a folded tyre.
void VehicleTire::ChangeTire_Normal(bool withTween) { ForEachTire(withTween); }

void VehicleTire::ForEachTire(bool withTween) {
  // Names are looked up only while the list is empty, and what they find is kept for later calls.
  // If nothing is found, the direct children count as the tyres.
  if (Tires.empty())
    for (const std::string& name : TireNames)
      if (Transform* found = GetTransform().FindDeep(name)) Tires.push_back(found);
  if (!Tires.empty()) {
    for (const Ref<Transform>& tire : Tires)
      if (Transform* t = tire.Get()) ChangeAngle(t, TargetAngle, withTween);
    return;
  }
  Transform& self = GetTransform();
  for (size_t i = 0; i < self.ChildCount(); ++i) ChangeAngle(self.Child(i), TargetAngle, withTween);
}

// The angle argument is not read. The immediate turn sets the world roll to TargetAngle, while the
// tween takes the local roll to kTweenedRoll, so changing TargetAngle does not affect the tween.
void VehicleTire::ChangeAngle(Transform* t, float, bool withTween) {
  if (!t) return;
  if (!withTween) {
    Vec3 euler = t->EulerAngles();
    t->SetEulerAngles({euler.x, euler.y, TargetAngle});
    return;
  }
  Vec3 local = t->LocalEulerAngles();
  Tween::LocalRotate(t, {local.x, local.y, kTweenedRoll}, duration).SetEase(ease);
}

// ---- DVehicleFly ---------------------------------------------------------------------------------

void DVehicleFly::Describe(Type<DVehicleFly>& type) {
  type.Field("myRigidbody", &DVehicleFly::myRigidbody)
      .Field("TurnForce", &DVehicleFly::TurnForce)
      .Field("ForwardForce", &DVehicleFly::ForwardForce)
      .Field("ForwardTiltForce", &DVehicleFly::ForwardTiltForce)
      .Field("TurnTiltForce", &DVehicleFly::TurnTiltForce)
      .Field("EffectiveHeight", &DVehicleFly::EffectiveHeight)
      .Field("turnTiltForcePercent", &DVehicleFly::turnTiltForcePercent)
      .Field("turnForcePercent", &DVehicleFly::turnForcePercent)
      .Field("upTime", &DVehicleFly::upTime)
      .Field("liftPower", &DVehicleFly::liftPower)
      .Method("StartUp", &DVehicleFly::StartUp);
}

// Restarts the automatic climb, during which the player's input is ignored.
void DVehicleFly::StartUp() { startTime = Time::Now(); }

void DVehicleFly::OnStart() {
  if (!myRigidbody) myRigidbody = GetComponent<Rigidbody>();
}

void DVehicleFly::ReadInput(float dt) {
  // By default each axis runs back towards zero by dt. A stick past the threshold overrides this
  // below, so hMove needs about one second from 0 to full, or 50 steps of 0.02. Any tilt past 0.5
  // counts the same.
  float dy = -SignOrZero(hMove.y) * dt;
  float dx = -SignOrZero(hMove.x) * dt;
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  lift = 0;
  if (InputUtility::GetButton("Jump") || (panel && panel->IsJump)) {
    lift = 1;
    engineForce_ += 1;
  }
  // Descending wins when both are held.
  if (InputUtility::GetButton("Human") || (panel && panel->IsDash)) {
    engineForce_ = std::max(engineForce_ - 1, 0.0f);
    lift = -1;
  }
  Vec2 stick = InputUtility::LeftStick();
  if (stick.y > kStickThreshold) dy = dt;
  if (stick.y < -kStickThreshold) dy = -dt;
  if (stick.x < -kStickThreshold) dx = -dt;
  if (stick.x > kStickThreshold) dx = dt;
  hMove = glm::clamp(hMove + Vec2(dx, dy), Vec2(-1), Vec2(1));
}

void DVehicleFly::FixedUpdateMe() {
  if (!IsEnabled) return;
  Rigidbody* body = myRigidbody.Get();
  if (!body) return;
  float dt = Time::FixedDelta();
  // ReadInput is skipped during the climb, so hMove keeps its last value.
  if (Time::Now() - startTime <= upTime) {
    lift = 1;
  } else {
    ReadInput(dt);
  }
  float mass = body->mass;
  // A velocity change ignores mass, so liftPower acts as an acceleration.
  body->AddForce(math::kUp * (liftPower * lift * dt), ForceMode::VelocityChange);

  float t = std::max(0.0f, hMove.y);
  // Forward motion scales the turn. With hMove (1, 0.5) and turnTiltForcePercent 1.3 the scaled
  // turn is 0.8, and blending halfway gives 0.9. In reverse t is 0 and hMove.x passes unchanged.
  float v = math::Lerp(hMove.x, hMove.x * (turnTiltForcePercent - std::abs(hMove.y)), t);
  // TurnForce sets both the target and how fast it is reached: at 3 and a step of 0.02, 6 percent
  // of the gap closes per step.
  hTurn = math::Lerp(hTurn, TurnForce * v, dt * TurnForce);
  body->AddRelativeTorque({0, hTurn * mass, 0});
  body->AddRelativeForce(math::kForward * (hMove.y * ForwardForce * mass));

  hTilt.x = math::Lerp(hTilt.x, hMove.x * TurnTiltForce, dt);
  hTilt.y = math::Lerp(hTilt.y, hMove.y * ForwardTiltForce, dt);
  Transform& self = GetTransform();
  // Yaw stays as physics left it, while pitch is reset to zero and roll follows the eased sideways
  // input, so collisions cannot leave the vehicle tipped over.
  self.SetLocalEulerAngles({0, self.LocalEulerAngles().y, -hTilt.x});
}

}  // namespace stagor
