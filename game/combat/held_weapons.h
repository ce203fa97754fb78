#pragma once
// Blades the human form takes in its hand. Grabbing the katana shows the player's own sword and scabbard
// and hides the pickup; letting go puts the pickup back at the player's feet. The lightsaber hangs still
// until first grabbed and is held itself; after that it is a loose physical object. Neither pickup deals
// damage: the strikes are the human form's swing clips and the blade volumes that they switch on.
#include "game/player/grab_checker.h"

namespace stagor {

class Rigidbody;

class Katana : public Grabbable {
 public:
  static void Describe(Type<Katana>& type);
  void OnStart() override { grabType = GrabType::Katana; }
  void GrabbedStart() override;
  void GrabbedFinish() override;

  Ref<SceneObject> katana;  // the pickup's sword model
  Ref<SceneObject> effect;  // the pickup's glow

  static constexpr int kGrabSound = 12;
};

class Lightsaber : public Grabbable {
 public:
  static void Describe(Type<Lightsaber>& type);
  void OnStart() override;
  void GrabbedStart() override;
  void GrabbedFinish() override;

  Ref<SceneObject> light;
  Ref<Rigidbody> rigidbody;  // the pickup's own when not set
  bool useKinematic = true;  // hangs still until the first grab

  static constexpr int kGrabSound = 21;
};

}  // namespace stagor
