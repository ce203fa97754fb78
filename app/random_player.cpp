#include "app/random_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "app/core_commands.h"
#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "game/framework/data_assets.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_manager.h"
#include "game/world/era/era_manager.h"
#include "game/world/thrill/thrill_manager.h"
#include "game/world/zones/zones.h"

namespace stagor {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
// On a frame without a pending action, the chance of starting one: about three a second.
constexpr float kActChance = 0.05f;
// While the game is paused, the chance that the next action is a click on a control.
constexpr float kPausedClickChance = 0.6f;
// Frames at the end in which nothing new starts, so that no action outlasts the run.
constexpr long kQuietEnd = 2 * 60;
constexpr const char* kPlayerBody = "Player/Stagor Root/CharacterController";
// Where the player may be taken: something to ride, pick up, enter, climb or meet.
constexpr const char* kDestinationTags[] = {"RideTrigger", "EquipTrigger", "Zone", "Building", "Civil"};
// The portal's yard: the portal opens when the toy dog sits on its plate and the deer stands on the other.
constexpr const char* kPortalYard = "Portal Yard";
constexpr const char *kPortal = "Portal", *kToyDog = "Toy Dog";
constexpr const char *kDogPlate = "Dog Switch/Plate", *kDeerPlate = "Deer Switch/Plate";
// How long the run plays a scene before it takes a trip out of it, in minutes, drawn on arrival.
constexpr float kShortestStay = 1.5f, kLongestStay = 6;
// A trip's zone is pressed for this many times, a second apart, while nothing takes the trip.
constexpr int kTripPresses = 8;
constexpr long kFramesBetweenPresses = 60;
// How long the deer takes to come back from the climbing form.
constexpr long kFramesToTurnBack = 20;
// The thrill that one errand of wrecking stands for.
constexpr float kWreckThrill = 40;
// Controls that end the program rather than the game under way, and the pause menu's ways into the
// mini-games, which would take trips out before the run has played the city a while.
constexpr const char* kNeverClicked[] = {"Privacy/Canvas/Panel/Card/Refuse", "Menu/bg/Quit", "Menu/bg/Soccer",
                                         "Menu/bg/Chairs", "Menu/bg/Final Battle"};

std::string Quoted(const std::string& word) {
  bool plain = !word.empty() && word.find_first_of(" \t\"#") == std::string::npos;
  return plain ? word : "\"" + word + "\"";
}

std::string Number(float value) { return fmt::format("{:.1f}", value); }
}  // namespace

std::unique_ptr<RandomPlayer>& RandomPlayer::Current() {
  static std::unique_ptr<RandomPlayer> current;
  return current;
}

void RandomPlayer::Register() {
  App::AddScriptCommand("random", [](const std::vector<std::string>& w) {
    if (w.size() != 3) throw std::invalid_argument("usage: random MINUTES RECORD_FILE");
    float minutes = ScriptNumber(w[1]);
    if (minutes <= 0) throw std::invalid_argument("the random player needs a time to play");
    if (Current()) throw std::invalid_argument("the random player is already playing");
    float seconds = minutes * 60;
    long frames = std::lround(seconds / kFrameSeconds);
    Current().reset(new RandomPlayer(App::Settings().seed, frames, w[2]));
    return seconds;
  });
}

void RandomPlayer::BeforeFrame() {
  if (Current()) Current()->Frame();
}

void RandomPlayer::End() {
  if (Current()) Current()->Finish(App::QuitRequested() ? "the game quit" : nullptr);
}

RandomPlayer::RandomPlayer(uint64_t seed, long frames, const std::string& record)
    : random_(seed ^ 0x5eed5eedULL), record_(record), recordPath_(record), end_(frames) {
  if (!record_) throw std::invalid_argument("cannot write " + record);
  const AppSettings& settings = App::Settings();
  std::string scene = settings.startScene.empty() ? "" : " --scene \"" + settings.startScene + "\"";
  record_ << "# The random player's input, seed " << seed << ". Replay it from a fresh profile with:\n"
          << "#   stagor" << scene << " --size " << settings.width << "x" << settings.height << " --seed "
          << seed << " --script THIS_FILE" << (settings.headless ? " --headless" : "") << "\n";
}

float RandomPlayer::Uniform(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random_);
}

bool RandomPlayer::Run(const std::vector<std::string>& words, const std::string& note) {
  if (frame_ > lastWritten_)
    record_ << "wait " << fmt::format("{:.6f}", float(frame_ - lastWritten_) * kFrameSeconds) << "\n";
  if (!note.empty()) record_ << "# " << note << "\n";
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + Quoted(word);
  record_ << line << "\n";
  record_.flush();
  float seconds = 0;
  bool ran = true;
  try {
    seconds = (*App::FindScriptCommand(words[0]))(words);
  } catch (const std::exception& error) {
    Log::Error("random player: {}: {}", line, error.what());
    ran = false;
  }
  // The replay waits as long as the command lasts before its next line, and so does this player.
  lastWritten_ = busyUntil_ = frame_ + (seconds > 0 ? std::lround(seconds / kFrameSeconds) : 0);
  return ran;
}

void RandomPlayer::Hold(const std::string& key, float shortest, float longest) {
  if (!Run({"key", key, "down"})) return;
  long frames = std::max(1L, std::lround(Uniform(shortest, longest) / kFrameSeconds));
  pending_.push_back({frame_ + frames, {"key", key, "up"}});
}

void RandomPlayer::ClickSomething(const std::string& part) {
  std::vector<ScreenControl> controls = RunChecks::ControlsOnScreen();
  std::erase_if(controls, [&](const ScreenControl& control) {
    if (control.path.find(part) == std::string::npos) return true;
    for (const char* word : kNeverClicked)
      if (control.path.find(word) != std::string::npos) return true;
    return false;
  });
  if (controls.empty()) return;
  const ScreenControl& chosen =
      controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(random_)];
  std::string x = Number(chosen.centre.x), y = Number(chosen.centre.y);
  Run({"drag", x, y, x, y, "0"}, chosen.path.empty() ? "the cover's control" : chosen.path);
}

void RandomPlayer::TakePlayerSomewhere() {
  if (!World::Find(kPlayerBody) || StagorManager::CurrentSTATEValue() != DSTATE::Normal) return;
  const char* tag =
      kDestinationTags[std::uniform_int_distribution<size_t>(0, std::size(kDestinationTags) - 1)(random_)];
  std::vector<SceneObject*> places = World::FindAllWithTag(tag);
  if (places.empty()) return;
  SceneObject* place = places[std::uniform_int_distribution<size_t>(0, places.size() - 1)(random_)];
  Vec3 at = place->GetTransform().Position() + Vec3(Uniform(-3, 3), 1.5f, Uniform(-3, 3));
  Run({"move", kPlayerBody, Number(at.x), Number(at.y), Number(at.z)}, "to " + place->Path());
}

bool RandomPlayer::ReadyAsDeer(bool (RandomPlayer::*errand)()) {
  if (!World::Find(kPlayerBody)) return false;
  DSTATE state = StagorManager::CurrentSTATEValue();
  // The climbing form lasts until the form control is pressed; then the errand is tried once more.
  if (state == DSTATE::Human && !turnedBack_) {
    Run({"key", "R", "tap"}, "back to the deer");
    pending_.push_back({frame_ + kFramesToTurnBack, {}, [errand](RandomPlayer& p) {
                          p.turnedBack_ = true;
                          (p.*errand)();
                          p.turnedBack_ = false;
                        }});
  }
  return state == DSTATE::Normal;
}

bool RandomPlayer::OpenThePortal() {
  SceneObject* yard = World::Find(kPortalYard);
  if (!yard) return false;
  Transform* portal = yard->GetTransform().Find(kPortal);
  Transform* dog = yard->GetTransform().Find(kToyDog);
  Transform* dogPlate = yard->GetTransform().Find(kDogPlate);
  Transform* deerPlate = yard->GetTransform().Find(kDeerPlate);
  if (!portal || portal->Owner().ActiveSelf() || !dog || !dogPlate || !deerPlate ||
      !ReadyAsDeer(&RandomPlayer::OpenThePortal))
    return false;
  Vec3 plate = dogPlate->Position() + Vec3(0, 0.2f, 0);
  Run({"move", dog->Owner().Path(), Number(plate.x), Number(plate.y), Number(plate.z)},
      "the toy dog onto its plate");
  plate = deerPlate->Position() + Vec3(0, 1, 0);
  Run({"move", kPlayerBody, Number(plate.x), Number(plate.y), Number(plate.z)}, "the deer onto its plate");
  // The switches are looked at once a second; the deer stands still till then.
  Run({"wait", "2.5"});
  return true;
}

bool RandomPlayer::TakeATrip() {
  if (frame_ < sceneSince_) return false;
  std::vector<SceneObject*> trips = World::FindAllWithTag(ConstantScriptable::Tag_Zone);
  std::erase_if(trips, [](SceneObject* zone) {
    auto* event = zone->GetComponent<EventZone>();
    return !event || (event->zoneType != ZoneType::TimeTravel && event->zoneType != ZoneType::BossDeer);
  });
  if (trips.empty() || !ReadyAsDeer(&RandomPlayer::TakeATrip)) return false;
  SceneObject* zone = trips[std::uniform_int_distribution<size_t>(0, trips.size() - 1)(random_)];
  LetGo();
  Vec3 at = zone->GetTransform().Position() + Vec3(0, 1, 0);
  Run({"move", kPlayerBody, Number(at.x), Number(at.y), Number(at.z)}, "the trip from " + zone->Path());
  // The zone offers its trip once the deer is found standing in it.
  Run({"wait", "1"});
  pending_.push_back({busyUntil_, {}, [](RandomPlayer& p) { p.PressForTheTrip(kTripPresses); }});
  return true;
}

void RandomPlayer::PressForTheTrip(int presses) {
  if (EraManager::IsTravering() || presses == 0) return;
  ZoneType zone = ZoneManager::CurrentZoneType();
  if (zone != ZoneType::TimeTravel && zone != ZoneType::BossDeer) return;
  // "Mount" takes the trip, unless a sequence or a window has the input; then the player tries again.
  Run({"key", "F", "tap"});
  pending_.push_back(
      {frame_ + kFramesBetweenPresses, {}, [presses](RandomPlayer& p) { p.PressForTheTrip(presses - 1); }});
}

void RandomPlayer::LetGo() {
  std::erase_if(pending_, [this](Pending& entry) {
    if (entry.then || entry.words.back() != "up") return false;
    Run(entry.words);
    return true;
  });
}

bool RandomPlayer::UseTheMap() {
  std::vector<ScreenControl> controls = RunChecks::ControlsOnScreen();
  if (std::none_of(controls.begin(), controls.end(), [](const ScreenControl& control) {
        return control.path.ends_with("Keyboard/Map/Button");
      }))
    return false;
  ClickSomething("Keyboard/Map/Button");
  pending_.push_back({frame_ + std::lround(0.5f / kFrameSeconds), {}, [](RandomPlayer& p) {
                        p.ClickSomething("/MapPoint");
                      }});
  return true;
}

void RandomPlayer::NoteTheScene() {
  const std::string& name = World::ActiveScene().name;
  if (name == scene_) return;
  scene_ = name;
  // A trip out waits until the run has played the scene a while.
  sceneSince_ = frame_ + std::lround(Uniform(kShortestStay, kLongestStay) * 60 / kFrameSeconds);
  if (std::find(scenes_.begin(), scenes_.end(), name) == scenes_.end()) scenes_.push_back(name);
  Log::Info("random player: in \"{}\" after {:.1f} s of game", name, float(frame_) * kFrameSeconds);
}

void RandomPlayer::Act() {
  // The window as it is now: the resolution setting may have changed it.
  ScreenSize window = Application::WindowSize();
  float width = float(window.width), height = float(window.height);
  bool paused = Time::Scale() == 0 || App::FramesHeld();
  if (paused && Uniform(0, 1) < kPausedClickChance) return ClickSomething();
  struct Choice {
    float weight;
    void (*act)(RandomPlayer&, float width, float height);
  };
  static const Choice kChoices[] = {
      {20, [](RandomPlayer& p, float, float) { p.Hold("W", 0.3f, 4); }},
      {4, [](RandomPlayer& p, float, float) { p.Hold("A", 0.2f, 1.5f); }},
      {4, [](RandomPlayer& p, float, float) { p.Hold("D", 0.2f, 1.5f); }},
      {3, [](RandomPlayer& p, float, float) { p.Hold("S", 0.2f, 1.5f); }},
      {8,
       [](RandomPlayer& p, float, float) {
         p.Run({"key", "Space", "tap"});
       }},
      {8,
       [](RandomPlayer& p, float, float) {
         p.Run({"key", "E", "tap"});
       }},
      {4, [](RandomPlayer& p, float, float) { p.Hold("E", 0.3f, 2.5f); }},
      {6,
       [](RandomPlayer& p, float, float) {
         p.Run({"mouse", "right", "down"}),
             p.pending_.push_back(
                 {p.frame_ + std::lround(p.Uniform(0.2f, 2) / kFrameSeconds), {"mouse", "right", "up"}});
       }},
      {3,
       [](RandomPlayer& p, float, float) {
         p.Run({"key", "R", "tap"});
       }},
      {1, [](RandomPlayer& p, float, float) { p.Hold("R", 0.3f, 1.5f); }},
      {3,
       [](RandomPlayer& p, float, float) {
         p.Run({"key", "Left Shift", "tap"});
       }},
      {4,
       [](RandomPlayer& p, float, float) {
         p.Run({"key", "F", "tap"});
       }},
      {3,
       [](RandomPlayer& p, float, float) {
         p.Run({"key", "Left Ctrl", "tap"});
       }},
      {2,
       [](RandomPlayer& p, float, float) {
         p.Run({"key", "Tab", "tap"});
       }},
      {0.5f,
       [](RandomPlayer& p, float, float) {
         p.Run({"key", "Escape", "tap"});
       }},
      {8, [](RandomPlayer& p, float, float) { p.ClickSomething(); }},
      {1.5f, [](RandomPlayer& p, float, float) { p.TakePlayerSomewhere(); }},
      {3, [](RandomPlayer& p, float, float) { p.OpenThePortal(); }},
      {3, [](RandomPlayer& p, float, float) { p.TakeATrip(); }},
      {1.5f, [](RandomPlayer& p, float, float) { p.UseTheMap(); }},
      {2.5f,
       [](RandomPlayer& p, float, float) {
         if (World::FindObjectOfType<ThrillManager>())
           p.Run({"call", "ThrillManager.AddThrill", Number(kWreckThrill)}, "wrecking");
       }},
      {10,
       [](RandomPlayer& p, float w, float h) {
         float x = p.Uniform(0.35f, 0.95f) * w, y = p.Uniform(0.15f, 0.85f) * h;
         float toX = std::clamp(x + p.Uniform(-0.3f, 0.3f) * w, 0.0f, w - 1);
         float toY = std::clamp(y + p.Uniform(-0.15f, 0.15f) * h, 0.0f, h - 1);
         p.Run({"drag", Number(x), Number(y), Number(toX), Number(toY), Number(p.Uniform(0.2f, 1))});
       }},
  };
  float total = 0;
  for (const Choice& choice : kChoices) total += choice.weight;
  float pick = Uniform(0, total);
  for (const Choice& choice : kChoices) {
    if (pick < choice.weight) return choice.act(*this, width, height);
    pick -= choice.weight;
  }
}

void RandomPlayer::Frame() {
  checks_.Frame();
  NoteTheScene();
  if (Log::ErrorCount() > 0 || checks_.Failed()) return Finish("an error");
  if (frame_ >= end_) return Finish(nullptr);
  if (frame_ >= busyUntil_) {
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& entry) {
      if (entry.frame > frame_) return false;
      due.push_back(std::move(entry));
      return true;
    });
    for (const Pending& entry : due) entry.then ? entry.then(*this) : void(Run(entry.words));
    if (frame_ >= busyUntil_ && frame_ + kQuietEnd < end_ && Uniform(0, 1) < kActChance) Act();
  }
  ++frame_;
}

void RandomPlayer::Finish(const char* why) {
  std::string scenes;
  for (const std::string& scene : scenes_) scenes += (scenes.empty() ? "\"" : ", \"") + scene + "\"";
  Log::Info("random player: the scenes played: {}", scenes);
  if (why) {
    // The replay stops where this run did; its last line repeats the checks that need no history.
    record_ << "wait " << fmt::format("{:.6f}", float(std::max(0L, frame_ - lastWritten_)) * kFrameSeconds)
            << "\n# stopped here: " << why << "\ncheck\n";
    Log::Info("random player: stopped after {:.1f} s of game: {}; the input is in {}",
              float(frame_) * kFrameSeconds, why, recordPath_);
    App::Quit();
  } else if (end_ > lastWritten_) {
    record_ << "wait " << fmt::format("{:.6f}", float(end_ - lastWritten_) * kFrameSeconds) << "\n";
  }
  record_.flush();
  Current().reset();
}

}  // namespace stagor
