#pragma once
// The phone vendor's network: the rewarded video, interstitial, banner and native adapters the game drives,
// and the numbered copies, the half-screen, the splash and the native variants that a configuration may
// name. Each is
// its profile and a few lines.
#include "game/ads/ad_adapter.h"

namespace stagor {

struct XMProfiles {
  static const AdapterProfile& Video();
  static const AdapterProfile& VideoCopy(int number);  // 1..6
  static const AdapterProfile& Interstitial();
  static const AdapterProfile& InterstitialCopy(int number);  // 1..3
  static const AdapterProfile& HalfFull();
  static const AdapterProfile& Banner();
  static const AdapterProfile& Native();
  static const AdapterProfile& KaiPing();
  /// The two series of native variants: XMNative1Mgr..5 (old native calls) and XMNativeADMgr1..5.
  static const AdapterProfile& NativeVariant(bool newSeries, int number);  // 1..5
};

STAGOR_AD_ADAPTER(XMVideoADMgr, XMProfiles::Video())
STAGOR_AD_ADAPTER(XMVideoADMgr1, XMProfiles::VideoCopy(1))
STAGOR_AD_ADAPTER(XMVideoADMgr2, XMProfiles::VideoCopy(2))
STAGOR_AD_ADAPTER(XMVideoADMgr3, XMProfiles::VideoCopy(3))
STAGOR_AD_ADAPTER(XMVideoADMgr4, XMProfiles::VideoCopy(4))
STAGOR_AD_ADAPTER(XMVideoADMgr5, XMProfiles::VideoCopy(5))
STAGOR_AD_ADAPTER(XMVideoADMgr6, XMProfiles::VideoCopy(6))
STAGOR_AD_ADAPTER(XMInterstitialADMgr, XMProfiles::Interstitial())
STAGOR_AD_ADAPTER(XMInterstitialADMgr1, XMProfiles::InterstitialCopy(1))
STAGOR_AD_ADAPTER(XMInterstitialADMgr2, XMProfiles::InterstitialCopy(2))
STAGOR_AD_ADAPTER(XMInterstitialADMgr3, XMProfiles::InterstitialCopy(3))
STAGOR_AD_ADAPTER(XMHalfFullMrg, XMProfiles::HalfFull())
STAGOR_AD_ADAPTER(XMBannerADMgr, XMProfiles::Banner())
STAGOR_AD_ADAPTER(XMNativeADMgr, XMProfiles::Native())
STAGOR_AD_ADAPTER(XMKaiPingADMgr, XMProfiles::KaiPing())
STAGOR_AD_ADAPTER(XMNative1Mgr, XMProfiles::NativeVariant(false, 1))
STAGOR_AD_ADAPTER(XMNative2Mgr, XMProfiles::NativeVariant(false, 2))
STAGOR_AD_ADAPTER(XMNative3Mgr, XMProfiles::NativeVariant(false, 3))
STAGOR_AD_ADAPTER(XMNative4Mgr, XMProfiles::NativeVariant(false, 4))
STAGOR_AD_ADAPTER(XMNative5Mgr, XMProfiles::NativeVariant(false, 5))
STAGOR_AD_ADAPTER(XMNativeADMgr1, XMProfiles::NativeVariant(true, 1))
STAGOR_AD_ADAPTER(XMNativeADMgr2, XMProfiles::NativeVariant(true, 2))
STAGOR_AD_ADAPTER(XMNativeADMgr3, XMProfiles::NativeVariant(true, 3))
STAGOR_AD_ADAPTER(XMNativeADMgr4, XMProfiles::NativeVariant(true, 4))
STAGOR_AD_ADAPTER(XMNativeADMgr5, XMProfiles::NativeVariant(true, 5))

}  // namespace stagor
