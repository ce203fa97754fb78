#pragma once
// The mediation hub: a registry from ad type to adapter, filled from the configuration document; requests
// forwarded by type or by style; and seven events that the adapters raise and the game subscribes to. A
// subscription ends with its owner. ADMgrListener logs every event, retries a failed show once and paces
// reward requests; ADSystem is the ad layer's persistent root.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/ads/ad_singletons.h"
#include "game/ads/ad_types.h"

namespace stagor {

class AdAdapter;

struct ADMgrInfo {
  IADManager* _adMgr = nullptr;
  RefBase object;  // the adapter's component, so that a destroyed one reads as missing
  IADManager* Adapter() const;
};

using AdEvent = Signal<EADSDKType, const std::string&>;

class ADMgr : public SingletonComponent<ADMgr> {
 public:
  static void Describe(Type<ADMgr>& type);
  static constexpr const char* DEFAULT_USER = "UUID";

  void OnStart() override;

  void TriggerADLoadOk(EADSDKType type, const std::string& msg) { OnADLoadOk.Raise(type, msg); }
  void TriggerADLoadFail(EADSDKType type, const std::string& msg) { OnADLoadFail.Raise(type, msg); }
  void TriggerADShow(EADSDKType type, const std::string& msg) { OnADShow.Raise(type, msg); }
  void TriggerADClose(EADSDKType type, const std::string& msg) { OnADClose.Raise(type, msg); }
  void TriggerADComplete(EADSDKType type, const std::string& msg) { OnADComplete.Raise(type, msg); }
  void TriggerADClicked(EADSDKType type, const std::string& msg) { OnADClicked.Raise(type, msg); }
  void TriggerADSkiped(EADSDKType type, const std::string& msg) { OnADSkiped.Raise(type, msg); }

  /// Runs the configuration walk once; its errors pass to the caller.
  void InitSDK(const std::string& jsonConfig);
  /// Creates, configures, starts and registers every adapter the document names. False for an empty text.
  bool InitSDKByJsonConfig(const std::string& jsonConfig);
  bool ParseConfig(const std::string& config);
  void InitSDKByType(int sdkType);

  void LoadAD(int sdkType, const std::string& userId, bool useCount);
  void LoadAD(int sdkType);
  bool ShowADByADType(int sdkType);
  bool HasCahced(int sdkType, EADStyle style);
  bool HasCachedByType(int sdkType) { return HasCahced(sdkType, EADStyle::None); }
  const ADMgrInfo* TryGetOneAD(int sdkType, EADStyle style);
  EADStyle GetADStyle(int sdkType);
  void ADLoad(int sdkType);
  void ADShowBase(EADStyle style);
  void ADForceClose(int sdkType);
  bool HasCached(int adStyle);
  static bool IsConfigAD() { return !mAdMgrDic.empty(); }
  void LoadADAutoAll();

  AdEvent OnADLoadOk, OnADLoadFail, OnADShow, OnADClose, OnADComplete, OnADClicked, OnADSkiped;
  std::vector<int> mAllADType;
  static inline std::map<EADSDKType, ADMgrInfo> mAdMgrDic;
  static inline bool mHasInitSDK = false;
  static inline int64_t id_gen = 1;

  /// Known adapter classes by name, for the configuration walk (each adapter's registration adds itself).
  static void RegisterAdapterClass(const std::string& name);
  static bool IsAdapterClass(const std::string& name);
  /// Forgets the registry, the initialised flag and the id counter, as at the start of a run.
  static void Forget();

 private:
  static IADManager* AdapterOf(int sdkType);
  bool WalkByStyle(EADStyle style, bool isShow);
  // The hub's own handlers: an adapter's load error is caught here, so that the game's handlers of the
  // same event still run and the adapter still marks its completion.
  void ReloadAfterComplete(EADSDKType type, const std::string&) { GuardedLoad(type, false); }
  void RetryAfterLoadFail(EADSDKType type, const std::string&) { GuardedLoad(type, true); }
  void GuardedLoad(EADSDKType type, bool useCount);
  void IgnoreShow(EADSDKType, const std::string&) {}
};

class ADMgrListener : public SingletonComponent<ADMgrListener> {
 public:
  static constexpr float kShowRetrySeconds = 1.0f;
  static constexpr float kRewardPaceSeconds = 0.7f;

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void Register(std::function<void(bool)> callback);
  void Clear() { m_ShowADCallback = nullptr; }
  void RequestReward(EADSDKType adSdkType);
  size_t PendingRewards() const { return _requestQueue.size(); }

  float m_RewardTime = 0;
  float m_ShowADTime = 0;
  static inline std::function<void(bool)> m_ShowADCallback;

 private:
  void Subscribe(ADMgr& hub);
  std::deque<EADSDKType> _requestQueue;
  Ref<ADMgr> subscribedTo_;
};

class ADSystem : public Behaviour {
 public:
  static inline Ref<ADSystem> ins;
  void OnCreate() override;
};

}  // namespace stagor
