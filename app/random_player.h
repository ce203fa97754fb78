#pragma once
// A seeded random player for long unattended runs. The play-script command "random MINUTES FILE" hands
// the game to it for that many minutes of game time: it holds and taps the keys of every control, drags
// to look, presses the neck with the right button, clicks whatever control is on screen (windows,
// pauses, scene changes), and now and then takes the player to a vehicle, a pickup, a zone or a building.
// Everything it does is itself a play-script line, run through the same commands, and written to FILE
// with the waits between, so that FILE replayed with the same scene and seed plays the same game. It
// stops at the first engine error or failed check (see run_checks.h), ending FILE there.
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/run_checks.h"

namespace stagor {

class RandomPlayer {
 public:
  /// Adds the "random" command.
  static void Register();
  /// Runs before every frame of a scripted run, after the script's own lines.
  static void BeforeFrame();
  /// Ends the record of a run whose script or program ended first.
  static void End();

 private:
  struct Pending {
    long frame;
    std::vector<std::string> words;
  };

  RandomPlayer(uint64_t seed, long frames, const std::string& record);
  void Frame();
  void Act();
  // Runs one script line now and writes it down, after a comment when `note` is given; returns false
  // when the line failed.
  bool Run(const std::vector<std::string>& words, const std::string& note = "");
  void Hold(const std::string& key, float shortest, float longest);
  void ClickSomething();
  void TakePlayerSomewhere();
  void Finish(const char* why);
  float Uniform(float low, float high);

  std::mt19937_64 random_;
  std::ofstream record_;
  std::string recordPath_;
  long frame_ = 0, end_ = 0, lastWritten_ = 0, busyUntil_ = 0;
  std::vector<Pending> pending_;
  RunChecks checks_;

  static std::unique_ptr<RandomPlayer>& Current();
};

}  // namespace stagor
