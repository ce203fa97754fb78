#pragma once
// A play script written with its own clock, for runs long enough to meet the coin shop: the shop opens
// by itself every 210 s of play and pauses the game until closed. Each line added advances the clock by
// the time it takes; once the shop is surely up, its stand-in ad and then the shop are closed as a
// player would, and a held trigger is pressed again (closing the ad lets go of every key).
//
// The shop counts game time, which stands still while the game is paused (a revive panel and its video,
// a knocked-out boss, a trip between cities) and goes slower in a slowed moment. So the script keeps two
// clocks: the script's own (what the run takes) and the play time the shop counts, the latter as a
// range when a span may or may not be paused (a stand that ends in a knock-out at a moment not known
// beforehand). The shop is closed once even the least play time has reached its opening; the shop
// itself stops the play time at its opening, so closing it makes the range exact again.
#include <algorithm>
#include <string>

namespace stagor::testing {

class TimedScript {
 public:
  explicit TimedScript(float startSeconds = 0)
      : clock_(startSeconds), least_(startSeconds), most_(startSeconds) {}

  /// Adds lines that take `seconds` of play.
  TimedScript& Add(const std::string& lines, float seconds = 0) {
    return Advance(lines, seconds, seconds, seconds);
  }
  TimedScript& Wait(float seconds) { return Waiting(seconds, false); }
  /// Adds lines that take `seconds` while the game is paused: no play time passes.
  TimedScript& Paused(const std::string& lines, float seconds) { return Advance(lines, seconds, 0, 0); }
  /// Waits `seconds` that may end paused (or slowed) at a moment not known beforehand.
  TimedScript& MaybePaused(float seconds) { return Waiting(seconds, true); }
  /// A new scene has been loaded: its shop counts afresh.
  TimedScript& NewScene() {
    least_ = most_ = 0;
    shopAt_ = kShopEvery;
    return *this;
  }
  /// Moves the current scene's shop `seconds` later, for a scene left before it comes (the panel's
  /// PostponeShop lengthens its period, which this clock does not follow past that opening).
  TimedScript& PostponeShop(float seconds) {
    shopAt_ += seconds;
    return Add("call ButtonPanelManngers.PostponeShop " + std::to_string(seconds) + "\n");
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
  /// Seconds the script takes.
  float Clock() const { return clock_; }
  /// The least and the most play time the shop can have counted in the current scene.
  float LeastPlay() const { return least_; }
  float MostPlay() const { return most_; }
  /// The play time at which the shop opens next in the current scene.
  float NextShop() const { return shopAt_; }

  /// Seconds of play between the shop's openings, and how long after its opening it is closed.
  static constexpr float kShopEvery = 210, kShopMargin = 5;

 private:
  // `least` and `most` are the play time the lines take at the least and at the most.
  TimedScript& Advance(const std::string& lines, float seconds, float least, float most) {
    text_ += lines;
    clock_ += seconds;
    most_ = std::min(most_ + most, shopAt_);
    if (least_ >= shopAt_) {
      sureFor_ += seconds;
    } else if ((least_ += least) >= shopAt_) {
      sureFor_ = least_ - shopAt_;
      least_ = shopAt_;
    }
    if (least_ >= shopAt_ && sureFor_ >= kShopMargin) {
      text_ += "key Return tap\nwait 0.5\nclick \"Keyboard/Shop/bg/CloseBtn\"\nwait 0.5\n";
      if (holding_) text_ += "key " + held_ + " up\nkey " + held_ + " down\n";
      clock_ += 1;
      most_ = shopAt_;
      shopAt_ += kShopEvery;
      sureFor_ = 0;
    }
    return *this;
  }
  TimedScript& Waiting(float seconds, bool maybePaused) {
    for (; seconds > 0; seconds -= 1) {
      const float step = std::min(seconds, 1.f);
      Advance("wait " + std::to_string(step) + "\n", step, maybePaused ? 0 : step, step);
    }
    return *this;
  }

  std::string text_, held_;
  float clock_, least_, most_;
  float shopAt_ = kShopEvery;
  float sureFor_ = 0;  // script seconds since the least play time reached the opening
  bool holding_ = false;
};

}  // namespace stagor::testing
