/*
 * Simulates ad networks with timers and a single window cover. A bridge call is matched to a table
 * row; a load queues a delayed callback that marks the row's group as loaded, and a show uses that
 * mark up and covers the window. Tick drives everything: it runs due callbacks first, then reads
 * the cover's control, then counts the cover down. Each ending, by control, countdown or close
 * call, clears the cover before it runs the ad's callback. Everything shares one State, so one ad
 * at most shows at a time, strips included.
 */
#include "engine/platform/desktop_ads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "engine/platform/desktop_ad_table.h"
#include "engine/platform/process.h"

namespace stagor {

namespace {
constexpr float kScriptStep = 1.0f / 60.0f;
// Caps a tick after a stall: a frame that took 2 s moves loads and countdowns on by 0.1 s only, so
// a video cannot run out unseen.
constexpr float kLongestStep = 0.1f;

using Kind = StandInKind;

struct Pending {
  float remaining;
  std::function<void()> done;
};

struct State {
  std::vector<Pending> pending;
  std::map<std::string, bool> cached;               // by group
  std::map<std::string, const StandInAd*> loaders;  // the row that loaded each group last
  bool covering = false;
  Kind kind = Kind::Video;
  std::function<void(bool watched)> finish;  // a video's end, watched or skipped
  std::function<void()> close;               // any other cover's end
  float remaining = 0;
  bool controlWasDown = false;
  double lastTick = -1;
  std::function<void()> releaseInput;
  std::function<bool(const float*)> controlInput;
};
State& S() {
  static State state;
  return state;
}

// Rounds up, so 2.1 s left reads as 3 and the text does not reach 0 while the video still runs.
std::string CountdownText(float remaining) {
  return "STAND-IN - REWARD IN " + std::to_string(int(std::ceil(remaining))) + " S";
}

// The object that hears a row's callbacks: the first of its receivers that is present (several adapters
// may share one call), else the first.
std::string Receiver(const StandInAd& ad) {
  std::string all = ad.receiver;
  std::string first = all.substr(0, all.find(','));
  // Walks the comma-separated names and stops at the first that World finds. This is done anew for
  // every message, so an object that appears between load and show can receive the later
  // callbacks.
  for (size_t start = 0; start <= all.size();) {
    size_t comma = all.find(',', start);
    std::string name = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (World::Find(name)) return name;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return first;
}

void Send(const StandInAd& ad, const char* method, const std::string& text = {}) {
  // An empty name means the row has no such callback, and nothing is sent.
  if (*method) Bridge::SendMessage(Receiver(ad), method, text);
}

const char* Title(Kind kind) {
  switch (kind) {
    case Kind::Video:
      return "REWARDED VIDEO AD";
    case Kind::Interstitial:
      return "INTERSTITIAL AD";
    case Kind::Banner:
      return "BANNER AD";
    case Kind::Native:
      return "NATIVE AD";
    case Kind::Splash:
      return "SPLASH AD";
  }
  return "";
}

void Uncover() {
  ScreenCover& cover = App::Cover();
  // Read before the cover is reset, because the reset clears the flag that decides whether input
  // must be released.
  bool full = cover.full;
  cover = {};
  S().covering = false;
  if (full && S().releaseInput) S().releaseInput();
}

void CoverWindow(Kind kind, std::function<void(bool)> finish, std::function<void()> close) {
  State& s = S();
  s.covering = true;
  s.kind = kind;
  s.finish = std::move(finish);
  s.close = std::move(close);
  s.controlWasDown = true;  // a key already held does not press the control
  ScreenCover& cover = App::Cover();
  cover.active = true;
  cover.full = kind == Kind::Video || kind == Kind::Interstitial || kind == Kind::Splash;
  cover.title = Title(kind);
  cover.detail = "STAND-IN - NO NETWORK";
  // Zero means no timer: interstitials and splashes stay until their control is pressed or a close
  // call ends them.
  s.remaining = 0;
  if (kind == Kind::Video) {
    s.remaining = DesktopAds::kVideoSeconds;
    cover.detail = CountdownText(s.remaining);
    cover.control = "SKIP";
  } else if (cover.full) {
    cover.control = "CLOSE";
  } else {
    s.remaining = DesktopAds::kStripSeconds;
  }
  // Held keys and fingers are let go, as when the window loses focus.
  if (cover.full && s.releaseInput) s.releaseInput();
}

void FinishVideo(bool watched) {
  // The callback is moved out and the cover removed before it runs, so it may itself start another
  // ad; its new callbacks would otherwise be overwritten or the show refused. CloseShowing keeps
  // the same order.
  auto finish = std::move(S().finish);
  Uncover();
  if (finish) finish(watched);
}

void CloseShowing() {
  auto close = std::move(S().close);
  Uncover();
  if (close) close();
}

void Cover(const StandInAd& ad) {
  CoverWindow(
      ad.kind,
      [&ad](bool watched) {
        if (watched) {
          Send(ad, ad.completed);
        } else {
          Send(ad, ad.skipped);
          S().cached[ad.group] = true;  // a skipped video stays loaded
        }
        Send(ad, ad.closed);
      },
      [&ad] { Send(ad, ad.closed); });
  Send(ad, ad.shown);
  Send(ad, ad.afterShown);
}

BridgeValue Show(const StandInAd& ad) {
  State& s = S();
  if (s.covering || !s.cached[ad.group]) {
    // A strip counts as covering too, so a video asked for while a banner is up is refused with
    // the first text and its loaded ad stays available.
    Send(ad, ad.showFailed, s.covering ? "another ad is showing" : "nothing is loaded");
    return ad.answersShow ? BridgeValue(false) : BridgeValue();
  }
  s.cached[ad.group] = false;  // showing uses the loaded ad up at once
  Cover(ad);
  return ad.answersShow ? BridgeValue(true) : BridgeValue();
}

// The vendor network's banners, native ads and splash show themselves once loaded; the other networks'
// wait for their show call.
bool ShowsOnLoad(const StandInAd& ad) {
  return ad.bridge == std::string(DesktopAds::kBridgeClass) && ad.kind != Kind::Video &&
         ad.kind != Kind::Interstitial;
}

BridgeValue Load(const StandInAd& ad) {
  S().loaders[ad.group] = &ad;
  // Holding the row by reference is sound because the table is static. Each load queues its own
  // answer, but the group's mark is a bool: two loads before a show send two loaded callbacks and
  // allow one show.
  S().pending.push_back({DesktopAds::kLoadSeconds, [&ad] {
                           S().cached[ad.group] = true;
                           Send(ad, ad.loaded);
                           if (ShowsOnLoad(ad)) Show(ad);
                         }});
  return {};
}

// One network's bridge class: loads, cache queries, shows and closes of its rows.
class AdBridge : public BridgeClass {
 public:
  explicit AdBridge(std::string name) : name_(std::move(name)) {}
  BridgeValue CallStatic(const std::string& method, const BridgeArgs&) override {
    if (method == "Init" || method == "bind") {
      Log::Info("{}.{}: the desktop's stand-in network", name_.substr(name_.rfind('.') + 1), method);
      return {};
    }
    if (method == "enableDebug") return {};
    for (const StandInAd& ad : StandInAds()) {
      if (name_ != ad.bridge) continue;
      if (method == ad.loadCall) return Load(ad);
      if (method == ad.cacheCall) return S().cached[ad.group];
      if (method == ad.showCall) {
        // The group's last loader takes the callbacks, not necessarily the row whose show call
        // matched. Without a loader the group cannot be marked as loaded, so the fallback row only
        // serves to report the refusal.
        auto loader = S().loaders.find(ad.group);
        return Show(loader == S().loaders.end() ? ad : *loader->second);
      }
      if (*ad.closeCall && method == ad.closeCall) {
        if (S().covering && S().kind == ad.kind) CloseShowing();
        return {};
      }
    }
    throw std::invalid_argument("no method " + method);
  }

 private:
  std::string name_;
};
}  // namespace

void DesktopAds::After(float seconds, std::function<void()> done) {
  S().pending.push_back({seconds, std::move(done)});
}

bool DesktopAds::Covering() { return S().covering; }

void DesktopAds::CoverWith(StandInKind kind, std::function<void(bool watched)> finish,
                           std::function<void()> close) {
  CoverWindow(kind, std::move(finish), std::move(close));
}

void DesktopAds::ProvideBridge() {
  std::set<std::string> bridges;
  // Many rows name the same bridge; the set leaves one AdBridge for each class name.
  for (const StandInAd& ad : StandInAds()) bridges.insert(ad.bridge);
  for (const std::string& bridge : bridges) Bridge::Provide(bridge, std::make_shared<AdBridge>(bridge));
}

void DesktopAds::Provide() {
  ProvideBridge();
  ProvidePackage();
  App::AddEventPump([] {
    double now = Process::SteadySeconds();
    // Scripted runs advance by a fixed 1/60 s so that they do not depend on real time. The first
    // tick does the same, as there is no earlier time to subtract.
    float step = App::Settings().scripted || S().lastTick < 0
                     ? kScriptStep
                     : float(std::min<double>(now - S().lastTick, kLongestStep));
    S().lastTick = now;
    Tick(step);
  });
}

void DesktopAds::RegisterCommands() {
  App::AddScriptCommand("adcontrol", [](const std::vector<std::string>&) {
    PressControl();
    return 0.0f;
  });
}

void DesktopAds::PressControl() {
  State& s = S();
  if (!s.covering || App::Cover().control.empty()) return;
  if (s.kind == Kind::Video) {
    FinishVideo(false);
    return;
  }
  CloseShowing();
}

void DesktopAds::Tick(float seconds) {
  State& s = S();
  // Due entries leave the list before any of them runs: a callback may queue another load, which
  // would invalidate the iterator if it ran inside the loop. Such new entries wait for the next
  // tick.
  std::vector<Pending> due;
  for (auto it = s.pending.begin(); it != s.pending.end();) {
    it->remaining -= seconds;
    if (it->remaining <= 0) {
      due.push_back(std::move(*it));
      it = s.pending.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& pending : due) pending.done();
  if (!s.covering) return;
  ScreenCover& cover = App::Cover();
  if (cover.full) {
    // A click on the control, or Escape, Space or Return, presses it.
    bool pressed = false;
    if (s.controlInput) {
      pressed = s.controlInput(cover.controlRect);
    } else {
      int x = 0, y = 0;
      bool down = (SDL_GetMouseState(&x, &y) & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
      const float* r = cover.controlRect;
      bool onControl = down && x >= r[0] && x <= r[0] + r[2] && y >= r[1] && y <= r[1] + r[3];
      const Uint8* keys = SDL_GetKeyboardState(nullptr);
      pressed =
          onControl ||
          (keys && (keys[SDL_SCANCODE_ESCAPE] || keys[SDL_SCANCODE_SPACE] || keys[SDL_SCANCODE_RETURN]));
    }
    // Only a fresh press counts. CoverWindow sets controlWasDown, so a key held since before the
    // ad must be seen released once before it can skip or close.
    if (pressed && !s.controlWasDown) {
      s.controlWasDown = true;
      PressControl();
      // The cover that was pressed is gone and its callback may have raised another, so this tick
      // must not go on to count that one down.
      return;
    }
    s.controlWasDown = pressed;
  }
  if (s.remaining <= 0) return;
  s.remaining -= seconds;
  if (s.kind == Kind::Video) {
    if (s.remaining <= 0) return FinishVideo(true);
    cover.detail = CountdownText(s.remaining);
  } else if (s.remaining <= 0) {
    CloseShowing();
  }
}

void DesktopAds::SetInputRelease(std::function<void()> release) { S().releaseInput = std::move(release); }

void DesktopAds::SetControlInput(std::function<bool(const float*)> pressed) {
  S().controlInput = std::move(pressed);
}

void DesktopAds::Reset() {
  if (S().covering) App::Cover() = {};
  // The two input hooks are put back because they are set from outside and are not ad state.
  // Queued loads and the current cover's callbacks are dropped without running.
  auto release = std::move(S().releaseInput);
  auto controlInput = std::move(S().controlInput);
  S() = {};
  S().releaseInput = std::move(release);
  S().controlInput = std::move(controlInput);
}

}  // namespace stagor
