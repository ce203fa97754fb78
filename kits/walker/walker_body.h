#pragma once
// A multi-legged walker that steps its legs by itself towards a target pose.
//
// The walker's object (or its `body` transform) carries a rigid body. Each fixed step the body's motors
// pull it towards `targetPosition` and its turn drive towards `targetRotation`, while its feet stay put
// on the ground: a foot left too far behind the spot under its hip lifts, swings, and lands on the point
// a ray finds there. Legs of one `group` step together, and a group lifts only while every other leg
// stands, so the walker always has feet on the ground. Each frame the legs' bones are bent by two-bone
// inverse kinematics in the leg's side plane (the gait kit), so that the drawn feet meet their points.
//
//   {"type": "WalkerBody", "legs": [{"upper": "Thigh.FL", "lower": "Shin.FL", "foot": "Foot.FL", "group":
//   0}],
//    "horizontalMotor": {"distanceToSpeed": 2, "maxSpeed": 2, "speedToAcceleration": 6, "maxAcceleration":
//    20}}
//
// Frames: a walker faces its +x, with +z on its left. Distances are metres, times seconds.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class Rigidbody;

/// A motor's settings, copied whole. It pursues its target with a wanted speed of distance ×
/// `distanceToSpeed` (at most `maxSpeed`) and an acceleration of (wanted − present speed) ×
/// `speedToAcceleration` (at most `maxAcceleration`): an offset of speed ÷ `distanceToSpeed` asks for
/// exactly that speed.
struct MotorSettings {
  static void Describe(Type<MotorSettings>& type);
  float distanceToSpeed = 2;      // 1/s
  float maxSpeed = 2;             // m/s
  float speedToAcceleration = 6;  // 1/s
  float maxAcceleration = 20;     // m/s²
  bool operator==(const MotorSettings&) const = default;
  /// The acceleration towards a target `distance` away, moving at `speed` along it now.
  float Pull(float distance, float speed) const;
};

/// One leg: three bones (upper, lower, foot) found by name below the walker, and where its foot is.
struct WalkerLeg {
  static void Describe(Type<WalkerLeg>& type);
  std::string upper, lower, foot;  // bone names
  int group = 0;                   // legs of a group step together
  bool kneeForward = true;         // the knee lies outward of the hip-foot line (up, for a spider's leg)
  Vec3 footPosition{0};            // world, the sole
  Vec3 landingPoint{0};            // world, where the foot goes (or stands)
  bool planted = true;

  // Found at start, in the walker's frame at rest.
  Ref<Transform> upperBone, lowerBone, footBone;
  Vec3 hipRest{0}, kneeRest{0}, ankleRest{0}, soleRest{0};
  Quat sideFrame{1, 0, 0, 0};  // the leg's side plane at rest: +z from the hip out towards the foot
  Vec3 liftFrom{0};
  float swing = 0;  // 0..1 while the foot is in the air
};

/// The stepping core: the legs, the body centre and the motors.
struct WalkingCore {
  static void Describe(Type<WalkingCore>& type);
  std::vector<WalkerLeg> legs;
  Vec3 bodyCentre{0};  // world: under the body, at the feet's average height; moves with the body
  MotorSettings horizontalMotor;
  MotorSettings verticalMotor{2, 4, 8, 40};
  float turnRate = 8;          // 1/s: angular speed per radian still to turn
  float maxTurnSpeed = 180;    // degrees a second
  float runJumpTime = 0;       // above 0: a running gait, each swing this long and twice as high
  float stepTime = 0.25f;      // seconds a swing lasts at a walk
  float stepDistance = 0.35f;  // a foot this far from its spot lifts
  float stepLift = 0.25f;      // metres at mid-swing
  float stepLead = 0.25f;      // seconds of the body's velocity that a landing point leads by
  float rayHeight = 2;         // metres above the hip that the ground ray starts
  float rayLength = 6;
  int PlantedCount() const;
};

class WalkerBody : public Behaviour {
 public:
  static void Describe(Type<WalkerBody>& type);
  void OnStart() override;
  void OnFixedStep() override;
  void OnLateFrame() override;

  Ref<Transform> body;  // none: the walker's own transform
  Vec3 targetPosition{0};
  Quat targetRotation{1, 0, 0, 0};
  WalkingCore core;
  uint32_t groundMask = ~(1u << 2);  // every layer but the sensors'

  /// The transform that carries the rigid body.
  Transform& BodyTransform() const;
  Rigidbody* BodyRigidbody() const;
  /// The foot's ideal spot now (on the body's frame, led by its velocity), before the ground ray.
  Vec3 FootSpot(const WalkerLeg& leg) const;

 private:
  bool FindBones();
  void Step(WalkerLeg& leg, float dt, bool mayLift);
  void DriveBody(float dt);
  void Bend(const WalkerLeg& leg) const;
  bool started_ = false, warned_ = false;
};

}  // namespace stagor
