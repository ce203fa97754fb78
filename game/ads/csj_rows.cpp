// The CSJ network's rows.
#include "game/ads/network_rows.h"

namespace stagor::adrows {

using namespace adsteps;

// CSJ: the video kinds count a skip as a completion and let their load and show errors through.
void AddCSJ(Table& all) {
  // Collects what the five CSJ adapters share. It has to be complete before the loop that passes
  // it to FromRow, since a later write to base would not reach the profiles already stored in the
  // table.
  AdapterProfile base;
  base.bridgeClass = "com.qel.csjsdk.CSJAdBridge";
  base.handleField = "_ttADJC";
  base.enableDebug = DebugSwitch::DebugOnly;
  base.startCall = "bind";
  base.title = "Fellmoor";
  base.missingBridge = "[TTADMgr] init sdk fail.";
  base.initError = "[TTADMgr] init sdk fail: ";
  base.initErrorIsWarning = true;
  // Counted, unlike the Enforced setting of MetaAd, under which the budget can keep a load from
  // reaching the bridge.
  base.budget = LoadBudget::Counted;
  // These steps are built once so that the rows raise the same event with the same text. A kind
  // that sends another text for an event writes its own Raise step in its row instead of changing
  // these.
  auto raiseShow = Raise(HubEvent::Show, kShowMsg);
  auto raiseClose = Raise(HubEvent::Close, kCloseMsg);
  auto raiseComplete = Raise(HubEvent::Complete, kCompleteMsg);
  auto raiseFail = Raise(HubEvent::LoadFail, kLoadFailMsg);
  // Each list gives a callback's steps in the order they run. CbText is used where a callback
  // brings its own text, which steps such as RaiseText append to their prefix. A skip is handled
  // by Run: TTADVideoSkip logs its line, then runs TTADVideoComplete, which logs, raises Complete
  // with "ADVideoComplete" and ends in the Complete() step. Run names its target as plain text, so
  // renaming a completion callback means changing the skip in the same row; the compiler will not
  // notice a mismatch.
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
  // Assigns a whole profile per class name, so the per-class settings below must stay after this
  // loop or they would be overwritten. The rows are moved from here and should not be read again.
  for (Row& row : rows) all[row.className] = FromRow(base, std::move(row));
  // Only the two kinds that keep catching their errors get these texts. Indexing the table creates
  // an entry for a new name, so a misspelt class name would add a stray profile instead of
  // failing.
  for (const char* name : {"CSJBannerADMgr", "CSJInterstitialADMgr"}) {
    all[name].loadError = "{0}ADLoad Error: ";
    all[name].showError = "{0} ADShow Error:";
  }
  all["CSJBannerADMgr"].cacheError = "{0}[HasCachedAll] error: ";
  all["CSJBannerADMgr"].closeCall = "closeBanner";
  all["CSJBannerADMgr"].closeError = "{0} ADClose Error:";
  // The interstitial returns the bridge's answer from a show as the video kinds do, but it stays
  // out of the loop below, so its load and show errors are still caught and logged with the texts
  // set above.
  all["CSJInterstitialADMgr"].showAnswersBridge = true;
  all["CSJInterstitialADMgr"].cacheError = "[CSJ Interaction HasCachedAll] error: ";
  // The three kinds with a skip callback. With both catches off, an error in a load or show
  // reaches the caller, which is why no loadError or showError is set for them.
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
  // Must follow the loop above, which turns showLogsAnswer on for all three video kinds; the
  // reward ad ends with it off while the other two keep it on. Its title also replaces the one
  // from base.
  AdapterProfile& reward = all["CSJRewardADMgr"];
  reward.showLogsAnswer = false;
  reward.title = "Dapplequay";
  reward.loadLogBefore = "{0}：ADLoad1!";
  reward.loadLogAfter = "{0}：ADLoad2!";
  reward.cacheError = "[CSJ Reward HasCachedAll] error: ";
}

}  // namespace stagor::adrows
