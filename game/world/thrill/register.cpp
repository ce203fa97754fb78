// The thrill meter's and the city sequences' registration list.
#include "engine/core/registration.h"
#include "game/framework/game_links.h"
#include "game/world/thrill/city_timeline_manager.h"
#include "game/world/thrill/thrill_manager.h"

namespace stagor {

// Registers the thrill and city sequence types and installs two GameLinks functions, through which
// the level can be read and thrill added without including ThrillManager.
void RegisterGameWorldThrill() {
  RegisterEnumTable<PlayableType>("PlayableType", kPlayableTypeNames);
  Types::Register<NormalPlayable>("NormalPlayable");
  Types::Register<CityTimelineManager>("CityTimelineManager");
  Types::Register<PlayableBGMController>("PlayableBGMController");
  Types::Register<ThrillLevel>("ThrillLevel");
  Types::Register<ThrillManager>("ThrillManager");
  // An empty result means no meter exists, which callers can thus tell from level E.
  GameLinks::currentDisasterLevel = []() -> std::optional<DisasterLevel> {
    ThrillManager* thrill = ThrillManager::Instance();
    if (!thrill) return std::nullopt;
    return thrill->CurrentDisasterLV;
  };
  // Instance is looked up at each call; without a manager the amount is dropped.
  GameLinks::addThrill = [](float amount) {
    if (ThrillManager* thrill = ThrillManager::Instance()) thrill->AddThrill(amount);
  };
}

}  // namespace stagor
