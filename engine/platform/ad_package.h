#pragma once
// An ad SDK package that runs inside the app (rather than behind a bridge class): it is initialised, makes
// ad objects for a placement id, and each object loads, shows and is disposed. An object is registered with
// a scene object's name and sends its notifications through it; they are queued and delivered between
// frames, and a disposed object's notifications are dropped. The desktop provides a stand-in that uses no
// network (desktop_ad_package.cpp); tests provide a recording one.
#include <functional>
#include <memory>
#include <string>

namespace stagor {

enum class AdUnitKind { BannerView, Interstitial, RewardedVideo };

/// The eight notifications an ad object may send.
enum class AdNotice {
  Loaded,
  Failed,  // with the error text
  Impression,
  Clicked,
  Closed,
  ActivityDestroyed,
  ServerValidated,
  ServerNotValidated
};

enum class ScreenOrientation { Portrait, Landscape };

class AdUnit : public std::enable_shared_from_this<AdUnit> {
 public:
  using Handler = std::function<void(const std::string& text)>;
  virtual ~AdUnit() = default;

  void On(AdNotice notice, Handler handler);
  void RegisterWith(const std::string& objectName) { registeredWith_ = objectName; }
  const std::string& RegisteredWith() const { return registeredWith_; }

  virtual void Load() = 0;
  /// Interstitials and videos.
  virtual void Show() = 0;
  /// Banner views: at a vertical position (the package's units), answering whether it showed, or at an edge.
  virtual bool ShowAt(float y) = 0;
  virtual void ShowAtEdge(bool top) = 0;
  virtual bool IsValid() const = 0;
  /// From now on nothing is delivered for this object.
  virtual void Dispose() { disposed_ = true; }
  bool Disposed() const { return disposed_; }

  /// The package's side: queues a notification for the next delivery.
  void Notify(AdNotice notice, const std::string& text = {});
  /// Runs the handler of a notification now (the delivery does it).
  void Deliver(AdNotice notice, const std::string& text);

 private:
  std::string registeredWith_;
  std::function<void(const std::string&)> handlers_[8];
  bool disposed_ = false;
};

class AdPackage {
 public:
  virtual ~AdPackage() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  /// `heightClass` is the banner view's (50); other kinds ignore it.
  virtual std::shared_ptr<AdUnit> Create(AdUnitKind kind, const std::string& placementId,
                                         int heightClass) = 0;

  /// The package of this platform; nullptr when none is provided.
  static AdPackage* Current();
  static void Provide(std::shared_ptr<AdPackage> package);
  /// Delivers the queued notifications in order; each object is kept alive until its handler returned.
  static void DeliverNotices();
  static size_t PendingNotices();
  static ScreenOrientation Orientation();
  /// Forgets the package and the queue (tests).
  static void Reset();
};

}  // namespace stagor
