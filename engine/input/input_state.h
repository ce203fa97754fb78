#pragma once
// The input module's state, shared by its event handling (input_events.cpp) and its queries
// (input.cpp). Nothing outside engine/input includes this.
#include <deque>
#include <map>

#include "engine/input/digital.h"
#include "engine/input/fingers.h"
#include "engine/input/input_table.h"

union SDL_Event;

namespace stagor {

struct MadeEvent {
  int dueFrame = 0;  // in pumps
  enum Kind { Key, MouseButton, MouseMove, Focus } kind = Key;
  int code = 0;
  bool down = false;
  Vec2 position{0};
};

struct InputState {
  InputTable table;
  std::map<int, Digital> keys;   // by SDL key code; made on first use
  Digital mouse[3];              // real buttons; [0] is only the real left button's state
  Digital pointer;               // mouse button 0 as read: held while any finger is down
  std::vector<Digital> buttons;  // parallel to table.buttons
  std::vector<float> axes;       // keys' smoothed value, parallel to table.axes
  std::vector<int> madeFingers;  // parallel to table.fingers; -1 when not down
  FingerSet fingers;
  int mouseFinger = -1, stickFinger = -1;
  Vec2 stickPosition{0};
  Vec2 mouseLive{0}, mouseFrame{0}, mouseDelta{0};
  Vec2 wheelFrame{0}, wheelMoved{0};
  std::map<int64_t, int> screenFingers;  // SDL finger id -> finger id
  std::function<std::optional<ScreenRect>(const std::string&)> locator;
  std::function<bool(int, Vec2)> hitTest;
  std::deque<MadeEvent> made;
  int pumps = 0;
  bool multiTouch = true;    // false: one screen finger at a time
  bool windowPumps = false;  // a window hands its events to HandleEvent
  bool installed = false;

  /// Whether a source of a binding is held as of the last event.
  bool SourceLive(const InputSource& source) const;
  /// Whether it is held in this frame.
  bool SourceHeld(const InputSource& source) const;
  bool SourceState(const InputSource& source, bool live) const;
  /// Re-evaluates the buttons and made fingers that listen to `source` after it changed.
  void Refresh(const InputSource& source);
  void PressFinger(TouchSource source, Vec2 position, int* slot, int preferredId = -1);
  void LiftFinger(int* slot);
  void ResizeForTable();
  void BeginFrame();
  void EndFixedStep(float step);
  void ReleaseAll();
  void Handle(const SDL_Event& event);
};

InputState& InputS();

}  // namespace stagor
