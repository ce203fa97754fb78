#pragma once
// Small effects that clips and lights drive: named actions and effects started by clip events, a noise
// shake for dash poses, a light that fades out and a generated strip mesh. None of them deals damage.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event_list.h"

namespace stagor {

class AudioSource;
class Light;
class MeshAsset;
class ParticleSystem;

/// One named action of a character, its listeners bound in the scene data.
struct AnimationAction {
  static void Describe(Type<AnimationAction>& type);
  std::string name;
  EventList actionEvent;
  void InvokeAnimationAction() { actionEvent.Invoke(); }
};

/// Runs the actions that a clip event names (the event's text).
class AnimationActions : public Behaviour {
 public:
  static void Describe(Type<AnimationActions>& type);
  std::vector<AnimationAction> events;
  /// Every entry of that name, in order.
  void InvokeAnimationAction(const std::string& name);
};

/// Spawns the effect that a clip event numbers at its anchor, for a while.
class AnimationEventEffects : public Behaviour {
 public:
  struct EffectInfo {
    static void Describe(Type<EffectInfo>& type);
    Ref<SceneObject> Effect;  // template
    Ref<Transform> StartPositionRotation;
    float DestroyAfter = 10;       // seconds
    bool UseLocalPosition = true;  // the copy follows its anchor
  };
  static void Describe(Type<AnimationEventEffects>& type);
  std::vector<EffectInfo> Effects;
  void InstantiateEffect(int EffectNumber);
};

/// Plays the placed effect that a clip event numbers, with its sound at a fresh pitch.
class AnimationEventEffectsOpt : public Behaviour {
 public:
  struct EffectInfo {
    static void Describe(Type<EffectInfo>& type);
    Ref<ParticleSystem> Effect;
    Ref<AudioSource> Audio;
    float RandomPitchPercent = 10;  // each play picks a pitch of 1 ± this much
  };
  static void Describe(Type<AnimationEventEffectsOpt>& type);
  static inline Ref<AnimationEventEffectsOpt> instance;  // the first one made
  std::vector<EffectInfo> Effects;
  void OnCreate() override;
  void PlayEffect(int EffectNumber);
};

/// Shakes its target by smooth noise: position, turn and scale on the chosen axes.
class AnimeDashShake : public Behaviour {
 public:
  static void Describe(Type<AnimeDashShake>& type);
  float Speed = 1, Magnitude = 1;
  bool pX = true, pY = true, pZ = false;
  bool rX = true, rY = true, rZ = false;
  bool sX = false, sY = false, sZ = false;
  float randomStart = 0;
  Ref<Transform> Target;
  void OnEnable() override;
  void OnFrame() override;
};

/// Fades its light linearly to nothing over its life, then leaves it off.
class LightTimer : public Behaviour {
 public:
  static void Describe(Type<LightTimer>& type);
  float lifetime = 0.2f;  // seconds; 0 or less becomes 0.1
  float startIntensity = 0;
  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Light> light_;
};

/// Builds a flat strip along +Z of unit width, in `SplitMesh` quads, for its renderer.
class Create_MyLineMesh : public Behaviour {
 public:
  static void Describe(Type<Create_MyLineMesh>& type);
  std::shared_ptr<MeshAsset> mesh;
  int SplitMesh = 1;
  void OnStart() override;
  static std::shared_ptr<MeshAsset> Build(int quads);
};

}  // namespace stagor
