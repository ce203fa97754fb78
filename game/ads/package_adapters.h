#pragma once
// The adapters that reach their network through the ad SDK package inside the app: a banner view, an
// interstitial and a rewarded video. Their setters refuse (the placement ids are built in), a load makes a
// fresh ad object, and the package's notifications drive the family callbacks of the profile. The close of
// an interstitial or a video counts as its completion.
#include <memory>

#include "engine/platform/ad_package.h"
#include "engine/platform/application.h"
#include "game/ads/ad_adapter.h"

namespace stagor {

struct PackageProfiles {
  static const AdapterProfile& Banner();
  static const AdapterProfile& Interstitial();
  static const AdapterProfile& Reward();
};

class FBBanner : public CADManager<FBBanner> {
 public:
  enum Position { Custom = 0, Top = 1, Bottom = 2 };
  static constexpr float kCustomY = 100;  // the package's vertical position of a custom show
  static constexpr int kHeightClass = 50;
  static void Describe(Type<FBBanner>& type);
  FBBanner() : CADManager<FBBanner>(PackageProfiles::Banner()) {}

  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  void SetAdViewPosition(int position);
  /// The layout's size changed (the window was resized): a rotated screen shows the view again.
  void OnLayoutSizeChanged();
  void OnFrame() override;
  void OnDestroy() override;

  std::shared_ptr<AdUnit> adView;
  int currentAdViewPosition = Custom;
  ScreenOrientation currentScreenOrientation = ScreenOrientation::Landscape;
  bool didClose = false;

 private:
  ScreenSize lastSize_;
};

/// The interstitial and the rewarded video differ only in their ad object's kind and their log lines.
struct PackageFullScreenTexts {
  AdUnitKind kind;
  const char *loaded, *failed, *impression, *clicked, *closed, *destroyed, *resume;
  const char *validated, *notValidated;  // the video's only
  const char* destroyedLog;              // written when the adapter's object goes; empty: none
  bool flagBeforeShowCallback;           // isLoaded cleared before OnADShow runs
};

template <class T>
class PackageFullScreen : public CADManager<T> {
 public:
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  void OnDestroy() override;

  std::shared_ptr<AdUnit> ad;
  bool didClose = false;

 protected:
  PackageFullScreen(const AdapterProfile& profile, const PackageFullScreenTexts& texts)
      : CADManager<T>(profile), texts_(&texts) {}

 private:
  const PackageFullScreenTexts* texts_;
};

class FBInterstitial : public PackageFullScreen<FBInterstitial> {
 public:
  static const PackageFullScreenTexts kTexts;
  static void Describe(Type<FBInterstitial>& type);
  FBInterstitial() : PackageFullScreen(PackageProfiles::Interstitial(), kTexts) {}
  std::shared_ptr<AdUnit>& interstitialAd = ad;
};

class FBReward : public PackageFullScreen<FBReward> {
 public:
  static const PackageFullScreenTexts kTexts;
  static void Describe(Type<FBReward>& type);
  FBReward() : PackageFullScreen(PackageProfiles::Reward(), kTexts) {}
  std::shared_ptr<AdUnit>& rewardedVideoAd = ad;
};

}  // namespace stagor
