#pragma once
// The beam range: a shooter that fires fans of beam lines and holds a bending beam, sliders that change
// its beam settings, and a ring of spiral effects.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class BeamParam;
class SceneObject;
class Transform;

class MultiShooter : public Behaviour {
 public:
  static void Describe(Type<MultiShooter>& type);
  static constexpr float kSmallWave = 0.25f;  // the fan's wave, of the wave's own scale

  Ref<SceneObject> target;              // scene data
  Ref<SceneObject> Shot1, Shot2, Wave;  // templates
  float Disturbance = 0;
  int ShotType = 0;
  Ref<BeamParam> NowShot;

  void OnFrame() override;

 private:
  void MakeWave(float scale);
};

class MultiSpiral : public Behaviour {
 public:
  static void Describe(Type<MultiSpiral>& type);
  Ref<Transform> targetStart, targetEnd;
  float rotationOffset = 0;  // degrees between neighbouring spirals
  bool autoCalculateCircle = false;
  int startEffects = 1;
  std::vector<Ref<SceneObject>> spiralWithRotationArray, spiralArray;

  void OnStart() override;
};

class GetUI : public Behaviour {
 public:
  static void Describe(Type<GetUI>& type);
  /// The colour wheel of the colour slider at `value` (0..1).
  static Color Hue(float value);
  void OnStart() override;
};

}  // namespace stagor
