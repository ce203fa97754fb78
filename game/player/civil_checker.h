#pragma once
// The player's look at the townspeople: a forward ray that finds a living civilian, shows the civilian
// panel over them and turns the arrow keys into greetings, friendship and dances. The arrows also make
// the human form greet or dance, and every friend joins in.
#include <vector>

#include "game/player/ray_controller.h"

namespace stagor {

class EnemyCivil;
class EnemyController;

class DCivilChecker : public RaycastDraw {
 public:
  static void Describe(Type<DCivilChecker>& type);

  int ignoreLayer = 0;
  Ref<EnemyCivil> currentEnemyCivil;
  Ref<EnemyController> enemyController;
  std::vector<Ref<EnemyController>> Friends;

  void OnStart() override;
  void UpdateMe() override;

 private:
  void Reset();
  void Target(Collider& hit);
  void Commands();
  bool IsFriend(EnemyController* who) const;
};

/// Keeps the level music up while police are near: a police character touching its volume (or being hit)
/// restores the volume, and after `waitTime` of quiet the music fades, except at disaster level A.
class DEnemyChecker : public UpdateFromEx {
 public:
  static void Describe(Type<DEnemyChecker>& type);

  float waitTime = 20;
  float lastEnemyInTime = 0;
  bool canFadeBGM = true;

  float RemainTime() const;
  void EnemyIn();
  void OnEnable() override;
  void OnDisable() override;
  void UpdateMe() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void MusicChanged();
};

}  // namespace stagor
