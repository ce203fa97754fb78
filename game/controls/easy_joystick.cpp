/*
 * Turns touch input into walking directions and camera angles through two independent components.
 * One polls a virtual stick while the left mouse button is held, reduces its axes to a
 * pseudo-angle, looks up a sector and writes the direction flags on the shared button panel. The
 * other reads raw touches: late in the frame it places a knob and keeps a normalized direction,
 * and a separate call orbits the camera rig found below the player hub at creation.
 */
#include "game/controls/easy_joystick.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/controls/button_panel.h"
#include "game/player/stagor_manager.h"
#include "kits/joystick/virtual_joystick.h"

namespace stagor {

namespace {
// Writes all four flags together, so a direction left from the previous sector cannot linger.
// Without a panel nothing is written.
void SetDirections(bool a, bool s, bool d, bool w) {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if (!panel) return;
  panel->IsA = a;
  panel->IsS = s;
  panel->IsD = d;
  panel->IsW = w;
}
}  // namespace

void EasyJoytisyMove::Describe(Type<EasyJoytisyMove>& type) {
  type.Extends<Behaviour>()
      .Field("left", &EasyJoytisyMove::left)
      .Field("right", &EasyJoytisyMove::right)
      .Field("down", &EasyJoytisyMove::down)
      .Field("up", &EasyJoytisyMove::up)
      .Field("joystick", &EasyJoytisyMove::joystick);
}

void EasyJoytisyMove::OnStart() {
  instance = this;
  joystick = GetComponent<VirtualJoystick>();
}

void EasyJoytisyMove::OnFrame() {
  Vec2 axes = Alive(joystick) ? joystick->Value() : Vec2(0);
  if (Input::GetMouseButton(0)) {
    // A centred stick must not reach MoveNew: (0, 0) gives the pseudo-angle 360, which is the
    // sector of a alone.
    if (axes.x == 0 && axes.y == 0) SetDirections(false, false, false, false);
    if (axes.x != 0 || axes.y != 0) MoveNew(axes.x, axes.y);
  }
  // Once the button is up the block above stops writing, so the last sector's flags would
  // otherwise stay set.
  if (Input::GetMouseButtonUp(0)) SetDirections(false, false, false, false);
}

float EasyJoytisyMove::CalculaAngle(float _joyPositionX, float _joyPositionY) {
  float a = 90 * _joyPositionY + 90, b = 90 * _joyPositionX + 90;
  // For y above 0 only x counts: (0.6, 0.8) gives 90 * 0.6 + 90 = 144.
  if (a > 90) return b;
  // Left or straight down: y = -1 gives 270 and y = 0 gives 360, so a level left push lands at
  // this end of the range.
  if (b <= 90) return a + 270;
  return 270 - a;
}

void EasyJoytisyMove::MoveNew(float x, float y) {
  float angle = CalculaAngle(x, y);
  // Eight sectors, bounds inclusive, the first match wins: a, s, d, w.
  struct Sector {
    float from, to;
    bool a, s, d, w;
  };
  // The ranges cover 0 to 360 without a gap, which axes within -1 to 1 never leave. An angle of
  // 144 sets d and w; exactly 22.5 sets a alone, because that row comes first.
  static const Sector kSectors[] = {
      {0, 22.5f, true, false, false, false},      {337.5f, 360, true, false, false, false},
      {22.5f, 67.5f, true, false, false, true},   {67.5f, 112.5f, false, false, false, true},
      {112.5f, 157.5f, false, false, true, true}, {157.5f, 202.5f, false, false, true, false},
      {202.5f, 247.5f, false, true, true, false}, {247.5f, 292.5f, false, true, false, false},
      {292.5f, 337.5f, true, true, false, false},
  };
  for (const Sector& sector : kSectors) {
    if (angle >= sector.from && angle <= sector.to) {
      SetDirections(sector.a, sector.s, sector.d, sector.w);
      return;
    }
  }
}

}  // namespace stagor

// ---- MoveJoystick ------------------------------------------------------------------------------------

namespace stagor {

void MoveJoystick::Describe(Type<MoveJoystick>& type) {
  type.Extends<Behaviour>();
  type.Field("m_OnPad", &MoveJoystick::m_OnPad);
  type.Field("m_Bottom", &MoveJoystick::m_Bottom);
  type.Field("m_Stick", &MoveJoystick::m_Stick);
  type.Method("AroundRotateByMobileInput", &MoveJoystick::AroundRotateByMobileInput);
}

void MoveJoystick::OnCreate() {
  StagorManager* hub = StagorManager::Instance();
  if (!hub) return;
  // If the rig is not found both references stay empty, and the orbit code still updates its
  // angles but turns nothing.
  if (Transform* rig = hub->GetTransform().Find("FreeLookCameraRig")) {
    CameraRig = &rig->Owner();
    if (Transform* pivot = rig->Find("Pivot")) Pivot = &pivot->Owner();
  }
}

void MoveJoystick::OnStart() {
  // Half the base image's width is the knob's reach; without the image or its rectangle the
  // default of 1 remains.
  if (Alive(m_Bottom))
    if (auto* rect = m_Bottom->GetComponent<ui::RectTransform>()) m_DisLimit = rect->Size().x / 2;
  // Current and target start equal, so the easing has no gap to close before the first drag.
  if (Alive(Pivot)) {
    Vec3 euler = Pivot->GetTransform().LocalEulerAngles();
    targetAngles = CurrentAngles = Vec2(euler.x, euler.y);
  }
}

Vec2 MoveJoystick::KnobFor(const Vec2& screenPoint) const {
  auto* pad = Alive(m_OnPad) ? m_OnPad->GetComponent<ui::RectTransform>() : nullptr;
  if (!pad) return m_CenterPos;
  // The scale is a divisor below, so a zero or negative one is replaced by 1.
  float scale = pad->PixelScale() > 0 ? pad->PixelScale() : 1;
  Vec2 centre = pad->ScreenRect().Center();
  // The vertical difference is taken the other way round, so that a touch with a smaller screen y
  // gives a positive knob y.
  Vec2 p((screenPoint.x - centre.x) / scale, (centre.y - screenPoint.y) / scale);
  Vec2 away = p - m_CenterPos;
  // Too far out, the point is pulled back along its own direction: with a centre of 0 and a limit
  // of 100, (150, 200) has length 250 and becomes (60, 80).
  if (glm::length(away) > m_DisLimit) p = m_CenterPos + glm::normalize(away) * m_DisLimit;
  return p;
}

void MoveJoystick::PlaceKnob(const Touch& touch) {
  Vec2 p = KnobFor(touch.position);
  if (Alive(m_Stick))
    if (auto* knob = m_Stick->GetComponent<ui::RectTransform>()) knob->anchoredPosition = p;
  // The knob's vertical offset goes into z, and y is left as it was.
  m_Dir.x = p.x - m_CenterPos.x;
  m_Dir.z = p.y - m_CenterPos.y;
  Log::Info("m_Dir.x  ===={}", m_Dir.x);
  Log::Info("m_Dir.z  ===={}", m_Dir.z);
  // Only the heading survives, not how far the knob is pushed: (60, 0, 80) becomes (0.6, 0, 0.8).
  // The length test keeps a centred knob from being normalized, which would divide by zero.
  if (glm::length(m_Dir) > 0) m_Dir = glm::normalize(m_Dir);
}

void MoveJoystick::OnLateFrame() {
  const std::vector<Touch>& touches = Input::Touches();
  // With no touch or more than two, the knob and the direction keep their last values.
  if (touches.empty() || touches.size() > 2) return;
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
      Log::Info("TouchPhase.Moved ");
      if (Input::IsPointerOverUi(touch.fingerId)) continue;
      Log::Info("TouchPhase.m_MoveFingerId ");
      PlaceKnob(touch);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      Log::Info("TouchPhase.Canceled ");
      Log::Info("m_MoveFingerId ");
      m_Dir = Vec3(0, m_Dir.y, 0);
      if (glm::length(m_Dir) > 0) m_Dir = glm::normalize(m_Dir);
    }
  }
}

void MoveJoystick::AroundRotateByMobileInput() {
  const std::vector<Touch>& touches = Input::Touches();
  if (!touches.empty() && touches.size() <= 2) {
    for (const Touch& touch : touches) {
      // One finger at a time owns the rotation. Its first frame only records the start position,
      // so taking hold does not move the camera.
      if (touch.phase == TouchPhase::Began && !m_HasRotate && !Input::IsPointerOverUi(touch.fingerId)) {
        m_RotateFingerId = touch.fingerId;
        m_PreRotatePos = touch.position;
        m_HasRotate = true;
        continue;
      }
      if (!m_HasRotate || touch.fingerId != m_RotateFingerId) continue;
      if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        // The angles change by the movement since the last handled frame, one unit per screen
        // unit: 10 to the right adds 10 to the yaw target.
        targetAngles.x -= touch.position.y - m_PreRotatePos.y;
        targetAngles.y += touch.position.x - m_PreRotatePos.x;
        m_PreRotatePos = touch.position;
      } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        m_RotateFingerId = -1;
        m_HasRotate = false;
      }
    }
  }
  // Runs without touches too, so the camera goes on easing after release. A 0.02 s frame closes a
  // fifth of the gap; from 0.1 s on, the cap of 1 lands on the target instead of overshooting.
  CurrentAngles += (targetAngles - CurrentAngles) * std::min(1.0f, Time::Delta() * 10);
  if (Alive(CameraRig))
    CameraRig->GetTransform().SetRotation(math::Euler(CurrentAngles.x, CurrentAngles.y, 0));
}

}  // namespace stagor
