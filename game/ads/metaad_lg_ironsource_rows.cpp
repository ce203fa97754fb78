// The MetaAd, LG and IronSource networks' rows.
#include "game/ads/network_rows.h"

namespace stagor::adrows {

using namespace adsteps;

// MetaAd: the retry budget decides whether a load reaches the bridge.
void AddMetaAd(Table& all) {
  // Every setting here holds for all five MetaAd classes; what differs by class is in its row or
  // set after the loop.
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
  // Set on the base, so the banner tests the cache before a show too, unlike the ad-union banner.
  base.showChecksCache = true;
  base.showError = "{0} ADShow Error:";
  base.cacheError = "{0} HasCached Error:";
  auto raiseShow = Raise(HubEvent::Show, kShowMsg);
  auto raiseClose = Raise(HubEvent::Close, kCloseMsg);
  // A prefix saying that initialisation failed. ErrorText puts the callback's own text after it,
  // so a callback text of "code 3" would be logged as "-/---初始化失败--code 3".
  const char* initFail = "-/---初始化失败--";
  // Shared by the two interstitial classes below, each of which gets its own copy. The list has no
  // completion callback: an interstitial raises Show and Close, then runs Request() at the close
  // without a Complete() step having run.
  const Callbacks inter = {
      CbText("MetaInterstitialAdInitResult", {ErrorText(initFail)}),
      CbText("MetaAdInterstitialLoaded", {DebugText("from android/ios, MetaAd Interstitial LoadOk Msg:")}),
      CbText("MetaAdInterstitialAdShow",
             {Debug("from android/ios, MetaAd Interstitial VideoShow"), raiseShow}),
      CbText("MetaAdInterstitialAdClick", {Debug("from android/ios, MetaAd Interstitial VideoClicked")}),
      Cb("MetaAdInterstitialAdClosed",
         {Debug("from android/ios, MetaAd InterstitialAdClosed"), raiseClose, Request()}),
      CbText("MetaAdInterstitialAdFailed", {Raise(HubEvent::LoadFail, "ADInterstitialLoadFail")})};
  // Only the video has a completion callback, so it alone raises Complete and runs Complete(). The
  // full-screen skip raises a Skip event of its own and does not run a completion as the CSJ and
  // LG skips do. No MetaAd callback raises LoadOk: a finished load is at most logged, so code that
  // waits for that event will not hear from this network. The LoadFail text varies by kind, with
  // "ADBannerLoadFail" for the banner and "ADVideoLoadFail" for the full-screen ad and the video.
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
  // The full-screen and video classes are not in this list and keep the load log that base had.
  for (const char* name : {"MetaAdBannerMgr", "MetaAdInterstitialADMgr", "MetaAdInterstitialMgr"})
    all[name].loadLog = "{0} loadAd";
  // The two interstitial classes share type, style, bridge calls and callbacks. This one keeps its
  // own key in the table, while its objectName is that of the other class, so the key and the
  // object name must not be taken as equal.
  all["MetaAdInterstitialADMgr"].objectName = "MetaAdInterstitialMgr";
}

// LG and IronSource: shows answer the bridge, errors pass, and a close after a completion requests.
void AddLG(Table& all) {
  // Holds for both LG classes; only the show log differs and is set after the loop.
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
  // With this and showCatches off, errors in a load or show go on to the caller, so no loadError
  // or showError text is set. The cache test still has its error text.
  base.loadCatches = false;
  base.showClears = false;
  base.showAnswersBridge = true;
  base.showCatches = false;
  base.cacheError = "{0}[HasCachedAll] error: ";
  // Both classes use this list. OnADSkiped logs and then runs OnADComplete, so a skip followed by
  // a close takes the same path as a full view: Complete is raised, Complete() runs, and the later
  // OnADClose raises Close and runs Request(). The target of Run is matched by its text, so it
  // must stay equal to the name of the completion callback in this list.
  const Callbacks callbacks = {
      Cb("OnADShow", {Debug(kShown), Raise(HubEvent::Show, kShowMsg)}),
      Cb("OnADClose", {Debug(kClosed), Raise(HubEvent::Close, kCloseMsg), Request()}),
      Cb("OnADComplete", {Debug(kCompleted), Raise(HubEvent::Complete, kCompleteMsg), Complete()}),
      CbText("OnADLoadFail", {Raise(HubEvent::LoadFail, kLoadFailMsg), DebugText("")}),
      Cb("OnADLoadOk", {Raise(HubEvent::LoadOk, kLoadOkMsg), Debug(kLoaded)}),
      Cb("OnADClicked", {Debug(kClicked)}),
      Cb("OnADSkiped", {Debug("from android/ios, OnADSkiped"), Run("OnADComplete")})};
  // Both kinds load with PosIdTwo arguments, and the reward ad adds the user.
  Row rows[] = {
      {"LGRewardADMgr", EADSDKType::LGReward, EADStyle::RewardVideo, "ADUINTREWARD", "loadVideoAd",
       LoadArgs::PosIdTwoUser, "showVideoAd", "hasVideoCachedFinished", callbacks},
      {"LGFullscreenADMgr", EADSDKType::LGFullscreen, EADStyle::FullScreenVideo, "ADUINTFULL",
       "loadFullScreenAd", LoadArgs::PosIdTwo, "showFullScreenAd", "hasFullScreenCachedFinished", callbacks}};
  for (Row& row : rows) all[row.className] = FromRow(base, std::move(row));
  // Comes after the loop because storing a row replaces the whole profile.
  all["LGRewardADMgr"].showLog = "LG Reward ADShow:";
  all["LGFullscreenADMgr"].showLog = "LG Full ADShow";
}

// Follows the LG settings for shows and errors, but its loads pass no arguments and neither kind
// has a skip callback, so a completion can come only from the network's own callback.
void AddIronSource(Table& all) {
  AdapterProfile base;
  base.bridgeClass = "com.adbridge.ironsourceadbridge.IronSourceAdBridge";
  base.handleField = "_isADJC";
  base.appField = "ANDROIDAPPKEY";
  base.userField = "_userID";
  // Turned on for this network alone among the ones set up here; the app key and user fields are
  // named just above.
  base.settersRefuse = true;
  base.enableDebug = DebugSwitch::DebugOnly;
  base.startCall = "bind";
  // Uses the adapter's constant instead of a copied text, so the title follows if the default user
  // changes.
  base.title = AdAdapter::kDefaultUser;  // _userID
  base.initErrorIsWarning = true;
  // The rows repeat LoadArgs::None, so a change to what a load passes has to be made there as well
  // as here.
  base.loadArgs = LoadArgs::None;
  base.loadCatches = false;
  base.showClears = false;
  base.showAnswersBridge = true;
  base.showCatches = false;
  // The interstitial has no callback for a finished view, so onInterstitialAdShowSucceeded stands
  // for completion: it raises Complete and runs Complete(), while Show comes from
  // onInterstitialAdOpened. The video completes at onRewardedVideoAdRewarded. In both kinds the
  // Closed callback raises Close and then runs Request(). A failed video show is only logged, with
  // a fixed line that leaves out the callback's text, and only the interstitial raises LoadFail.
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
  // These texts spell out the class name instead of using {0}, so renaming a class means editing
  // them by hand. They must stay after the loop, and each name must match its row exactly, since
  // indexing with another name would create a new entry.
  all["IronSourceInterstitialADMgr"].missingBridge = "[IronSourceInterstitialADMgr] init sdk fail.";
  all["IronSourceInterstitialADMgr"].initError = "[IronSourceInterstitialADMgr] init sdk fail: ";
  all["IronSourceInterstitialADMgr"].cacheError = "[IronSourceInterstitialADMgr HasCachedAll] error: ";
  all["IronSourceVideoADMgr"].missingBridge = "[IronSourceVideoADMgr] init sdk fail.";
  all["IronSourceVideoADMgr"].initError = "[IronSourceVideoADMgr] init sdk fail: ";
  all["IronSourceVideoADMgr"].cacheError = "[IronSourceVideoADMgr HasCachedAll] error: ";
}

}  // namespace stagor::adrows
