#pragma once
// The era of a city scene, and time travel between the eras: the warp plays, the game freezes for seven
// seconds of real time and the other era's scene loads.
#include <string>

#include "engine/core/routine.h"
#include "game/framework/game_types.h"
#include "game/framework/singleton.h"

namespace stagor {

class Animator;

class EraManager : public SingletonBehaver<EraManager> {
 public:
  static void Describe(Type<EraManager>& type);
  static constexpr int kWarpSound = 24;
  static constexpr float kTravelSeconds = 7;  // real time

  EraType _CurrentEra = EraType::Normal;
  bool _IsTravering = false;
  Ref<Animator> animator;
  Ref<SceneObject> wormhole, wormhole2;

  /// The scene's era; Normal without an era manager.
  static EraType CurrentEra();
  static void CurrentEra(EraType era);
  static bool IsTravering();
  static void IsTravering(bool travelling);

  /// Travels to the other era of the present and the future.
  void GoTo();
  void GoToBossDeer();
  void GoTo(const std::string& sceneName);

 private:
  Routine LoadLater(std::string sceneName);
};

}  // namespace stagor
