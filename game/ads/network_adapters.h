#pragma once
// The other networks' adapters: GDT, ad-union, CSJ, MetaAd, LG and IronSource over their platform bridges,
// and the inert GAD adapters that reach no network. Each adapter is one row of its network's table
// (network_adapters.cpp); the list below makes its class and its registration.
#include "game/ads/ad_adapter.h"

namespace stagor {

/// The profile of a row by class name; throws for a name that has no row.
const AdapterProfile& NetworkProfile(const char* className);

// clang-format off
#define STAGOR_NETWORK_ADAPTERS(X) \
  X(GDTBannerADMgr) \
  X(GDTInterADMgr) \
  X(GDTRewardADMgr) \
  X(ADUnionBannerADMgr) \
  X(ADUnionInterstitialADMgr) \
  X(ADUnionVideoADMgr) \
  X(CSJBannerADMgr) \
  X(CSJFullscreenADMgr) \
  X(CSJInterstitialADMgr) \
  X(CSJNewInterstitialADMgr) \
  X(CSJRewardADMgr) \
  X(MetaAdBannerMgr) \
  X(MetaAdFullscreenMgr) \
  X(MetaAdInterstitialADMgr) \
  X(MetaAdInterstitialMgr) \
  X(MetaAdVideoADMgr) \
  X(LGRewardADMgr) \
  X(LGFullscreenADMgr) \
  X(IronSourceInterstitialADMgr) \
  X(IronSourceVideoADMgr) \
  X(GADBanner) \
  X(GADInterstitial) \
  X(GADReward)
// clang-format on

#define STAGOR_NETWORK_CLASS(Class) STAGOR_AD_ADAPTER(Class, NetworkProfile(#Class))
STAGOR_NETWORK_ADAPTERS(STAGOR_NETWORK_CLASS)
#undef STAGOR_NETWORK_CLASS

}  // namespace stagor
