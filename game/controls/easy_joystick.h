#pragma once
// The on-screen stick's reader: it turns the stick's two axes into the panel's four direction flags, so
// the touch stick reaches the game the same way as the direction keys (eight directions, full speed).
#include "engine/core/component.h"

namespace stagor {

class VirtualJoystick;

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

}  // namespace stagor
