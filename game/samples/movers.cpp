/*
 * Turns keys, axes, mouse and touch into motion of the object that carries the component, with a
 * few start-up settings beside them. Several start steps record what later frames measure from,
 * such as a wanted position, a pivot or the target's last place, so they must run before the first
 * update. The touch camera keeps yaw and pitch as its state, derives rotation and position from
 * them, and eases toward the result even while no finger moves.
 */
#include "game/samples/movers.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/legacy_keys.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene_view.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/screens/pointer_behaviours.h"
#include "game/screens/widgets.h"

namespace stagor {

// ---- ChangeName and ModelSwitcher -----------------------------------------------------------------------

void ChangeName::Describe(Type<ChangeName>&) {}

void ChangeName::OnStart() {
  auto* button = GetComponent<ui::Button>();
  if (!button) {
    Log::Warn("ChangeName: \"{}\" has no button", Owner().Path());
    return;
  }
  // The input field is looked up at the click, not here, so it may be published after this start.
  button->onClick.AddListener(this, [] {
    if (InputName::input) InputName::input->interactable = true;
  });
}

void ModelSwitcher::Describe(Type<ModelSwitcher>& type) { type.Extends<UpdateFromEx>(); }

void ModelSwitcher::OnStart() {
  const int count = int(GetTransform().ChildCount());
  if (count == 0) return;
  // Drawn from 0 .. count - 2: the last child is never the one shown (a single child is).
  const int shown = count == 1 ? 0 : Random::Range(0, count - 1);
  // Sets all children, not only the drawn one, so exactly one is left active whatever the scene
  // had switched on.
  for (int i = 0; i < count; ++i) GetTransform().Child(size_t(i))->Owner().SetActive(i == shown);
}

// ---- MouseLookOmni2 and MouseTgt ------------------------------------------------------------------------

void MouseLookOmni2::Describe(Type<MouseLookOmni2>& type) {
  type.Field("speed", &MouseLookOmni2::speed).Field("key", &MouseLookOmni2::key);
}

void MouseLookOmni2::OnStart() {
  constexpr float kDesktop = 1;  // the web player's quarter speed does not apply here
  speed *= kDesktop;
}

void MouseLookOmni2::OnFrame() {
  // With a key set, turning needs it held and skips the frame of the press itself; with 0 the
  // mouse turns the object at all times.
  if (key != 0 && (!LegacyKeys::Held(key) || LegacyKeys::Down(key))) return;
  GetTransform().Rotate({-Input::GetAxisRaw("Mouse Y") * speed, Input::GetAxisRaw("Mouse X") * speed, 0});
}

void MouseTgt::Describe(Type<MouseTgt>&) {}

void MouseTgt::OnFrame() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  auto [origin, direction] =
      camera->ScreenPointToRay(Input::MousePosition(), ui::UiSystem::Get().ScreenSize());
  (void)origin;
  Transform& self = GetTransform();
  // Only the ray's direction is used, from this object's own position, so it faces parallel to the
  // pointer's ray rather than at the spot under the pointer.
  self.LookAt(self.Position() + kReach * math::Normalize(direction));
}

// ---- Move2, Move3D2, AddForceScript, AnimSpeed ----------------------------------------------------------

void Move2::Describe(Type<Move2>& type) {
  type.Field("speed", &Move2::speed).Field("spacing", &Move2::spacing).Field("pos", &Move2::pos);
}

// Without this the object would glide toward whatever `pos` held before.
void Move2::OnStart() { pos = GetTransform().Position(); }

void Move2::OnFrame() {
  // Presses add up faster than the object moves: three quick ones at spacing 1 put the goal 3
  // metres away, reached in 2 seconds at speed 1.5.
  if (Input::GetKeyDown("D")) pos.x -= spacing;
  if (Input::GetKeyDown("A")) pos.x += spacing;
  Transform& self = GetTransform();
  self.SetPosition(math::MoveTowards(self.Position(), pos, speed * Time::Delta()));
}

void Move3D2::Describe(Type<Move3D2>& type) {
  type.Field("speed", &Move3D2::speed)
      .Field("AxisX", &Move3D2::AxisX)
      .Field("AxisY", &Move3D2::AxisY)
      .Field("AxisZ", &Move3D2::AxisZ)
      .Field("detectCollisions", &Move3D2::detectCollisions);
}

void Move3D2::OnFrame() {
  Transform& self = GetTransform();
  const Vec3 from = self.Position();
  self.Translate(Vec3(Input::GetAxis(AxisX), Input::GetAxis(AxisY), Input::GetAxis(AxisZ)) * speed *
                 Time::Delta());
  if (!detectCollisions) return;
  const float d = glm::distance(from, self.Position());
  if (d <= 0) return;
  // The search is centred on the place before the move, with twice the step as its radius: a step
  // of 0.1 looks 0.2 around.
  for (Collider* collider : Physics::OverlapSphere(from, 2 * d)) {
    if (!collider->IsActiveAndEnabled()) continue;
    // Despite its name this points toward the collider; the negative factor below makes the push
    // lead away. It is a world direction, converted because Translate takes a step in the object's
    // own axes here. Pushes from several colliders add up.
    const Vec3 away = math::Normalize(collider->WorldBounds().Center() - self.Position());
    self.Translate(self.InverseTransformDirection(away) * (-2 * d));
  }
}

void AddForceScript::Describe(Type<AddForceScript>& type) { type.Field("force", &AddForceScript::force); }

void AddForceScript::OnStart() {
  if (auto* body = GetComponent<Rigidbody>()) body->AddForce(force);
}

void AnimSpeed::Describe(Type<AnimSpeed>&) {}

void AnimSpeed::OnStart() {
  if (auto* animator = GetComponent<Animator>()) animator->speed = kSpeed;
}

// ---- camer ----------------------------------------------------------------------------------------------

void camer::Describe(Type<camer>& type) {
  type.Extends<UpdateFromEx>()
      .Field("target", &camer::target)
      .Field("distance", &camer::distance)
      .Field("xSpeed", &camer::xSpeed)
      .Field("x", &camer::x)
      .Field("y", &camer::y)
      .Field("a", &camer::a)
      .Field("rotation", &camer::rotation)
      .Field("position", &camer::position)
      .Field("m_Target", &camer::m_Target);
}

// Read afresh at each call, so a moving target carries the orbit along.
Vec3 camer::Pivot() const { return target ? target->Position() : pivot_; }

void camer::OnStart() {
  // The orbit follows the scene's target; without one it keeps round where it started, never round
  // itself (which would run away along its own offset).
  target = m_Target;
  // Must be taken before the position is set below. Without a target the two cancel out: a start
  // at z 0 with distance 4 gives a pivot at z 4 and a place at z 0 again.
  pivot_ = GetTransform().Position() + math::kForward * distance;
  // A rotation of all zeros is no rotation.
  if (rotation == Quat(0, 0, 0, 0)) rotation = Quat(1, 0, 0, 0);
  GetTransform().SetPosition(Pivot() - math::kForward * distance);
}

void camer::Orbit(const Vec2& delta, bool atOnce) {
  a = delta;
  const float dt = Time::Delta();
  x += delta.x * xSpeed * dt;
  // Only the pitch is limited. At y 3, a delta of 50 with xSpeed 6 and a 0.02 s frame adds 6, and
  // the 9 is held to 5.
  y = std::clamp(y + delta.y * xSpeed * dt, kLowest, kHighest);
  rotation = math::Euler(-y, x, 0);
  Transform& self = GetTransform();
  self.SetRotation(rotation);
  position = rotation * Vec3(0, 0.5f, -distance) + Pivot();
  // Easing covers 0.8 of the gap, so 1 metre shrinks to 0.2 and then 0.04 on the next call.
  self.SetPosition(atOnce ? position : math::Lerp(self.Position(), position, kFollow));
}

void camer::UpdateMe() {
  Transform& self = GetTransform();
  // Runs before the touches are read, with the last rotation, so the camera keeps up with its
  // target when nobody touches the screen.
  position = rotation * Vec3(0, 0.5f, -distance) + Pivot();
  self.SetPosition(math::Lerp(self.Position(), position, kFollow));
  const std::vector<Touch>& touches = Input::Touches();
  // Pixels run down the screen; a finger moving up raises the pitch.
  auto delta = [](const Touch& touch) { return Vec2(touch.deltaPosition.x, -touch.deltaPosition.y); };
  if (touches.size() == 1 && touches[0].phase == TouchPhase::Moved &&
      !UICompatibility::Ignores(touches[0].fingerId)) {
    Orbit(delta(touches[0]), false);
  } else if (touches.size() >= 2 &&
             (touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved)) {
    // Both fingers' movements add to the same yaw and pitch. The first places the camera directly
    // and the second eases on from there; a finger the interface claims is left out.
    if (!UICompatibility::Ignores(touches[0].fingerId)) Orbit(delta(touches[0]), true);
    if (!UICompatibility::Ignores(touches[1].fingerId)) Orbit(delta(touches[1]), false);
  }
  camerY = self.LocalEulerAngles().y;
}

// ---- camera_move ----------------------------------------------------------------------------------------

void camera_move::Describe(Type<camera_move>& type) {
  type.Field("targetObj", &camera_move::targetObj).Field("targetPos", &camera_move::targetPos);
}

void camera_move::OnStart() {
  // Without this the first frame would take the target's whole position as movement and throw the
  // camera off by it.
  if (targetObj) targetPos = targetObj->GetTransform().Position();
}

void camera_move::OnFrame() {
  if (!targetObj) return;
  Transform& self = GetTransform();
  const Vec3 now = targetObj->GetTransform().Position();
  // Adds the target's movement, which keeps the offset: a target going from x 2 to 5 takes a
  // camera at -1 to 2.
  self.SetPosition(self.Position() + (now - targetPos));
  // Stored before the orbit below, which turns about the target's present place.
  targetPos = now;
  if (Input::GetMouseButton(0) || Input::GetMouseButton(1)) {
    Log::Info("点击 移动视角1");
    self.RotateAround(targetPos, math::kUp, Input::GetAxis("Mouse X") * Time::Delta() * kOrbitSpeed);
  }
}

}  // namespace stagor
