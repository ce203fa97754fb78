#pragma once
// An upright capsule that moves only when told: Move sweeps it, sliding along walls, climbing steps up to
// `stepOffset` and treating ground steeper than `slopeLimit` as wall. It is a collider, so it fires and
// receives triggers; it pushes nothing by itself.
#include "engine/physics/collider_components.h"
#include "engine/physics/joint_types.h"

namespace stagor {

class CharacterController : public Collider {
 public:
  static void Describe(Type<CharacterController>& type);

  Vec3 center{0};
  float radius = 0.5f;
  float height = 2;
  float slopeLimit = 45;    // degrees
  float stepOffset = 0.3f;  // metres
  float skinWidth = 0.08f;  // metres
  float minMoveDistance = 0.001f;

  /// Moves by `motion` metres now; returns ControllerFlags (sides 1, above 2, below 4).
  uint32_t Move(const Vec3& motion);
  /// Moves at `speed` m/s over the frame with gravity; ignores the vertical part. Answers isGrounded.
  bool SimpleMove(const Vec3& speed);
  bool IsGrounded() const { return grounded_; }
  /// Velocity of the last Move, m/s.
  Vec3 Velocity() const;
  uint32_t CollisionFlags() const { return flags_; }
  /// What the last Move touched.
  const std::vector<ControllerHit>& Hits() const;
  ControllerId ControllerHandle() const { return controller_; }

  ShapeDesc Shape() const override;
  void Build() override;
  void Release() override;
  void Sync() override;
  /// A controller is its own kinematic body and joins no Rigidbody.
  void Attach(Rigidbody*) override {}

 private:
  ControllerDesc MakeControllerDesc() const;
  ControllerId controller_;
  ControllerDesc applied_;
  uint32_t flags_ = 0;
  bool grounded_ = false;
  float fallSpeed_ = 0;  // SimpleMove's own gravity, m/s
};

}  // namespace stagor
