#pragma once
// Shows and hides one HUD panel by sliding it in from an offset, and where asked growing it from a small
// scale, over real time so that panels also move while the game is paused. With no duration, or while
// game time stands still, the change is instant. Cheap to call every frame with an unchanged state.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class UIAnimation : public Behaviour {
 public:
  static void Describe(Type<UIAnimation>& type);

  Vec3 move{0};
  bool scaleChange = false;
  Vec3 scale{0};
  float duration = 0.3f;

  bool IsActive() const;
  void SetActive(bool active);
  void Change();
  /// Whether a close is under way.
  bool IsClosing() const { return closing_; }

  void OnFrame() override;

 private:
  void Setup();
  void Activate();
  void Disactivate();
  Vec3 Position() const;
  void Place(const Vec3& position);
  void Begin(const Vec3& from, const Vec3& to, const Vec3& scaleFrom, const Vec3& scaleTo, bool closing);

  Vec3 originalLocalPosition{0}, moveLocalPosition{0};
  bool setupDone = false;
  // The running tween, advanced in real seconds.
  bool running_ = false, closing_ = false, scaling_ = false;
  float elapsed_ = 0;
  Vec3 from_{0}, to_{0}, scaleFrom_{1}, scaleTo_{1};
};

}  // namespace stagor
