#pragma once
// The phone vendor's network: the rewarded video, interstitial, banner and native adapters the game drives,
// and the numbered copies, the half-screen, the splash and the native variants that a configuration may
// name. Each is
// its spec and a few lines.
#include "game/ads/ad_adapter.h"

namespace stagor {

struct XMSpecs {
  static const AdapterSpec& Video();
  static const AdapterSpec& VideoCopy(int number);  // 1..6
  static const AdapterSpec& Interstitial();
  static const AdapterSpec& InterstitialCopy(int number);  // 1..3
  static const AdapterSpec& HalfFull();
  static const AdapterSpec& Banner();
  static const AdapterSpec& Native();
  static const AdapterSpec& KaiPing();
  /// The two series of native variants: XMNative1Mgr..5 (old native calls) and XMNativeADMgr1..5.
  static const AdapterSpec& NativeVariant(bool newSeries, int number);  // 1..5
};

// An adapter class over its spec: the constructor and the description.
#define STAGOR_XM_ADAPTER(Class, spec)                                       \
  class Class : public CADManager<Class> {                                   \
   public:                                                                   \
    static void Describe(Type<Class>& type) { DescribeAdapter(type, spec); } \
    Class() : CADManager<Class>(spec) {}                                     \
  };

STAGOR_XM_ADAPTER(XMVideoADMgr, XMSpecs::Video())
STAGOR_XM_ADAPTER(XMVideoADMgr1, XMSpecs::VideoCopy(1))
STAGOR_XM_ADAPTER(XMVideoADMgr2, XMSpecs::VideoCopy(2))
STAGOR_XM_ADAPTER(XMVideoADMgr3, XMSpecs::VideoCopy(3))
STAGOR_XM_ADAPTER(XMVideoADMgr4, XMSpecs::VideoCopy(4))
STAGOR_XM_ADAPTER(XMVideoADMgr5, XMSpecs::VideoCopy(5))
STAGOR_XM_ADAPTER(XMVideoADMgr6, XMSpecs::VideoCopy(6))
STAGOR_XM_ADAPTER(XMInterstitialADMgr, XMSpecs::Interstitial())
STAGOR_XM_ADAPTER(XMInterstitialADMgr1, XMSpecs::InterstitialCopy(1))
STAGOR_XM_ADAPTER(XMInterstitialADMgr2, XMSpecs::InterstitialCopy(2))
STAGOR_XM_ADAPTER(XMInterstitialADMgr3, XMSpecs::InterstitialCopy(3))
STAGOR_XM_ADAPTER(XMHalfFullMrg, XMSpecs::HalfFull())
STAGOR_XM_ADAPTER(XMBannerADMgr, XMSpecs::Banner())
STAGOR_XM_ADAPTER(XMNativeADMgr, XMSpecs::Native())
STAGOR_XM_ADAPTER(XMKaiPingADMgr, XMSpecs::KaiPing())
STAGOR_XM_ADAPTER(XMNative1Mgr, XMSpecs::NativeVariant(false, 1))
STAGOR_XM_ADAPTER(XMNative2Mgr, XMSpecs::NativeVariant(false, 2))
STAGOR_XM_ADAPTER(XMNative3Mgr, XMSpecs::NativeVariant(false, 3))
STAGOR_XM_ADAPTER(XMNative4Mgr, XMSpecs::NativeVariant(false, 4))
STAGOR_XM_ADAPTER(XMNative5Mgr, XMSpecs::NativeVariant(false, 5))
STAGOR_XM_ADAPTER(XMNativeADMgr1, XMSpecs::NativeVariant(true, 1))
STAGOR_XM_ADAPTER(XMNativeADMgr2, XMSpecs::NativeVariant(true, 2))
STAGOR_XM_ADAPTER(XMNativeADMgr3, XMSpecs::NativeVariant(true, 3))
STAGOR_XM_ADAPTER(XMNativeADMgr4, XMSpecs::NativeVariant(true, 4))
STAGOR_XM_ADAPTER(XMNativeADMgr5, XMSpecs::NativeVariant(true, 5))
#undef STAGOR_XM_ADAPTER

}  // namespace stagor
