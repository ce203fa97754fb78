#pragma once
// A figure of the chair game: a ragdoll-driven character that walks round its chair, and once `start` is
// set (by scene data) runs to it. A figure knocked down, or whose ragdoll is dead, waits.
#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
class Puppet;
class PuppetBalance;
class Rigidbody;
class Transform;

class ChairGamePlayer : public UpdateFromEx {
 public:
  static constexpr float kRunFactor = 3;    // running speed in units a second per unit of `speed`
  static constexpr float kTurnFactor = 10;  // of the turn towards the chair, per second

  static void Describe(Type<ChairGamePlayer>& type);

  /// Degrees a frame while circling, and a third of the running speed; −1 turns and backs the other way.
  float speed = -1;
  Ref<Transform> chair;
  bool start = false;
  Ref<PuppetBalance> puppet;
  Ref<Puppet> ragdollMaster;
  Ref<Rigidbody> body;  // for scenes and tools

  void OnStart() override;
  void UpdateMe() override;

 private:
  Ref<Animator> animator_;
};

}  // namespace stagor
