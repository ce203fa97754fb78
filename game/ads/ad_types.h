/*
 * Gives the ad code its shared vocabulary: numbered ad types, four display styles and the abstract
 * manager through which a network is set up, loaded, shown, closed and asked for a cached ad. A
 * manager reports type and style separately because the type's name does not settle the style.
 * GDTInter (702), for one, is filed as FullScreenVideo in its row.
 */
#pragma once
// Ad types (network x 100 + kind), ad styles and the interface every network adapter offers the hub.
#include <cstdint>
#include <string>

#include "engine/core/enum_table.h"

namespace stagor {

// Compare whole values instead of dividing by 100 to find the network: ADUnionInterstitial is
// 1003, which gives 10, while the other ad-union types give 5.
enum class EADSDKType : int32_t {
  None = -1,
  GADReward = 101,
  GADInterstitial = 102,
  GADBanner = 103,
  LGReward = 201,
  LGFullscreen = 202,
  FBReward = 301,
  FBInterstitial = 302,
  FBBanner = 303,
  CSJReward = 401,
  CSJFullscreen = 402,
  CSJBanner = 403,
  CSJInterstitial = 404,
  CSJNewInterstitial = 405,
  ADUnionInter = 501,
  ADUnionVideo = 502,
  ADUnionBanner = 503,
  IronSourceInterstitial = 601,
  IronSourceVideo = 602,
  GDTReward = 701,
  GDTInter = 702,
  GDTBanner = 703,
  GDTFullScreen = 704,
  MetaAdInter = 801,
  MetaAdVideo = 802,
  MetaAdBanner = 803,
  MetaAdFull = 804,
  KSReward = 901,
  KSInterstitial = 902,
  KSFullScreen = 903,
  ADUnionInterstitial = 1003,
  XMADBanner = 1101,
  XMADInter = 1102,
  XMADVideo = 1103,
  XMADNative = 1104,
  XMADNative1 = 1105,
  XMADNative2 = 1106,
  XMADNative3 = 1107,
  XMADNative4 = 1108,
  XMADNative5 = 1109,
  XMADKaiPing = 1110,
  XMADHalfFull = 1111,
  XMADVideo1 = 1112,
  XMADVideo2 = 1113,
  XMADVideo3 = 1114,
  XMADVideo4 = 1115,
  XMADVideo5 = 1116,
  XMADVideo6 = 1117,
  XMADInter1 = 1118,
  XMADInter2 = 1119,
  XMADInter3 = 1120,
};

enum class EADStyle : int32_t {
  None = -1,
  Banner = 0,
  Interstitial = 1,
  RewardVideo = 2,
  FullScreenVideo = 3
};
/// The names of its values, for content and dumps (None has none).
inline constexpr EnumRow<EADStyle> kEADStyleNames[] = {{EADStyle::Banner, "Banner"},
                                                       {EADStyle::Interstitial, "Interstitial"},
                                                       {EADStyle::RewardVideo, "RewardVideo"},
                                                       {EADStyle::FullScreenVideo, "FullScreenVideo"}};
// Checked at compile time, so an edit to the rows that breaks the density rule stops the build.
// The rows now run from 0 to 3 in value order.
static_assert(EnumRowsDense(kEADStyleNames));

/// The enumeration's name of a type, or its number when it has none.
std::string AdTypeName(EADSDKType type);

// SDKType does not identify one adapter: two MetaAd rows both carry MetaAdInter.
class IADManager {
 public:
  // Virtual so that deleting an adapter through an IADManager pointer runs the adapter's own
  // destructor.
  virtual ~IADManager() = default;
  virtual void SetAPPKEY(const std::string& key) = 0;
  virtual void SetPOSID(const std::string& key) = 0;
  virtual EADStyle ADStyle() const = 0;
  virtual EADSDKType SDKType() const = 0;
  virtual void InitSDK() = 0;
  virtual void ADLoad(const std::string& userId, bool useCount) = 0;
  virtual bool ADShow() = 0;
  virtual void ADClose() = 0;
  virtual bool HasCached() = 0;
};

}  // namespace stagor
