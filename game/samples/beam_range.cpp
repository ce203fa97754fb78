/*
 * Fires beams from button input, lets sliders tune them and lays out a ring of spirals. The
 * shooter reads the BeamParam on its own object, while the slider handlers write to the one on the
 * object named "Shooter". Fire1 hands the settings over once, but a beam held with Fire2 gets them
 * again each frame, so a slider moved meanwhile still reaches it. The spirals share none of this
 * and are set up once at start.
 */
#include "game/samples/beam_range.h"

#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/spiral_line.h"
#include "engine/ui/slider.h"
#include "game/combat/beams.h"

namespace stagor {

// ---- MultiShooter ---------------------------------------------------------------------------------------

void MultiShooter::Describe(Type<MultiShooter>& type) {
  type.Field("target", &MultiShooter::target)
      .Field("Shot1", &MultiShooter::Shot1)
      .Field("Shot2", &MultiShooter::Shot2)
      .Field("Wave", &MultiShooter::Wave)
      .Field("Disturbance", &MultiShooter::Disturbance)
      .Field("ShotType", &MultiShooter::ShotType)
      .Field("NowShot", &MultiShooter::NowShot);
}

// Spawns the wave template at the shooter's pose. The scale multiplies the template's own size, so
// 0.25 gives a quarter-size wave, and the ring takes the beam colour of this moment.
void MultiShooter::MakeWave(float scale) {
  if (!Wave) return;
  const Transform& self = GetTransform();
  SceneObject& wave = World::Instantiate(*Wave, self.Position(), self.Rotation());
  Transform& at = wave.GetTransform();
  at.SetLocalScale(at.LocalScale() * scale);
  at.Rotate(-math::kRight * 90.0f);  // the ring faces along the shot
  auto* own = GetComponent<BeamParam>();
  if (auto* ring = wave.GetComponent<BeamWave>(); ring && own) ring->col = own->BeamColor;
}

void MultiShooter::OnFrame() {
  auto* own = GetComponent<BeamParam>();
  Transform& self = GetTransform();
  if (Input::GetButtonDown("Fire1") && Shot1) {
    SceneObject& shot = World::Instantiate(*Shot1, self.Position(), self.Rotation());
    if (auto* param = shot.GetComponent<BeamParam>(); param && own) param->SetBeamParam(*own);
    MakeWave(kSmallWave);
  }
  if (Input::GetButtonDown("Fire2") && Shot2) {
    MakeWave(1);
    SceneObject& shot = World::Instantiate(*Shot2, self.Position(), self.Rotation());
    NowShot = shot.GetComponent<BeamParam>();
  }
  // While the button is held, the beam is resized and given the current settings each frame. One
  // with bVesk set is made a child of the shooter; the parent test avoids doing so again.
  if (Input::GetButton("Fire2") && NowShot && own) {
    Transform& beam = NowShot->GetTransform();
    if (NowShot->bVesk && beam.Parent() != &self) beam.SetParent(&self);
    beam.SetLocalScale(Vec3(own->Scale));
    NowShot->SetBeamParam(*own);
  }
  // Release only marks the beam as ended; NowShot is not cleared here and is replaced by the next
  // Fire2 press.
  if (Input::GetButtonUp("Fire2") && NowShot) NowShot->bEnd = true;
}

// ---- MultiSpiral ----------------------------------------------------------------------------------------

void MultiSpiral::Describe(Type<MultiSpiral>& type) {
  type.Field("targetStart", &MultiSpiral::targetStart)
      .Field("targetEnd", &MultiSpiral::targetEnd)
      .Field("rotationOffset", &MultiSpiral::rotationOffset)
      .Field("autoCalculateCircle", &MultiSpiral::autoCalculateCircle)
      .Field("startEffects", &MultiSpiral::startEffects)
      .Field("spiralWithRotationArray", &MultiSpiral::spiralWithRotationArray)
      .Field("spiralArray", &MultiSpiral::spiralArray);
}

void MultiSpiral::OnStart() {
  const int count = int(spiralWithRotationArray.size());
  // The division is between integers, so 8 spirals give 45 degrees and 7 give 51. The count test
  // keeps an empty list from dividing by zero.
  if (autoCalculateCircle) rotationOffset = count > 0 ? float(360 / count) : 0;
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject>& stencil = spiralWithRotationArray[size_t(i)];
    // A missing entry is skipped but keeps its index, so later spirals hold their angles: at 45
    // degrees apart, entry 3 sits at 135 with or without entry 2.
    if (!stencil) {
      Log::Warn("MultiSpiral: spiral {} of \"{}\" is missing", i, Owner().Path());
      continue;
    }
    const Transform& pose = stencil->GetTransform();
    SceneObject& spiral = World::Instantiate(*stencil, pose.Position(), pose.Rotation());
    for (SpiralLine* line : spiral.GetComponentsInChildren<SpiralLine>()) {
      line->rotationOffset = rotationOffset * float(i);
      line->targetStart = targetStart;
      line->targetEnd = targetEnd;
    }
  }
}

// ---- GetUI ----------------------------------------------------------------------------------------------

void GetUI::Describe(Type<GetUI>&) {}

// Three cosines a third of a turn apart, cut off below zero and raised by 0.05 so that no channel
// is fully dark. Value 0 gives red (1.05, 0.05, 0.05), 1/3 blue, 2/3 green, and 1 is red again.
Color GetUI::Hue(float value) {
  constexpr float kTwoPi = 2 * math::kPi, kFloor = 0.05f;
  const float a = kTwoPi * value;
  return {std::max(0.0f, std::cos(a)) + kFloor, std::max(0.0f, std::cos(a + kTwoPi / 3)) + kFloor,
          std::max(0.0f, std::cos(a + 2 * kTwoPi / 3)) + kFloor, 1};
}

void GetUI::OnStart() {
  SceneObject* shooter = World::Find("Shooter");
  BeamParam* param = shooter ? shooter->GetComponent<BeamParam>() : nullptr;
  if (!param) {
    Log::Warn("GetUI: there is no \"Shooter\" with beam settings");
    return;
  }
  param->BeamColor = {1.1f, 0.1f, 0.1f, 1};
  // The handlers outlive this call, so they hold copies of this reference and of apply, and test
  // the reference before each use.
  Ref<BeamParam> settings = param;
  auto bind = [&](const char* name, std::function<void(BeamParam&, float)> apply) {
    SceneObject* object = World::Find(name);
    auto* slider = object ? object->GetComponent<ui::Slider>() : nullptr;
    if (!slider) {
      Log::Warn("GetUI: there is no slider \"{}\"", name);
      return;
    }
    slider->valueChanged.Connect(this, [settings, apply](float value) {
      if (settings) apply(*settings, value);
    });
  };
  bind("AnmSlider", [](BeamParam& p, float v) { p.AnimationSpd = v; });
  bind("ScaleSlider", [](BeamParam& p, float v) { p.Scale = v; });
  bind("LengthSlider", [](BeamParam& p, float v) { p.MaxLength = v; });
  bind("ColorSlider", [](BeamParam& p, float v) { p.BeamColor = Hue(v); });
}

}  // namespace stagor
