#pragma once
// Small car helpers.
//
// CenterOfMass puts its rigid body's centre of mass at `center` (local) when it starts, and pushes the
// body up by `forceUp` newtons every fixed step.
//
// CrumpleSampleCar is a stand-in for the sample car of a mesh-crumple package: it drives its rigid body
// by its control vector (x turn, y acceleration, each -1..1) and dents on hits (a DVehicleDeformer beside
// it does that). CarControl hands it the two numbers; PlayerControl reads them each frame from the axes
// "Vertical" (acceleration) and "Horizontal" (turn).
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Rigidbody;

class CenterOfMass : public UpdateFromEx {
 public:
  static void Describe(Type<CenterOfMass>& type);
  void OnStart() override;
  void FixedUpdateMe() override;

  Vec3 center{0, -0.2f, 0};
  Ref<Rigidbody> rb;
  float forceUp = 0;
};

class CrumpleSampleCar : public Behaviour {
 public:
  static void Describe(Type<CrumpleSampleCar>& type);
  void OnFixedStep() override;

  Vec2 controls{0};     // x turn, y acceleration
  float drive = 12;     // m/s² at full acceleration
  float topSpeed = 14;  // m/s
  float turnRate = 90;  // degrees a second at full turn and top speed
  float grip = 4;       // 1/s: how fast sideways sliding dies away

 private:
  bool warned_ = false;
};

class CarControl : public Behaviour {
 public:
  static void Describe(Type<CarControl>& type);
  void OnCreate() override;
  /// The sample car's control vector becomes (turn, acel).
  void ControlCar(float acel, float turn);

  Ref<CrumpleSampleCar> car;

 private:
  bool warned_ = false;
};

class PlayerControl : public CarControl {
 public:
  static void Describe(Type<PlayerControl>& type);
  void OnFrame() override;
};

}  // namespace stagor
