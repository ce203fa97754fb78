#pragma once
// The rhino of the city: breaking it opens it up, shows its heart and lets a tougher, smaller rhino out of
// it, five times over; the last one leaves a lightsaber.
#include <vector>

#include "game/combat/destructible.h"

namespace stagor {

class Animator;
class Collider;
class MeshRenderer;
class Transform;

class RhinoHasHealthBar : public ObjectHasHealthBar {
 public:
  static void Describe(Type<RhinoHasHealthBar>& type);
  /// Opens instead of breaking: no task, thrill, drop or explosion; the next rhino or the lightsaber comes
  /// out.
  void Destroy() override;
  /// Durability 2^generation and the glow of that generation's colour.
  void SetGeneration(int generation);

  int Generation = 0;
  Ref<Animator> animator;
  Ref<Transform> spawnParent;
  Ref<Collider> hitBoxCollider;
  std::vector<Ref<Collider>> colliders;  // on when it opens
  Ref<SceneObject> lightsaber;           // template of the last one's gift
  std::vector<Color> Colors;             // the glow per generation, at least six
  std::vector<Ref<MeshRenderer>> Skins;  // all the rhino's renderers when empty
  float impulseWait = 2;                 // seconds of game time from the opening to the thud
  Ref<SceneObject> heart;

  static constexpr int kLastGeneration = 5;
  static constexpr const char* kNextRhino = "Stencils/City Residents/Rhino Total";
  static constexpr int kOpenSound = 23, kThudSound = 13;
  // Metres above the last spawn point at which the lightsaber hangs: within reach of the human form's hand.
  static constexpr float kSaberHeight = 1.1f;

 private:
  Routine ThudLater();
};

}  // namespace stagor
