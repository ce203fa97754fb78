#pragma once
// The small scripts of the effect gallery: buttons and toggles that start, stop and browse particle
// effects, movers and limits for the stand that carries them, a counter of particle hits, a sun slider,
// a UV scroller, a gradient applier, and the scene's orbit camera.
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/scene_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/framework/update_manager.h"
#include "game/samples/arc_ball_fields.h"

namespace stagor {

/// Shows one effect of a list at a time; prev, next and a toggle browse and switch it.
class toggleControlSingle : public Behaviour {
 public:
  static void Describe(Type<toggleControlSingle>& type);
  void OnStart() override;
  std::vector<Ref<SceneObject>> effects;
  std::vector<Ref<ParticleSystem>> ps;
  Ref<ui::Toggle> toggleButton;
  Ref<ui::Text> toggleText;
  Ref<ui::Button> prevButton, nextButton;
  int count = 0;
  void onOff();
  void next();
  void prev();

 private:
  /// False (doing nothing) without effects, or with `ps` shorter than them.
  bool Ready() const;
  void Show(bool shown);
  void Step(int by);
};

class toggleParticleSystem : public Behaviour {
 public:
  static void Describe(Type<toggleParticleSystem>& type);
  void OnEnable() override { ps = GetComponent<ParticleSystem>(); }
  Ref<ParticleSystem> ps;
  Ref<ui::Toggle> toggleButton;
  void onOff();
};

/// Replays its effect on a key or a button, but only once the last play has died out.
class magicEffectButton : public Behaviour {
 public:
  static void Describe(Type<magicEffectButton>& type);
  void OnStart() override;
  void OnFrame() override;
  std::string button;
  Ref<ParticleSystem> ps;
  void offOnButton();
};

class particleColorChanger : public UpdateFromEx {
 public:
  struct colorChange {
    static void Describe(Type<colorChange>& type);
    std::string Name;
    std::vector<Ref<ParticleSystem>> colored_ParticleSystem;
    std::vector<ColorKey> Gradient_custom;
  };
  static void Describe(Type<particleColorChanger>& type);
  void UpdateMe() override;
  std::vector<colorChange> colorChangeList;
  bool applyChanges = false;
  bool Keep_applyChanges = false;
  /// How many times the gradients were handed out.
  int applied = 0;
  /// For buttons and toggles: set the flags.
  void SetApplyChanges(bool on) { applyChanges = on; }
  void SetKeep_applyChanges(bool on) { Keep_applyChanges = on; }
};

class moveButton : public Behaviour {
 public:
  static void Describe(Type<moveButton>& type);
  Ref<Transform> objectTransform;
  Vec3 translate{0};
  void onButton();
};

class rotateButton : public Behaviour {
 public:
  static void Describe(Type<rotateButton>& type);
  Ref<Transform> objectTransform;
  Vec3 rotation{0};
  void onButton();
};

class resetPosition : public Behaviour {
 public:
  static void Describe(Type<resetPosition>& type);
  Vec3 position{0};
  void resetPos();
};

class moveLimit : public Behaviour {
 public:
  static void Describe(Type<moveLimit>& type);
  void OnFrame() override;
  Vec3 MinRange{-6}, MaxRange{6};
};

class rotateLimit : public Behaviour {
 public:
  static void Describe(Type<rotateLimit>& type);
  void OnFrame() override;
  Vec3 MinRange{0}, MaxRange{360};
};

class randomParticleRotation2 : public Behaviour {
 public:
  static void Describe(Type<randomParticleRotation2>& type);
  void OnEnable() override;
  bool x = false, y = false, z = false;
};

/// Kicks its rigid body in a random direction every `timeUpdate` frames' worth of time.
class moveRandom : public Behaviour {
 public:
  static void Describe(Type<moveRandom>& type);
  void OnStart() override { rb = GetComponent<Rigidbody>(); }
  void OnLateFrame() override;
  void OnDisable() override;
  float speed = 1;
  float timeUpdate = 2;
  Ref<Rigidbody> rb;
  float step = 0;
};

class particleCollisionCount : public Behaviour {
 public:
  static void Describe(Type<particleCollisionCount>& type);
  void OnFrame() override;
  Ref<ParticleSystem> ps;
  Ref<SceneObject> target;
  std::vector<ParticleCollisionEvent> collisionEvents;
  Ref<ui::Text> display;
  int hit = 0;
};

/// Points a stream of particles at an attacker: the stream's emitter sits on a ring as wide as the
/// distance, and its particles fly inward to arrive at its end.
class locateAttacker : public Behaviour {
 public:
  static void Describe(Type<locateAttacker>& type);
  void OnEnable() override;
  void OnFrame() override;
  Ref<SceneObject> attacker;
  Ref<ParticleSystem> ps;
  Ref<Transform> master;
  Ref<Transform> attackerpos;
  float dist = 0;
};

/// Patrols its targets in a loop.
class autoTarget : public Behaviour {
 public:
  static void Describe(Type<autoTarget>& type);
  void OnStart() override;
  void OnFrame() override;
  float speed = 0;
  float step = 0;
  std::vector<Ref<Transform>> targets;
  int count = 0;
  int next = 0;
};

class sunSlider : public Behaviour {
 public:
  static void Describe(Type<sunSlider>& type);
  Ref<ui::Slider> mainSlider;
  void sun();
};

/// Steps the emission tiling offset of one of its renderer's materials.
class scroll_uv : public UpdateFromEx {
 public:
  static void Describe(Type<scroll_uv>& type);
  void OnStart() override;
  void UpdateMe() override;
  float scrollSpeed = 0.3f;
  int frequency = 3;
  int materialID = 1;
  std::vector<Material*> materials;
  Material* scrollMat = nullptr;
  float time = 0;
  float offset = 0;
};

/// Opens its web page (http or https only).
class assetUrl : public Behaviour {
 public:
  static void Describe(Type<assetUrl>& type);
  std::string link;
  void url();
};

class changeScene : public Behaviour {
 public:
  static void Describe(Type<changeScene>& type);
  std::string sceneName;
  void button();
};

class quitButton : public Behaviour {
 public:
  static void Describe(Type<quitButton>& type);
  void quit();
};

class limitFramerate : public Behaviour {
 public:
  static void Describe(Type<limitFramerate>&) {}
  void OnCreate() override;
};

/// The gallery's orbit camera: it circles the world origin on a sphere, turned by the right stick and
/// zoomed by the wheel and the triggers; Down Arrow or S puts it back.
class ArcBall : public Behaviour, public ArcBallOrbit {
 public:
  static void Describe(Type<ArcBall>& type);
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace stagor
