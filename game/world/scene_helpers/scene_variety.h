#pragma once
// Components that vary a scene when it starts (random children, appearance and skins), a cow that turns
// into beef, an in-place list shuffle, and markers that carry no behaviour of their own.
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "game/framework/update_manager.h"

namespace stagor {

class SkinnedMeshRenderer;

/// Deactivates each direct child with a chance of percent in a hundred when it starts.
class RandomActiveChildren : public UpdateFromEx {
 public:
  static void Describe(Type<RandomActiveChildren>& type);
  void OnStart() override { InactiveChildren(percent); }
  void InactiveChildren(int i);
  int percent = 50;
};

/// Keeps its object with a chance of percent in a hundred (always at 100).
class RandomAppearance : public Behaviour {
 public:
  static void Describe(Type<RandomAppearance>& type);
  void OnStart() override;
  float percent = 100;
};

/// Shows one skin of its list, drawn at random, and hides the others.
class RandomSkinnedMesh : public UpdateFromEx {
 public:
  static void Describe(Type<RandomSkinnedMesh>& type);
  void OnStart() override;
  std::vector<Ref<SkinnedMeshRenderer>> Skins;
};

/// A cow that the dragon's fire turns into beef.
class BeBeef : public Behaviour {
 public:
  static void Describe(Type<BeBeef>& type);
  void LetsBeBeef();
  Ref<SceneObject> cow;
  Ref<SceneObject> beef;
};

/// Shuffles a list in place (Fisher-Yates) with the engine's random numbers.
template <class T>
void ShuffleList(std::vector<T>& list) {
  for (int index = 0; index + 1 < int(list.size()); ++index) {
    int j = Random::Range(index, int(list.size()));
    std::swap(list[size_t(index)], list[size_t(j)]);
  }
}

class TransformLocker : public Behaviour {};
class destroyMe : public Behaviour {};
class RigidbodyManager : public Behaviour {};

}  // namespace stagor
