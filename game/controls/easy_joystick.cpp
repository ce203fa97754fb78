#include "game/controls/easy_joystick.h"

#include "engine/input/input.h"
#include "game/controls/button_panel.h"
#include "kits/joystick/virtual_joystick.h"

namespace stagor {

namespace {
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
    if (axes.x == 0 && axes.y == 0) SetDirections(false, false, false, false);
    if (axes.x != 0 || axes.y != 0) MoveNew(axes.x, axes.y);
  }
  if (Input::GetMouseButtonUp(0)) SetDirections(false, false, false, false);
}

float EasyJoytisyMove::CalculaAngle(float _joyPositionX, float _joyPositionY) {
  float a = 90 * _joyPositionY + 90, b = 90 * _joyPositionX + 90;
  if (a > 90) return b;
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
