/*
 * Moves or turns objects through their Transform, a little on each pass. Where a mover needs a
 * starting value, such as a height, a world offset or a random axis, its start hook takes it and
 * the per-frame method builds on it. Followers check on each call that their target is alive and
 * leave the pose untouched without one. ScenodeRotator differs from the rest in turning the object
 * its target names. Steps multiplied by Time::Delta() are speeds per second, while RandomRotate
 * steps per frame and the drag and touch turns follow the distance moved.
 */
#include "game/world/props/movers.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/projector.h"
#include "engine/render/scene_view.h"
#include "game/controls/button_panel.h"
#include "game/world/props/random_rotation.h"

namespace stagor {

namespace {
constexpr float kBucketWheelDegreesPerSecond = -25;
constexpr float kObstacleDegreesPerSecond = 60;
constexpr float kObstacleAmplitude = -80;
constexpr float kRoboTargetHeadingOffset = -90;
}  // namespace

void SmoothTracker::Describe(Type<SmoothTracker>& type) {
  type.Field("m_target", &SmoothTracker::m_target)
      .Field("m_speed", &SmoothTracker::m_speed)
      .Field("m_attenuation", &SmoothTracker::m_attenuation)
      .Field("m_velocity", &SmoothTracker::m_velocity);
}

void SmoothTracker::UpdateMe() {
  // Without a target the tracker idles where it is.
  if (!Alive(m_target)) return;
  Transform& self = GetTransform();
  // The gap feeds the velocity and the damping then cuts the sum, once per call and not per
  // second. With the defaults, a target 1 m away and no velocity, (0 + 1 * 5) * 0.5 gives 2.5, and
  // a 0.02 s frame moves 0.05 m. For a steady gap the velocity settles at 5 times the gap.
  m_velocity = (m_velocity + (m_target->Position() - self.Position()) * m_speed) * m_attenuation;
  self.SetPosition(self.Position() + m_velocity * Time::Delta());
}

void FollowX::Describe(Type<FollowX>& type) { type.Field("t", &FollowX::t); }

void FollowX::OnFrame() {
  if (!Alive(t)) return;
  Vec3 position = GetTransform().Position();
  position.x = t->Position().x;
  GetTransform().SetPosition(position);
}

void RelativePosition::Describe(Type<RelativePosition>& type) {
  type.Field("target", &RelativePosition::target).Field("offset", &RelativePosition::offset);
}

void RelativePosition::OnCreate() {
  // Replaces an offset set beforehand; without a living target that offset stays and is used once
  // a target is there.
  if (Alive(target)) offset = GetTransform().Position() - target->Position();
}

void RelativePosition::OnFixedStep() {
  if (Alive(target)) GetTransform().SetPosition(target->Position() + offset);
}

void ProjectorsDirection::Describe(Type<ProjectorsDirection>& type) {
  type.Field("r", &ProjectorsDirection::r)
      .Field("buffer", &ProjectorsDirection::buffer)
      .Field("ignoreLayers", &ProjectorsDirection::ignoreLayers);
}

void ProjectorsDirection::OnStart() {
  Transform& self = GetTransform();
  Vec3 parent = self.Parent() ? self.Parent()->Position() : Vec3(0);
  // A world-space difference, so a later turn of the parent does not swing it: a parent at (10, 0,
  // 0) and a start at (10, 3, 0) give (0, 3, 0). Without a parent it is the plain position.
  buffer = self.Position() - parent;
  r = self.Rotation();
  if (auto* projector = GetComponent<Projector>()) projector->ignoreLayers = ignoreLayers;
}

void ProjectorsDirection::UpdateMe() {
  Transform& self = GetTransform();
  // A zero local position puts the object on its parent, so the Position() read next is the
  // parent's. Without this step buffer would be added again on every call.
  self.SetLocalPosition(Vec3(0));
  self.SetPositionAndRotation(self.Position() + buffer, r);
}

void RoboTargetRotate::LateUpdateMe() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  Vec3 euler = GetTransform().EulerAngles();
  // Only the heading is replaced, so pitch and roll stay: a camera at 30 gives -60.
  euler.y = camera->GetTransform().EulerAngles().y + kRoboTargetHeadingOffset;
  GetTransform().SetEulerAngles(euler);
}

void SimpleForward::Describe(Type<SimpleForward>& type) { type.Field("speed", &SimpleForward::speed); }

void SimpleForward::UpdateMe() { GetTransform().Translate(speed * Time::Delta()); }

void Rotate::Describe(Type<Rotate>& type) {
  type.Field("rotation", &Rotate::rotation)
      .Field("local", &Rotate::local)
      .Field("randomize", &Rotate::randomize);
}

void Rotate::OnStart() {
  // Turning the vector changes its direction but not its length, so (0, 90, 0) still has length 90
  // afterwards.
  if (randomize) rotation = RandomRotation() * rotation;
}

void Rotate::UpdateMe() { GetTransform().Rotate(rotation * Time::Delta(), !local); }

void IronRod::Describe(Type<IronRod>& type) {
  type.Field("angle", &IronRod::angle).Field("speed", &IronRod::speed);
}

void IronRod::UpdateMe() { GetTransform().Rotate(angle * speed * Time::Delta()); }

void HeliRotor::Describe(Type<HeliRotor>& type) { type.Field("rotateVector", &HeliRotor::rotateVector); }

void HeliRotor::UpdateMe() { GetTransform().Rotate(rotateVector * Time::Delta()); }

void BucketWheelRotation::Describe(Type<BucketWheelRotation>& type) {
  type.Field("speed", &BucketWheelRotation::speed).Field("angle", &BucketWheelRotation::angle);
}

void BucketWheelRotation::OnStart() { angle = 0; }

void BucketWheelRotation::OnFrame() {
  // At speed 2 a 0.02 s frame adds -1 degree. The next line sets local y and z to 0, so a tilt
  // about those axes does not survive.
  angle += Time::Delta() * speed * kBucketWheelDegreesPerSecond;
  GetTransform().SetLocalEulerAngles(Vec3(angle, 0, 0));
}

void RandomRotate::Describe(Type<RandomRotate>& type) {
  type.Field("rot", &RandomRotate::rot).Field("add_rot", &RandomRotate::add_rot);
}

void RandomRotate::OnStart() {
  rot = Random::Value() * 360;
  // Whole turns do not show, so an add_rot of 1000 raises the visible step by 280 degrees per
  // frame.
  add_rot = Random::Range(720.0f, 3600.0f);
}

void RandomRotate::OnFrame() {
  // The step grows every frame without limit, as the spin was designed.
  GetTransform().Rotate(Vec3(0, 0, rot));
  rot += add_rot;
}

void RandomCameraRotation::Describe(Type<RandomCameraRotation>& type) {
  type.Field("speed", &RandomCameraRotation::speed);
}

void RandomCameraRotation::OnLateFrame() {
  Transform& self = GetTransform();
  self.RotateAround(Vec3(0), math::kUp, speed * Time::Delta());
  // Aimed after the orbit step, from the new position; before it, the view would lag by one step.
  self.LookAt(Vec3(0));
}

void ObstacleMove::Describe(Type<ObstacleMove>& type) {
  type.Field("m_time", &ObstacleMove::m_time)
      .Field("m_initPosY", &ObstacleMove::m_initPosY)
      .Field("m_rand", &ObstacleMove::m_rand);
}

void ObstacleMove::OnStart() {
  m_initPosY = GetTransform().Position().y;
  // Scales the bob and, when negative, flips its direction; a value near 0 leaves the object
  // almost still.
  m_rand = Random::Range(-1.0f, 1.0f);
}

void ObstacleMove::OnFrame() {
  m_time += Time::Delta() * kObstacleDegreesPerSecond;
  // Starting again at 0 causes no visible jump, since the sine is 0 at both 0 and 360 degrees.
  if (m_time > 360) m_time = 0;
  Vec3 position = GetTransform().Position();
  // At 90 degrees with m_rand 0.5 the object stands 1 * -80 * 0.5 = -40 from its starting height.
  position.y = m_initPosY + std::sin(m_time * math::kDeg2Rad) * kObstacleAmplitude * m_rand;
  GetTransform().SetPosition(position);
}

void ScenodeRotator::Describe(Type<ScenodeRotator>& type) {
  type.Field("target", &ScenodeRotator::target)
      .Field("rotationSpeed", &ScenodeRotator::rotationSpeed)
      .Field("reverse", &ScenodeRotator::reverse)
      .Field("lastMousePosition", &ScenodeRotator::lastMousePosition)
      .Field("newAngle", &ScenodeRotator::newAngle)
      .Method("DirectionChange", &ScenodeRotator::DirectionChange);
}

void ScenodeRotator::OnFrame() {
  if (!Alive(target)) return;
  Transform& model = target->GetTransform();
  // The engine's mouse counts y downward; the drag turns with y counted upward.
  Vec2 mouse = Input::MousePosition();
  mouse.y = -mouse.y;
  if (ButtonPanelManngers::Flag(&ButtonPanelManngers::IsAttack) || Input::GetMouseButtonDown(0)) {
    Vec3 euler = model.LocalEulerAngles();
    // A press only records the model's present angles and, below, the mouse position, so the first
    // drag step starts from both without a jump.
    newAngle = Vec2(euler.x, euler.y);
  } else if (ButtonPanelManngers::Flag(&ButtonPanelManngers::IsAAttack) || Input::GetMouseButton(0)) {
    Vec2 delta = mouse - lastMousePosition;
    float sign = reverse ? -1.0f : 1.0f;
    newAngle.y += sign * rotationSpeed.y * delta.x;
    // With speeds of 1 and no reverse, a drag of 10 right and 10 up adds 10 to the yaw and takes
    // 10 from the pitch. Roll is then set to 0.
    newAngle.x -= sign * rotationSpeed.x * delta.y;
    model.SetLocalEulerAngles(Vec3(newAngle.x, newAngle.y, 0));
  } else {
    return;
  }
  lastMousePosition = mouse;
}

void xz::OnFrame() {
  if (Input::TouchCount() == 0) return;
  const Touch& touch = Input::GetTouch(0);
  // The distance moved is used directly as degrees, without a time factor: 30 to the right turns
  // by -30.
  if (touch.phase == TouchPhase::Moved) GetTransform().Rotate(Vec3(0, -touch.deltaPosition.x, 0));
}

}  // namespace stagor
