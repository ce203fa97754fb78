#pragma once
// A play script written with its own clock, for runs long enough to meet the coin shop: the shop opens
// by itself every 210 s of play and pauses the game until closed. Each line added advances the clock by
// the time it takes; once the shop is surely up, its stand-in ad and then the shop are closed as a
// player would, and a held trigger is pressed again (closing the ad lets go of every key).
#include <algorithm>
#include <string>

namespace stagor::testing {

class TimedScript {
 public:
  explicit TimedScript(float startSeconds = 0) : clock_(startSeconds) {}

  /// Adds lines that take `seconds` of the script's time.
  TimedScript& Add(const std::string& lines, float seconds = 0) {
    text_ += lines;
    clock_ += seconds;
    if (clock_ >= shopAt_) {
      text_ += "key Return tap\nwait 0.5\nclick \"Keyboard/Shop/bg/CloseBtn\"\nwait 0.5\n";
      if (holding_) text_ += "key " + held_ + " up\nkey " + held_ + " down\n";
      clock_ += 1;
      shopAt_ = clock_ + kShopEvery + kShopMargin;
    }
    return *this;
  }
  TimedScript& Wait(float seconds) {
    for (; seconds > 0; seconds -= 1) {
      const float step = std::min(seconds, 1.f);
      Add("wait " + std::to_string(step) + "\n", step);
    }
    return *this;
  }
  /// Holds `key` down until Release(); the shop's closing presses it again.
  TimedScript& Hold(const std::string& key) {
    held_ = key;
    holding_ = true;
    return Add("key " + key + " down\n");
  }
  TimedScript& Release() {
    holding_ = false;
    return Add("key " + held_ + " up\n");
  }
  const std::string& Text() const { return text_; }
  float Clock() const { return clock_; }

  /// Seconds of play between the shop's openings, and how long after its opening it is closed.
  static constexpr float kShopEvery = 210, kShopMargin = 5;

 private:
  std::string text_, held_;
  float clock_;
  float shopAt_ = kShopEvery + kShopMargin;
  bool holding_ = false;
};

}  // namespace stagor::testing
