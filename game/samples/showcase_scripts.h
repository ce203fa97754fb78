#pragma once
// The showcase scene's scripts: the sample HUD with its typing name label and camera dials, a button
// whose text cycles through animation names, the turntable that plays an animal's animations, the
// cymbal monkeys' sounds, a simple walker, a mouse-driven orbit camera and a camera shake button.
//
// They form a second script module beside the main one. HUDmanager and ChangeButtonText are the same
// in both (the second module's are registered as "Lab.HUDmanager" and "Lab.ChangeButtonText"); ArcBall
// has the main module's form (effect_demos.h) and the mouse form here ("Lab.ArcBall"); the second
// module's camera shake ("Lab.CameraShake") only sets an animator trigger.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/physics/controller_component.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/samples/arc_ball_fields.h"

namespace stagor {

/// The sample HUD: health and ammo bars, a hit flash, a name label that types itself in and out, and
/// two dials that follow the main camera's pitch and yaw.
class HUDmanager : public Behaviour {
 public:
  static void Describe(Type<HUDmanager>& type);
  void OnStart() override;
  void OnFixedStep() override;
  void showName(Ref<SceneObject> object);
  void hideName(Ref<SceneObject> object);
  void getHit();
  void updateHealthSLD();
  void updateAmmo();

  Ref<Animator> HitCanvas;
  Ref<ui::Slider> healthSLD, ammoSLD;
  std::vector<Ref<ui::Image>> ammoImg, healthImg;
  Ref<ui::Text> name_txt;
  std::string nameStr;
  Ref<Transform> mobilePartHUD_Yrotation, mobilePartHUD_Xrotation;
  Ref<Animator> anim;

 private:
  Routine TypeName();
  Routine EraseName();
  void Show(const std::string& text);
};

/// Writes the next of its animation names on the first text below it at each press.
class ChangeButtonText : public Behaviour {
 public:
  static void Describe(Type<ChangeButtonText>& type);
  void OnStart() override;
  void ChangeText();

  int ValuetoGet = 0;
  std::vector<std::string> AnimationNames;
  std::string AnimationSelected;
};

/// Turns its object by a scroll bar and plays its animal's animations from buttons; Escape quits.
class Showcase : public Behaviour {
 public:
  static void Describe(Type<Showcase>& type);
  void OnFrame() override;
  void PlayAnimation(std::string name);
  void PlayLoop(std::string name);
  void StopLoops();

  Ref<Animator> animator;
  Ref<ui::Scrollbar> rotator;
  std::string lastPlayed;
};

/// The cymbal monkey's sounds: the clash while it plays its cymbals, and a laugh of two once per rest.
class CymbalSound : public Behaviour {
 public:
  /// The object name of the variant that plays its cymbals on the legacy clip player.
  static constexpr const char* kLegacyName = "Cymbal Monkey Legacy";
  static void Describe(Type<CymbalSound>& type);
  void OnCreate() override;
  void OnStart() override;

  std::vector<std::string> sounds;  // content paths: the clash, then two laughs
  Ref<AudioSource> _audioSource;
  bool laughOnce = false;

 private:
  Routine Legacy();
  Routine WithAnimator();
  void PlaySound(size_t index);
};

namespace Tol::OS {
/// Buttons B, D, E and F of a sample panel, which do nothing.
class QuilloAttri : public Behaviour {
 public:
  static void Describe(Type<QuilloAttri>& type);
  void B() {}
  void D() {}
  void E() {}
  void F() {}
};
}  // namespace Tol::OS

namespace Lab {

class HUDmanager : public stagor::HUDmanager {
 public:
  static void Describe(Type<HUDmanager>& type) { type.Extends<stagor::HUDmanager>(); }
};

class ChangeButtonText : public stagor::ChangeButtonText {
 public:
  static void Describe(Type<ChangeButtonText>& type) { type.Extends<stagor::ChangeButtonText>(); }
};

/// The mouse form of the orbit camera: it circles the world origin while the left button is held and
/// zooms by the wheel.
class ArcBall : public Behaviour, public ArcBallOrbit {
 public:
  static void Describe(Type<ArcBall>& type);
  void OnStart() override;
  void OnFrame() override;
};

/// Shakes the camera by a trigger of its animator.
class CameraShake : public Behaviour {
 public:
  static void Describe(Type<CameraShake>& type);
  void ShakeCamera();
  Ref<Animator> CamerShakeAnimator;
};

/// A simple walker on a character controller: W walks its animation, the vertical axis moves it, the
/// horizontal axis turns it.
class Player : public Behaviour {
 public:
  static void Describe(Type<Player>& type);
  void OnStart() override;
  void OnFrame() override;
  Ref<Animator> anim;
  Ref<CharacterController> controller;
  float speed = 600;
  float turnSpeed = 400;  // degrees a second
  Vec3 moveDirection{0};
  float gravity = 20;
};

}  // namespace Lab

}  // namespace stagor
