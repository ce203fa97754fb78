#pragma once
// The sounds of the UI: a click when its control is clicked, and a sound when the canvas group on its
// object opens (its alpha rises from 0) and another when it closes. Sounds are indices into the effect
// data's clip list (0 the menu click), -1 for none. They play on the AudioSource of the same object, which
// templates route through the timeline effects group: that group follows the effects volume but stays
// open while the game is paused, so that the pause menu and its buttons are heard.
#include "engine/core/component.h"

namespace stagor {

class AudioSource;

class UiSound : public Behaviour {
 public:
  static void Describe(Type<UiSound>& type);

  int click = 0;
  int open = -1;
  int close = -1;

  void OnStart() override;
  void OnFrame() override;
  void OnPointerClick(const PointerEvent& event) override;
  /// Plays the sound of an index on this object's source; nothing for -1 or an index past the list.
  void Play(int index);

 private:
  bool Shown() const;
  bool shown_ = false;
};

}  // namespace stagor
