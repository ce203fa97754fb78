#pragma once
// The placement policy: the only way game code asks for ads. An ad point draws, under its rule from the
// configuration, whether to load a banner, an interstitial or a native ad and for which placement id; it
// never shows one itself. Rewarded unlocks show a cached video or ask for one.
#include <array>
#include <optional>
#include <string>

namespace stagor {

/// One ad-point rule, "B#s,t;I#w1..w8;N#c1..c8".
struct AdPointRule {
  int banner = 0, bannerFirst = 0;
  int interstitial = 0;
  std::array<int, 8> interstitialWeights{};
  int native = 0;
  std::array<int, 8> nativeWeights{};
  /// Nothing for a rule that does not have that form.
  static std::optional<AdPointRule> Parse(const std::string& text);
};

class AdMgrHelper {
 public:
  static constexpr int kFirstPoint = 1, kLastPoint = 16;

  /// A malformed or empty rule, or no runner to hold the rules, loads nothing (logged).
  static void ShowAD(int Point);
  static bool ShowReward(int Num = 0);
  static bool ShowInterstitial(int Num = 0);
  static bool ShowADGeneral(int) { return false; }
  /// A banner from the network at entry Num of the banner order. The other networks' adapters are not
  /// part of this game, so for them it only asks the hub to load; XM answers true once asked.
  static bool ShowBanner(int Num);
  /// A full-screen ad from the first network of the full-screen order: XM shows a cached interstitial,
  /// the others are asked to load.
  static bool ShowFullScreen(int Num);
  static bool ShowSplash(int Num);
  static bool ShowNative(int Num);
  static bool ShowNative_SX(int Num);
  static bool ShowNative_Shu(int Num);
};

}  // namespace stagor
