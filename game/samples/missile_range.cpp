/*
 * Turns input into missiles by copying templates: an index into a list loaded at creation picks
 * what is spawned at the emitter's own position and rotation, so whatever moves or turns that
 * object also aims it. Keys and the control panel's shared flags are read side by side, and either
 * is enough. A template that fails to load stays as an empty slot, skipped when fired, instead of
 * shifting the list. The homing missile overrides the search, range and steering steps of its
 * generic base, and those steps share state through inherited fields such as `m_target` and
 * `m_targetDistance`.
 */
#include "game/samples/missile_range.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_library.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/text.h"
#include "game/controls/button_panel.h"

namespace stagor {

namespace {
// Takes a pointer to the member, so one helper reads any of the panel's bool flags and the caller
// needs no panel object.
bool PanelFlag(bool ButtonPanelManngers::*flag) { return ButtonPanelManngers::Flag(flag); }

/// A template of the app's resources, or none with one log line.
SceneObject* LoadStencil(const std::string& path) {
  const std::string name = "Stencils/" + path;
  if (!TemplateLibrary::Exists(name)) {
    Log::Warn("there is no template \"{}\"", name);
    return nullptr;
  }
  return &TemplateLibrary::Get(name);
}
}  // namespace

// ---- DemoEmitter ----------------------------------------------------------------------------------------

void DemoEmitter::Describe(Type<DemoEmitter>& type) {
  type.Field("missiles", &DemoEmitter::missiles)
      .Field("select", &DemoEmitter::select)
      .Field("infomation", &DemoEmitter::infomation)
      .Field("missile", &DemoEmitter::missile);
}

const std::vector<std::string>& DemoEmitter::StencilPaths() {
  // The position in this list is the selection index, 0 for the rocket and 7 for the smooth beam,
  // so reordering it changes what a given `select` fires.
  static const std::vector<std::string> paths = {"MissileStencil/Rocket",
                                                 "MissileStencil/SimpleMissile(Rotate-Torque)",
                                                 "MissileStencil/MultiMissileEmitter",
                                                 "MissileStencil/LowPowerFallMissile",
                                                 "MissileStencil/HighSpeedRocket(LineCollider)",
                                                 "MissileStencil/AvoidanceMissile",
                                                 "MissileStencil/RandomMoveBeam",
                                                 "MissileStencil/SmoothMoveBeam"};
  return paths;
}

void DemoEmitter::OnCreate() {
  // Entries already in this described field would come before the loaded ones and shift each
  // index. Nulls are pushed too, which keeps slot i matched to path i.
  missiles.clear();
  for (const std::string& path : StencilPaths()) missiles.push_back(LoadStencil(path));
  if (SceneObject* info = World::Find("Infomation")) infomation = info->GetComponent<ui::Text>();
}

void DemoEmitter::Fire(const Ref<SceneObject>& stencil) {
  if (!stencil) return;
  const Transform& self = GetTransform();
  World::Instantiate(*stencil, self.Position(), self.Rotation());
}

void DemoEmitter::OnFrame() {
  const int count = int(missiles.size());
  // Both ends wrap. With 8 templates, E on 7 gives 8, which becomes 0, and Q on 0 gives -1, which
  // becomes 7. An empty list ends at 0. The wrap has to come before the shot, which uses `select`
  // as an index.
  if (Input::GetKeyDown("E")) ++select;
  if (Input::GetKeyDown("Q")) --select;
  if (select > count - 1) select = 0;
  if (select < 0) select = count > 0 ? count - 1 : 0;
  // The panel flag fires in each frame in which it reads true, while the mouse button counts only
  // on the frame of its press.
  if (count > 0 && (PanelFlag(&ButtonPanelManngers::IsAttack) || Input::GetMouseButtonDown(0)))
    Fire(missiles[size_t(select)]);
  if (Input::GetKeyDown("L")) Fire(missile);
  if (infomation) infomation->text = InfoText();
}

std::string DemoEmitter::InfoText() const {
  // An index past the end or an empty slot gives a blank name; the panel still shows the number,
  // counted from 0.
  std::string name =
      select < int(missiles.size()) && missiles[size_t(select)] ? missiles[size_t(select)]->name : "";
  return "[Guidewing Demo]\n\n"
         "[W][A][S][D][SPACE][LEFT SHIFT]:Move\n\n"
         "[E]:Next\n"
         "[Q]:Prev\n"
         "[LeftClick]:Shot\n\n" +
         fmt::format("[{}]：{}\n\n", select, name) + "[Alt]+[F4]Quit";
}

// ---- EmitterMovement ------------------------------------------------------------------------------------

void EmitterMovement::Describe(Type<EmitterMovement>& type) {
  type.Field("speed", &EmitterMovement::speed)
      .Field("isInverceX", &EmitterMovement::isInverceX)
      .Field("isInverceY", &EmitterMovement::isInverceY)
      .Field("inverceX", &EmitterMovement::inverceX)
      .Field("inverceY", &EmitterMovement::inverceY)
      .Field("mouseX", &EmitterMovement::mouseX)
      .Field("mouseY", &EmitterMovement::mouseY);
}

void EmitterMovement::OnCreate() {
  Application::SetCursorVisible(false);
  Application::SetCursorLock(CursorLockMode::Locked);
}

void EmitterMovement::OnStart() {
  // Flips the sign rather than setting -1, so a factor of 2 becomes -2 and still scales the turn.
  if (isInverceX) inverceX = -inverceX;
  if (isInverceY) inverceY = -inverceY;
}

void EmitterMovement::OnFrame() {
  Transform& self = GetTransform();
  const Vec3 step = Vec3(speed);
  // W wins over S and A over D, but the two pairs are independent: W with D moves about 1.41 times
  // `speed`.
  if (Input::GetKey("W") || PanelFlag(&ButtonPanelManngers::IsW))
    self.Translate(math::kForward * step);
  else if (Input::GetKey("S") || PanelFlag(&ButtonPanelManngers::IsS))
    self.Translate(-math::kForward * step);
  if (Input::GetKey("A") || PanelFlag(&ButtonPanelManngers::IsA))
    self.Translate(-math::kRight * step);
  else if (Input::GetKey("D") || PanelFlag(&ButtonPanelManngers::IsD))
    self.Translate(math::kRight * step);
  if (Input::GetKey("Space") || PanelFlag(&ButtonPanelManngers::IsJump)) {
    self.Translate(math::kUp * step);
    Log::Info("Jump3333");
  } else if (Input::GetKey("Left Shift") || PanelFlag(&ButtonPanelManngers::IsDash)) {
    self.Translate(-math::kUp * step);
  }
}

void EmitterMovement::OnFixedStep() {
  // Vertical mouse movement feeds the pitch and horizontal the yaw. The rotation is rebuilt from
  // these totals, so roll stays 0 and a rotation set elsewhere is overwritten at the next step.
  mouseX += Input::GetAxis("Mouse Y") * float(inverceX);
  mouseY += Input::GetAxis("Mouse X") * float(inverceY);
  GetTransform().SetEulerAngles({mouseX, mouseY, 0});
}

// ---- DemoMove3D -----------------------------------------------------------------------------------------

void DemoMove3D::Describe(Type<DemoMove3D>& type) {
  // The cast picks the int overload of Accelerate; the bare name would be ambiguous.
  type.Field("speedIncrement", &DemoMove3D::speedIncrement)
      .Field("maxSpeed", &DemoMove3D::maxSpeed)
      .Field("worldSpace", &DemoMove3D::worldSpace)
      .Field("velocity", &DemoMove3D::velocity)
      .Method("Accelerate", static_cast<void (DemoMove3D::*)(int)>(&DemoMove3D::Accelerate))
      .Method("Stop", &DemoMove3D::Stop);
}

void DemoMove3D::Accelerate(DemoMoveDirection direction) {
  // The order must match DemoMoveDirection: index 2 is Left, hence the negated right axis.
  static const Vec3 kAxes[] = {math::kForward, -math::kForward, -math::kRight,
                               math::kRight,   math::kUp,       -math::kUp};
  const int index = int(direction);
  // A cast to the enum checks nothing, so a number from the int overload is tested here before it
  // indexes the table.
  if (index < 0 || index > 5) return;
  // The limit is on the length, not on each axis. At the cap, a push sideways bends the velocity
  // without making it faster.
  velocity = math::ClampLength(velocity + kAxes[index] * speedIncrement, maxSpeed);
}

void DemoMove3D::Accelerate(int direction) { Accelerate(DemoMoveDirection(direction)); }

void DemoMove3D::Stop() { velocity = Vec3(0); }

void DemoMove3D::OnFrame() { GetTransform().Translate(velocity * Time::Delta(), worldSpace); }

// ---- TargetMove_03 --------------------------------------------------------------------------------------

void TargetMove_03::Describe(Type<TargetMove_03>& type) {
  type.Field("speed", &TargetMove_03::speed)
      .Field("range", &TargetMove_03::range)
      .Field("isIn", &TargetMove_03::isIn)
      .Field("isSet", &TargetMove_03::isSet)
      .Method("CallMethod", &TargetMove_03::CallMethod);
}

void TargetMove_03::CallMethod(float damage) { Log::Info("Damage : {}", damage); }

void TargetMove_03::TurnToRandomPoint() {
  // With range 40 each coordinate lies in -20 to 20. The farthest corner is about 34.6 from the
  // origin, still inside the range, so the new heading leads back in.
  const float half = range / 2;
  GetTransform().LookAt({Random::Range(-half, half), Random::Range(-half, half), Random::Range(-half, half)});
}

void TargetMove_03::OnFrame() {
  Transform& self = GetTransform();
  if (glm::length(self.Position()) >= range) {
    isIn = false;
    // Turns once on leaving the range. On later frames outside, `isSet` keeps that heading until
    // the target is back inside, which arms the turn again.
    if (!isSet) {
      TurnToRandomPoint();
      isSet = true;
      self.Translate(math::kForward * speed);
      return;
    }
  } else {
    isIn = true;
    isSet = false;
  }
  if (self.Position().y < 0) TurnToRandomPoint();
  self.Translate(math::kForward * speed);
}

// ---- SmartMissile3D2 ------------------------------------------------------------------------------------

void SmartMissile3D2::Describe(Type<SmartMissile3D2>& type) {
  type.Extends<generic::SmartMissile<Rigidbody, Vec3>>();
}

void SmartMissile3D2::OnCreate() { m_rigidbody = GetComponent<Rigidbody>(); }

Transform* SmartMissile3D2::findNewTarget() {
  SceneObject* target = World::FindWithTag("Ennemy");
  if (!target) return nullptr;
  // Also records the distance that isWithinRange compares against; with no target found, the
  // earlier value stays.
  m_targetDistance = glm::distance(target->GetTransform().Position(), GetTransform().Position());
  return &target->GetTransform();
}

bool SmartMissile3D2::isWithinRange(const Vec3& point) {
  const Transform& self = GetTransform();
  const float distance = glm::distance(point, self.Position());
  return distance < m_targetDistance &&
         math::Angle(self.Forward(), point - self.Position()) < float(m_searchAngle / 2);
}

void SmartMissile3D2::goToTarget() {
  if (!m_rigidbody || !m_target) return;
  const Vec3 d = m_target->Position() + m_targetOffset - GetTransform().Position();
  const float length = glm::length(d);
  if (length <= math::kEpsilon) return;  // on the target: nothing to steer by
  // The curve is fed closeness, 0 at the search range and 1 on the target: with a range of 100 and
  // 25 to go it gets 0.75.
  m_direction = (d / length) * m_distanceInfluence.Evaluate(1 - length / m_searchRange);
  const Vec3 old = m_rigidbody->Velocity();
  // Guidance can turn or slow the missile but not speed it up. A velocity of (0, 0, 10) pushed by
  // (5, 0, 0) has length 11.18 and is scaled back to about (4.47, 0, 8.94).
  const Vec3 turned = math::ClampLength(old + m_direction * m_guidanceIntensity, glm::length(old));
  m_rigidbody->SetVelocity(turned);
  // The missile faces along its flight, wherever it is.
  if (glm::length(turned) > math::kEpsilon) GetTransform().SetRotation(math::LookRotation(turned));
}

// ---- MultiMissileEmitter --------------------------------------------------------------------------------

void MultiMissileEmitter::Describe(Type<MultiMissileEmitter>& type) {
  type.Field("randomMoveFollowMissile", &MultiMissileEmitter::randomMoveFollowMissile);
}

void MultiMissileEmitter::OnCreate() {
  randomMoveFollowMissile = LoadStencil("MissileStencil/RandomMoveFollowMissile");
}

void MultiMissileEmitter::OnStart() {
  const Transform& self = GetTransform();
  if (randomMoveFollowMissile)
    for (int i = 0; i < kBurst; ++i) {
      const Vec3 look{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
      World::Instantiate(*randomMoveFollowMissile, self.Position(), math::LookRotation(look));
    }
  // Outside the test above, so an emitter whose template is missing is removed as well.
  World::Destroy(&Owner(), kLife);
}

}  // namespace stagor
