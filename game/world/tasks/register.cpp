// The task tracker's and the coins' registration list.
#include "engine/core/registration.h"
#include "game/framework/game_links.h"
#include "game/world/tasks/coin_popup.h"
#include "game/world/tasks/coins.h"
#include "game/world/tasks/game_date.h"
#include "game/world/tasks/money.h"

namespace stagor {

// Registers the task, coin and money types under the names given here, and installs the link that
// hands over ComingGame.
void RegisterGameWorldTasks() {
  Types::Register<GameDate>("GameDate");
  Types::Register<Coin>("Coin");
  Types::Register<CoinPopup>("CoinPopup");
  Types::Register<CoinMangger>("CoinMangger");
  Types::Register<Money>("Money");
  Types::Register<MoneyManager>("MoneyManager");
  Types::Register<GetItemCollider>("GetItemCollider");
  // Reading the flag also clears it: after ComingGame is set, the first call returns true and the
  // next false.
  GameLinks::takeComingGame = [] {
    GameDate* tracker = GameDate::instance.Get();
    if (!tracker || !tracker->ComingGame) return false;
    tracker->ComingGame = false;
    return true;
  };
}

}  // namespace stagor
