// The desktop's stand-in for the ad SDK package: no network. An object is loaded a moment after its load;
// an interstitial or a rewarded video covers the window like the bridges' stand-ins (a watched video and a
// closed interstitial send their close; a skipped video sends only that its activity ended, so that a skip
// never counts as a completion); a banner view shows as a strip.
#include <memory>

#include "engine/core/log.h"
#include "engine/platform/ad_package.h"
#include "engine/platform/desktop_ads.h"

namespace stagor {

namespace {
class DesktopUnit : public AdUnit {
 public:
  explicit DesktopUnit(AdUnitKind kind) : kind_(kind) {}

  void Load() override {
    std::weak_ptr<AdUnit> self = weak_from_this();
    DesktopAds::After(DesktopAds::kLoadSeconds, [self] {
      auto unit = std::static_pointer_cast<DesktopUnit>(self.lock());
      if (!unit || unit->Disposed()) return;
      unit->loaded_ = true;
      unit->Notify(AdNotice::Loaded);
    });
  }

  void Show() override {
    if (!loaded_ || DesktopAds::Covering()) return;
    loaded_ = false;
    std::weak_ptr<AdUnit> self = weak_from_this();
    auto notify = [self](AdNotice notice) {
      if (auto unit = self.lock()) unit->Notify(notice);
    };
    bool video = kind_ == AdUnitKind::RewardedVideo;
    DesktopAds::CoverWith(
        video ? StandInKind::Video : StandInKind::Interstitial,
        [notify](bool watched) {
          if (watched) {
            notify(AdNotice::ServerValidated);
            notify(AdNotice::Closed);
          }
          notify(AdNotice::ActivityDestroyed);
        },
        [notify] {
          notify(AdNotice::Closed);
          notify(AdNotice::ActivityDestroyed);
        });
    Notify(AdNotice::Impression);
  }

  bool ShowAt(float) override { return ShowStrip(); }
  void ShowAtEdge(bool) override { ShowStrip(); }
  bool IsValid() const override { return loaded_ && !Disposed(); }

 private:
  bool ShowStrip() {
    if (!IsValid() || DesktopAds::Covering()) return false;
    DesktopAds::CoverWith(StandInKind::Banner, nullptr, nullptr);
    Notify(AdNotice::Impression);
    return true;
  }
  AdUnitKind kind_;
  bool loaded_ = false;
};

class DesktopPackage : public AdPackage {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Initialize() override {
    initialized_ = true;
    Log::Info("ad package: the desktop's stand-in, no network");
  }
  std::shared_ptr<AdUnit> Create(AdUnitKind kind, const std::string&, int) override {
    return std::make_shared<DesktopUnit>(kind);
  }

 private:
  bool initialized_ = false;
};
}  // namespace

void DesktopAds::ProvidePackage() { AdPackage::Provide(std::make_shared<DesktopPackage>()); }

}  // namespace stagor
