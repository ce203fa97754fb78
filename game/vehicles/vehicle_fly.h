#pragma once
// Flight of the future era: the tyres that fold under a flying car, and the ridden copy's flight from the
// lift, dash and stick inputs.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Rigidbody;
class Transform;

/// Folds a flying car's tyres flat under its body.
class VehicleTire : public Behaviour {
 public:
  static void Describe(Type<VehicleTire>& type);

  std::vector<Ref<Transform>> Tires;  // none: the ones named below, else the component's own children
  /// Tyres that a model builds when it loads, found by name below the object at the first fold.
  std::vector<std::string> TireNames;
  float TargetAngle = -70;
  float duration = 1;
  Ease ease = Ease::InQuad;

  void ChangeTire_SF(bool withTween);
  void ChangeTire_Normal(bool withTween);
  /// Without a tween the world roll becomes TargetAngle at once; the tween always ends at local roll -70.
  void ChangeAngle(Transform* t, float angle, bool withTween);

 private:
  void ForEachTire(bool withTween);
};

/// Flies a ridden copy in the future era: a climb after boarding, then lift (Jump up, Human or Dash
/// down), a turn and a forward push from the stick, and a roll into the turn.
class DVehicleFly : public UpdateFromEx {
 public:
  static void Describe(Type<DVehicleFly>& type);

  Ref<Rigidbody> myRigidbody;
  float TurnForce = 3;
  float ForwardForce = 10;
  float ForwardTiltForce = 20;
  float TurnTiltForce = 30;
  float EffectiveHeight = 100;
  float turnTiltForcePercent = 1.5f;
  float turnForcePercent = 1.3f;
  Vec2 hMove{0};
  Vec2 hTilt{0};
  float hTurn = 0;
  bool IsEnabled = false;
  float lift = 0;
  float startTime = 0;
  float upTime = 1;
  float liftPower = 50;

  float EngineForce() const { return engineForce_; }
  void EngineForce(float value) { engineForce_ = value; }
  void StartUp();

  void OnStart() override;
  void FixedUpdateMe() override;

 private:
  void ReadInput(float dt);
  float engineForce_ = 0;
};

}  // namespace stagor
