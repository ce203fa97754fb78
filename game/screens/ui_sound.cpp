/*
 * Compares the visibility of the object's canvas group with the last seen value on each frame and
 * plays the open or close clip when it changes. Clicks go straight to Play.
 */
#include "game/screens/ui_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "game/framework/sound_manager.h"

namespace stagor {

void UiSound::Describe(Type<UiSound>& type) {
  type.Extends<Behaviour>()
      .Field("click", &UiSound::click)
      .Field("open", &UiSound::open)
      .Field("close", &UiSound::close);
}

bool UiSound::Shown() const {
  const ui::CanvasGroup* group = Owner().GetComponent<ui::CanvasGroup>();
  return group && group->alpha > 0;
}

// Records the starting state, so a group already visible at start does not count as opening on the
// first frame.
void UiSound::OnStart() { shown_ = Shown(); }

void UiSound::OnFrame() {
  if (open < 0 && close < 0) return;
  bool shown = Shown();
  if (shown == shown_) return;
  shown_ = shown;
  Play(shown ? open : close);
}

void UiSound::OnPointerClick(const PointerEvent&) { Play(click); }

void UiSound::Play(int index) {
  AudioSource* source = Owner().GetComponent<AudioSource>();
  const std::string* clip = index >= 0 ? SoundManager::ClipAt(index) : nullptr;
  if (source && clip) source->PlayOneShot(*clip);
}

}  // namespace stagor
