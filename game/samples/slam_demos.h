#pragma once
// Two effect showcases driven by the buttons "Fire1" and "Fire2": a cube that charges up, slams the ground
// and shatters it, and bursts of stars or coins.
#include "engine/anim/legacy_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/render/render_assets.h"
#include "engine/render/scene_view.h"

namespace stagor {

class GroundSlam : public Behaviour {
 public:
  static void Describe(Type<GroundSlam>& type);
  void OnStart() override;
  void OnFrame() override;

  Ref<SceneObject> cubeChargeFX, groundSlamFX;
  Ref<SceneObject> groundShatterAnim;  // its Animation holds "Quake"
  Ref<SceneObject> slamCubeAnim;       // the cube; its Animation holds "Slam"
  Ref<Light> slamLight;
  AssetRef<MaterialAsset> cubeMaterial;
  Ref<SceneObject> cameraShake;  // its Animation shakes the camera
  Ref<AudioSource> groundSlamAudio;
  Ref<Animation> animQuake, animCube;
  float fadeStart = 2, fadeEnd = 0, fadeTime = 1;
  float t = 0;

  /// Starts a slam; an earlier one goes on.
  void Slam() { StartRoutine(SlamSequence()); }
  /// Holds both clips at their first frame, hides the effects and brings the cube back.
  void ResetScene();

 private:
  Routine SlamSequence();
  Routine Glow();
  Routine FadeOut();
  Routine LightFade();
  void SetColor(const Color& color);
  Color GetColor() const;
};

class Magic_Coins_And_Stars : public Behaviour {
 public:
  static void Describe(Type<Magic_Coins_And_Stars>& type);
  void OnStart() override;
  void OnFrame() override;

  Ref<SceneObject> starsFX, coinFX;
  bool starsActive = false, coinsActive = false;

 private:
  /// Shows the effect for 3 s of game time while `flag` is set.
  Routine Burst(Ref<SceneObject> effect, bool& flag);
};

}  // namespace stagor
