/*
 * Drives props through forces, kinematic poses, tweens and ragdoll states. Steady pushes run in
 * FixedUpdateMe, contact effects run in the collision and trigger callbacks, and several OnStart
 * methods look up the components that these use later. The bomb, the beam and the rocket all
 * switch ragdolls through SetPuppet. The saucer's start sets off the beam's endless stretching,
 * while the beam's trigger callbacks handle the bodies inside it. The door's callbacks and its
 * closing routine talk through the isClosed flag, so a change to one must keep the others in step.
 */
#include "game/world/props/physics_props.h"

#include <fmt/core.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/framework/data_assets.h"
#include "game/npc/animals/npc_root.h"
#include "game/world/props/random_rotation.h"
#include "kits/ragdoll/puppet.h"

namespace stagor {

namespace {
constexpr float kUfoSpinDegreesPerSecond = 30;
constexpr float kBeamStretchSeconds = 5;
constexpr float kBeamPull = 300;  // m/s² toward the gravitation point
constexpr float kLeastLift = -1.2f;
const Vec3 kDrift{1, 0, 0};
constexpr float kDoorRoll = -90;  // the door bone's fixed roll

void SetPuppet(Puppet* puppet, PuppetState state) {
  // Null is accepted, so callers pass on the result of a lookup without checking it.
  if (puppet) puppet->state = state;
}

/// The active ragdoll of the NPC whose root holds `collider`, if any.
Puppet* RootPuppet(const Collider& collider) {
  // The search starts at the root of the hierarchy, so a collider on any limb leads to the same
  // puppet.
  auto* npc = collider.GetTransform().Root().Owner().GetComponent<NPCRoot>();
  return npc ? npc->RagdollRig() : nullptr;
}
}  // namespace

void BombBall::Describe(Type<BombBall>& type) {
  type.Field("explosion", &BombBall::explosion)
      .Field("bombPoint", &BombBall::bombPoint)
      .Field("timerText", &BombBall::timerText)
      .Field("upForce", &BombBall::upForce)
      .Field("timer", &BombBall::timer)
      .Field("bombForce", &BombBall::bombForce)
      .Field("bomed", &BombBall::bomed);
}

void BombBall::OnStart() { rb = GetComponent<Rigidbody>(); }

void BombBall::FixedUpdateMe() {
  timer -= Time::FixedDelta();
  if (bomed) return;
  // A timer that starts at 0 or below goes off on the first physics step.
  if (timer <= 0) {
    GoOff();
    return;
  }
  if (Alive(timerText)) timerText->text = fmt::format("{:.2f}", timer);
}

void BombBall::GoOff() {
  if (Alive(timerText)) timerText->text = "0.00";
  // Stops FixedUpdateMe from setting the bomb off a second time.
  bomed = true;
  Vec3 centre = GetTransform().Position();
  if (Alive(explosion)) World::Instantiate(*explosion, centre, GetTransform().Rotation());
  for (const Ref<Rigidbody>& point : bombPoint) {
    if (!Alive(point)) continue;
    SetPuppet(point->GetComponentInParent<Puppet>(), PuppetState::Dead);
    // Each listed point pushes the bodies found under its own object, so a body under two listed
    // points is pushed twice. The push is the offset times bombForce and grows with distance: 2 m
    // away at 10000 gives 20000, and a body at the centre gets none.
    for (Rigidbody* body : point->Owner().GetComponentsInChildren<Rigidbody>(true))
      body->AddForce((body->GetTransform().Position() - centre) * bombForce);
  }
  // Comes last because the steps above still read this object's transform and fields.
  World::Destroy(&Owner());
}

void BombBall::OnCollisionEnter(const Collision&) {
  // The push follows the ball's own up axis, whatever the direction of the contact, so it changes
  // as the ball rolls.
  if (Alive(rb)) rb->AddForce(GetTransform().Up() * upForce);
}

void BowlController::Describe(Type<BowlController>& type) {
  type.Field("BowlObjs", &BowlController::BowlObjs)
      .Field("BowlPositions", &BowlController::BowlPositions)
      .Field("returnTime", &BowlController::returnTime)
      .Method("ReturnBowls", &BowlController::ReturnBowls);
}

void BowlController::OnStart() {
  // A missing pin still gets an entry, because ReturnBowls pairs pins and positions by index.
  for (const Ref<SceneObject>& pin : BowlObjs)
    BowlPositions.push_back(Alive(pin) ? pin->GetTransform().Position() : Vec3(0));
}

void BowlController::OnFrame() {
  if (Input::GetKeyDown("P")) ReturnBowls();
}

void BowlController::ReturnBowls() {
  // The second bound makes a call before OnStart do nothing, as no positions are stored yet.
  for (size_t i = 0; i < BowlObjs.size() && i < BowlPositions.size(); ++i) {
    if (!Alive(BowlObjs[i])) continue;
    SceneObject& pin = *BowlObjs[i];
    Ref<Rigidbody> body = pin.GetComponent<Rigidbody>();
    // A kinematic body ignores forces and gravity, so physics does not fight the tweens while the
    // pin travels.
    if (Alive(body)) body->SetKinematic(true);
    Tween::Move(&pin.GetTransform(), BowlPositions[i], returnTime).SetEase(Ease::InQuad).SetOwner(this);
    // Both tweens last returnTime, so physics takes over again as the pin arrives. The callback
    // holds its own Ref and checks it, since the body may be destroyed on the way.
    Tween::Rotate(&pin.GetTransform(), Vec3(0), returnTime).SetEase(Ease::InQuad).OnComplete(this, [body] {
      if (Alive(body)) body->SetKinematic(false);
    });
  }
}

void DoorOpener::Describe(Type<DoorOpener>& type) {
  type.Field("doorBoneTra", &DoorOpener::doorBoneTra)
      .Field("openAngle", &DoorOpener::openAngle)
      .Field("openSpeed", &DoorOpener::openSpeed)
      .Field("closeDelay", &DoorOpener::closeDelay)
      .Field("isClosed", &DoorOpener::isClosed);
}

void DoorOpener::OnTriggerEnter(Collider&) {
  if (!isClosed || !Alive(doorBoneTra)) return;
  isClosed = false;
  // openSpeed is passed as the tween's duration, so a larger value opens the door more slowly. The
  // closing routine starts only when the swing has finished: with the defaults, 0.5 s of swing and
  // a 1 s wait come before the flag is read.
  Tween::LocalRotate(doorBoneTra, Vec3(0, openAngle, kDoorRoll), openSpeed).OnComplete(this, [this] {
    StartRoutine(waitAndClose());
  });
}

// Set on leaving, while the door may still stand open: it permits closing and lets the next
// visitor start a new opening.
void DoorOpener::OnTriggerExit(Collider&) { isClosed = true; }

Routine DoorOpener::waitAndClose() {
  co_await RealSeconds(closeDelay);
  // Read after the wait, so that a visitor who came in meanwhile and cleared the flag keeps the
  // door open.
  if (isClosed && Alive(doorBoneTra))
    Tween::LocalRotate(doorBoneTra, Vec3(0, 0, kDoorRoll), openSpeed).SetOwner(this);
}

void UFO::Describe(Type<UFO>& type) { type.Field("beam", &UFO::beam).Field("body", &UFO::body); }

void UFO::OnStart() {
  if (Alive(beam)) beam->Beam();
}

void UFO::UpdateMe() {
  if (Alive(body)) body->GetTransform().Rotate(Vec3(0, 0, kUfoSpinDegreesPerSecond * Time::Delta()));
}

void UFOBeam::Describe(Type<UFOBeam>& type) {
  type.Field("gravitationPoint", &UFOBeam::gravitationPoint)
      .Field("beamPos", &UFOBeam::beamPos)
      .Field("beamScale", &UFOBeam::beamScale)
      .Field("initPos", &UFOBeam::initPos)
      .Field("initScale", &UFOBeam::initScale)
      .Method("Beam", &UFOBeam::Beam);
}

void UFOBeam::OnStart() {
  initPos = GetTransform().LocalPosition();
  initScale = GetTransform().LocalScale();
}

void UFOBeam::Beam() {
  Ref<Transform> self = &GetTransform();
  Sequence stretch(this);
  // Scale and position change together for 5 s and then run back, giving a 10 s cycle without end.
  stretch.Append(Tween::Scale(self, beamScale, kBeamStretchSeconds))
      .Join(Tween::LocalMove(self, beamPos, kBeamStretchSeconds))
      .SetLoops(-1, LoopType::Yoyo);
}

void UFOBeam::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Grabbable")) SetPuppet(RootPuppet(other), PuppetState::Dead);
}

void UFOBeam::OnTriggerStay(Collider& other) {
  if (!other.CompareTag("Grabbable") || !Alive(gravitationPoint)) return;
  if (auto* body = other.GetComponent<Rigidbody>()) {
    // Normalizing makes the pull equally strong at 1 m and at 10 m, and the acceleration mode
    // makes it independent of mass.
    Vec3 toward = math::Normalize(gravitationPoint->Position() - body->GetTransform().Position());
    body->AddForce(toward * kBeamPull, ForceMode::Acceleration);
  }
}

void UFOBeam::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Grabbable")) SetPuppet(RootPuppet(other), PuppetState::Alive);
}

void Floating::Describe(Type<Floating>& type) { type.Field("waterHeight", &Floating::waterHeight); }

void Floating::FixedUpdateMe() {
  auto* body = GetComponent<Rigidbody>();
  if (!body) return;
  float y = GetTransform().Position().y;
  // The factor is negative, which turns gravity into lift. At 0.5 m deep the limit of -1.2
  // applies, 1.2 times gravity, so the body still rises; at 3 m deep the lift is 3 times gravity.
  if (y < waterHeight)
    body->AddForce(Physics::Gravity() * std::min(kLeastLift, y - waterHeight), ForceMode::Acceleration);
  // Applied above the water as well as below it.
  body->AddForce(kDrift);
}

void Trampoline::Describe(Type<Trampoline>& type) { type.Field("force", &Trampoline::force); }

void Trampoline::OnCollisionEnter(const Collision& collision) {
  // Colliders without a rigidbody are skipped. The mass factor gives light and heavy bodies the
  // same bounce: 70 kg at force 100 gets 7000.
  if (collision.rigidbody)
    collision.rigidbody->AddForce(GetTransform().Up() * force * collision.rigidbody->mass);
}

void Roller::Describe(Type<Roller>& type) {
  type.Field("tangentSpeed", &Roller::tangentSpeed).Field("radius", &Roller::radius);
}

void Roller::OnStart() {
  rb = GetComponent<Rigidbody>();
  // The roller is turned by script alone, so contacts cannot push it away.
  if (Alive(rb)) rb->SetKinematic(true);
}

void Roller::OnFrame() {
  if (!Alive(rb)) return;
  // The right axis brought into local space; it fits the multiplication on the right below, which
  // turns the body in its own frame.
  Vec3 axis = GetTransform().InverseTransformDirection(GetTransform().Right());
  // Surface speed over radius is radians per second, so radius must not be 0. A speed of 0.5 at
  // 0.125 gives 4 rad/s, about 229 degrees per second.
  float degrees = tangentSpeed * math::kRad2Deg / radius * Time::Delta();
  rb->MoveRotation(rb->Rotation() * math::AngleAxis(degrees, axis));
}

void SpeedLimitter::Describe(Type<SpeedLimitter>& type) {
  type.Field("MaxMagnitude", &SpeedLimitter::MaxMagnitude)
      .Field("RigidbodyList", &SpeedLimitter::RigidbodyList);
}

void SpeedLimitter::FixedUpdateMe() {
  for (const Ref<Rigidbody>& body : RigidbodyList) {
    if (!Alive(body)) continue;
    Vec3 v = body->Velocity();
    // Shortens the velocity and keeps its direction: with a limit of 100, (120, 160, 0) has length
    // 200 and becomes (60, 80, 0).
    if (glm::length(v) > MaxMagnitude) body->SetVelocity(math::Normalize(v) * MaxMagnitude);
  }
}

void RigidbodyAddForce::OnStart() {
  auto* body = GetComponent<Rigidbody>();
  ConstantScriptable* constant = DatassetManager::Constant();
  if (!body || !constant) return;
  float push = constant->FORCE_SMALL;
  Transform& self = GetTransform();
  // Thrown backward and half as much upward: a push of 4 adds 4 back and 2 up, whatever the mass.
  body->AddForce(push * (-self.Forward() + self.Up() / 2.0f), ForceMode::VelocityChange);
  // Normalizing keeps the strength of the spin at push, so that only its axis is random.
  body->AddTorque(push * math::Normalize(math::ToEuler(RandomRotation())), ForceMode::VelocityChange);
}

void RigidbodySleep::Describe(Type<RigidbodySleep>& type) {
  type.Field("remainTime", &RigidbodySleep::remainTime).Field("counter", &RigidbodySleep::counter);
}

void RigidbodySleep::UpdateMe() {
  counter += Time::Delta();
  if (counter < remainTime) return;
  if (auto* body = GetComponent<Rigidbody>()) body->Sleep();
  // Removes this component alone; the object and its sleeping body stay.
  World::Destroy(this);
}

void RigidbodySleepStart::OnStart() {
  if (auto* body = GetComponent<Rigidbody>()) body->Sleep();
}

void RocketForce::Describe(Type<RocketForce>& type) {
  type.Field("partcile", &RocketForce::partcile)
      .Field("force", &RocketForce::force)
      .Field("head", &RocketForce::head);
}

void RocketForce::OnStart() { puppet = GetComponentInParent<Puppet>(); }

void RocketForce::FixedUpdateMe() {
  bool held =
      Input::AnyKey() || Input::GetMouseButton(0) || Input::GetMouseButton(1) || Input::GetMouseButton(2);
  if (!held) {
    if (Alive(partcile)) partcile->Stop();
    SetPuppet(puppet.Get(), PuppetState::Alive);
    return;
  }
  // The check keeps a running effect from being started again on each physics step.
  if (Alive(partcile) && !partcile->IsPlaying()) partcile->Play();
  if (auto* body = GetComponent<Rigidbody>(); body && Alive(head))
    body->AddForce((head->Position() - GetTransform().Position()) * force, ForceMode::Acceleration);
  // Written on every step while input is held; the first step without input returns the puppet to
  // Alive.
  SetPuppet(puppet.Get(), PuppetState::Dead);
}

void RoundPlay::Describe(Type<RoundPlay>& type) {
  type.Field("force", &RoundPlay::force)
      .Field("movePhysics", &RoundPlay::movePhysics)
      .Field("visible", &RoundPlay::visible)
      .Field("nearDistance", &RoundPlay::nearDistance);
}

void RoundPlay::OnStart() {
  rb = GetComponent<Rigidbody>();
  // Looked up once: with no tagged camera at the start, the top never counts as near.
  if (SceneObject* camera = World::FindWithTag("MainCamera")) cameraPos = &camera->GetTransform();
}

void RoundPlay::UpdateMe() {
  bool near =
      Alive(cameraPos) && glm::distance(cameraPos->Position(), GetTransform().Position()) < PhysicsDistance;
  nearDistance = near;
  // Together with the next line this makes movePhysics equal to near && visible, so a value set
  // from outside lasts until the next update.
  if (movePhysics && !(near && visible)) movePhysics = false;
  if (!movePhysics && near && visible) movePhysics = true;
}

void RoundPlay::FixedUpdateMe() {
  // With a 0.02 s step and force 100 the torque is 2 about the world's vertical.
  if (movePhysics && Alive(rb)) rb->AddTorque(math::kUp * Time::FixedDelta() * force);
}

}  // namespace stagor
