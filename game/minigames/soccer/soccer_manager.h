#pragma once
// The soccer pitch's opponents come on one after another: a warp flashes at each one's place with its
// sound, the body rises out of the ground into place over 4 s and looks puzzled, and from then on its own
// brain plays. The ball, the goals and any rules are scene objects and physics with no code of their own.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/framework/update_manager.h"

namespace stagor {

class SceneObject;
class Transform;

class SoccerManager : public UpdateFromEx {
 public:
  static constexpr float kFirstWait = 3;     // seconds before the first warp
  static constexpr float kWarpToRise = 1;    // from a warp to its body appearing
  static constexpr float kRiseDepth = 3;     // metres below the place, times the effect's scale
  static constexpr float kRiseTime = 4;      // seconds of rising
  static constexpr float kEffectLinger = 1;  // seconds the stopped warp stays
  static constexpr float kNextWarp = 0.25f;  // from one rise's start to the next warp
  static constexpr float kBeforeLast = 3;    // the longer pause before the last opponent's warp

  /// One opponent: the body's template (with an NPCRoot) and its scales.
  struct EnemyPlayer {
    static void Describe(Type<EnemyPlayer>& type);
    Ref<SceneObject> stencil;
    float scale = 1;
    float effectScale = 1;  // of the warp and of the depth the body rises from
  };

  static void Describe(Type<SoccerManager>& type);

  Ref<Transform> ball;  // for scenes and tools; the code leaves it alone
  Ref<SceneObject> effectStencil;
  std::vector<Ref<Transform>> enemyPosition;
  std::vector<EnemyPlayer> enemyPlayers;  // element i comes on at place i
  std::string warpSound;

  void createEnemy(int) {}
  void OnStart() override;

 private:
  Routine spawnEnemies();
  void Rise(size_t i, Ref<SceneObject> effect);
};

}  // namespace stagor
