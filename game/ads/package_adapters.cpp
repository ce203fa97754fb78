/*
 * Runs a banner, an interstitial and a rewarded video on ad units made by the platform's ad
 * package. ADLoad drops the old unit, creates a new one, hooks handlers to its notices and only
 * then starts the load; the handlers turn notices into the named callbacks of the adapter's
 * profile. The Loaded notice sets isLoaded, and ADShow refuses without it and uses it up, so each
 * show needs a load of its own. The two full-screen formats share one template and differ by a
 * table of texts and by their profile.
 */
#include "game/ads/package_adapters.h"

#include "engine/core/log.h"
#include "game/ads/ad_steps.h"

namespace stagor {

namespace {
using namespace adsteps;

// Only the OnADLoadOk steps come from the caller, because the three formats announce a finished
// load differently; the other five callbacks are the same for all.
AdapterProfile PackageProfile(const char* className, EADSDKType type, EADStyle style,
                              std::vector<AdStep> loadOk) {
  AdapterProfile p;
  p.className = className;
  p.type = type;
  p.style = style;
  p.settersRefuse = true;
  p.debugAlways = true;
  p.callbacks = {
      {"OnADShow", false, {Debug(kShown), Raise(HubEvent::Show, kShowMsg)}},
      {"OnADClose", false, {Debug(kClosed), Raise(HubEvent::Close, kCloseMsg), Request()}},
      {"OnADComplete", false, {Debug(kCompleted), Raise(HubEvent::Complete, kCompleteMsg), Complete()}},
      {"OnADLoadFail", true, {Raise(HubEvent::LoadFail, kLoadFailMsg), DebugText("")}},
      {"OnADLoadOk", false, std::move(loadOk)},
      {"OnADClicked", false, {Debug(kClicked)}}};
  return p;
}

// With askFirst the package is initialised only if it isn't yet, which is how the banner calls it;
// the full-screen adapters pass false and call Initialize each time. A missing package is only
// logged here, so start-up goes on, whereas Create throws.
void Initialise(bool askFirst) {
  AdPackage* package = AdPackage::Current();
  if (!package) {
    Log::Error("there is no ad package on this platform");
    return;
  }
  if (!askFirst || !package->IsInitialized()) package->Initialize();
}

// Throws instead of returning null when there is no package, since both ADLoad methods use the
// result straight away. The banner passes its kHeightClass of 50, the full-screen formats 0.
std::shared_ptr<AdUnit> Create(AdUnitKind kind, const std::string& placementId, int heightClass) {
  AdPackage* package = AdPackage::Current();
  if (!package) throw std::runtime_error("there is no ad package on this platform");
  return package->Create(kind, placementId, heightClass);
}

// The adapter behind a handler; a handler outlives nothing: it does nothing once the adapter is gone.
template <class T>
auto Guarded(T* adapter, std::function<void(T&, const std::string&)> body) {
  // The closure keeps a Ref, not the raw pointer, because the unit holds the handler and may call
  // it after the adapter has gone. Callers spell out T, as it can't be deduced from a lambda
  // passed for a std::function.
  Ref<T> self = adapter;
  return [self, body](const std::string& text) {
    if (T* live = self.Get()) body(*live, text);
  };
}
}  // namespace

const AdapterProfile& PackageProfiles::Banner() {
  static const AdapterProfile profile =
      PackageProfile("FBBanner", EADSDKType::FBBanner, EADStyle::Banner,
                     {Loaded(), Raise(HubEvent::LoadOk, kLoadOkMsg), Debug(kLoaded)});
  return profile;
}

// Has no Loaded() step, unlike the banner's list: the Loaded handler in ADLoad has already set
// isLoaded before it runs OnADLoadOk.
const AdapterProfile& PackageProfiles::Interstitial() {
  static const AdapterProfile profile =
      PackageProfile("FBInterstitial", EADSDKType::FBInterstitial, EADStyle::FullScreenVideo,
                     {Raise(HubEvent::LoadOk, kLoadOkMsg), Debug(kLoaded)});
  return profile;
}

// A finished load of the video is only logged; its OnADLoadOk raises no hub event, while a failed
// one does raise LoadFail.
const AdapterProfile& PackageProfiles::Reward() {
  static const AdapterProfile profile =
      PackageProfile("FBReward", EADSDKType::FBReward, EADStyle::RewardVideo, {Debug(kLoaded)});
  return profile;
}

// ---- the banner view ---------------------------------------------------------------------------------

void FBBanner::Describe(Type<FBBanner>& type) {
  DescribeAdapter(type, PackageProfiles::Banner());
  type.Field("currentAdViewPosition", &FBBanner::currentAdViewPosition)
      .Field("didClose", &FBBanner::didClose);
}

void FBBanner::InitSDK() {
  m_IsDebug = true;
  Initialise(true);
}

// Both arguments are ignored; the placement comes from VIDEO_POSID. The position goes back to Top
// on each load, so one chosen earlier with SetAdViewPosition doesn't survive a reload.
void FBBanner::ADLoad(const std::string&, bool) {
  if (adView) adView->Dispose();
  isLoaded = false;  // the new view is not loaded yet
  adView = Create(AdUnitKind::BannerView, VIDEO_POSID, kHeightClass);
  adView->RegisterWith(Owner().name);
  currentAdViewPosition = Top;
  // The view stores this handler, so capturing a shared_ptr would make the view own itself and
  // never be freed. The weak pointer also ties the check to the view of this load, not to one that
  // has replaced it in adView.
  std::weak_ptr<AdUnit> view = adView;
  adView->On(AdNotice::Loaded, Guarded<FBBanner>(this, [view](FBBanner& self, const std::string&) {
               self.currentScreenOrientation = AdPackage::Orientation();
               auto unit = view.lock();
               bool valid = unit && unit->IsValid();
               // An invalid view leaves isLoaded false and runs no callback; the only trace is the
               // log line below.
               if (valid) {
                 self.isLoaded = true;
                 self.didClose = false;
                 self.Callback("OnADLoadOk", "");
               }
               if (self.m_IsDebug) Log::Info("Banner loaded and is {}.", valid ? "valid" : "invalid");
             }));
  adView->On(AdNotice::Failed, Guarded<FBBanner>(this, [](FBBanner& self, const std::string& error) {
               self.Callback("OnADLoadFail", error);
               if (self.m_IsDebug) Log::Info("Banner failed to load with error: {}", error);
             }));
  // An impression is only logged. OnADShow is run by ADShow itself, so running it here too would
  // report one show twice.
  adView->On(AdNotice::Impression, Guarded<FBBanner>(this, [](FBBanner& self, const std::string&) {
               if (self.m_IsDebug) Log::Info("Banner logged impression.");
             }));
  adView->On(AdNotice::Clicked, Guarded<FBBanner>(this, [](FBBanner& self, const std::string&) {
               self.Callback("OnADClicked", "");
               if (self.m_IsDebug) Log::Info("Banner clicked.");
             }));
  // Comes after the handlers are attached, so a notice sent while the load is starting still finds
  // them.
  adView->Load();
}

bool FBBanner::ADShow() {
  if (!isLoaded) return false;
  // Cleared before the callback, so a second ADShow made from within OnADShow returns false.
  isLoaded = false;
  Callback("OnADShow", "");
  return adView->ShowAt(kCustomY);
}

// Positions outside 0 to 2 and calls without a view are ignored: 1 shows at the top edge, 2 at the
// bottom edge, 0 at kCustomY, and 3 does nothing. The position is stored only after the view has
// been placed.
void FBBanner::SetAdViewPosition(int position) {
  if (position < Custom || position > Bottom || !adView) return;
  if (position == Custom)
    adView->ShowAt(kCustomY);
  else
    adView->ShowAtEdge(position == Top);
  currentAdViewPosition = position;
}

void FBBanner::OnLayoutSizeChanged() {
  if (!adView) return;
  ScreenOrientation now = AdPackage::Orientation();
  if (now == currentScreenOrientation) return;
  // Passing the current position is not a no-op: SetAdViewPosition places the view again without
  // comparing, which is what a rotated screen needs.
  SetAdViewPosition(currentAdViewPosition);
  currentScreenOrientation = now;
}

// Polls the window size on each frame and reacts only to a change. A stored size of 0 by 0 counts
// as not yet known, so the first real size is just recorded; a later step from 1920x1080 to
// 1080x1920 reaches OnLayoutSizeChanged.
void FBBanner::OnFrame() {
  ScreenSize size = Application::WindowSize();
  if (size == lastSize_) return;
  bool first = lastSize_.width == 0 && lastSize_.height == 0;
  lastSize_ = size;
  if (!first) OnLayoutSizeChanged();
}

void FBBanner::OnDestroy() {
  if (adView) adView->Dispose();
  Log::Info("AdViewTest was destroyed!");
}

// ---- the interstitial and the rewarded video ---------------------------------------------------------

template <class T>
void PackageFullScreen<T>::InitSDK() {
  this->m_IsDebug = true;
  Initialise(false);
}

template <class T>
void PackageFullScreen<T>::ADLoad(const std::string&, bool) {
  // A new load gives up the old object: it is disposed, and nothing is loaded until the new one says so.
  if (ad) ad->Dispose();
  this->isLoaded = false;
  ad = Create(texts_->kind, this->VIDEO_POSID, 0);
  ad->RegisterWith(this->Owner().name);
  // Copied to a local so the handlers capture the table's address and not this. The tables are
  // static, so the pointer outlives any unit.
  const PackageFullScreenTexts* texts = texts_;
  // Valid because T derives from PackageFullScreen<T>; the handlers need the full adapter type for
  // Guarded.
  T* self = static_cast<T*>(this);
  ad->On(AdNotice::Loaded, Guarded<T>(self, [texts](T& adapter, const std::string&) {
           Log::Info("{}", texts->loaded);
           // Both flags are set before the callback, so code reached from OnADLoadOk may call
           // ADShow at once.
           adapter.isLoaded = true;
           adapter.didClose = false;
           adapter.Callback("OnADLoadOk", "");
         }));
  ad->On(AdNotice::Failed, Guarded<T>(self, [texts](T& adapter, const std::string& error) {
           Log::Info("{}{}", texts->failed, error);
           adapter.Callback("OnADLoadFail", error);
         }));
  ad->On(AdNotice::Impression,
         Guarded<T>(self, [texts](T&, const std::string&) { Log::Info("{}", texts->impression); }));
  ad->On(AdNotice::Clicked, Guarded<T>(self, [texts](T& adapter, const std::string&) {
           Log::Info("{}", texts->clicked);
           adapter.Callback("OnADClicked", "");
         }));
  // An empty text means the format has no server validation, and neither handler is attached. The
  // two notices only write a line; completion comes from Closed.
  if (*texts->validated) {
    ad->On(AdNotice::ServerValidated,
           Guarded<T>(self, [texts](T&, const std::string&) { Log::Info("{}", texts->validated); }));
    ad->On(AdNotice::ServerNotValidated,
           Guarded<T>(self, [texts](T&, const std::string&) { Log::Info("{}", texts->notValidated); }));
  }
  ad->On(AdNotice::Closed, Guarded<T>(self, [texts](T& adapter, const std::string&) {
           Log::Info("{}", texts->closed);
           // Set before anything else so that an ActivityDestroyed notice that follows stays
           // silent. OnADClose runs ahead of OnADComplete, so the close steps are finished before
           // the completion is reported.
           adapter.didClose = true;
           if (adapter.ad) adapter.ad->Dispose();
           adapter.Callback("OnADClose", "");
           adapter.Callback("OnADComplete", "");
         }));
  // Reports an activity that went away without a Closed notice. It only logs: no callback runs, so
  // such a view counts neither as closed nor as completed.
  ad->On(AdNotice::ActivityDestroyed, Guarded<T>(self, [texts](T& adapter, const std::string&) {
           if (adapter.didClose) return;
           Log::Info("{}", texts->destroyed);
           Log::Info("{}", texts->resume);
         }));
  ad->Load();
}

template <class T>
bool PackageFullScreen<T>::ADShow() {
  if (!this->isLoaded) return false;
  ad->Show();
  // Decides what code run from OnADShow sees: the interstitial has isLoaded false by then, the
  // video still true. After the callback it is false for both.
  if (texts_->flagBeforeShowCallback) this->isLoaded = false;
  this->Callback("OnADShow", "");
  this->isLoaded = false;
  return true;
}

template <class T>
void PackageFullScreen<T>::OnDestroy() {
  if (ad) ad->Dispose();
  if (*texts_->destroyedLog) Log::Info("{}", texts_->destroyedLog);
}

// The values are matched to PackageFullScreenTexts by position, and most are plain strings, so two
// swapped lines would compile and only show up as wrong log texts.
const PackageFullScreenTexts FBInterstitial::kTexts = {
    AdUnitKind::Interstitial,
    "Interstitial ad loaded.",
    "Interstitial ad failed to load with error: ",
    "Interstitial ad logged impression.",
    "Interstitial ad clicked.",
    "Interstitial ad did close.",
    "Interstitial activity destroyed without being closed first.",
    "Game should resume.",
    "",
    "",
    "",
    true};

const PackageFullScreenTexts FBReward::kTexts = {
    AdUnitKind::RewardedVideo,
    "RewardedVideo ad loaded.",
    "RewardedVideo ad failed to load with error: ",
    "RewardedVideo ad logged impression.",
    "RewardedVideo ad clicked.",
    "Rewarded video ad did close.",
    "Rewarded video activity destroyed without being closed first.",
    "Game should resume. User should not get a reward.",
    "Rewarded video ad validated by server",
    "Rewarded video ad not validated, or no response from server",
    "RewardedVideoAdTest was destroyed!",
    false};

void FBInterstitial::Describe(Type<FBInterstitial>& type) {
  DescribeAdapter(type, PackageProfiles::Interstitial());
  // didClose is declared in the template base, so its address has the base's member type; the cast
  // makes it a member of the registered class.
  type.Field("didClose", static_cast<bool FBInterstitial::*>(&FBInterstitial::didClose));
}

void FBReward::Describe(Type<FBReward>& type) {
  DescribeAdapter(type, PackageProfiles::Reward());
  type.Field("didClose", static_cast<bool FBReward::*>(&FBReward::didClose));
}

// The template's bodies live in this source file, so each adapter built on it needs a line here or
// it won't link.
template class PackageFullScreen<FBInterstitial>;
template class PackageFullScreen<FBReward>;

}  // namespace stagor
