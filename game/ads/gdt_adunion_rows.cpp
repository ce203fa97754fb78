// The GDT and ad-union networks' rows.
#include "game/ads/network_rows.h"

namespace stagor::adrows {

using namespace adsteps;

// GDT: every show answers true; the close asks for no reward.
void AddGDT(Table& all) {
  AdapterProfile base;
  base.bridgeClass = "com.lorvat.gdtsdkbridge.GDTADBridge";
  base.posField = "POSID";
  base.enableDebug = DebugSwitch::Always;
  base.startCall = "bind";
  base.title = "TEST";
  base.missingBridge = "Can't find GDTADBridge";
  // The load and show logs are not named here, so they stay nullptr and SetTexts leaves those two
  // fields of base as they were. Designated initialisers have to follow the order in which AdTexts
  // declares its fields, so a text added here must go in its place.
  SetTexts(base, {.initError = "{0} init error: ",
                  .loadError = "{0} ADLoad Error: ",
                  .showError = "{0} ADShow Error:",
                  .cacheError = "{0}[HasCachedAll] error: "});
  // One list serves the banner, the interstitial and the reward ad; each row takes a copy, so a
  // change here alters all three. OnADClose logs and raises Close but has no Request() step, which
  // is how this network's close asks for no reward. On a failed load the event goes out before the
  // debug line, so listeners react before the log shows the reason.
  const Callbacks callbacks = {
      Cb("OnADShow", {Debug(kShown), Raise(HubEvent::Show, "")}),
      Cb("OnADClose", {Debug(kClosed), Raise(HubEvent::Close, kCloseMsg)}),
      Cb("OnADComplete", {Debug(kCompleted), Raise(HubEvent::Complete, ""), Complete()}),
      CbText("OnADLoadFail", {RaiseText(HubEvent::LoadFail, ""), DebugText("")}),
      Cb("OnADLoadOk", {Raise(HubEvent::LoadOk, kLoadOkMsg), Debug(kLoaded)}),
      Cb("OnADClicked", {Debug(kClicked)})};
  // The rows differ in their bridge calls, type and style. Only the reward ad also passes the user
  // when it loads, through PosIdUser.
  Row rows[] = {{"GDTBannerADMgr", EADSDKType::GDTBanner, EADStyle::Banner, nullptr, "loadBanner",
                 LoadArgs::PosId, "showBanner", "hasBannerCachedFinished", callbacks},
                {"GDTInterADMgr", EADSDKType::GDTInter, EADStyle::FullScreenVideo, nullptr, "loadInter",
                 LoadArgs::PosId, "showInter", "hasInterCachedFinished", callbacks},
                {"GDTRewardADMgr", EADSDKType::GDTReward, EADStyle::RewardVideo, nullptr, "loadRewardAd",
                 LoadArgs::PosIdUser, "showRewardAd", "hasCachedFinished", callbacks}};
  for (Row& row : rows) all[row.className] = FromRow(base, std::move(row));
  // Set after the loop, which would otherwise replace the whole profile. Of the three kinds only
  // the banner is given a bridge call for closing, with the error text that goes with it.
  all["GDTBannerADMgr"].closeCall = "closeBanner";
  all["GDTBannerADMgr"].closeError = "{0} ADClose Error:";
}

// Ad-union: the interstitial and the video test the cache and request the reward at the close.
void AddADUnion(Table& all) {
  // Carries no log or error texts apart from missingBridge, because the three classes word theirs
  // differently and get them after the loop.
  AdapterProfile base;
  base.bridgeClass = "com.qel.adunion.AdUnionBridge";
  base.enableDebug = DebugSwitch::Always;
  base.startCall = "bind";
  base.missingBridge = "Can't find AdUnionBridge";
  auto raiseShow = Raise(HubEvent::Show, kShowMsg);
  auto raiseClose = Raise(HubEvent::Close, kCloseMsg);
  auto raiseComplete = Raise(HubEvent::Complete, kCompleteMsg);
  auto raiseFail = Raise(HubEvent::LoadFail, kLoadFailMsg);
  // The kinds end differently. Closing the interstitial or the video logs, raises Close and then
  // runs Request(), while closing the banner only logs, so the hub hears of no Close from it. An
  // empty step list, as for AdInterstitialShowFail, names the callback but sends no line and no
  // event. A failed load raises LoadFail with the fixed text "ADVideoLoadFail"; only the banner
  // also logs the callback's own text.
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
  // The texts are given by position: init error, load log, load error, show log, show error, cache
  // error. All six are plain strings, so two swapped entries would compile and simply put the
  // wrong text in the log. The call has to come after the loop has stored the profile.
  SetTexts(all["ADUnionBannerADMgr"],
           {"{0} init error: ", "{0} loadAd", "{0}ADLoad Error: ", "Adunion adShowBanner",
            "{0} ADShow Error:", "{0}[HasCachedAll] error: "});
  SetTexts(all["ADUnionInterstitialADMgr"],
           {"ADUnionInterstitialADMgr init error: ", "{0} loadAd",
            "ADUnionInterstitialADMgr ADLoad Error: ", "Adunion adShowInterstitialAd",
            "ADUnionInterstitialADMgr ADShow Error:", "ADUnionInterstitialADMgr HasCached Error:"});
  SetTexts(all["ADUnionVideoADMgr"],
           {"ADUnionVideoADMgr init error: ", "ADUnionVideoADMgr loadAd", "ADUnionVideoADMgr ADLoad Error: ",
            "{0} loadAd", "ADUnionVideoADMgr ADShow Error:", "ADUnionVideoADMgr HasCached Error:"});
  // The banner is left out, so its show goes to the bridge without the cache test that these two
  // make first.
  for (const char* name : {"ADUnionInterstitialADMgr", "ADUnionVideoADMgr"}) {
    all[name].showChecksCache = true;
    all[name].cacheAllIsBase = true;
  }
}

}  // namespace stagor::adrows
