/*
 * Ties a scene object to a body in the physics world and keeps the two in step. Enabling creates
 * the body from the fields and takes over the colliders that now have it as their nearest body;
 * disabling hands them on and destroys it. In between, Sync carries field changes and poses set by
 * code to the world, and WritePose carries the simulated pose back to the transform. Two records
 * make this work: the values last sent to the world, and the transform version last seen.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/joint_components.h"
#include "engine/physics/physics_system.h"

namespace stagor {

// Starts at the object itself and climbs through its parents, so a body on the same object wins
// over one above. Disabled bodies and those whose creation failed are passed over. Returns null
// when none is found.
Rigidbody* NearestBody(const SceneObject& object, const Rigidbody* except) {
  for (const Transform* at = &object.GetTransform(); at; at = at->Parent())
    for (Rigidbody* body : at->Owner().GetComponents<Rigidbody>())
      if (body != except && body->HasBody() && body->IsActiveAndEnabled()) return body;
  return nullptr;
}

// Fields written through this table bypass the setters, so they reach the body at the next Apply.
void Rigidbody::Describe(Type<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("constraints", &Rigidbody::constraints)
      .Field("interpolation", &Rigidbody::interpolation)
      .Field("centerOfMass", &Rigidbody::centerOfMass)
      .Field("automaticCenterOfMass", &Rigidbody::automaticCenterOfMass)
      .Method("SetKinematic", &Rigidbody::SetKinematic)
      .Method("SetUseGravity", &Rigidbody::SetUseGravity)
      .Method("Sleep", &Rigidbody::Sleep)
      .Method("WakeUp", &Rigidbody::WakeUp);
}

void Rigidbody::OnEnable() {
  PhysicsSystem& system = PhysicsSystem::Get();
  const Transform& at = GetTransform();
  BodyDesc desc;
  desc.mode = isKinematic ? BodyMode::Kinematic : BodyMode::Dynamic;
  desc.position = at.Position();
  desc.rotation = at.Rotation();
  desc.mass = mass;
  desc.drag = drag;
  desc.angularDrag = angularDrag;
  desc.useGravity = useGravity;
  desc.constraints = uint32_t(constraints);
  handle_ = system.Sim().CreateBody(desc);
  // Without a handle nothing has been mapped or added yet, so leaving here needs no undoing, and
  // OnDisable returns at once.
  if (!handle_) {
    Log::Error("{}: the body could not be made", Path());
    return;
  }
  // Records what the description already carried. It has no centre of mass, so the record says
  // automatic, and the Apply below then sends a custom centre if one is set.
  applied_ = {mass, drag, angularDrag, useGravity, isKinematic, constraints, Vec3(0), true};
  // The body starts at this pose, so the first Sync must not take it for a move.
  transformVersion_ = at.Version();
  system.Map(*this, handle_);
  system.Add(*this);
  // Colliders that were already there, on this object or below, join it when it is now their nearest body.
  for (Collider* collider : Owner().GetComponentsInChildren<Collider>())
    if (collider->Handle() && NearestBody(collider->Owner()) == this) collider->Attach(this);
  // Runs once the colliders have joined; of the fields, just the centre of mass can still differ.
  Apply();
  for (Joint* joint : Owner().GetComponents<Joint>()) joint->Sync();
}

void Rigidbody::OnDisable() {
  if (!handle_) return;
  PhysicsSystem& system = PhysicsSystem::Get();
  // Joints are let go while the body still exists. Both loops walk copies, because releasing and
  // attaching can change the lists they come from.
  for (Joint* joint : std::vector<Joint*>(joints_)) joint->Release();
  for (Collider* collider : std::vector<Collider*>(colliders_))
    collider->Attach(NearestBody(collider->Owner(), this));
  // The handle is cleared before the body goes, so HasBody() is already false while the world
  // destroys it. The local copy is still needed for Unmap.
  BodyId handle = handle_;
  handle_ = {};
  system.Sim().DestroyBody(handle);
  system.Unmap(handle);
  system.Remove(*this);
}

// Sends just the fields that differ from the last sent values, and updates that record in the same
// step. Without a body it does nothing; the fields keep their values, and OnEnable reads them.
void Rigidbody::Apply() {
  if (!handle_) return;
  PhysicsWorld& world = PhysicsSystem::Get().Sim();
  if (mass != applied_.mass) world.SetMass(handle_, applied_.mass = mass);
  if (drag != applied_.drag) world.SetDrag(handle_, applied_.drag = drag);
  if (angularDrag != applied_.angularDrag) world.SetAngularDrag(handle_, applied_.angularDrag = angularDrag);
  if (useGravity != applied_.useGravity) world.SetUseGravity(handle_, applied_.useGravity = useGravity);
  if (isKinematic != applied_.isKinematic) {
    applied_.isKinematic = isKinematic;
    world.SetBodyMode(handle_, isKinematic ? BodyMode::Kinematic : BodyMode::Dynamic);
  }
  if (constraints != applied_.constraints)
    world.SetConstraints(handle_, uint32_t(applied_.constraints = constraints));
  // A changed centre counts only while the automatic one is off. Editing centerOfMass in automatic
  // mode sends nothing, but switching the mode off later changes the flag and sends the value
  // then.
  if (automaticCenterOfMass != applied_.automaticCenterOfMass ||
      (!automaticCenterOfMass && centerOfMass != applied_.centerOfMass)) {
    applied_.automaticCenterOfMass = automaticCenterOfMass;
    applied_.centerOfMass = centerOfMass;
    if (automaticCenterOfMass)
      world.ResetCenterOfMass(handle_);
    else
      world.SetCenterOfMass(handle_, centerOfMass);
  }
}

void Rigidbody::Sync() {
  if (!handle_) return;
  Apply();
  const Transform& at = GetTransform();
  // A version other than the recorded one means that code moved the object. The new version is
  // stored with the teleport, so one move is sent once.
  if (at.Version() != transformVersion_) {
    transformVersion_ = at.Version();
    PhysicsSystem::Get().Sim().Teleport(handle_, {at.Position(), at.Rotation()});
  }
}

// An alpha of 1 or more takes the latest pose, and a smaller one the blended pose. It leaves
// transformVersion_ alone, so KeepTransformVersion has to follow, or the next Sync would teleport
// the body to the pose just shown.
void Rigidbody::WritePose(float alpha) {
  if (!handle_) return;
  PhysicsWorld& world = PhysicsSystem::Get().Sim();
  Pose pose = alpha >= 1 ? world.GetPose(handle_) : world.GetInterpolatedPose(handle_, alpha);
  GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
}

void Rigidbody::KeepTransformVersion() { transformVersion_ = GetTransform().Version(); }
bool Rigidbody::TransformChanged() const { return GetTransform().Version() != transformVersion_; }

void Rigidbody::SetMass(float value) {
  mass = value;
  Apply();
}
void Rigidbody::SetDrag(float value) {
  drag = value;
  Apply();
}
void Rigidbody::SetAngularDrag(float value) {
  angularDrag = value;
  Apply();
}
void Rigidbody::SetUseGravity(bool value) {
  useGravity = value;
  Apply();
}
void Rigidbody::SetKinematic(bool value) {
  isKinematic = value;
  Apply();
}
// Bits add up: 80 is 16 + 64 and freezes rotation about x and z.
void Rigidbody::SetConstraints(int value) {
  constraints = value;
  Apply();
}
void Rigidbody::SetCenterOfMass(const Vec3& local) {
  centerOfMass = local;
  // Apply ignores centerOfMass while the automatic centre is on, so setting one has to switch it
  // off.
  automaticCenterOfMass = false;
  Apply();
}

namespace {
PhysicsWorld& Sim() { return PhysicsSystem::Get().Sim(); }
}  // namespace

Vec3 Rigidbody::Velocity() const { return Sim().GetVelocity(handle_); }
void Rigidbody::SetVelocity(const Vec3& velocity) { Sim().SetVelocity(handle_, velocity); }
Vec3 Rigidbody::AngularVelocity() const { return Sim().GetAngularVelocity(handle_); }
void Rigidbody::SetAngularVelocity(const Vec3& velocity) { Sim().SetAngularVelocity(handle_, velocity); }
Vec3 Rigidbody::PointVelocity(const Vec3& worldPoint) const {
  return Sim().GetPointVelocity(handle_, worldPoint);
}
Vec3 Rigidbody::WorldCenterOfMass() const { return Sim().GetWorldCenterOfMass(handle_); }
// Without a body the transform is the best known pose; with one, this may differ from the
// transform while interpolation is shown.
Vec3 Rigidbody::Position() const {
  return handle_ ? Sim().GetPose(handle_).position : GetTransform().Position();
}
Quat Rigidbody::Rotation() const {
  return handle_ ? Sim().GetPose(handle_).rotation : GetTransform().Rotation();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) { Sim().AddForce(handle_, force, mode); }
void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) {
  Sim().AddRelativeForce(handle_, force, mode);
}
void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  Sim().AddForceAtPosition(handle_, force, worldPoint, mode);
}
void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) { Sim().AddTorque(handle_, torque, mode); }
void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) {
  Sim().AddRelativeTorque(handle_, torque, mode);
}
// The push fades linearly with the distance from the lowered centre to the centre of mass. With
// force 100, radius 10 and the body 6 m away along x, the share is 0.4 and the push 40. With
// upwards 8 the distance becomes 10 and the share 0, so lifting also weakens the push.
void Rigidbody::AddExplosionForce(float force, const Vec3& center, float radius, float upwards,
                                  ForceMode mode) {
  if (!handle_) return;
  Vec3 from = center - Vec3(0, upwards, 0);
  Vec3 away = WorldCenterOfMass() - from;
  float distance = glm::length(away);
  if (radius > 0 && distance > radius) return;
  float share = radius > 0 ? 1 - distance / radius : 1;
  // A body right at the centre has no direction to be pushed in, so it goes up.
  Vec3 direction = distance > math::kEpsilon ? away / distance : math::kUp;
  AddForce(direction * (force * share), mode);
}

void Rigidbody::MovePosition(const Vec3& position) { Sim().MovePosition(handle_, position); }
void Rigidbody::MoveRotation(const Quat& rotation) { Sim().MoveRotation(handle_, rotation); }
void Rigidbody::Sleep() { Sim().Sleep(handle_); }
void Rigidbody::WakeUp() { Sim().WakeUp(handle_); }
bool Rigidbody::IsSleeping() const { return Sim().IsSleeping(handle_); }

}  // namespace stagor
