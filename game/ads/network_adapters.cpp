#include "game/ads/network_adapters.h"

#include <map>
#include <stdexcept>
#include <string>

#include "game/ads/ad_steps.h"

namespace stagor {

namespace {
using namespace adsteps;
using Callbacks = std::vector<AdCallback>;

AdCallback Cb(const char* name, std::vector<AdStep> steps) { return {name, false, std::move(steps)}; }
AdCallback CbText(const char* name, std::vector<AdStep> steps) { return {name, true, std::move(steps)}; }

// One row: what makes an adapter of a network different from its siblings.
struct Row {
  const char* className;
  EADSDKType type;
  EADStyle style;
  const char* posField;
  const char* loadCall;
  LoadArgs loadArgs;
  const char* showCall;
  const char* cacheCall;
  Callbacks callbacks;
};

AdapterProfile FromRow(AdapterProfile p, Row row) {
  p.className = row.className;
  p.type = row.type;
  p.style = row.style;
  if (row.posField) p.posField = row.posField;
  p.loadCall = row.loadCall;
  p.loadArgs = row.loadArgs;
  p.showCall = row.showCall;
  p.cacheCall = row.cacheCall;
  p.callbacks = std::move(row.callbacks);
  return p;
}

// ---- GDT: every show answers true; the close asks for no reward --------------------------------------
void AddGDT(std::map<std::string, AdapterProfile>& all) {
  AdapterProfile base;
  base.bridgeClass = "com.lorvat.gdtsdkbridge.GDTADBridge";
  base.posField = "POSID";
  base.enableDebug = DebugSwitch::Always;
  base.startCall = "bind";
  base.title = "TEST";
  base.missingBridge = "Can't find GDTADBridge";
  base.initError = "{0} init error: ";
  base.loadError = "{0} ADLoad Error: ";
  base.showError = "{0} ADShow Error:";
  base.cacheError = "{0}[HasCachedAll] error: ";
  const Callbacks callbacks = {
      Cb("OnADShow", {Debug(kShown), Raise(HubEvent::Show, "")}),
      Cb("OnADClose", {Debug(kClosed), Raise(HubEvent::Close, kCloseMsg)}),
      Cb("OnADComplete", {Debug(kCompleted), Raise(HubEvent::Complete, ""), Complete()}),
      CbText("OnADLoadFail", {RaiseText(HubEvent::LoadFail, ""), DebugText("")}),
      Cb("OnADLoadOk", {Raise(HubEvent::LoadOk, kLoadOkMsg), Debug(kLoaded)}),
      Cb("OnADClicked", {Debug(kClicked)})};
  Row rows[] = {{"GDTBannerADMgr", EADSDKType::GDTBanner, EADStyle::Banner, nullptr, "loadBanner",
                 LoadArgs::PosId, "showBanner", "hasBannerCachedFinished", callbacks},
                {"GDTInterADMgr", EADSDKType::GDTInter, EADStyle::FullScreenVideo, nullptr, "loadInter",
                 LoadArgs::PosId, "showInter", "hasInterCachedFinished", callbacks},
                {"GDTRewardADMgr", EADSDKType::GDTReward, EADStyle::RewardVideo, nullptr, "loadRewardAd",
                 LoadArgs::PosIdUser, "showRewardAd", "hasCachedFinished", callbacks}};
  for (Row& row : rows) all[row.className] = FromRow(base, std::move(row));
  all["GDTBannerADMgr"].closeCall = "closeBanner";
  all["GDTBannerADMgr"].closeError = "{0} ADClose Error:";
}

// ---- Ad-union: the interstitial and the video test the cache and request the reward at the close --------
void AddADUnion(std::map<std::string, AdapterProfile>& all) {
  AdapterProfile base;
  base.bridgeClass = "com.qel.adunion.AdUnionBridge";
  base.enableDebug = DebugSwitch::Always;
  base.startCall = "bind";
  base.missingBridge = "Can't find AdUnionBridge";
  auto raiseShow = Raise(HubEvent::Show, kShowMsg);
  auto raiseClose = Raise(HubEvent::Close, kCloseMsg);
  auto raiseComplete = Raise(HubEvent::Complete, kCompleteMsg);
  auto raiseFail = Raise(HubEvent::LoadFail, kLoadFailMsg);
  Row rows[] = {
      {"ADUnionBannerADMgr",
       EADSDKType::ADUnionBanner,
       EADStyle::Banner,
       nullptr,
       "adLoadBanner",
       LoadArgs::PosId,
       "adShowBanner",
       "hasBannerCachedFinished",
       {Cb("OnADShow", {Debug(kShown), raiseShow}), Cb("OnADClose", {Debug(kClosed)}),
        Cb("OnADComplete", {Debug(kCompleted), raiseComplete, Complete()}),
        CbText("OnADLoadFail", {raiseFail, DebugText("")}),
        Cb("OnADLoadOk", {Raise(HubEvent::LoadOk, kLoadOkMsg), Debug(kLoaded)}),
        Cb("OnADClicked", {Debug(kClicked)})}},
      {"ADUnionInterstitialADMgr",
       EADSDKType::ADUnionInterstitial,
       EADStyle::FullScreenVideo,
       nullptr,
       "adLoadInterstitialAd",
       LoadArgs::PosId,
       "adShowInterstitialAd",
       "hasInterstitialCachedFinished",
       {CbText("AdUnionInitResult", {ErrorText("")}),
        CbText("AdInterstitialLoaded", {DebugText("from android/ios, ADUnion FullADLoadOk:")}),
        CbText("AdInterstitialShow", {Debug("from android/ios, ADUnion FullADVideoShow"), raiseShow}),
        CbText("AdInterstitialClick", {Debug("from android/ios, ADUnion FullADVideoClicked")}),
        Cb("AdInterstitialClosed",
           {Debug("from android/ios, ADUnion FullADVideoClose"), raiseClose, Request()}),
        CbText("AdInterstitialComplete",
               {Debug("from android/ios, ADUnion FullADVideoComplete"), raiseComplete, Complete()}),
        CbText("AdInterstitialShowFail", {}), CbText("AdInterstitialLoadFailed", {raiseFail})}},
      {"ADUnionVideoADMgr",
       EADSDKType::ADUnionVideo,
       EADStyle::RewardVideo,
       nullptr,
       "adLoadVideoAd",
       LoadArgs::PosId,
       "adShowVideoAd",
       "hasVideoAdCachedFinished",
       {CbText("AdUnionInitResult", {DebugErrorText("")}),
        CbText("AdUnionVideoAdLoaded", {DebugText("from android/ios, ADUnion Reward LoadOk Msg:")}),
        CbText("AdUnionVideoAdShow", {Debug("from android/ios, ADUnion Reward VideoShow"), raiseShow}),
        CbText("AdUnionVideoAdClick", {Debug("from android/ios, ADUnion Reward VideoClicked")}),
        Cb("AdUnionVideoAdClosed", {Debug("from android/ios, ADUnion ADVideoClose"), raiseClose, Request()}),
        CbText("AdUnionVideoAdComplete",
               {Debug("from android/ios, ADUnion Reward VideoComplete"), raiseComplete, Complete()}),
        CbText("AdUnionVideoAdShowFail", {}), CbText("AdUnionVideoAdFailed", {raiseFail})}}};
  for (Row& row : rows) all[row.className] = FromRow(base, std::move(row));
  AdapterProfile& banner = all["ADUnionBannerADMgr"];
  banner.initError = "{0} init error: ";
  banner.loadLog = "{0} loadAd";
  banner.loadError = "{0}ADLoad Error: ";
  banner.showLog = "Adunion adShowBanner";
  banner.showError = "{0} ADShow Error:";
  banner.cacheError = "{0}[HasCachedAll] error: ";
  AdapterProfile& inter = all["ADUnionInterstitialADMgr"];
  inter.initError = "ADUnionInterstitialADMgr init error: ";
  inter.loadLog = "{0} loadAd";
  inter.loadError = "ADUnionInterstitialADMgr ADLoad Error: ";
  inter.showLog = "Adunion adShowInterstitialAd";
  inter.showChecksCache = true;
  inter.showError = "ADUnionInterstitialADMgr ADShow Error:";
  inter.cacheError = "ADUnionInterstitialADMgr HasCached Error:";
  AdapterProfile& video = all["ADUnionVideoADMgr"];
  video.initError = "ADUnionVideoADMgr init error: ";
  video.loadLog = "ADUnionVideoADMgr loadAd";
  video.loadError = "ADUnionVideoADMgr ADLoad Error: ";
  video.showLog = "{0} loadAd";
  video.showChecksCache = true;
  video.showError = "ADUnionVideoADMgr ADShow Error:";
  video.cacheError = "ADUnionVideoADMgr HasCached Error:";
}

// ---- CSJ: the video kinds count a skip as a completion and let their load and show errors through ------
void AddCSJ(std::map<std::string, AdapterProfile>& all) {
  AdapterProfile base;
  base.bridgeClass = "com.qel.csjsdk.CSJAdBridge";
  base.handleField = "_ttADJC";
  base.enableDebug = DebugSwitch::DebugOnly;
  base.startCall = "bind";
  base.title = "Fellmoor";
  base.missingBridge = "[TTADMgr] init sdk fail.";
  base.initError = "[TTADMgr] init sdk fail: ";
  base.initErrorIsWarning = true;
  base.budget = LoadBudget::Counted;
  auto raiseShow = Raise(HubEvent::Show, kShowMsg);
  auto raiseClose = Raise(HubEvent::Close, kCloseMsg);
  auto raiseComplete = Raise(HubEvent::Complete, kCompleteMsg);
  auto raiseFail = Raise(HubEvent::LoadFail, kLoadFailMsg);
  Row rows[] = {
      {"CSJBannerADMgr",
       EADSDKType::CSJBanner,
       EADStyle::Banner,
       "ADUINT",
       "loadBanner",
       LoadArgs::PosId,
       "showBanner",
       "hasBannerCachedFinished",
       {Cb("OnADShow", {Debug(kShown), Raise(HubEvent::Show, "")}),
        Cb("OnADClose", {Debug(kClosed), raiseClose}),
        Cb("OnADComplete", {Debug(kCompleted), Raise(HubEvent::Complete, ""), Complete()}),
        CbText("OnADLoadFail", {RaiseText(HubEvent::LoadFail, ""), DebugText("")}),
        Cb("OnADLoadOk", {Raise(HubEvent::LoadOk, kLoadOkMsg), Debug(kLoaded)}),
        Cb("OnADClicked", {Debug(kClicked)})}},
      {"CSJFullscreenADMgr",
       EADSDKType::CSJFullscreen,
       EADStyle::FullScreenVideo,
       "ADUINTFULL",
       "loadFullScreenAd",
       LoadArgs::PosIdTwo,
       "showFullScreenAd",
       "hasFullScreenCachedFinished",
       {Cb("TTFullADVideoShow", {Debug("from android/ios, TTFullADVideoShow"), raiseShow}),
        Cb("TTFullADVideoClose", {Debug("from android/ios, TTFullADVideoClose"), raiseClose, Request()}),
        Cb("TTFullADVideoComplete",
           {Debug("from android/ios, TTFullADVideoComplete"), raiseComplete, Complete()}),
        CbText("TTFullADLoadFail", {raiseFail}),
        Cb("TTFullADLoadOk", {Debug("from android/ios, TTFullADLoadOk")}),
        Cb("TTFullADVideoClicked", {Debug("from android/ios, TTFullADVideoClicked")}),
        Cb("TTFullADVideoSkip",
           {Debug("from android/ios, TTFullADVideoSkip"), Run("TTFullADVideoComplete")})}},
      {"CSJInterstitialADMgr",
       EADSDKType::CSJInterstitial,
       EADStyle::Interstitial,
       "ADUINT",
       "loadInteraction",
       LoadArgs::PosId,
       "showInteractionAd",
       "hasInteractionFinished",
       {Cb("TTInterADVideoShow", {Debug("from android/ios, TTInteractionShowed"), Raise(HubEvent::Show, "")}),
        Cb("OnADClose", {Debug("from android/ios, TTInteractionClosed"), raiseClose}),
        Cb("TTInterADVideoComplete",
           {Debug("from android/ios, TTInterADVideoComplete"), raiseComplete, Complete()}),
        CbText("TTInterADLoadFail", {raiseFail}),
        Cb("OnADLoadOk", {Raise(HubEvent::LoadOk, kLoadOkMsg), Debug(kLoaded)}),
        Cb("TTInterADVideoClicked", {})}},
      {"CSJNewInterstitialADMgr",
       EADSDKType::CSJNewInterstitial,
       EADStyle::Interstitial,
       "ADUINTFULL",
       "loadNewInteraction",
       LoadArgs::PosIdTwo,
       "showNewInteractionAd",
       "hasNewInteractionCachedFinished",
       {Cb("TTNewInterADVideoShow", {Debug("from android/ios, TTNewInterADVideoShow"), raiseShow}),
        Cb("TTNewInterADVideoClose",
           {Debug("from android/ios, TTNewInterADVideoClose"), raiseClose, Request()}),
        Cb("TTNewInterADVideoComplete",
           {Debug("from android/ios, TTNewInterADVideoComplete"), raiseComplete, Complete()}),
        CbText("TTNewInterADLoadFail", {raiseFail}),
        Cb("TTNewInterADLoadOk", {Debug("from android/ios, TTNewInterADLoadOk")}),
        Cb("TTNewInterADVideoClicked", {Debug("from android/ios, TTNewInterADVideoClicked")}),
        Cb("TTNewInterADVideoSkip",
           {Debug("from android/ios, TTNewInterADVideoSkip"), Run("TTNewInterADVideoComplete")})}},
      {"CSJRewardADMgr",
       EADSDKType::CSJReward,
       EADStyle::RewardVideo,
       "ADUINTREWARD",
       "loadAd",
       LoadArgs::PosIdTwoUser,
       "showAd",
       "hasCached",
       {Cb("TTADVideoShow",
           {Line("from android/ios, TTADVideoShow"), Debug("from android/ios, TTADVideoShow"), raiseShow}),
        Cb("TTADVideoClose", {Debug("from android/ios, TTADVideoClose"), raiseClose, Request()}),
        Cb("TTADVideoComplete", {Debug("from android/ios, TTADVideoComplete"), raiseComplete, Complete()}),
        CbText("TTADLoadFail", {LineText(""), raiseFail}),
        Cb("TTADLoadOk", {Debug("from android/ios, TTADLoadOk"), Line("加载完成hasCachedFinished = true")}),
        Cb("TTADClicked", {Debug("from android/ios, TTADClicked")}),
        Cb("TTADVideoSkip", {Debug("from android/ios, TTADVideoSkip"), Run("TTADVideoComplete")})}}};
  for (Row& row : rows) all[row.className] = FromRow(base, std::move(row));
  for (const char* name : {"CSJBannerADMgr", "CSJInterstitialADMgr"}) {
    all[name].loadError = "{0}ADLoad Error: ";
    all[name].showError = "{0} ADShow Error:";
  }
  all["CSJBannerADMgr"].cacheError = "{0}[HasCachedAll] error: ";
  all["CSJBannerADMgr"].closeCall = "closeBanner";
  all["CSJBannerADMgr"].closeError = "{0} ADClose Error:";
  all["CSJInterstitialADMgr"].showAnswersBridge = true;
  all["CSJInterstitialADMgr"].cacheError = "[CSJ Interaction HasCachedAll] error: ";
  for (const char* name : {"CSJFullscreenADMgr", "CSJNewInterstitialADMgr", "CSJRewardADMgr"}) {
    AdapterProfile& p = all[name];
    p.loadCatches = false;
    p.showCatches = false;
    p.showClears = false;
    p.showAnswersBridge = true;
    p.showLogsAnswer = true;
  }
  all["CSJFullscreenADMgr"].cacheError = "[CSJ FullScreen HasCachedAll] error: ";
  all["CSJNewInterstitialADMgr"].cacheError = "[CSJ NewInteraction HasCachedAll] error: ";
  AdapterProfile& reward = all["CSJRewardADMgr"];
  reward.showLogsAnswer = false;
  reward.title = "Dapplequay";
  reward.loadLogBefore = "{0}：ADLoad1!";
  reward.loadLogAfter = "{0}：ADLoad2!";
  reward.cacheError = "[CSJ Reward HasCachedAll] error: ";
}

// ---- MetaAd: the retry budget decides whether a load reaches the bridge --------------------------------
void AddMetaAd(std::map<std::string, AdapterProfile>& all) {
  AdapterProfile base;
  base.bridgeClass = "com.qel.metaad.MetaAdBridge";
  base.posField = "SDKValue";
  base.enableDebug = DebugSwitch::Always;
  base.startCall = "bind";
  base.missingBridge = "Can't find MetaAdBridge";
  base.initError = "{0} init error: ";
  base.budget = LoadBudget::Enforced;
  base.loadError = "{0} ADLoad Error: ";
  base.showLog = "{0} loadAd";
  base.showChecksCache = true;
  base.showError = "{0} ADShow Error:";
  base.cacheError = "{0} HasCached Error:";
  auto raiseShow = Raise(HubEvent::Show, kShowMsg);
  auto raiseClose = Raise(HubEvent::Close, kCloseMsg);
  const char* initFail = "-/---初始化失败--";
  const Callbacks inter = {
      CbText("MetaInterstitialAdInitResult", {ErrorText(initFail)}),
      CbText("MetaAdInterstitialLoaded", {DebugText("from android/ios, MetaAd Interstitial LoadOk Msg:")}),
      CbText("MetaAdInterstitialAdShow",
             {Debug("from android/ios, MetaAd Interstitial VideoShow"), raiseShow}),
      CbText("MetaAdInterstitialAdClick", {Debug("from android/ios, MetaAd Interstitial VideoClicked")}),
      Cb("MetaAdInterstitialAdClosed",
         {Debug("from android/ios, MetaAd InterstitialAdClosed"), raiseClose, Request()}),
      CbText("MetaAdInterstitialAdFailed", {Raise(HubEvent::LoadFail, "ADInterstitialLoadFail")})};
  Row rows[] = {
      {"MetaAdBannerMgr",
       EADSDKType::MetaAdBanner,
       EADStyle::Banner,
       nullptr,
       "adLoadBannerAd",
       LoadArgs::PosId,
       "adShowBannerAd",
       "hasBannerAdCachedFinished",
       {CbText("MetaBannerAdInitResult", {ErrorText(initFail)}),
        CbText("MetaAdBannerLoaded", {DebugText("from android/ios, MetaAd Banner LoadOk Msg:")}),
        CbText("MetaAdBannerAdShow", {Debug("from android/ios, MetaAd Banner VideoShow"), raiseShow}),
        CbText("MetaAdBannerAdClick", {Debug("from android/ios, MetaAd Banner VideoClicked")}),
        Cb("MetaAdBannerAdClosed",
           {Debug("from android/ios, MetaAd Banner AdClosed"), raiseClose, Request()}),
        CbText("MetaAdBannerAdFailed", {Raise(HubEvent::LoadFail, "ADBannerLoadFail")})}},
      {"MetaAdFullscreenMgr",
       EADSDKType::MetaAdFull,
       EADStyle::FullScreenVideo,
       nullptr,
       "adLoadFullAd",
       LoadArgs::PosId,
       "adShowFullAd",
       "hasFullAdCachedFinished",
       {CbText("MetaFullAdInitResult", {ErrorText(initFail)}), CbText("MetaAdFullAdLoaded", {}),
        CbText("MetaAdFullAdShow", {raiseShow}), CbText("MetaAdFullAdClick", {}),
        Cb("MetaAdFullAdClosed", {Debug("from android/ios, MetaAd FullAdClosed"), raiseClose, Request()}),
        CbText("MetaAdFullAdFailed", {Raise(HubEvent::LoadFail, kLoadFailMsg)}),
        Cb("MetaAdFullAdSkip", {Raise(HubEvent::Skip, kSkipMsg)})}},
      {"MetaAdInterstitialADMgr", EADSDKType::MetaAdInter, EADStyle::Interstitial, nullptr,
       "adLoadInterstitialAd", LoadArgs::PosId, "adShowInterstitialAd", "hasInterstitialAdCachedFinished",
       inter},
      {"MetaAdInterstitialMgr", EADSDKType::MetaAdInter, EADStyle::Interstitial, nullptr,
       "adLoadInterstitialAd", LoadArgs::PosId, "adShowInterstitialAd", "hasInterstitialAdCachedFinished",
       inter},
      {"MetaAdVideoADMgr",
       EADSDKType::MetaAdVideo,
       EADStyle::RewardVideo,
       "VIDEO_POSID",
       "adLoadVideoAd",
       LoadArgs::PosId,
       "adShowVideoAd",
       "hasVideoAdCachedFinished",
       {CbText("MetaAdInitResult", {DebugErrorText("")}),
        CbText("MetaAdVideoAdLoaded", {DebugText("from android/ios, MetaAd Reward LoadOk Msg:")}),
        CbText("MetaAdVideoAdShow", {Debug("from android/ios, MetaAd Reward VideoShow"), raiseShow}),
        CbText("MetaAdVideoAdClick", {Debug("from android/ios, MetaAd Reward VideoClicked")}),
        Cb("MetaAdVideoAdClosed", {Debug("from android/ios, MetaAd ADVideoClose"), raiseClose, Request()}),
        CbText("MetaAdVideoAdFailed", {Raise(HubEvent::LoadFail, kLoadFailMsg)}),
        CbText("MetaAdVideoAdComplete", {Debug("from android/ios, MetaAd Reward VideoComplete"),
                                         Raise(HubEvent::Complete, kCompleteMsg), Complete()}),
        CbText("MetaAdVideoAdShowFail", {})}}};
  for (Row& row : rows) all[row.className] = FromRow(base, std::move(row));
  for (const char* name : {"MetaAdBannerMgr", "MetaAdInterstitialADMgr", "MetaAdInterstitialMgr"})
    all[name].loadLog = "{0} loadAd";
  all["MetaAdInterstitialADMgr"].objectName = "MetaAdInterstitialMgr";
}

// ---- LG and IronSource: shows answer the bridge, errors pass, and a close after a completion requests ---
void AddLG(std::map<std::string, AdapterProfile>& all) {
  AdapterProfile base;
  base.bridgeClass = "com.marrowfen.lgsdkbridge.LGSdkBridge";
  base.handleField = "_lgADJC";
  base.enableDebug = DebugSwitch::DebugOnly;
  base.startCall = "bind";
  base.title = "Dapplequay";
  base.missingBridge = "{0} init sdk fail.";
  base.initError = "{0} init sdk fail: ";
  base.initErrorIsWarning = true;
  base.loadLog = "{0} ADLoad:";
  base.loadCatches = false;
  base.showClears = false;
  base.showAnswersBridge = true;
  base.showCatches = false;
  base.cacheError = "{0}[HasCachedAll] error: ";
  const Callbacks callbacks = {
      Cb("OnADShow", {Debug(kShown), Raise(HubEvent::Show, kShowMsg)}),
      Cb("OnADClose", {Debug(kClosed), Raise(HubEvent::Close, kCloseMsg), Request()}),
      Cb("OnADComplete", {Debug(kCompleted), Raise(HubEvent::Complete, kCompleteMsg), Complete()}),
      CbText("OnADLoadFail", {Raise(HubEvent::LoadFail, kLoadFailMsg), DebugText("")}),
      Cb("OnADLoadOk", {Raise(HubEvent::LoadOk, kLoadOkMsg), Debug(kLoaded)}),
      Cb("OnADClicked", {Debug(kClicked)}),
      Cb("OnADSkiped", {Debug("from android/ios, OnADSkiped"), Run("OnADComplete")})};
  Row rows[] = {
      {"LGRewardADMgr", EADSDKType::LGReward, EADStyle::RewardVideo, "ADUINTREWARD", "loadVideoAd",
       LoadArgs::PosIdTwoUser, "showVideoAd", "hasVideoCachedFinished", callbacks},
      {"LGFullscreenADMgr", EADSDKType::LGFullscreen, EADStyle::FullScreenVideo, "ADUINTFULL",
       "loadFullScreenAd", LoadArgs::PosIdTwo, "showFullScreenAd", "hasFullScreenCachedFinished", callbacks}};
  for (Row& row : rows) all[row.className] = FromRow(base, std::move(row));
  all["LGRewardADMgr"].showLog = "LG Reward ADShow:";
  all["LGFullscreenADMgr"].showLog = "LG Full ADShow";
}

void AddIronSource(std::map<std::string, AdapterProfile>& all) {
  AdapterProfile base;
  base.bridgeClass = "com.adbridge.ironsourceadbridge.IronSourceAdBridge";
  base.handleField = "_isADJC";
  base.appField = "ANDROIDAPPKEY";
  base.userField = "_userID";
  base.settersRefuse = true;
  base.enableDebug = DebugSwitch::DebugOnly;
  base.startCall = "bind";
  base.title = AdAdapter::kDefaultUser;  // _userID
  base.initErrorIsWarning = true;
  base.loadArgs = LoadArgs::None;
  base.loadCatches = false;
  base.showClears = false;
  base.showAnswersBridge = true;
  base.showCatches = false;
  Row rows[] = {
      {"IronSourceInterstitialADMgr",
       EADSDKType::IronSourceInterstitial,
       EADStyle::FullScreenVideo,
       nullptr,
       "AdloadInterstitialAd",
       LoadArgs::None,
       "adShowInterstitialAd",
       "hasInterstitialCachedFinished",
       {Cb("onInterstitialAdOpened",
           {Debug("from android/ios, onInterstitialAdOpened"), Raise(HubEvent::Show, kShowMsg)}),
        Cb("onInterstitialAdClosed",
           {Debug("from android/ios, onInterstitialAdClosed"), Raise(HubEvent::Close, kCloseMsg), Request()}),
        Cb("onInterstitialAdShowSucceeded", {Debug("from android/ios, onInterstitialAdShowSucceeded"),
                                             Raise(HubEvent::Complete, kCompleteMsg), Complete()}),
        CbText("onInterstitialAdLoadFailed",
               {Raise(HubEvent::LoadFail, kLoadFailMsg),
                DebugText("from android/ios, onInterstitialAdLoadFailed, error msg:")}),
        Cb("onInterstitialAdReady", {Debug("from android/ios, onInterstitialAdReady")}),
        Cb("onInterstitialAdClicked", {Debug("from android/ios, onInterstitialAdClicked")})}},
      {"IronSourceVideoADMgr",
       EADSDKType::IronSourceVideo,
       EADStyle::RewardVideo,
       nullptr,
       "AdLoadVideoAd",
       LoadArgs::None,
       "adShowVideoAd",
       "hasVideoAdCachedFinished",
       {Cb("onRewardedVideoAdOpened",
           {Debug("from android/ios, onRewardedVideoAdOpened"), Raise(HubEvent::Show, kShowMsg)}),
        Cb("onRewardedVideoAdClosed", {Debug("from android/ios, onRewardedVideoAdClosed"),
                                       Raise(HubEvent::Close, kCloseMsg), Request()}),
        Cb("onRewardedVideoAdRewarded", {Debug("from android/ios, onRewardedVideoAdRewarded"),
                                         Raise(HubEvent::Complete, kCompleteMsg), Complete()}),
        CbText("onRewardedVideoAdShowFailed", {Debug("from android/ios, onRewardedVideoAdShowFailed")}),
        Cb("onRewardedVideoAdLoaded", {Debug("from android/ios, onRewardedVideoAdLoaded")}),
        Cb("onRewardedVideoAdClicked", {Debug("from android/ios, onRewardedVideoAdClicked")})}}};
  for (Row& row : rows) all[row.className] = FromRow(base, std::move(row));
  all["IronSourceInterstitialADMgr"].missingBridge = "[IronSourceInterstitialADMgr] init sdk fail.";
  all["IronSourceInterstitialADMgr"].initError = "[IronSourceInterstitialADMgr] init sdk fail: ";
  all["IronSourceInterstitialADMgr"].cacheError = "[IronSourceInterstitialADMgr HasCachedAll] error: ";
  all["IronSourceVideoADMgr"].missingBridge = "[IronSourceVideoADMgr] init sdk fail.";
  all["IronSourceVideoADMgr"].initError = "[IronSourceVideoADMgr] init sdk fail: ";
  all["IronSourceVideoADMgr"].cacheError = "[IronSourceVideoADMgr HasCachedAll] error: ";
}

// ---- GAD: no network; a reported load makes the cache test and the show answer true for good ------------
void AddGAD(std::map<std::string, AdapterProfile>& all) {
  AdapterProfile base;
  base.settersRefuse = true;
  auto callbacks = [](const char* failPrefix, bool failWithText, bool loadOkRaises, bool skips) {
    std::vector<AdStep> loadOk = {Loaded(), Debug(kLoaded)};
    if (loadOkRaises) loadOk.insert(loadOk.begin() + 1, Raise(HubEvent::LoadOk, kLoadOkMsg));
    Callbacks all = {
        Cb("OnADShow", {Debug(kShown), Raise(HubEvent::Show, kShowMsg)}),
        Cb("OnADClose", {Debug(kClosed), Raise(HubEvent::Close, kCloseMsg), Request()}),
        Cb("OnADComplete", {Debug(kCompleted), Raise(HubEvent::Complete, kCompleteMsg), Complete()}),
        CbText("OnADLoadFail", {failWithText ? RaiseText(HubEvent::LoadFail, failPrefix)
                                             : Raise(HubEvent::LoadFail, failPrefix),
                                DebugText("")}),
        Cb("OnADLoadOk", loadOk),
        Cb("OnADClicked", {Debug(kClicked)})};
    if (skips)
      all.push_back(Cb("OnADVideoSkiped", {Debug("from android/ios, OnADVideoSkiped"), Run("OnADComplete")}));
    return all;
  };
  Row rows[] = {{"GADBanner", EADSDKType::GADBanner, EADStyle::Banner, nullptr, "", LoadArgs::None, "", "",
                 callbacks("ADVIDEO_LOAD_FAIL:", true, true, false)},
                {"GADInterstitial", EADSDKType::GADInterstitial, EADStyle::FullScreenVideo, nullptr, "",
                 LoadArgs::None, "", "", callbacks(kLoadFailMsg, false, false, true)},
                {"GADReward", EADSDKType::GADReward, EADStyle::RewardVideo, nullptr, "", LoadArgs::None, "",
                 "", callbacks(kLoadFailMsg, false, true, true)}};
  for (Row& row : rows) all[row.className] = FromRow(base, std::move(row));
}

const std::map<std::string, AdapterProfile>& Profiles() {
  static const std::map<std::string, AdapterProfile> all = [] {
    std::map<std::string, AdapterProfile> made;
    AddGDT(made);
    AddADUnion(made);
    AddCSJ(made);
    AddMetaAd(made);
    AddLG(made);
    AddIronSource(made);
    AddGAD(made);
    return made;
  }();
  return all;
}
}  // namespace

const AdapterProfile& NetworkProfile(const char* className) {
  auto found = Profiles().find(className);
  if (found == Profiles().end()) throw std::out_of_range(std::string("no adapter row ") + className);
  return found->second;
}

}  // namespace stagor
