#pragma once
// The on-screen stick's reader: it turns the stick's two axes into the panel's four direction flags, so
// the touch stick reaches the game the same way as the direction keys (eight directions, full speed).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class VirtualJoystick;
struct Touch;
namespace ui {
class Image;
}

class EasyJoytisyMove : public Behaviour {
 public:
  static void Describe(Type<EasyJoytisyMove>& type);
  /// The last one started.
  static inline Ref<EasyJoytisyMove> instance;

  bool left = false, right = false, down = false, up = false;  // kept for scene data
  Ref<VirtualJoystick> joystick;

  void OnStart() override;
  void OnFrame() override;

  /// A pseudo-angle of the stick in 0..360: the upper half by x alone (0 full left, 90 up, 180 full
  /// right), the lower half by y and the side of x (360 left, 270 down, 180 right).
  static float CalculaAngle(float _joyPositionX, float _joyPositionY);
  /// Sets all four flags from the stick's sector.
  static void MoveNew(float x, float y);
};

/// A floating stick of its own: the knob follows touches outside the UI within the pad's radius. Its
/// direction is kept for whoever reads it; it can also orbit the camera rig by a touch.
class MoveJoystick : public Behaviour {
 public:
  static void Describe(Type<MoveJoystick>& type);

  Ref<SceneObject> m_OnPad;
  Ref<ui::Image> m_Bottom, m_Stick;
  Vec3 m_BeginPos{0};
  Vec2 m_CenterPos{0};
  Vec3 m_Dir{0};
  float m_DisLimit = 1;
  int m_MoveFingerId = -1;
  bool m_HasMove = false;
  Vec2 CurrentAngles{0}, targetAngles{0};
  /// The touch that turns the camera; 0 before any, -1 once a turning touch has ended.
  static inline int m_RotateFingerId = 0;
  Vec2 m_PreRotatePos{0};
  bool m_HasRotate = false;
  Ref<SceneObject> CameraRig, Pivot;

  /// The knob's place for a touch at a screen point, in the pad's units, within the radius.
  Vec2 KnobFor(const Vec2& screenPoint) const;
  void AroundRotateByMobileInput();

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

 private:
  void PlaceKnob(const Touch& touch);
};

}  // namespace stagor
