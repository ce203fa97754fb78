#pragma once
// Short-lived things that end or vary themselves: timed removal, return of a finished pooled effect, a
// growing and fading flash.
#include <string>
#include <vector>

#include "engine/anim/state_behaviour.h"
#include "engine/core/component.h"
#include "game/combat/destructible.h"
#include "game/framework/update_manager.h"

namespace stagor {

class ParticleSystem;
class Light;

/// Removes its object DestroyTime seconds of game time after it starts.
class AutoDestroy : public Behaviour {
 public:
  static void Describe(Type<AutoDestroy>& type);
  void OnStart() override;
  float DestroyTime = 2;
};

/// Returns its pooled effect once every particle has died. Does nothing until armed.
class DestroyOnParticlesDone : public Behaviour {
 public:
  static void Describe(Type<DestroyOnParticlesDone>& type);
  /// Arms it for the pool aStencil, and switches looping off so that the effect can end.
  void Initialize(const std::string& aStencil);
  void OnFrame() override;

  std::string stencil;
  std::vector<Ref<ParticleSystem>> systems;

 private:
  bool armed_ = false;
};

/// A flash counted in frames: grows to MaxSize, sinks to half and fades out, then removes its object.
class Flash : public Behaviour {
 public:
  static void Describe(Type<Flash>& type);
  void OnStart() override;
  void OnFrame() override;

  float MaxSize = 1;
  float AnimationSpd = 0.1f;  // fade per frame
  float NowAnm = 0;
  float t = 0;

 private:
  Ref<Light> pl;
};

/// Shatters its object as soon as it starts, in the pieces' own colours.
class DestroyOnStart : public UpdateFromEx {
 public:
  void OnStart() override;
};

/// A destructible that also hides extra parts once it is destroyed.
class ObejctHasHealthBarDestroyer : public ObjectHasHealthBar {
 public:
  static void Describe(Type<ObejctHasHealthBarDestroyer>& type);
  void Destroy() override;
  std::vector<Ref<SceneObject>> ExplodeObjects;
};

/// An animator state marker kept for the graphs that carry it; it acts on no state callback.
class StateGoForward : public StateBehaviour {
 public:
  static void Describe(Type<StateGoForward>& type);
  float forward = 1;
  float duration = 0.1f;
};

}  // namespace stagor
