/*
 * Runs two button-driven effect shows as timed routines. A slam starts a glow and a charge, waits,
 * then sets off the shatter, the camera shake, the cube's fade and the light's fade side by side;
 * a reset puts clips, effects and colour back but stops no routine. The cube's look passes through
 * one material colour that the glow, the fade and the reset all write. The star and coin bursts
 * share one routine, each with its own flag against overlap.
 */
#include "game/samples/slam_demos.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace stagor {

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Sets a clip's speed and plays it; nothing without the animation or the clip.
void PlayAt(const Ref<Animation>& animation, const char* clip, float speed, bool rewind) {
  if (!animation) return;
  // Speed and time are set on the clip's state before Play, so the clip starts with them. Speed 0
  // with a rewind holds the first frame.
  if (AnimationState* state = animation->State(clip)) {
    state->speed = speed;
    if (rewind) state->time = 0;
  }
  animation->Play(clip);
}

}  // namespace

void GroundSlam::Describe(Type<GroundSlam>& type) {
  type.Field("cubeChargeFX", &GroundSlam::cubeChargeFX)
      .Field("groundSlamFX", &GroundSlam::groundSlamFX)
      .Field("groundShatterAnim", &GroundSlam::groundShatterAnim)
      .Field("slamCubeAnim", &GroundSlam::slamCubeAnim)
      .Field("slamLight", &GroundSlam::slamLight)
      .Field("cubeMaterial", &GroundSlam::cubeMaterial)
      .Field("cameraShake", &GroundSlam::cameraShake)
      .Field("groundSlamAudio", &GroundSlam::groundSlamAudio)
      .Field("animQuake", &GroundSlam::animQuake)
      .Field("animCube", &GroundSlam::animCube)
      .Field("fadeStart", &GroundSlam::fadeStart)
      .Field("fadeEnd", &GroundSlam::fadeEnd)
      .Field("fadeTime", &GroundSlam::fadeTime)
      .Field("t", &GroundSlam::t)
      .Method("Slam", &GroundSlam::Slam)
      .Method("ResetScene", &GroundSlam::ResetScene);
}

// Missing references are only reported, one line each. The later steps check for them again, so a
// partly wired scene still plays the rest of the slam.
void GroundSlam::OnStart() {
  const std::pair<const char*, bool> wanted[] = {{"cubeChargeFX", bool(cubeChargeFX)},
                                                 {"groundSlamFX", bool(groundSlamFX)},
                                                 {"groundShatterAnim", bool(groundShatterAnim)},
                                                 {"slamCubeAnim", bool(slamCubeAnim)},
                                                 {"slamLight", bool(slamLight)},
                                                 {"cubeMaterial", bool(cubeMaterial)},
                                                 {"cameraShake", bool(cameraShake)},
                                                 {"groundSlamAudio", bool(groundSlamAudio)}};
  for (const auto& [field, set] : wanted)
    if (!set)
      Log::Warn("GroundSlam: \"{}\" has no {}; that part of the slam is skipped", Owner().Path(), field);
  Show(cubeChargeFX, false);
  Show(groundSlamFX, false);
  animQuake = groundShatterAnim ? groundShatterAnim->GetComponent<Animation>() : nullptr;
  animCube = slamCubeAnim ? slamCubeAnim->GetComponent<Animation>() : nullptr;
  // The same grey that ResetScene restores; Glow reads the colour back and brightens from there.
  SetColor(Color(0.4f, 0.4f, 0.4f, 1));
}

void GroundSlam::OnFrame() {
  if (Input::GetButtonDown("Fire1")) Slam();
  if (Input::GetButtonDown("Fire2")) ResetScene();
}

void GroundSlam::ResetScene() {
  PlayAt(animQuake, "Quake", 0, true);
  PlayAt(animCube, "Slam", 0, true);
  Show(cubeChargeFX, false);
  Show(groundSlamFX, false);
  SetColor(Color(0.4f, 0.4f, 0.4f, 1));
  // FadeOut ends by hiding the cube, so without this a slam after a reset would play unseen.
  Show(slamCubeAnim, true);
}

Routine GroundSlam::SlamSequence() {
  // Started as a routine of its own, so the glow runs beside the charge and does not hold up the
  // steps below.
  StartRoutine(Glow());
  Show(cubeChargeFX, true);
  // Sets the speed back to 1, because ResetScene leaves the clip at 0 and it would otherwise stand
  // still.
  PlayAt(animCube, "Slam", 1, false);
  if (groundSlamAudio) groundSlamAudio->Play();
  co_await Seconds(0.9f);
  StartRoutine(FadeOut());
  StartRoutine(LightFade());
  PlayAt(animQuake, "Quake", 1, false);
  if (cameraShake)
    if (auto* shake = cameraShake->GetComponent<Animation>()) shake->Play();
  Show(groundSlamFX, true);
}

Routine GroundSlam::Glow() {
  Color color = GetColor();
  SetColor(color);
  // Red alone decides the end, as the three channels rise together from a grey. From 0.4 this
  // takes about 60 steps.
  while (color.r <= 1) {
    color.r += 0.01f;
    color.g += 0.01f;
    color.b += 0.01f;
    SetColor(color);
    co_await Seconds(0.005f);
  }
}

Routine GroundSlam::FadeOut() {
  Color color(1, 1, 1, 1);
  SetColor(color);
  // From full opacity this takes about 26 steps, the last of which takes alpha just below zero;
  // only then is the cube hidden.
  while (color.a >= 0) {
    color.a -= 0.04f;
    SetColor(color);
    co_await Seconds(0.005f);
  }
  Show(slamCubeAnim, false);
}

Routine GroundSlam::LightFade() {
  // The fade runs on the field t. With the default values, t at 0.25 gives an intensity of 1.5.
  // The last frame can carry t past fadeTime, and the clamp then holds the light at fadeEnd.
  while (t < fadeTime) {
    t += Time::Delta();
    if (slamLight)
      slamLight->intensity = fadeStart + (fadeEnd - fadeStart) * std::clamp(t / fadeTime, 0.0f, 1.0f);
    co_await NextFrame();
  }
  // Back to zero for the next slam, whose fade would otherwise end before its first step.
  t = 0;
}

void GroundSlam::SetColor(const Color& color) {
  if (cubeMaterial) cubeMaterial->material->SetColor("_Color", color);
}

Color GroundSlam::GetColor() const {
  // Without a material Glow gets white, whose red of 1 lets it take a single step and finish.
  return cubeMaterial ? cubeMaterial->material->GetColor("_Color") : Color(1);
}

void Magic_Coins_And_Stars::Describe(Type<Magic_Coins_And_Stars>& type) {
  type.Field("starsFX", &Magic_Coins_And_Stars::starsFX)
      .Field("coinFX", &Magic_Coins_And_Stars::coinFX)
      .Field("starsActive", &Magic_Coins_And_Stars::starsActive)
      .Field("coinsActive", &Magic_Coins_And_Stars::coinsActive);
}

void Magic_Coins_And_Stars::OnStart() {
  Show(starsFX, false);
  Show(coinFX, false);
}

void Magic_Coins_And_Stars::OnFrame() {
  if (Input::GetButtonDown("Fire1") && !starsActive) StartRoutine(Burst(starsFX, starsActive));
  if (Input::GetButtonDown("Fire2") && !coinsActive) StartRoutine(Burst(coinFX, coinsActive));
}

// The flag is held by reference across the wait, so it must outlive the routine; OnFrame passes
// the component's own fields. It is cleared last, so a new burst cannot start while the old one
// has yet to hide the effect.
Routine Magic_Coins_And_Stars::Burst(Ref<SceneObject> effect, bool& flag) {
  flag = true;
  Show(effect, true);
  co_await Seconds(3);
  Show(effect, false);
  flag = false;
}

}  // namespace stagor
