#include "engine/platform/desktop_ads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/platform/bridge.h"
#include "engine/platform/process.h"

namespace stagor {

namespace {
constexpr float kScriptStep = 1.0f / 60.0f;
constexpr float kLongestStep = 0.1f;

enum class Kind { Video, Interstitial, Banner, Native, Splash };

// A load call: what it loads, which object hears of it and by which callback.
struct LoadCall {
  const char* call;
  Kind kind;
  const char* receiver;
  const char* loaded;  // empty: no load callback
};
const LoadCall kLoads[] = {
    {"LoadReward", Kind::Video, "XMVideoADMgr", "RewardAdLoadOk"},
    {"LoadReward1", Kind::Video, "XMVideoADMgr1", "RewardAdLoadOk"},
    {"LoadReward2", Kind::Video, "XMVideoADMgr2", "RewardAdLoadOk"},
    {"LoadReward3", Kind::Video, "XMVideoADMgr3", "RewardAdLoadOk"},
    {"LoadReward4", Kind::Video, "XMVideoADMgr4", "RewardAdLoadOk"},
    {"LoadReward5", Kind::Video, "XMVideoADMgr5", "RewardAdLoadOk"},
    {"LoadReward6", Kind::Video, "XMVideoADMgr6", "RewardAdLoadOk"},
    {"LoadInter", Kind::Interstitial, "XMInterstitialADMgr", "InterLoadOk"},
    {"LoadInterstitial", Kind::Interstitial, "XMHalfFullMrg", "InterLoadOk"},
    {"LoadBannerAd", Kind::Banner, "XMBannerADMgr", "BannerLoadOk"},
    {"LoadNewNativeAD", Kind::Native, "XMNativeADMgr", "LoadOk"},
    {"LoadNativeAd", Kind::Native, "XMNativeADMgr", "LoadOk"},
    {"LoadSplash", Kind::Splash, "XMKaiPingADMgr", ""},
};

const std::map<std::string, Kind> kCacheQueries = {{"hasVideoCache", Kind::Video},
                                                   {"hasInterstitialCache", Kind::Interstitial},
                                                   {"hasBannerCache", Kind::Banner},
                                                   {"hasNewNativeCache", Kind::Native},
                                                   {"hasNativeCache", Kind::Native}};

// What a covering ad says to its object when it shows and when it goes.
struct CoverCalls {
  const char* shown;
  const char* closed;
};
CoverCalls CallsFor(Kind kind) {
  switch (kind) {
    case Kind::Video:
      return {"RewardAdShow", "RewardAdClosed"};
    case Kind::Interstitial:
      return {"InterShow", "InterClosed"};
    case Kind::Banner:
      return {"BannerShow", "BannerClose"};
    case Kind::Native:
      return {"AdShow", "InterClosed"};
    case Kind::Splash:
      return {"SplashShow", "SplashClose"};
  }
  return {"", ""};
}

struct Pending {
  float remaining;
  std::function<void()> done;
};

struct State {
  std::vector<Pending> pending;
  std::map<Kind, bool> cached;
  std::map<Kind, std::string> receivers;  // the object that loaded each kind last
  bool covering = false;
  Kind kind = Kind::Video;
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

std::string CountdownText(float remaining) {
  return "STAND-IN - REWARD IN " + std::to_string(int(std::ceil(remaining))) + " S";
}

void Send(Kind kind, const char* method, const std::string& text = "") {
  if (*method) Bridge::SendMessage(S().receivers[kind], method, text);
}

void Uncover() {
  ScreenCover& cover = App::Cover();
  bool full = cover.full;
  cover = {};
  S().covering = false;
  if (full && S().releaseInput) S().releaseInput();
}

void Cover(Kind kind) {
  State& s = S();
  s.covering = true;
  s.kind = kind;
  s.controlWasDown = true;  // a key already held does not press the control
  ScreenCover& cover = App::Cover();
  cover.active = true;
  cover.full = kind == Kind::Video || kind == Kind::Interstitial || kind == Kind::Splash;
  switch (kind) {
    case Kind::Video:
      s.remaining = DesktopAds::kVideoSeconds;
      cover.title = "REWARDED VIDEO AD";
      cover.detail = CountdownText(s.remaining);
      cover.control = "SKIP";
      break;
    case Kind::Interstitial:
    case Kind::Splash:
      s.remaining = 0;
      cover.title = kind == Kind::Splash ? "SPLASH AD" : "INTERSTITIAL AD";
      cover.detail = "STAND-IN - NO NETWORK";
      cover.control = "CLOSE";
      break;
    case Kind::Banner:
    case Kind::Native:
      s.remaining = DesktopAds::kStripSeconds;
      cover.title = kind == Kind::Banner ? "BANNER AD" : "NATIVE AD";
      cover.detail = "STAND-IN - NO NETWORK";
      break;
  }
  // Held keys and fingers are let go, as when the window loses focus.
  if (cover.full && s.releaseInput) s.releaseInput();
  Send(kind, CallsFor(kind).shown);
}

void FinishVideo(bool watched) {
  Uncover();
  if (watched) {
    Send(Kind::Video, "RewardAdComplete");
  } else {
    Send(Kind::Video, "RewardAdSkipped");
    S().cached[Kind::Video] = true;
  }
  Send(Kind::Video, "RewardAdClosed");
}

// The bridge class: loads, cache queries and shows.
class AdBridge : public BridgeClass {
 public:
  BridgeValue CallStatic(const std::string& method, const BridgeArgs& args) override {
    if (method == "Init") {
      Log::Info("XiaoMiADBridge.Init: the desktop's stand-in network");
      return {};
    }
    for (const LoadCall& load : kLoads)
      if (method == load.call) return Load(load, args);
    if (auto query = kCacheQueries.find(method); query != kCacheQueries.end())
      return S().cached[query->second];
    if (method == "ShowRewardAd") return Show(Kind::Video, "RewardAdShowFail");
    if (method == "ShowInterstitialAd" || method == "ShowInterstitial")
      return Show(Kind::Interstitial, "InterShowFail");
    if (method == "ShowBannerAd") return Show(Kind::Banner, "BannerShowFail");
    if (method == "ShowNewNativeAD" || method == "ShowNativeAD") return Show(Kind::Native, "ADError");
    throw std::invalid_argument("no method " + method);
  }

 private:
  static BridgeValue Load(const LoadCall& load, const BridgeArgs&) {
    S().receivers[load.kind] = load.receiver;
    S().pending.push_back({DesktopAds::kLoadSeconds, [load] {
                             S().cached[load.kind] = true;
                             Send(load.kind, load.loaded);
                             // Banners, native ads and the splash show themselves once loaded.
                             if (load.kind == Kind::Banner || load.kind == Kind::Native ||
                                 load.kind == Kind::Splash)
                               Show(load.kind, "");
                           }});
    return {};
  }
  static BridgeValue Show(Kind kind, const char* failure) {
    State& s = S();
    if (s.covering || !s.cached[kind]) {
      Send(kind, failure, s.covering ? "another ad is showing" : "nothing is loaded");
      return {};
    }
    s.cached[kind] = false;  // showing uses the loaded ad up at once
    Cover(kind);
    return {};
  }
};
}  // namespace

void DesktopAds::ProvideBridge() { Bridge::Provide(kBridgeClass, std::make_shared<AdBridge>()); }

void DesktopAds::Provide() {
  ProvideBridge();
  App::AddEventPump([] {
    double now = Process::SteadySeconds();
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
  Kind kind = s.kind;
  Uncover();
  Send(kind, CallsFor(kind).closed);
}

void DesktopAds::Tick(float seconds) {
  State& s = S();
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
    if (pressed && !s.controlWasDown) {
      s.controlWasDown = true;
      PressControl();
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
    Kind kind = s.kind;
    Uncover();
    Send(kind, CallsFor(kind).closed);
  }
}

void DesktopAds::SetInputRelease(std::function<void()> release) { S().releaseInput = std::move(release); }

void DesktopAds::SetControlInput(std::function<bool(const float*)> pressed) {
  S().controlInput = std::move(pressed);
}

void DesktopAds::Reset() {
  if (S().covering) App::Cover() = {};
  auto release = std::move(S().releaseInput);
  auto controlInput = std::move(S().controlInput);
  S() = {};
  S().releaseInput = std::move(release);
  S().controlInput = std::move(controlInput);
}

}  // namespace stagor
