#pragma once
// Short-lived things that end or vary themselves: timed removal, return of a finished pooled effect, a
// growing and fading flash.
#include <string>
#include <vector>

#include "engine/core/component.h"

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

}  // namespace stagor
