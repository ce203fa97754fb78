#pragma once
// The input module's state, shared by its event handling (input_events.cpp) and its queries
// (input.cpp). Nothing outside engine/input includes this.
#include <SDL2/SDL_events.h>

#include <cstdint>
#include <deque>
#include <map>

#include "engine/input/digital.h"
#include "engine/input/fingers.h"
#include "engine/input/input_table.h"

union SDL_Event;

namespace stagor {

struct MadeEvent {
  int dueFrame = 0;  // in pumps
  enum Kind { Key, MouseButton, MouseMove, Focus, Wheel, Touch } kind = Key;
  int code = 0;  // a key, a mouse button or a finger
  bool down = false;
  bool moved = false;  // a touch that only moves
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
  Vec2 mouseMotion{0};  // motion since the frame began, which a locked pointer reports alone
  Vec2 wheelFrame{0}, wheelMoved{0};
  std::map<int64_t, int> screenFingers;  // SDL finger id -> finger id
  std::function<std::optional<ScreenRect>(const std::string&)> locator;
  std::function<bool(int, Vec2)> hitTest;
  std::deque<MadeEvent> made;
  int pumps = 0;
  // Real input held back in a scripted run until the run's clock reaches its time (see Pace).
  struct PacedEvent {
    SDL_Event event;
    float due;  // real seconds on the run's clock
  };
  std::deque<PacedEvent> paced;
  bool paceRealInput = false;
  uint32_t burstTicks = 0, lastTicks = 0;  // SDL milliseconds of the burst's first and latest event
  float burstClock = 0;                    // the run's real clock when the burst's first event came
  bool burstStarted = false;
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
  void ForgetEdges();
  void Handle(const SDL_Event& event);
  /// In a scripted run every frame is 1/60 s however long the machine takes to draw it, while real input
  /// comes in real time. So that a real drag spans as many frames as it took seconds, real input events
  /// are handed on when the run's clock has advanced as far since the burst's first event as the event
  /// came after it. A pause in the input longer than kBurstGap starts a new burst, as does falling more
  /// than kMostLag behind, so that the game never lags behind the player for long.
  void Pace(const SDL_Event& event);
  /// Handles the held-back events that are due.
  void HandOutPaced();
  static constexpr float kBurstGap = 1.5f, kMostLag = 5;  // seconds
};

InputState& InputS();

}  // namespace stagor
