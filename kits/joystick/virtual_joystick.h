#pragma once
// An on-screen stick for touch screens. Its object is the area a finger may start in; `background` is
// the ring and `handle` the knob that follows the finger up to `radius` canvas units from the ring's
// centre. A floating stick moves its ring to where the finger lands. The first finger that lands owns
// it until it is lifted; other fingers landing on it meanwhile do not move it. While no finger holds it,
// the knob can show two named input axes (keys or a pad's stick), so that steering by them is seen on the
// stick too; that only moves the knob, never the stick's value.
#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/rect_transform.h"

namespace stagor {

class VirtualJoystick final : public Behaviour {
 public:
  static void Describe(Type<VirtualJoystick>& type);

  Ref<ui::RectTransform> background, handle;
  float radius = 80;
  /// Below this share of the radius the stick reads zero; above, it rises from zero to one.
  float deadZone = 0.1f;
  bool floating = true;
  /// Input axes the idle knob shows (+x right, +y up); empty: the idle knob rests at the centre.
  std::string echoX, echoY;

  /// -1..1 on each axis, +x right, +y up; zero while no finger holds it.
  Vec2 Value() const { return value_; }
  bool Held() const { return finger_ >= 0; }
  int Finger() const { return finger_; }
  /// Raised with the new value whenever it changes.
  Signal<Vec2> moved;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Release();
  void SetValue(const Vec2& value);
  int finger_ = -1;
  Vec2 value_{0};
  Vec2 restPosition_{0};  // the ring's authored anchored position
  Vec2 centre_{0};        // screen pixels of the ring's centre while held
};

}  // namespace stagor
