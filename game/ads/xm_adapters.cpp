#include "game/ads/xm_adapters.h"

#include <array>
#include <string>

namespace stagor {

namespace {
constexpr const char* kBridge = "com.qel.xiaomiad.XiaoMiADBridge";
constexpr const char* kAppId = "7581";
constexpr const char* kVideoPos = "8629";
constexpr const char* kInterPos = "9573";
constexpr const char* kBannerPos = "5172";

constexpr const char* kShown = "from android/ios, OnADShow";
constexpr const char* kClosed = "from android/ios, OnADClose";
constexpr const char* kCompleted = "from android/ios, OnADComplete";
constexpr const char* kLoaded = "from android/ios, OnADLoadOk";
constexpr const char* kClicked = "from android/ios, OnADClicked";
constexpr const char* kShowMsg = "ADVIDEO_SHOW";
constexpr const char* kCompleteMsg = "ADVideoComplete";
constexpr const char* kLoadOkMsg = "ADVIDEO_LOAD_SUCCESS";
constexpr const char* kLoadFailMsg = "ADVideoLoadFail";

AdCallback Debug(const char* name, const char* line, HubEvent event = HubEvent::None,
                 const char* message = "") {
  return {name, false, "", line, event, message};
}
AdCallback Always(const char* name, const char* line, HubEvent event = HubEvent::None,
                  const char* message = "") {
  return {name, false, line, "", event, message};
}
AdCallback WithText(const char* name, const char* line, bool debugOnly) {
  return {name, true, debugOnly ? "" : line, debugOnly ? line : ""};
}
AdCallback LoadFailed(const char* name, const char* line, bool textAlways) {
  AdCallback callback{name, true, line, "", HubEvent::LoadFail, kLoadFailMsg};
  (textAlways ? callback.logsTextAlone : callback.debugTextAlone) = true;
  return callback;
}
AdCallback Completed(const char* name, const char* log, const char* debug, const char* live = "") {
  AdCallback callback{name, false, log, debug, HubEvent::Complete, kCompleteMsg, true};
  callback.liveLog = live;
  return callback;
}

// The rewarded video's callbacks; the copies name their completion differently and raise nothing on
// the reward callback.
std::vector<AdCallback> VideoCallbacks(const char* completion, bool rewardCompletes) {
  return {Debug("RewardAdShow", kShown, HubEvent::Show, kShowMsg),
          Debug("RewardAdClosed", kClosed),
          Completed(completion, "OnADComplete", kCompleted, "from android OnADComplete"),
          rewardCompletes
              ? Debug("RewardAdReward", "from android/ios, RewardAdReward", HubEvent::Complete, kCompleteMsg)
              : Debug("RewardAdReward", "from android/ios, RewardAdReward"),
          LoadFailed("RewardAdLoadError", "广告加载失败原因", false),
          Debug("RewardAdLoadOk", kLoaded, HubEvent::LoadOk, kLoadOkMsg),
          Debug("RewardAdClick", kClicked),
          Debug("RewardAdSkipped", "from android/ios, RewardAdSkipped"),
          WithText("RewardAdShowFail", "MI BannerShowFail :", true)};
}

std::vector<AdCallback> InterCallbacks(bool withErrorCode) {
  std::vector<AdCallback> callbacks = {Debug("InterShow", kShown, HubEvent::Show, kShowMsg),
                                       Debug("InterClosed", kClosed),
                                       Completed("OnADComplete", "", kCompleted),
                                       LoadFailed("InterLoadError", "InterLoadError广告加载失败:", false),
                                       Always("InterLoadOk", kLoaded, HubEvent::LoadOk, kLoadOkMsg),
                                       Always("InterClicked", kClicked),
                                       WithText("InterShowFail", "MI InterShowFail :", false),
                                       Always("InterAdRenderFailed", "InterAdRenderFailed:渲染失败"),
                                       Always("InterAdSkipped", "InterAdSkipped")};
  if (withErrorCode) callbacks.push_back(WithText("OnAdLoadError", "错误码", false));
  return callbacks;
}

AdapterProfile VideoProfile(const char* className, EADSDKType type, const char* loadCall, const char* newLoad,
                            std::vector<AdCallback> callbacks) {
  return {className,
          kBridge,
          type,
          EADStyle::RewardVideo,
          kAppId,
          kVideoPos,
          loadCall,
          false,
          "ShowRewardAd",
          "hasVideoCache",
          true,
          true,
          false,
          newLoad,
          nullptr,
          "XiaoMiADBridge init error: ",
          "XMVideoADMgr loadAd",
          "XMVideoADMgr ADLoad Error: ",
          "{0} ADShow",
          "",
          "",
          "XMVideoADMgr ADShow Error:",
          "XMVideoADMgr HasCached Error:",
          std::move(callbacks)};
}

AdapterProfile InterProfile(const char* className, EADSDKType type, const char* loadCall, bool loadFlag,
                            const char* showCall, const char* newLoad, const char* loadLog,
                            const char* showLog, bool withErrorCode) {
  return {className,
          kBridge,
          type,
          EADStyle::Interstitial,
          kAppId,
          kInterPos,
          loadCall,
          loadFlag,
          showCall,
          "hasInterstitialCache",
          false,
          true,
          false,
          newLoad,
          newLoad ? "==== LoadInter" : nullptr,
          "XMInterstitialADMgr init error: ",
          loadLog,
          "XMInterstitialADMgr ADLoad Error: ",
          showLog,
          "HasCached() == false",
          "HasCached() == true",
          "XMInterstitialADMgr ADShow Error:",
          "XMInterstitialADMgr HasCached Error:",
          InterCallbacks(withErrorCode)};
}
// The native family (native, splash and the numbered natives) shares its bridge, placement, texts and
// retry rules; each differs in its name, calls, load text and callbacks.
AdapterProfile NativeProfile(const char* className, EADSDKType type, const char* loadCall,
                             const char* showCall, const char* cacheCall, const char* loadLog,
                             std::vector<AdCallback> callbacks) {
  return {className,
          kBridge,
          type,
          EADStyle::FullScreenVideo,
          kAppId,
          kInterPos,
          loadCall,
          false,
          showCall,
          cacheCall,
          true,
          true,
          false,
          nullptr,
          nullptr,
          "XMNativeADMgr init error: ",
          loadLog,
          "XMNativeADMgr ADLoad Error: ",
          "Xiaomi ShowNativeAD",
          "",
          "HasCached() == true",
          "XMNativeADMgr ADShow Error:",
          "XMNativeADMgr HasCached Error:",
          std::move(callbacks)};
}

}  // namespace

const AdapterProfile& XMProfiles::Video() {
  static const AdapterProfile profile = VideoProfile("XMVideoADMgr", EADSDKType::XMADVideo, "LoadReward",
                                                     "ADLoadNew", VideoCallbacks("RewardAdComplete", true));
  return profile;
}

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
  return profiles.at(size_t(number - 1));
}

const AdapterProfile& XMProfiles::Interstitial() {
  static const AdapterProfile profile =
      InterProfile("XMInterstitialADMgr", EADSDKType::XMADInter, "LoadInter", true, "ShowInterstitialAd",
                   "ADLoadNew", "{0} LoadInter", "Xiaomi ShowInterAd", true);
  return profile;
}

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

const AdapterProfile& XMProfiles::HalfFull() {
  static const AdapterProfile profile =
      InterProfile("XMHalfFullMrg", EADSDKType::XMADHalfFull, "LoadInterstitial", false, "ShowInterstitial",
                   nullptr, "{0} HalfFull", "Xiaomi ShowHalfFull", false);
  return profile;
}

const AdapterProfile& XMProfiles::Banner() {
  static const AdapterProfile profile = {
      "XMBannerADMgr",
      kBridge,
      EADSDKType::XMADBanner,
      EADStyle::Banner,
      kAppId,
      kBannerPos,
      "LoadBannerAd",
      false,
      "ShowBannerAd",
      "hasBannerCache",
      true,
      false,
      false,
      "NewADLoad",
      nullptr,
      "{0} init error: ",
      "{0} loadAd",
      "{0}ADLoad Error: ",
      "AdXM ShowBannerAd",
      "",
      "",
      "{0} ADShow Error:",
      "{0}[HasCachedAll] error: ",
      {Debug("BannerShow", kShown, HubEvent::Show, kShowMsg), Debug("BannerClose", kClosed),
       Completed("OnADComplete", "", kCompleted), LoadFailed("BannerLoadError", "", false),
       Debug("BannerLoadOk", kLoaded, HubEvent::LoadOk, kLoadOkMsg), Debug("BannerClick", kClicked),
       WithText("BannerShowFail", "MI BannerShowFail :", true)}};
  return profile;
}

const AdapterProfile& XMProfiles::Native() {
  static const AdapterProfile profile = [] {
    // The native ads raise nothing on the hub.
    AdapterProfile native =
        NativeProfile("XMNativeADMgr", EADSDKType::XMADNative, "LoadNewNativeAD", "ShowNewNativeAD",
                      "hasNewNativeCache", "{0} LoadNativeAd",
                      {Always("AdShow", kShown),
                       Always("InterClosed", kClosed),
                       {"OnADComplete", false, kCompleted, "", HubEvent::None, "", true},
                       {"LoadError", true, "LoadError广告加载失败:", "", HubEvent::None, "", false, true},
                       Always("LoadOk", kLoaded),
                       Always("AdClick", kClicked),
                       WithText("ADError", "MI InterShowFail :", false)});
    native.newLoadName = "ADLoadNew";
    native.newLoadSuffix = "==== LoadNativeAd";
    return native;
  }();
  return profile;
}

const AdapterProfile& XMProfiles::KaiPing() {
  static const AdapterProfile profile = [] {
    AdapterProfile splash = NativeProfile(
        "XMKaiPingADMgr", EADSDKType::XMADKaiPing, "LoadSplash", "LoadSplash", "hasNativeCache",
        "{0} LoadKaiPing",
        {Always("SplashShow", kShown, HubEvent::Show, kShowMsg), Always("SplashClose", kClosed),
         Completed("OnADComplete", kCompleted, ""), LoadFailed("LoadError", "LoadError广告加载失败:", true),
         Always("SplashSkip", kLoaded), Always("SplashClicked", kClicked),
         WithText("SplashLoadError", "MI InterShowFail :", false)});
    splash.showTakesPosId = true;
    return splash;
  }();
  return profile;
}

const AdapterProfile& XMProfiles::NativeVariant(bool newSeries, int number) {
  static const std::array<AdapterProfile, 10> profiles = [] {
    static const char* names[] = {"XMNative1Mgr",   "XMNative2Mgr",   "XMNative3Mgr",   "XMNative4Mgr",
                                  "XMNative5Mgr",   "XMNativeADMgr1", "XMNativeADMgr2", "XMNativeADMgr3",
                                  "XMNativeADMgr4", "XMNativeADMgr5"};
    std::array<AdapterProfile, 10> all;
    for (int i = 0; i < 10; ++i) {
      bool fresh = i >= 5;
      bool third = i == 2;  // answers at the plain native adapter's name and logs its placement id
      AdapterProfile& profile = all[size_t(i)];
      profile = NativeProfile(
          names[i], EADSDKType(int(EADSDKType::XMADNative1) + i % 5), "LoadNativeAd",
          fresh ? "ShowNewNativeAD" : "ShowNativeAD", fresh ? "hasNewNativeCache" : "hasNativeCache",
          third ? "{0} LoadNativeAd=={1}" : "{0} LoadNativeAd",
          {Always("AdShow", kShown, HubEvent::Show, kShowMsg), Always("InterClosed", kClosed),
           Completed("OnADComplete", kCompleted, ""), LoadFailed("LoadError", "LoadError广告加载失败:", true),
           Always("LoadOk", kLoaded, HubEvent::LoadOk, kLoadOkMsg), Always("AdClick", kClicked),
           WithText("ADError", "MI InterShowFail :", false)});
      if (third) profile.objectName = "XMNativeADMgr";
    }
    return all;
  }();
  return profiles.at(size_t((newSeries ? 5 : 0) + number - 1));
}

}  // namespace stagor
