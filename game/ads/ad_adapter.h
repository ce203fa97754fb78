#pragma once
// The shared adapter of one ad network and kind. Every adapter talks to its platform bridge class by
// static calls and hears back through callbacks by name on its scene object; what differs between
// adapters (names, calls, log texts, the steps of each callback) is an AdapterProfile, so that each adapter
// class is one row of its network's table. CADManager<T> gives each class its own persistent,
// made-on-demand instance.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/bridge.h"
#include "game/ads/ad_singletons.h"
#include "game/ads/ad_types.h"

namespace stagor {

/// What a callback raises on the hub.
enum class HubEvent { None, Show, Complete, LoadOk, LoadFail, Close, Skip };

/// One step of a callback, taken in order.
struct AdStep {
  enum Op {
    Line,            // an info line
    DebugLine,       // an info line in debug builds only
    ErrorLine,       // an error line
    DebugErrorLine,  // an error line in debug builds only
    LiveLine,        // an info line while a hub lives
    Raise,           // the hub's event, while a hub lives; a load failure only when reloads are enabled
    Request,         // when a completion waits, the listener's reward request and the flag cleared
    Complete,        // m_IsCompleted set
    Loaded,          // isLoaded set
    Run,             // another callback of the same adapter, by name
  };
  Op op;
  const char* text = "";  // the line, the event's text, or the callback to run
  bool withText = false;  // the callback's own text follows
  HubEvent event = HubEvent::None;
};

struct AdCallback {
  const char* name;
  bool takesText = false;
  std::vector<AdStep> steps;
};

enum class DebugSwitch { Never, Always, DebugOnly };  // when the start calls enableDebug
enum class LoadBudget { Untouched, Reset, Counted, Enforced };
enum class LoadArgs { PosId, PosIdTrue, PosIdTwo, PosIdTwoUser, PosIdUser, None };

/// Built-in ids are those of the settings file (AdIds). Log texts may hold "{0}" for the adapter's object
/// name and "{1}" for its placement id. A profile without a bridge class reaches no network: loads do
/// nothing, and the cache test and the show answer isLoaded, which a callback sets.
struct AdapterProfile {
  const char* className = "";
  const char* bridgeClass = nullptr;
  EADSDKType type = EADSDKType::None;
  EADStyle style = EADStyle::None;
  const char* objectName = nullptr;  // the callback address when it is not the class name
  // Field names the adapter's state shows under.
  const char* appField = "APPID";
  const char* posField = "VIDEO_POSID";
  const char* userField = "_userId";
  const char* handleField = "_plugin";  // shows the bridge class the adapter holds, empty before its start
  bool settersRefuse = false;           // SetAPPKEY and SetPOSID fail, not implemented
  bool debugAlways = false;             // m_IsDebug is true in every build

  // The start.
  DebugSwitch enableDebug = DebugSwitch::Never;
  const char* startCall = "Init";
  const char* title = nullptr;  // the third argument of the start call; nullptr: two arguments
  const char* missingBridge = "";
  const char* initError = "";
  bool initErrorIsWarning = false;

  // The load.
  LoadBudget budget = LoadBudget::Untouched;
  LoadArgs loadArgs = LoadArgs::PosId;
  const char* loadCall = "";
  const char* loadLog = "";        // before the bridge is looked at
  const char* loadLogBefore = "";  // just before the call
  const char* loadLogAfter = "";   // just after the call
  bool loadCatches = true;
  const char* loadError = "";
  const char* newLoadName = nullptr;    // the load with a caller-given placement id, or nullptr
  const char* newLoadSuffix = nullptr;  // logged after the placement id by that load, or nullptr

  // The show.
  const char* showCall = "";
  const char* showLog = "";
  bool showClears = true;          // the show clears m_IsCompleted
  bool showChecksCache = false;    // a show with nothing cached loads instead
  bool showAnswersBridge = false;  // the show answers the bridge's boolean, else true
  bool showLogsAnswer = false;
  bool showTakesPosId = false;
  bool showCatches = true;
  const char* showMissLog = "";
  const char* showHitLog = "";
  const char* showError = "";

  // The cache test and the close.
  const char* cacheCall = "";
  const char* cacheError = "";
  bool cacheAllIsBase = false;  // HasCachedAll answers false; only HasCached asks the bridge
  const char* closeCall = nullptr;
  const char* closeError = "";

  std::vector<AdCallback> callbacks;
};

class AdAdapter : public Behaviour, public IADManager {
 public:
  static constexpr const char* kTitle = "Tarnwick";
  static constexpr const char* kDefaultUser = "wfrl008";
  /// Debug builds write the adapters' debug lines.
  static bool DebugBuild();

  void SetAPPKEY(const std::string& appKey) override;
  void SetPOSID(const std::string& posID) override;
  EADStyle ADStyle() const override { return profile_->style; }
  EADSDKType SDKType() const override { return profile_->type; }
  void InitSDK() override;
  void ADLoad(const std::string& userId, bool useCount) override;
  bool ADShow() override;
  void ADClose() override;
  bool HasCached() override;
  bool HasCachedAll();
  /// The load with an explicit placement id (ADLoadNew or NewADLoad, by adapter).
  void LoadWithPosition(const std::string& posId);
  /// Runs the callback of that index in the profile.
  void Callback(size_t index, const std::string& code_message);
  /// Runs the callback of that name; false when the adapter has none.
  bool Callback(const std::string& name, const std::string& text);
  /// The one-text operation the configuration may call by name: the setters and the adapter's own load
  /// with a placement id. Nothing else, the callbacks included.
  using Setter = void (AdAdapter::*)(const std::string&);
  Setter ConfigSetter(const std::string& name) const;
  bool Started() const { return _plugin.has_value(); }
  const AdapterProfile& Profile() const { return *profile_; }

  bool m_IsDebug = false;
  bool m_IsCompleted = false;
  bool m_WhenLoadFailIsReload = false;
  int m_WhenLoadFailCount = 5;
  int m_WhenLoadFailTimes = 5;
  bool isLoaded = false;
  std::string APPID;
  std::string VIDEO_POSID;
  std::string _userId = kDefaultUser;
  std::string pluginClass;  // the bridge class of the handle, for the dump

 protected:
  /// The built-in ids come from the settings file.
  explicit AdAdapter(const AdapterProfile& profile);
  /// The retry budget: counted loads use it up, an uncounted one restores it.
  void BaseADLoad(bool useCount);
  void Rename();
  /// Adds the adapter's state, its setters, the explicit load and every callback of the profile to the type.
  template <class T>
  static void DescribeAdapter(Type<T>& type, const AdapterProfile& profile);

 private:
  std::string Text(const char* format) const;
  bool CacheTest();
  void CallLoad(const std::string& posId, const std::string& userId);
  bool Inert() const { return profile_->bridgeClass == nullptr; }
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
  auto field = [&type](const char* name, auto AdAdapter::*member) {
    using M = std::remove_reference_t<decltype(std::declval<AdAdapter&>().*member)>;
    type.Info().fields.push_back({name, ValueTypeFor<M>(), [member](void* self) -> void* {
                                    return &(static_cast<AdAdapter*>(static_cast<T*>(self))->*member);
                                  }});
  };
  field(profile.appField, &AdAdapter::APPID);
  field(profile.posField, &AdAdapter::VIDEO_POSID);
  field(profile.userField, &AdAdapter::_userId);
  field(profile.handleField, &AdAdapter::pluginClass);
  field("m_IsDebug", &AdAdapter::m_IsDebug);
  field("m_IsCompleted", &AdAdapter::m_IsCompleted);
  field("m_WhenLoadFailIsReload", &AdAdapter::m_WhenLoadFailIsReload);
  field("m_WhenLoadFailCount", &AdAdapter::m_WhenLoadFailCount);
  field("m_WhenLoadFailTimes", &AdAdapter::m_WhenLoadFailTimes);
  field("isLoaded", &AdAdapter::isLoaded);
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

/// An adapter class over its profile: the constructor and the description.
#define STAGOR_AD_ADAPTER(Class, profile)                                       \
  class Class : public CADManager<Class> {                                      \
   public:                                                                      \
    static void Describe(Type<Class>& type) { DescribeAdapter(type, profile); } \
    Class() : CADManager<Class>(profile) {}                                     \
  };

}  // namespace stagor
