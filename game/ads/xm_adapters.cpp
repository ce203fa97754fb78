/*
 * Builds the profiles of the adapters that share one bridge class, as data: which bridge calls
 * load, show and test the cache, which texts are logged, and which steps each named callback runs.
 * XMBase fills in what all share, a family builder for videos, interstitials or natives adds its
 * calls and rules, and the XMProfiles functions supply what is special to one adapter. Each
 * profile is a function-local static, made on first request and handed out by reference for the
 * rest of the run. Numbered copies sit in arrays and are picked by a number that starts at 1.
 */
#include "game/ads/xm_adapters.h"

#include "game/ads/ad_steps.h"

#include <array>
#include <string>

namespace stagor {

namespace {
constexpr const char* kBridge = "com.qel.xiaomiad.XiaoMiADBridge";

using namespace adsteps;

AdCallback Cb(const char* name, std::vector<AdStep> steps) { return {name, false, std::move(steps)}; }
// For callbacks whose steps include LineText or DebugText; Cb is for those without. A step list
// that gains or loses its last text step should change maker too.
AdCallback CbText(const char* name, std::vector<AdStep> steps) { return {name, true, std::move(steps)}; }

// The rewarded video's callbacks; the copies name their completion differently and raise nothing on
// the reward callback.
std::vector<AdCallback> VideoCallbacks(const char* completion, bool rewardCompletes) {
  std::vector<AdStep> reward = {Debug("from android/ios, RewardAdReward")};
  // Adds only the hub event. The Complete() step stays with the completion callback in either
  // case, so the reward callback alone doesn't run it.
  if (rewardCompletes) reward.push_back(Raise(HubEvent::Complete, kCompleteMsg));
  // The completion callback's name is a parameter because it has to match what is reported for
  // that adapter: RewardAdComplete for the plain video, OnAdReward for the six copies.
  return {Cb("RewardAdShow", {Debug(kShown), Raise(HubEvent::Show, kShowMsg)}),
          Cb("RewardAdClosed", {Debug(kClosed)}),
          Cb(completion, {Line("OnADComplete"), Debug(kCompleted), Live("from android OnADComplete"),
                          Raise(HubEvent::Complete, kCompleteMsg), Complete()}),
          Cb("RewardAdReward", reward),
          CbText("RewardAdLoadError",
                 {LineText("广告加载失败原因"), Raise(HubEvent::LoadFail, kLoadFailMsg), DebugText("")}),
          Cb("RewardAdLoadOk", {Raise(HubEvent::LoadOk, kLoadOkMsg), Debug(kLoaded)}),
          Cb("RewardAdClick", {Debug(kClicked)}),
          Cb("RewardAdSkipped", {Debug("from android/ios, RewardAdSkipped")}),
          CbText("RewardAdShowFail", {DebugText("MI BannerShowFail :")})};
}

std::vector<AdCallback> InterCallbacks(bool withErrorCode) {
  std::vector<AdCallback> callbacks = {
      Cb("InterShow", {Debug(kShown), Raise(HubEvent::Show, kShowMsg)}),
      Cb("InterClosed", {Debug(kClosed)}),
      Cb("OnADComplete", {Debug(kCompleted), Raise(HubEvent::Complete, kCompleteMsg), Complete()}),
      CbText("InterLoadError", {LineText("InterLoadError广告加载失败:"),
                                Raise(HubEvent::LoadFail, kLoadFailMsg), DebugText("")}),
      Cb("InterLoadOk", {Raise(HubEvent::LoadOk, kLoadOkMsg), Line(kLoaded)}),
      Cb("InterClicked", {Line(kClicked)}),
      CbText("InterShowFail", {LineText("MI InterShowFail :")}),
      Cb("InterAdRenderFailed", {Line("InterAdRenderFailed:渲染失败")}),
      Cb("InterAdSkipped", {Line("InterAdSkipped")})};
  // OnAdLoadError only writes its text; the LoadFail event stays with InterLoadError, so this
  // extra callback doesn't raise it a second time.
  if (withErrorCode) callbacks.push_back(CbText("OnAdLoadError", {LineText("错误码")}));
  return callbacks;
}

// The splash and the numbered natives: every line in every build, the load failure's text after the event.
std::vector<AdCallback> NativeCallbacks(const char* shown, const char* closed, const char* loadFail,
                                        const char* loaded, bool loadOkRaises, const char* clicked,
                                        const char* showFail) {
  std::vector<AdStep> loadOk = {Line(kLoaded)};
  // Inserted at the front, so the hub hears of the load before the line is written. Without the
  // flag, as for the splash, the list is just the line.
  if (loadOkRaises) loadOk.insert(loadOk.begin(), Raise(HubEvent::LoadOk, kLoadOkMsg));
  return {Cb(shown, {Line(kShown), Raise(HubEvent::Show, kShowMsg)}),
          Cb(closed, {Line(kClosed)}),
          Cb("OnADComplete", {Line(kCompleted), Raise(HubEvent::Complete, kCompleteMsg), Complete()}),
          CbText(loadFail,
                 {LineText("LoadError广告加载失败:"), Raise(HubEvent::LoadFail, kLoadFailMsg), LineText("")}),
          Cb(loaded, loadOk),
          Cb(clicked, {Line(kClicked)}),
          CbText(showFail, {LineText("MI InterShowFail :")})};
}

// Sets only what the whole set of adapters shares. Calls, texts and callbacks are left for the
// caller, so a profile straight from here isn't complete.
AdapterProfile XMBase(const char* className, EADSDKType type, EADStyle style) {
  AdapterProfile p;
  p.className = className;
  p.bridgeClass = kBridge;
  p.type = type;
  p.style = style;
  p.title = AdAdapter::kTitle;
  p.missingBridge = "Can't find XiaoMiADBridge";
  return p;
}

// The same for the plain video and its copies; newLoad is null for the copies, which have no
// new-load method. loadArgs isn't set, so it keeps the default of AdapterProfile.
AdapterProfile VideoProfile(const char* className, EADSDKType type, const char* loadCall, const char* newLoad,
                            std::vector<AdCallback> callbacks) {
  AdapterProfile p = XMBase(className, type, EADStyle::RewardVideo);
  p.loadCall = loadCall;
  p.showCall = "ShowRewardAd";
  p.cacheCall = "hasVideoCache";
  p.budget = LoadBudget::Reset;
  p.showChecksCache = true;
  p.newLoadName = newLoad;
  // Six texts by position: init error, load, load error, show, show error, cache error. The fixed
  // prefix is the same for the copies, so an error text of XMVideoADMgr4 also reads XMVideoADMgr.
  SetTexts(p, {"XiaoMiADBridge init error: ", "XMVideoADMgr loadAd", "XMVideoADMgr ADLoad Error: ",
               "{0} ADShow", "XMVideoADMgr ADShow Error:", "XMVideoADMgr HasCached Error:"});
  p.callbacks = std::move(callbacks);
  return p;
}

// Unlike the video and native builders it leaves budget at its default, so interstitials don't
// take LoadBudget::Reset.
AdapterProfile InterProfile(const char* className, EADSDKType type, const char* loadCall, bool loadFlag,
                            const char* showCall, const char* newLoad, const char* loadLog,
                            const char* showLog, bool withErrorCode) {
  AdapterProfile p = XMBase(className, type, EADStyle::Interstitial);
  p.loadCall = loadCall;
  // The flag decides whether the load call gets a true after the placement id: XMHalfFullMrg
  // passes false and gets PosId, the other interstitials PosIdTrue.
  p.loadArgs = loadFlag ? LoadArgs::PosIdTrue : LoadArgs::PosId;
  p.showCall = showCall;
  p.cacheCall = "hasInterstitialCache";
  p.showChecksCache = true;
  p.newLoadName = newLoad;
  // The suffix belongs to the new-load method, so it is set only when there is one and stays null
  // for the copies.
  p.newLoadSuffix = newLoad ? "==== LoadInter" : nullptr;
  SetTexts(p, {"XMInterstitialADMgr init error: ", loadLog, "XMInterstitialADMgr ADLoad Error: ", showLog,
               "XMInterstitialADMgr ADShow Error:", "XMInterstitialADMgr HasCached Error:"});
  p.showMissLog = "HasCached() == false";
  p.showHitLog = "HasCached() == true";
  p.callbacks = InterCallbacks(withErrorCode);
  return p;
}
// The native family (native, splash and the numbered natives) shares its bridge, placement, texts and
// retry rules; each differs in its name, calls, load text and callbacks.
AdapterProfile NativeProfile(const char* className, EADSDKType type, const char* loadCall,
                             const char* showCall, const char* cacheCall, const char* loadLog,
                             std::vector<AdCallback> callbacks) {
  // The style is FullScreenVideo for the whole family, the splash included, so code that chooses
  // by style treats natives and full-screen videos alike.
  AdapterProfile p = XMBase(className, type, EADStyle::FullScreenVideo);
  p.loadCall = loadCall;
  p.showCall = showCall;
  p.cacheCall = cacheCall;
  p.budget = LoadBudget::Reset;
  p.showChecksCache = true;
  SetTexts(p, {"XMNativeADMgr init error: ", loadLog, "XMNativeADMgr ADLoad Error: ", "Xiaomi ShowNativeAD",
               "XMNativeADMgr ADShow Error:", "XMNativeADMgr HasCached Error:"});
  // Only a cache hit has a line here; the interstitials also set one for a miss.
  p.showHitLog = "HasCached() == true";
  p.callbacks = std::move(callbacks);
  return p;
}

}  // namespace

const AdapterProfile& XMProfiles::Video() {
  static const AdapterProfile profile = VideoProfile("XMVideoADMgr", EADSDKType::XMADVideo, "LoadReward",
                                                     "ADLoadNew", VideoCallbacks("RewardAdComplete", true));
  return profile;
}

// Number runs from 1 to 6 and picks everything at once: 4 gives index 3, with XMVideoADMgr4,
// LoadReward4 and the type three after XMADVideo1. The types are counted up from the first, so the
// six enum values must stay consecutive and in this order.
const AdapterProfile& XMProfiles::VideoCopy(int number) {
  static const std::array<AdapterProfile, 6> profiles = [] {
    static const char* names[] = {"XMVideoADMgr1", "XMVideoADMgr2", "XMVideoADMgr3",
                                  "XMVideoADMgr4", "XMVideoADMgr5", "XMVideoADMgr6"};
    static const char* loads[] = {"LoadReward1", "LoadReward2", "LoadReward3",
                                  "LoadReward4", "LoadReward5", "LoadReward6"};
    std::array<AdapterProfile, 6> all;
    for (int i = 0; i < 6; ++i)
      all[size_t(i)] = VideoProfile(names[i], EADSDKType(int(EADSDKType::XMADVideo1) + i), loads[i], nullptr,
                                    VideoCallbacks("OnAdReward", false));
    return all;
  }();
  // at() turns a bad number into an exception: 7 asks for index 6, and 0 gives -1, which becomes a
  // huge index as size_t.
  return profiles.at(size_t(number - 1));
}

const AdapterProfile& XMProfiles::Interstitial() {
  static const AdapterProfile profile =
      InterProfile("XMInterstitialADMgr", EADSDKType::XMADInter, "LoadInter", true, "ShowInterstitialAd",
                   "ADLoadNew", "{0} LoadInter", "Xiaomi ShowInterAd", true);
  return profile;
}

// Number runs from 1 to 3. Unlike the video copies, these share one load call, LoadInter, and one
// show call, so a copy differs only in its name and its type; 2 gives XMInterstitialADMgr2 and the
// type after XMADInter1.
const AdapterProfile& XMProfiles::InterstitialCopy(int number) {
  static const std::array<AdapterProfile, 3> profiles = [] {
    static const char* names[] = {"XMInterstitialADMgr1", "XMInterstitialADMgr2", "XMInterstitialADMgr3"};
    std::array<AdapterProfile, 3> all;
    for (int i = 0; i < 3; ++i)
      all[size_t(i)] = InterProfile(names[i], EADSDKType(int(EADSDKType::XMADInter1) + i), "LoadInter", true,
                                    "ShowInterstitial", nullptr, "{0} LoadInter", "Xiaomi ShowInterAd", true);
    return all;
  }();
  return profiles.at(size_t(number - 1));
}

// The one interstitial with its own load call, LoadInterstitial, sent without the flag, and the
// one without the OnAdLoadError callback.
const AdapterProfile& XMProfiles::HalfFull() {
  static const AdapterProfile profile =
      InterProfile("XMHalfFullMrg", EADSDKType::XMADHalfFull, "LoadInterstitial", false, "ShowInterstitial",
                   nullptr, "{0} HalfFull", "Xiaomi ShowHalfFull", false);
  return profile;
}

// Built straight on XMBase, as no family builder fits. It doesn't set showChecksCache, which the
// three builders all turn on, so a show here follows the profile's default.
const AdapterProfile& XMProfiles::Banner() {
  static const AdapterProfile profile = [] {
    AdapterProfile p = XMBase("XMBannerADMgr", EADSDKType::XMADBanner, EADStyle::Banner);
    p.loadCall = "LoadBannerAd";
    p.showCall = "ShowBannerAd";
    p.cacheCall = "hasBannerCache";
    p.budget = LoadBudget::Reset;
    p.newLoadName = "NewADLoad";
    SetTexts(p, {"{0} init error: ", "{0} loadAd", "{0}ADLoad Error: ", "AdXM ShowBannerAd",
                 "{0} ADShow Error:", "{0}[HasCachedAll] error: "});
    p.callbacks = {
        Cb("BannerShow", {Debug(kShown), Raise(HubEvent::Show, kShowMsg)}),
        Cb("BannerClose", {Debug(kClosed)}),
        Cb("OnADComplete", {Debug(kCompleted), Raise(HubEvent::Complete, kCompleteMsg), Complete()}),
        CbText("BannerLoadError", {Raise(HubEvent::LoadFail, kLoadFailMsg), DebugText("")}),
        Cb("BannerLoadOk", {Raise(HubEvent::LoadOk, kLoadOkMsg), Debug(kLoaded)}),
        Cb("BannerClick", {Debug(kClicked)}),
        CbText("BannerShowFail", {DebugText("MI BannerShowFail :")})};
    return p;
  }();
  return profile;
}

// Completion still runs the Complete() step, but without the event that goes before it in the
// other lists; a failed load leaves only log lines.
const AdapterProfile& XMProfiles::Native() {
  static const AdapterProfile profile = [] {
    // The native ads raise nothing on the hub.
    AdapterProfile native =
        NativeProfile("XMNativeADMgr", EADSDKType::XMADNative, "LoadNewNativeAD", "ShowNewNativeAD",
                      "hasNewNativeCache", "{0} LoadNativeAd",
                      {Cb("AdShow", {Line(kShown)}), Cb("InterClosed", {Line(kClosed)}),
                       Cb("OnADComplete", {Line(kCompleted), Complete()}),
                       CbText("LoadError", {LineText("LoadError广告加载失败:"), LineText("")}),
                       Cb("LoadOk", {Line(kLoaded)}), Cb("AdClick", {Line(kClicked)}),
                       CbText("ADError", {LineText("MI InterShowFail :")})});
    // Set after the builder because NativeProfile leaves the new-load fields alone; in this family
    // only the plain native has them.
    native.newLoadName = "ADLoadNew";
    native.newLoadSuffix = "==== LoadNativeAd";
    return native;
  }();
  return profile;
}

const AdapterProfile& XMProfiles::KaiPing() {
  static const AdapterProfile profile = [] {
    AdapterProfile splash =
        NativeProfile("XMKaiPingADMgr", EADSDKType::XMADKaiPing, "LoadSplash", "LoadSplash", "hasNativeCache",
                      "{0} LoadKaiPing",
                      NativeCallbacks("SplashShow", "SplashClose", "LoadError", "SplashSkip", false,
                                      "SplashClicked", "SplashLoadError"));
    // The show uses the same bridge call as the load, LoadSplash, so it has to pass the placement
    // id as the load does.
    splash.showTakesPosId = true;
    return splash;
  }();
  return profile;
}

// Ten adapters in one array, the older series at 0 to 4 and the new one at 5 to 9: false with 3
// gives index 2, XMNative3Mgr, and true with 3 gives index 7, XMNativeADMgr3.
const AdapterProfile& XMProfiles::NativeVariant(bool newSeries, int number) {
  static const std::array<AdapterProfile, 10> profiles = [] {
    static const char* names[] = {"XMNative1Mgr",   "XMNative2Mgr",   "XMNative3Mgr",   "XMNative4Mgr",
                                  "XMNative5Mgr",   "XMNativeADMgr1", "XMNativeADMgr2", "XMNativeADMgr3",
                                  "XMNativeADMgr4", "XMNativeADMgr5"};
    std::array<AdapterProfile, 10> all;
    for (int i = 0; i < 10; ++i) {
      // The new series shares the load call with the older one but has its own show and cache
      // calls, which must be switched together so that the cache test asks about the ad that will
      // be shown.
      bool fresh = i >= 5;
      bool third = i == 2;  // answers at the plain native adapter's name and logs its placement id
      AdapterProfile& profile = all[size_t(i)];
      // i % 5 gives both series the same five types: XMNative2Mgr at 1 and XMNativeADMgr2 at 6
      // both get the one after XMADNative1. A type alone therefore doesn't tell the series apart;
      // the class name does.
      profile = NativeProfile(
          names[i], EADSDKType(int(EADSDKType::XMADNative1) + i % 5), "LoadNativeAd",
          fresh ? "ShowNewNativeAD" : "ShowNativeAD", fresh ? "hasNewNativeCache" : "hasNativeCache",
          third ? "{0} LoadNativeAd=={1}" : "{0} LoadNativeAd",
          NativeCallbacks("AdShow", "InterClosed", "LoadError", "LoadOk", true, "AdClick", "ADError"));
      if (third) profile.objectName = "XMNativeADMgr";
    }
    return all;
  }();
  // Number must be 1 to 5. at() guards only the ends of the whole array, so false with 6 gives
  // index 5, the first of the new series, and no exception.
  return profiles.at(size_t((newSeries ? 5 : 0) + number - 1));
}

}  // namespace stagor
