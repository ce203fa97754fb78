#pragma once
// The shared adapter of one ad network and kind. Every adapter talks to its platform bridge class by
// static calls and hears back through callbacks by name on its scene object; what differs between
// adapters (names, calls, log texts, the steps of each callback) is an AdapterProfile, so that each adapter
// class is a few lines. CADManager<T> gives each class its own persistent, made-on-demand instance.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/bridge.h"
#include "game/ads/ad_singletons.h"
#include "game/ads/ad_types.h"

namespace stagor {

/// What a callback raises on the hub.
enum class HubEvent { None, Show, Complete, LoadOk, LoadFail, Close, Skip };

struct AdCallback {
  const char* name;
  bool takesText = false;
  const char* log = "";       // always written, the text appended when the callback takes one
  const char* debugLog = "";  // written in debug builds only, likewise
  HubEvent event = HubEvent::None;
  const char* message = "";  // the hub event's text
  bool setsCompleted = false;
  bool logsTextAlone = false;   // also writes the text on a line of its own
  bool debugTextAlone = false;  // the same in debug builds only
  const char* liveLog = "";     // written when a hub lives, before its event
};

/// Log texts may hold "{0}" for the adapter's object name and "{1}" for its placement id.
struct AdapterProfile {
  const char* className;
  const char* bridgeClass;
  EADSDKType type;
  EADStyle style;
  const char* appId;
  const char* posId;
  const char* loadCall;
  bool loadFlag;  // the load takes (placement id, true)
  const char* showCall;
  const char* cacheCall;
  bool loadResetsBudget;      // the load runs the base first (resetting the retry budget)
  bool showChecksCache;       // without, the show asks the bridge whatever is loaded
  bool showTakesPosId;        // the show call is made with the placement id
  const char* newLoadName;    // the load with a caller-given placement id, or nullptr
  const char* newLoadSuffix;  // logged after the placement id by that load, or nullptr
  const char *initError, *loadLog, *loadError, *showLog, *showMissLog, *showHitLog, *showError, *cacheError;
  std::vector<AdCallback> callbacks;
  const char* objectName = nullptr;  // the callback address when it is not the class name
};

class AdAdapter : public Behaviour, public IADManager {
 public:
  static constexpr const char* kTitle = "Tarnwick";
  static constexpr const char* kDefaultUser = "wfrl008";
  /// Debug builds write the adapters' debug lines.
  static bool DebugBuild();

  void SetAPPKEY(const std::string& key) override { APPID = key; }
  void SetPOSID(const std::string& key) override { VIDEO_POSID = key; }
  EADStyle ADStyle() const override { return profile_->style; }
  EADSDKType SDKType() const override { return profile_->type; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  void ADClose() override {}
  bool HasCached() override;
  bool HasCachedAll();
  /// The load with an explicit placement id (ADLoadNew or NewADLoad, by adapter).
  void LoadWithPosition(const std::string& posId);
  /// Runs the callback of that index in the profile.
  void Callback(size_t index, const std::string& text);
  bool Started() const { return _plugin.has_value(); }
  const AdapterProfile& Profile() const { return *profile_; }

  bool m_IsDebug = false;
  bool m_IsCompleted = false;
  bool m_WhenLoadFailIsReload = false;
  int m_WhenLoadFailCount = 5;
  int m_WhenLoadFailTimes = 5;
  std::string APPID;
  std::string VIDEO_POSID;
  std::string _userId = kDefaultUser;

 protected:
  explicit AdAdapter(const AdapterProfile& profile)
      : APPID(profile.appId), VIDEO_POSID(profile.posId), profile_(&profile) {}
  /// The retry budget: counted loads use it up, an uncounted one restores it.
  void BaseADLoad(bool useCount);
  void Rename();
  /// Adds the setters, the explicit load and every callback of the profile as methods of the type.
  template <class T>
  static void DescribeAdapter(Type<T>& type, const AdapterProfile& profile);

 private:
  std::string Text(const char* format) const;
  void CallLoad(const std::string& posId);
  std::optional<BridgeHandle> _plugin;
  const AdapterProfile* profile_;
};

template <class T>
class CADManager : public SingletonBehavior<T, AdAdapter> {
 public:
  void OnCreate() override {
    SingletonBehavior<T, AdAdapter>::OnCreate();
    this->Rename();
  }

 protected:
  explicit CADManager(const AdapterProfile& profile) : SingletonBehavior<T, AdAdapter>(profile) {}
};

template <class T>
void AdAdapter::DescribeAdapter(Type<T>& type, const AdapterProfile& profile) {
  using Setter = void (AdAdapter::*)(const std::string&);
  auto text = [&type](const char* name, Setter setter) {
    type.Info().methods.push_back(
        {name, ValueTypeFor<std::string>(), [setter](void* self, const Argument& argument) {
           const std::string* value = std::get_if<std::string>(&argument);
           (static_cast<T*>(self)->*setter)(value ? *value : std::string());
         }});
  };
  text("SetAPPKEY", &AdAdapter::SetAPPKEY);
  text("SetPOSID", &AdAdapter::SetPOSID);
  if (profile.newLoadName) text(profile.newLoadName, &AdAdapter::LoadWithPosition);
  for (size_t i = 0; i < profile.callbacks.size(); ++i) {
    const AdCallback& callback = profile.callbacks[i];
    type.Info().methods.push_back({callback.name, callback.takesText ? ValueTypeFor<std::string>() : nullptr,
                                   [i](void* self, const Argument& argument) {
                                     const std::string* text = std::get_if<std::string>(&argument);
                                     static_cast<T*>(self)->Callback(i, text ? *text : std::string());
                                   }});
  }
}

}  // namespace stagor
