/*
 * Maps an EADSDKType to text through one function-local table of number and name pairs, with the
 * number itself as the fallback. The table is filled once and only read afterwards, so calls share
 * no changing state and need no set-up or order.
 */
#include "game/ads/ad_types.h"

#include <utility>

namespace stagor {

// Accepts whatever the enum's int32_t can hold, not just the listed enumerators, so a number cast
// to the type still gets a non-empty answer. For example, 1003 gives "ADUnionInterstitial", while
// 999 has no row and gives "999".
std::string AdTypeName(EADSDKType type) {
  // Holds a row for each enumerator of EADSDKType, kept in step by hand. A type added to the enum
  // but not here still compiles and then shows as its bare number, so change both together. The
  // names are those of the types, not of the adapter classes: 401 gives "CSJReward", while its
  // profile is filed under "CSJRewardADMgr".
  static const std::pair<int, const char*> names[] = {{-1, "None"},
                                                      {101, "GADReward"},
                                                      {102, "GADInterstitial"},
                                                      {103, "GADBanner"},
                                                      {201, "LGReward"},
                                                      {202, "LGFullscreen"},
                                                      {301, "FBReward"},
                                                      {302, "FBInterstitial"},
                                                      {303, "FBBanner"},
                                                      {401, "CSJReward"},
                                                      {402, "CSJFullscreen"},
                                                      {403, "CSJBanner"},
                                                      {404, "CSJInterstitial"},
                                                      {405, "CSJNewInterstitial"},
                                                      {501, "ADUnionInter"},
                                                      {502, "ADUnionVideo"},
                                                      {503, "ADUnionBanner"},
                                                      {601, "IronSourceInterstitial"},
                                                      {602, "IronSourceVideo"},
                                                      {701, "GDTReward"},
                                                      {702, "GDTInter"},
                                                      {703, "GDTBanner"},
                                                      {704, "GDTFullScreen"},
                                                      {801, "MetaAdInter"},
                                                      {802, "MetaAdVideo"},
                                                      {803, "MetaAdBanner"},
                                                      {804, "MetaAdFull"},
                                                      {901, "KSReward"},
                                                      {902, "KSInterstitial"},
                                                      {903, "KSFullScreen"},
                                                      {1003, "ADUnionInterstitial"},
                                                      {1101, "XMADBanner"},
                                                      {1102, "XMADInter"},
                                                      {1103, "XMADVideo"},
                                                      {1104, "XMADNative"},
                                                      {1105, "XMADNative1"},
                                                      {1106, "XMADNative2"},
                                                      {1107, "XMADNative3"},
                                                      {1108, "XMADNative4"},
                                                      {1109, "XMADNative5"},
                                                      {1110, "XMADKaiPing"},
                                                      {1111, "XMADHalfFull"},
                                                      {1112, "XMADVideo1"},
                                                      {1113, "XMADVideo2"},
                                                      {1114, "XMADVideo3"},
                                                      {1115, "XMADVideo4"},
                                                      {1116, "XMADVideo5"},
                                                      {1117, "XMADVideo6"},
                                                      {1118, "XMADInter1"},
                                                      {1119, "XMADInter2"},
                                                      {1120, "XMADInter3"}};
  // A linear search, because the numbers jump between networks (103 to 201, 503 to 601) and cannot
  // index the array directly. The first match wins, so a number entered twice would keep its
  // earlier name.
  for (const auto& [value, name] : names)
    if (value == int(type)) return name;
  // Reached only when no row matched; the number keeps two unknown types distinguishable in the
  // text.
  return std::to_string(int(type));
}

}  // namespace stagor
