/*
 * Compares the stored coin balance with the last one shown, each frame, and rewrites the text when
 * they differ. Enabling always writes and rings.
 */
#include "game/world/tasks/coin_popup.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/framework/sound_manager.h"

namespace stagor {

namespace {
constexpr const char* kCoinKey = "CoinNum";
}  // namespace

void CoinPopup::Describe(Type<CoinPopup>& type) {
  type.Extends<Behaviour>().Field("balance", &CoinPopup::balance).Field("sound", &CoinPopup::sound);
}

void CoinPopup::OnEnable() {
  // Shown by a pickup, which has already counted its coin.
  Show(Preferences::GetInt(kCoinKey), true);
}

void CoinPopup::OnFrame() {
  int coins = Preferences::GetInt(kCoinKey);
  // A rise from 7 to 8 rings; a fall from 8 to 3 only rewrites the text. Several coins gained
  // within one frame ring once.
  if (coins != shown_) Show(coins, coins > shown_);
}

void CoinPopup::Show(int coins, bool ring) {
  if (Alive(balance)) balance->SetText(std::to_string(coins));
  shown_ = coins;
  if (!ring) return;
  AudioSource* source = Owner().GetComponent<AudioSource>();
  // A negative index means no sound.
  const std::string* clip = sound >= 0 ? SoundManager::ClipAt(sound) : nullptr;
  if (source && clip) source->PlayOneShot(*clip);
}

}  // namespace stagor
