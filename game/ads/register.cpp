// The ad layer's registration list, and its links into the start-up chain.
#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "game/ads/ad_hub.h"
#include "game/ads/ad_mgr_helper.h"
#include "game/ads/network_adapters.h"
#include "game/ads/package_adapters.h"
#include "game/ads/xm_adapters.h"
#include "game/framework/game_links.h"

namespace stagor {

namespace {
// Puts the same name in the type registry and in the hub's list of adapter classes, so the two
// can't drift apart.
template <class T>
void RegisterAdapter(const char* name) {
  Types::Register<T>(name);
  ADMgr::RegisterAdapterClass(name);
}

// Gives null both when there is no hub and when Alive rejects the instance, so callers need a
// single test.
ADMgr* LiveHub() {
  ADMgr* hub = ADMgr::Instance();
  return Alive(hub) ? hub : nullptr;
}
}  // namespace

void RegisterGameAds() {
  RegisterEnumTable<EADStyle>("EADStyle", kEADStyleNames);
  // The base type goes into the type registry alone: it is not an adapter the hub should list. The
  // same holds for the three hub types registered below.
  Types::Register<AdAdapter>("AdAdapter");
  RegisterAdapter<XMVideoADMgr>("XMVideoADMgr");
  RegisterAdapter<XMVideoADMgr1>("XMVideoADMgr1");
  RegisterAdapter<XMVideoADMgr2>("XMVideoADMgr2");
  RegisterAdapter<XMVideoADMgr3>("XMVideoADMgr3");
  RegisterAdapter<XMVideoADMgr4>("XMVideoADMgr4");
  RegisterAdapter<XMVideoADMgr5>("XMVideoADMgr5");
  RegisterAdapter<XMVideoADMgr6>("XMVideoADMgr6");
  RegisterAdapter<XMInterstitialADMgr>("XMInterstitialADMgr");
  RegisterAdapter<XMInterstitialADMgr1>("XMInterstitialADMgr1");
  RegisterAdapter<XMInterstitialADMgr2>("XMInterstitialADMgr2");
  RegisterAdapter<XMInterstitialADMgr3>("XMInterstitialADMgr3");
  RegisterAdapter<XMHalfFullMrg>("XMHalfFullMrg");
  RegisterAdapter<XMBannerADMgr>("XMBannerADMgr");
  RegisterAdapter<XMNativeADMgr>("XMNativeADMgr");
  RegisterAdapter<XMKaiPingADMgr>("XMKaiPingADMgr");
  RegisterAdapter<XMNative1Mgr>("XMNative1Mgr");
  RegisterAdapter<XMNative2Mgr>("XMNative2Mgr");
  RegisterAdapter<XMNative3Mgr>("XMNative3Mgr");
  RegisterAdapter<XMNative4Mgr>("XMNative4Mgr");
  RegisterAdapter<XMNative5Mgr>("XMNative5Mgr");
  RegisterAdapter<XMNativeADMgr1>("XMNativeADMgr1");
  RegisterAdapter<XMNativeADMgr2>("XMNativeADMgr2");
  RegisterAdapter<XMNativeADMgr3>("XMNativeADMgr3");
  RegisterAdapter<XMNativeADMgr4>("XMNativeADMgr4");
  RegisterAdapter<XMNativeADMgr5>("XMNativeADMgr5");
// Expands once per name in the header's list: X(GADReward) becomes
// RegisterAdapter<GADReward>("GADReward"). A name added there is registered without a change here,
// but it also needs a row in its network's table, or NetworkProfile throws for it.
#define STAGOR_REGISTER_ADAPTER(Class) RegisterAdapter<Class>(#Class);
  STAGOR_NETWORK_ADAPTERS(STAGOR_REGISTER_ADAPTER)
#undef STAGOR_REGISTER_ADAPTER
  RegisterAdapter<FBBanner>("FBBanner");
  RegisterAdapter<FBInterstitial>("FBInterstitial");
  RegisterAdapter<FBReward>("FBReward");
  Types::Register<ADMgr>("ADMgr");
  Types::Register<ADMgrListener>("ADMgrListener");
  Types::Register<ADSystem>("ADSystem");

  // The hub is looked up at each call and not captured, so the link can be set before a hub exists
  // and follows a replaced one. False tells the caller that there was no live hub.
  GameLinks::adInitSDK = [](const std::string& json) {
    ADMgr* hub = LiveHub();
    if (!hub) return false;
    hub->InitSDK(json);
    return true;
  };
  // Without a live hub the request is dropped silently; unlike adInitSDK, the caller gets no
  // result.
  GameLinks::adLoad = [](int type, const std::string& id, bool useCount) {
    if (ADMgr* hub = LiveHub()) hub->LoadAD(type, id, useCount);
  };
  GameLinks::showAD = &AdMgrHelper::ShowAD;
  GameLinks::adShowGeneral = &AdMgrHelper::ShowADGeneral;
}

}  // namespace stagor
