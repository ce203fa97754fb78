#pragma once
// A seeded random player for long unattended runs. The play-script command "random MINUTES FILE" hands
// the game to it for that many minutes of game time: it holds and taps the keys of every control, drags
// to look, presses the neck with the right button, clicks whatever control is on screen (windows,
// pauses, scene changes), and now and then takes the player to a vehicle, a pickup, a zone or a building.
// It also runs errands that lead out of the scene it is in: it opens the portal (the toy dog onto its
// plate, the deer onto the other), walks into an open trip's zone and presses "Mount" there, jumps to a
// map point through the map, and stands in for the wrecking that raises the disaster level, so that a
// run of half an hour sees the future city, the present one again and, once the future has reached its
// top level, the deer arena.
// Everything it does is itself a play-script line, run through the same commands, and written to FILE
// with the waits between, so that FILE replayed with the same scene and seed plays the same game. It
// stops at the first engine error or failed check (see run_checks.h), ending FILE there.
#include <fstream>
#include <functional>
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
  // A line to run at `frame`; a step with `then` runs that instead, so that an errand can look at the
  // game again before it goes on.
  struct Pending {
    long frame;
    std::vector<std::string> words;
    std::function<void(RandomPlayer&)> then = {};
  };

  RandomPlayer(uint64_t seed, long frames, const std::string& record);
  void Frame();
  void Act();
  // Runs one script line now and writes it down, after a comment when `note` is given; returns false
  // when the line failed.
  bool Run(const std::vector<std::string>& words, const std::string& note = "");
  void Hold(const std::string& key, float shortest, float longest);
  // Clicks a control on screen whose path holds `part`.
  void ClickSomething(const std::string& part = "");
  void TakePlayerSomewhere();
  // The errands; each returns false when the game gives it nothing to do now.
  // Whether the player is in the deer's own form; from the climbing form it turns back and runs
  // `errand` again a moment later.
  bool ReadyAsDeer(bool (RandomPlayer::*errand)());
  bool OpenThePortal();
  bool TakeATrip();
  void PressForTheTrip(int presses);
  // Lets go of every held key and button now.
  void LetGo();
  bool UseTheMap();
  void NoteTheScene();
  void Finish(const char* why);
  float Uniform(float low, float high);

  std::mt19937_64 random_;
  std::ofstream record_;
  std::string recordPath_;
  long frame_ = 0, end_ = 0, lastWritten_ = 0, busyUntil_ = 0;
  std::vector<Pending> pending_;
  RunChecks checks_;
  std::vector<std::string> scenes_;  // every scene the run has been in, in the order of the first visit
  std::string scene_;
  long sceneSince_ = 0;
  bool turnedBack_ = false;

  static std::unique_ptr<RandomPlayer>& Current();
};

}  // namespace stagor
