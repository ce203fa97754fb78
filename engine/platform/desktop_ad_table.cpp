#include "engine/platform/desktop_ad_table.h"

namespace stagor {

namespace {
using K = StandInKind;
// Must stay equal in text to DesktopAds::kBridgeClass: ShowsOnLoad compares the two to decide that
// this bridge's banner, native and splash rows show as soon as they are loaded. If they differed,
// the splash row would never show, since it has no show call. Its show calls answer nothing, so a
// refused show is told only by the row's failure callback.
constexpr const char* XM = "com.qel.xiaomiad.XiaoMiADBridge";
// The three rows of this bridge use the same loaded, shown and closed callback names, so only the
// receiver tells a banner's answer from a video's. closeBanner ends the strip early, and does
// nothing unless a banner is what covers at that moment.
constexpr const char* GDT = "com.lorvat.gdtsdkbridge.GDTADBridge";
// Show calls here answer nothing. A refused interstitial or video sends its failure callback with
// a text, while a refused banner is silent because its row names none.
constexpr const char* AU = "com.qel.adunion.AdUnionBridge";
// Some call names, such as loadBanner and hasBannerCachedFinished, also occur under another
// bridge, so a row is matched by bridge before method. No row here names a failure callback; apart
// from the banner's, the show calls return true or false instead, and that value is the caller's
// only sign of a refusal.
constexpr const char* CSJ = "com.qel.csjsdk.CSJAdBridge";
// The fullscreen video has a skip callback but no completion: watched to the end it sends just
// MetaAdFullAdClosed, skipped it sends MetaAdFullAdSkip and then MetaAdFullAdClosed. The rewarded
// video is the reverse, with a completion and no skip callback.
constexpr const char* META = "com.qel.metaad.MetaAdBridge";
// Both rows send identical callback names and differ by receiver and group, so the two videos can
// be loaded side by side without using each other up.
constexpr const char* LG = "com.marrowfen.lgsdkbridge.LGSdkBridge";
// The interstitial is the one row with an after-shown callback: a show sends
// onInterstitialAdOpened and at once onInterstitialAdShowSucceeded, before the player has closed
// anything.
constexpr const char* IS = "com.adbridge.ironsourceadbridge.IronSourceAdBridge";
}  // namespace

const std::vector<StandInAd>& StandInAds() {
  // Fields are filled by position in the order of StandInAd, and nearly all are strings, so two
  // swapped entries still compile and merely send the wrong callback. Within one bridge the call
  // names must stay distinct, as the first match wins. An example of a shared group: LoadReward3
  // records the XMVideoADMgr3 row as the loader of xm.video; ShowRewardAd then matches the first
  // row, but the show runs with the recorded one, so a watched video sends OnAdReward to
  // XMVideoADMgr3 and not RewardAdComplete to XMVideoADMgr.
  static const std::vector<StandInAd> ads = {
      // bridge, kind, group, receiver, load, cache, show, close, answers,
      //   loaded, shown, after shown, completed, closed, skipped, show failed
      {XM, K::Video, "xm.video", "XMVideoADMgr", "LoadReward", "hasVideoCache", "ShowRewardAd", "", false,
       "RewardAdLoadOk", "RewardAdShow", "", "RewardAdComplete", "RewardAdClosed", "RewardAdSkipped",
       "RewardAdShowFail"},
      {XM, K::Video, "xm.video", "XMVideoADMgr1", "LoadReward1", "", "", "", false, "RewardAdLoadOk",
       "RewardAdShow", "", "OnAdReward", "RewardAdClosed", "RewardAdSkipped", "RewardAdShowFail"},
      {XM, K::Video, "xm.video", "XMVideoADMgr2", "LoadReward2", "", "", "", false, "RewardAdLoadOk",
       "RewardAdShow", "", "OnAdReward", "RewardAdClosed", "RewardAdSkipped", "RewardAdShowFail"},
      {XM, K::Video, "xm.video", "XMVideoADMgr3", "LoadReward3", "", "", "", false, "RewardAdLoadOk",
       "RewardAdShow", "", "OnAdReward", "RewardAdClosed", "RewardAdSkipped", "RewardAdShowFail"},
      {XM, K::Video, "xm.video", "XMVideoADMgr4", "LoadReward4", "", "", "", false, "RewardAdLoadOk",
       "RewardAdShow", "", "OnAdReward", "RewardAdClosed", "RewardAdSkipped", "RewardAdShowFail"},
      {XM, K::Video, "xm.video", "XMVideoADMgr5", "LoadReward5", "", "", "", false, "RewardAdLoadOk",
       "RewardAdShow", "", "OnAdReward", "RewardAdClosed", "RewardAdSkipped", "RewardAdShowFail"},
      {XM, K::Video, "xm.video", "XMVideoADMgr6", "LoadReward6", "", "", "", false, "RewardAdLoadOk",
       "RewardAdShow", "", "OnAdReward", "RewardAdClosed", "RewardAdSkipped", "RewardAdShowFail"},
      // The interstitial and its copies share their load call; the copies and the half-screen show by
      // another name.
      {XM, K::Interstitial, "xm.inter",
       "XMInterstitialADMgr,XMInterstitialADMgr1,XMInterstitialADMgr2,XMInterstitialADMgr3", "LoadInter",
       "hasInterstitialCache", "ShowInterstitialAd", "", false, "InterLoadOk", "InterShow", "", "",
       "InterClosed", "", "InterShowFail"},
      {XM, K::Interstitial, "xm.inter", "XMHalfFullMrg", "LoadInterstitial", "", "ShowInterstitial", "",
       false, "InterLoadOk", "InterShow", "", "", "InterClosed", "", "InterShowFail"},
      {XM, K::Banner, "xm.banner", "XMBannerADMgr", "LoadBannerAd", "hasBannerCache", "ShowBannerAd", "",
       false, "BannerLoadOk", "BannerShow", "", "", "BannerClose", "", "BannerShowFail"},
      {XM, K::Native, "xm.native", "XMNativeADMgr", "LoadNewNativeAD", "hasNewNativeCache", "ShowNewNativeAD",
       "", false, "LoadOk", "AdShow", "", "", "InterClosed", "", "ADError"},
      {XM, K::Native, "xm.native",
       "XMNativeADMgr,XMNative1Mgr,XMNative2Mgr,XMNative4Mgr,XMNative5Mgr,XMNativeADMgr1,XMNativeADMgr2,"
       "XMNativeADMgr3,XMNativeADMgr4,XMNativeADMgr5",
       "LoadNativeAd", "hasNativeCache", "ShowNativeAD", "", false, "LoadOk", "AdShow", "", "", "InterClosed",
       "", "ADError"},
      {XM, K::Splash, "xm.splash", "XMKaiPingADMgr", "LoadSplash", "", "", "", false, "", "SplashShow", "",
       "", "SplashClose", "", ""},

      {GDT, K::Banner, "gdt.banner", "GDTBannerADMgr", "loadBanner", "hasBannerCachedFinished", "showBanner",
       "closeBanner", false, "OnADLoadOk", "OnADShow", "", "", "OnADClose", "", ""},
      {GDT, K::Interstitial, "gdt.inter", "GDTInterADMgr", "loadInter", "hasInterCachedFinished", "showInter",
       "", false, "OnADLoadOk", "OnADShow", "", "", "OnADClose", "", ""},
      {GDT, K::Video, "gdt.reward", "GDTRewardADMgr", "loadRewardAd", "hasCachedFinished", "showRewardAd", "",
       false, "OnADLoadOk", "OnADShow", "", "OnADComplete", "OnADClose", "", ""},

      {AU, K::Banner, "au.banner", "ADUnionBannerADMgr", "adLoadBanner", "hasBannerCachedFinished",
       "adShowBanner", "", false, "OnADLoadOk", "OnADShow", "", "", "OnADClose", "", ""},
      {AU, K::Interstitial, "au.inter", "ADUnionInterstitialADMgr", "adLoadInterstitialAd",
       "hasInterstitialCachedFinished", "adShowInterstitialAd", "", false, "AdInterstitialLoaded",
       "AdInterstitialShow", "", "", "AdInterstitialClosed", "", "AdInterstitialShowFail"},
      {AU, K::Video, "au.video", "ADUnionVideoADMgr", "adLoadVideoAd", "hasVideoAdCachedFinished",
       "adShowVideoAd", "", false, "AdUnionVideoAdLoaded", "AdUnionVideoAdShow", "", "AdUnionVideoAdComplete",
       "AdUnionVideoAdClosed", "", "AdUnionVideoAdShowFail"},

      // CSJ counts a skip as a completion, so its stand-in sends none.
      {CSJ, K::Banner, "csj.banner", "CSJBannerADMgr", "loadBanner", "hasBannerCachedFinished", "showBanner",
       "closeBanner", false, "OnADLoadOk", "OnADShow", "", "", "OnADClose", "", ""},
      {CSJ, K::Video, "csj.full", "CSJFullscreenADMgr", "loadFullScreenAd", "hasFullScreenCachedFinished",
       "showFullScreenAd", "", true, "TTFullADLoadOk", "TTFullADVideoShow", "", "TTFullADVideoComplete",
       "TTFullADVideoClose", "", ""},
      {CSJ, K::Interstitial, "csj.inter", "CSJInterstitialADMgr", "loadInteraction", "hasInteractionFinished",
       "showInteractionAd", "", true, "OnADLoadOk", "TTInterADVideoShow", "", "", "OnADClose", "", ""},
      {CSJ, K::Interstitial, "csj.newinter", "CSJNewInterstitialADMgr", "loadNewInteraction",
       "hasNewInteractionCachedFinished", "showNewInteractionAd", "", true, "TTNewInterADLoadOk",
       "TTNewInterADVideoShow", "", "", "TTNewInterADVideoClose", "", ""},
      {CSJ, K::Video, "csj.reward", "CSJRewardADMgr", "loadAd", "hasCached", "showAd", "", true, "TTADLoadOk",
       "TTADVideoShow", "", "TTADVideoComplete", "TTADVideoClose", "", ""},

      {META, K::Banner, "meta.banner", "MetaAdBannerMgr", "adLoadBannerAd", "hasBannerAdCachedFinished",
       "adShowBannerAd", "", false, "MetaAdBannerLoaded", "MetaAdBannerAdShow", "", "",
       "MetaAdBannerAdClosed", "", ""},
      {META, K::Video, "meta.full", "MetaAdFullscreenMgr", "adLoadFullAd", "hasFullAdCachedFinished",
       "adShowFullAd", "", false, "MetaAdFullAdLoaded", "MetaAdFullAdShow", "", "", "MetaAdFullAdClosed",
       "MetaAdFullAdSkip", ""},
      {META, K::Interstitial, "meta.inter", "MetaAdInterstitialMgr", "adLoadInterstitialAd",
       "hasInterstitialAdCachedFinished", "adShowInterstitialAd", "", false, "MetaAdInterstitialLoaded",
       "MetaAdInterstitialAdShow", "", "", "MetaAdInterstitialAdClosed", "", ""},
      {META, K::Video, "meta.video", "MetaAdVideoADMgr", "adLoadVideoAd", "hasVideoAdCachedFinished",
       "adShowVideoAd", "", false, "MetaAdVideoAdLoaded", "MetaAdVideoAdShow", "", "MetaAdVideoAdComplete",
       "MetaAdVideoAdClosed", "", "MetaAdVideoAdShowFail"},

      // LG counts a skip as a completion too.
      {LG, K::Video, "lg.reward", "LGRewardADMgr", "loadVideoAd", "hasVideoCachedFinished", "showVideoAd", "",
       true, "OnADLoadOk", "OnADShow", "", "OnADComplete", "OnADClose", "", ""},
      {LG, K::Video, "lg.full", "LGFullscreenADMgr", "loadFullScreenAd", "hasFullScreenCachedFinished",
       "showFullScreenAd", "", true, "OnADLoadOk", "OnADShow", "", "OnADComplete", "OnADClose", "", ""},

      {IS, K::Interstitial, "is.inter", "IronSourceInterstitialADMgr", "AdloadInterstitialAd",
       "hasInterstitialCachedFinished", "adShowInterstitialAd", "", true, "onInterstitialAdReady",
       "onInterstitialAdOpened", "onInterstitialAdShowSucceeded", "", "onInterstitialAdClosed", "", ""},
      {IS, K::Video, "is.video", "IronSourceVideoADMgr", "AdLoadVideoAd", "hasVideoAdCachedFinished",
       "adShowVideoAd", "", true, "onRewardedVideoAdLoaded", "onRewardedVideoAdOpened", "",
       "onRewardedVideoAdRewarded", "onRewardedVideoAdClosed", "", "onRewardedVideoAdShowFailed"},
  };
  // Callers keep pointers and references to single rows in the loader map and in delayed
  // callbacks, so this has to return the one static vector, which is never changed after it is
  // built. A copy would leave them dangling.
  return ads;
}

}  // namespace stagor
