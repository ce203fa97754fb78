#include "game/framework/bgm_countdown_text.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "game/framework/game_links.h"

namespace stagor {

void BGMVolumeTimeUI::OnStart() {
  if (!GameLinks::enemyCheckerRemainTime || !GameLinks::enemyCheckerRemainTime()) {
    World::Destroy(this);
    return;
  }
  started_ = true;
}

void BGMVolumeTimeUI::UpdateMe() {
  // A frame before the start, or after the checker went, shows nothing; the component removes itself.
  if (!started_) return;
  std::optional<float> remaining =
      GameLinks::enemyCheckerRemainTime ? GameLinks::enemyCheckerRemainTime() : std::nullopt;
  if (!remaining) {
    World::Destroy(this);
    return;
  }
  if (!Alive(_TEXT)) _TEXT = GetComponent<ui::Text>();
  if (Alive(_TEXT)) _TEXT->SetText(fmt::format("BGM:{:.1f}", *remaining));
}

}  // namespace stagor
