/*
 * Registers ad adapters under their type number and passes load, show and close requests to
 * whichever one is still alive. The configuration walk or InitSDKByType fills the static map, and
 * requests go through AdapterOf. Style requests follow mAllADType, a list held by the hub
 * component and separate from the map. Adapter events come back through the hub's signals, where a
 * completion or a failed load starts another load. ADShowBase leaves a callback with the listener,
 * whose frame update runs it if no show has succeeded by then.
 */
#include "game/ads/ad_hub.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/ads/ad_adapter.h"
#include "game/framework/startup.h"

namespace stagor {

namespace {
// Built on first use, so a registration that runs during static initialisation still finds a
// constructed set.
std::set<std::string>& AdapterClasses() {
  static std::set<std::string> names;
  return names;
}

// A JSON value as the one text a setter takes.
std::string SetterText(const nlohmann::ordered_json& value) {
  // Taken unquoted, since dump() would keep the quotes: "abc" gives abc, while the number 5 gives
  // 5 through dump().
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  return value.dump();
}

// The adapter classes that InitSDKByType knows, by the number asked for.
const std::map<int, const char*>& ClassesByNumber() {
  static const std::map<int, const char*> table = {
      {201, "LGRewardADMgr"},           {202, "LGFullscreenADMgr"},
      {401, "CSJRewardADMgr"},          {402, "CSJFullscreenADMgr"},
      {403, "CSJBannerADMgr"},          {404, "CSJInterstitialADMgr"},
      {405, "CSJNewInterstitialADMgr"}, {501, "ADUnionInterstitialADMgr"},
      {502, "ADUnionVideoADMgr"},       {503, "ADUnionBannerADMgr"},
      {701, "GDTRewardADMgr"},          {702, "GDTInterADMgr"},
      {703, "GDTBannerADMgr"},          {803, "MetaAdBannerMgr"},
      {1101, "XMBannerADMgr"},          {1102, "XMInterstitialADMgr"},
      {1103, "XMVideoADMgr"},           {1104, "XMNativeADMgr"},
      {1105, "XMNativeADMgr1"},         {1106, "XMNativeADMgr2"},
      {1107, "XMNativeADMgr3"},         {1108, "XMNativeADMgr4"},
      {1109, "XMNativeADMgr5"},         {1110, "XMKaiPingADMgr"},
      {1111, "XMHalfFullMrg"},          {1112, "XMVideoADMgr1"},
      {1113, "XMVideoADMgr2"},          {1114, "XMVideoADMgr3"},
      {1115, "XMVideoADMgr4"},          {1116, "XMVideoADMgr5"},
      {1117, "XMVideoADMgr6"},          {1118, "XMInterstitialADMgr1"},
      {1119, "XMInterstitialADMgr2"},   {1120, "XMInterstitialADMgr3"}};
  return table;
}

// A new object named after the class, carrying the adapter; nullptr when it cannot be made.
AdAdapter* CreateADMgrScenodeByType(const TypeInfo& type) {
  SceneObject& object = World::CreateObject(PlainTypeName(&type));
  Component* component = nullptr;
  try {
    component = object.AddComponent(type);
  } catch (const std::exception& error) {
    // The object was made before its component, so a failed add has to remove it again or an empty
    // one would stay in the world.
    Log::Warn("{} cannot be added: {}", type.name, error.what());
    World::Destroy(&object);
    return nullptr;
  }
  return dynamic_cast<AdAdapter*>(component);
}

// The adapter that a class's made-on-demand singleton holds, made when missing.
AdAdapter* InstanceOf(const TypeInfo& type) {
  for (Component* component : World::ComponentsOf(&type, true))
    if (auto* adapter = dynamic_cast<AdAdapter*>(component)) return adapter;
  return CreateADMgrScenodeByType(type);
}
}  // namespace

// _adMgr is a raw pointer and cannot tell that its component has died, so the tracked reference is
// asked first.
IADManager* ADMgrInfo::Adapter() const { return object.GetObject() ? _adMgr : nullptr; }

// A play script reaches the hub by type: `call ADMgr.LoadAD 701`, `call ADMgr.ShowADByADType 701`.
void ADMgr::Describe(Type<ADMgr>& type) {
  // The cast picks the one-argument overload; the bare name LoadAD would be ambiguous here.
  type.Method("LoadAD", static_cast<void (ADMgr::*)(int)>(&ADMgr::LoadAD))
      .Method("ShowADByADType", &ADMgr::ShowADByADType)
      .Method("ADForceClose", &ADMgr::ADForceClose);
}

void ADMgr::RegisterAdapterClass(const std::string& name) { AdapterClasses().insert(name); }
bool ADMgr::IsAdapterClass(const std::string& name) { return AdapterClasses().count(name) > 0; }

// Resets the static state only: living adapter objects and a hub's own mAllADType stay as they
// are.
void ADMgr::Forget() {
  mAdMgrDic.clear();
  mHasInitSDK = false;
  id_gen = 1;
}

void ADMgr::OnStart() {
  // A completed ad asks for the next of its type with useCount false, a failed load asks again
  // with true.
  OnADComplete.Connect(this, &ADMgr::ReloadAfterComplete);
  OnADLoadFail.Connect(this, &ADMgr::RetryAfterLoadFail);
  OnADShow.Connect(this, &ADMgr::IgnoreShow);
}

void ADMgr::InitSDK(const std::string& jsonConfig) {
  if (mHasInitSDK) return;
  // Set only after the whole walk, so an empty text or an exception leaves a later call free to
  // try again. Adapters registered before the exception stay registered.
  if (InitSDKByJsonConfig(jsonConfig)) mHasInitSDK = true;
}

bool ADMgr::InitSDKByJsonConfig(const std::string& jsonConfig) {
  if (jsonConfig.empty()) return false;
  // Comments in the document are accepted and malformed text throws. The ordered type keeps the
  // written order, in which adapters start and setters run.
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(jsonConfig, nullptr, true, true);
  if (!document.is_object()) throw std::runtime_error("the configuration is not a JSON object");
  for (auto& [key, value] : document.items()) {
    // Only adapter classes may be named: any other key is the game's configuration or is skipped.
    if (!IsAdapterClass(key)) continue;
    const TypeInfo* type = Types::Find(key);
    if (!type) continue;
    AdAdapter* adapter = CreateADMgrScenodeByType(*type);
    if (!adapter) continue;
    if (!value.is_object()) throw std::runtime_error(key + ": its settings are not an object");
    // Only the setters an adapter lists can be reached from the document, never its callbacks.
    for (auto& [setter, argument] : value.items()) {
      AdAdapter::Setter operation = adapter->ConfigSetter(setter);
      if (!operation) throw std::runtime_error(key + " has no setting " + setter);
      (adapter->*operation)(SetterText(argument));
    }
    // Comes after the setters, so that the SDK starts with the configured values.
    adapter->InitSDK();
    ADMgrInfo info;
    info._adMgr = adapter;
    info.object.Set(adapter);
    // The key is the type the adapter reports, not the class name; a later adapter of the same
    // type replaces the entry.
    mAdMgrDic[adapter->SDKType()] = info;
    mAllADType.push_back(int(adapter->SDKType()));
  }
  return true;
}

// Appends comma-separated numbers to mAllADType without creating adapters: "701,702" adds 701 and
// 702. Pieces are not trimmed, so a space throws, as does a number too large for int. Numbers
// before the bad piece have already been added.
bool ADMgr::ParseConfig(const std::string& config) {
  if (config.empty()) return false;
  size_t start = 0;
  // The equality lets a trailing comma reach the check: for "701," start becomes 4, the size, and
  // the empty piece throws.
  while (start <= config.size()) {
    size_t comma = config.find(',', start);
    std::string piece = config.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc() || end != piece.data() + piece.size() || piece.empty())
      throw std::invalid_argument("not an ad type: " + piece);
    mAllADType.push_back(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

// Reuses a living adapter of the class before making one. The type is not added to mAllADType, so
// style walks reach it only if it is listed there by other means.
void ADMgr::InitSDKByType(int sdkType) {
  auto found = ClassesByNumber().find(sdkType);
  const TypeInfo* type = found == ClassesByNumber().end() ? nullptr : Types::Find(found->second);
  if (!type) {
    Log::Info("other ad sdk");
    return;
  }
  AdAdapter* adapter = InstanceOf(*type);
  if (!adapter) return;
  adapter->InitSDK();
  ADMgrInfo info;
  info._adMgr = adapter;
  info.object.Set(adapter);
  mAdMgrDic[EADSDKType(sdkType)] = info;
}

// Gives nullptr both for a type never registered and for one whose component is gone; callers
// treat the two alike.
IADManager* ADMgr::AdapterOf(int sdkType) {
  auto found = mAdMgrDic.find(EADSDKType(sdkType));
  return found == mAdMgrDic.end() ? nullptr : found->second.Adapter();
}

void ADMgr::LoadAD(int sdkType, const std::string& userId, bool useCount) {
  if (IADManager* adapter = AdapterOf(sdkType)) adapter->ADLoad(userId, useCount);
}

void ADMgr::GuardedLoad(EADSDKType type, bool useCount) {
  try {
    LoadAD(int(type), DEFAULT_USER, useCount);
  } catch (const std::exception& error) {
    Log::Error("ADMgr reload of {} failed: {}", AdTypeName(type), error.what());
  }
}

void ADMgr::LoadAD(int sdkType) {
  IADManager* adapter = AdapterOf(sdkType);
  if (!adapter) return;
  // Raised before use, so the first id after a reset is "2"; a request without an adapter uses up
  // no number.
  ++id_gen;
  adapter->ADLoad(std::to_string(id_gen), false);
}

bool ADMgr::ShowADByADType(int sdkType) {
  IADManager* adapter = AdapterOf(sdkType);
  return adapter && adapter->ADShow();
}

bool ADMgr::HasCahced(int sdkType, EADStyle style) {
  IADManager* adapter = AdapterOf(sdkType);
  if (!adapter) return false;
  // None matches an adapter of whatever style, unlike in TryGetOneAD, where the style must be
  // equal.
  if (style != EADStyle::None && adapter->ADStyle() != style) return false;
  return adapter->HasCached();
}

const ADMgrInfo* ADMgr::TryGetOneAD(int sdkType, EADStyle style) {
  IADManager* adapter = AdapterOf(sdkType);
  if (!adapter || adapter->ADStyle() != style) return nullptr;
  // The key is known to exist here, so the lookup inserts nothing. The pointer goes into the map
  // and is invalid once Forget clears it.
  return &mAdMgrDic[EADSDKType(sdkType)];
}

EADStyle ADMgr::GetADStyle(int sdkType) {
  IADManager* adapter = AdapterOf(sdkType);
  // A missing adapter also reads as RewardVideo, so the answer does not show that the type is
  // registered.
  return adapter ? adapter->ADStyle() : EADStyle::RewardVideo;
}

void ADMgr::ADLoad(int sdkType) {
  if (!mHasInitSDK) return;
  if (sdkType != -1) {
    if (!HasCahced(sdkType, EADStyle::None)) LoadAD(sdkType, DEFAULT_USER, false);
    return;
  }
  // Walks a copy, because a load may raise events whose handlers change the list. The type -1
  // stands for the whole list.
  for (int type : std::vector<int>(mAllADType))
    if (!HasCahced(type, EADStyle::None)) LoadAD(type, DEFAULT_USER, false);
}

// Tries the listed types in order until one shows. With isShow false, an uncached type is asked to
// load and passed over: if 701 is uncached and 702 cached, both of the style, 701 loads and 702
// shows. With isShow true the cache is not checked.
bool ADMgr::WalkByStyle(EADStyle style, bool isShow) {
  for (int type : std::vector<int>(mAllADType)) {
    if (!TryGetOneAD(type, style)) continue;
    if (!isShow && !HasCahced(type, style)) {
      LoadAD(type, DEFAULT_USER, false);
      continue;
    }
    if (ShowADByADType(type)) {
      // Drops the pending retry, which would otherwise show a second ad.
      if (ADMgrListener* listener = ADMgrListener::Instance()) listener->Clear();
      return true;
    }
  }
  return false;
}

void ADMgr::ADShowBase(EADStyle style) {
  if (!mHasInitSDK) return;
  ADMgrListener* listener = ADMgrListener::Instance();
  if (!listener) {
    Log::Warn("ADShowBase needs an ADMgrListener");
    return;
  }
  // The callback is kept in a static member and can outlive this hub, so it holds a reference that
  // it checks, not a bare pointer.
  Ref<ADMgr> self = this;
  listener->Register([self, style](bool isShow) {
    if (ADMgr* hub = self.Get()) hub->WalkByStyle(style, isShow);
  });
  // Must follow Register: a successful walk clears the callback, and in the reverse order the
  // retry would stay armed after a show.
  WalkByStyle(style, false);
}

void ADMgr::ADForceClose(int sdkType) {
  if (IADManager* adapter = AdapterOf(sdkType)) adapter->ADClose();
}

bool ADMgr::HasCached(int adStyle) {
  if (!mHasInitSDK) return false;
  for (int type : mAllADType)
    if (HasCahced(type, EADStyle(adStyle))) return true;
  return false;
}

// Goes through the registry instead of mAllADType, with no check of the cache or the initialised
// flag. Each adapter's exception is swallowed, so that one failure does not keep the rest from
// loading.
void ADMgr::LoadADAutoAll() {
  for (auto& [type, info] : mAdMgrDic) {
    ++id_gen;
    try {
      if (IADManager* adapter = info.Adapter()) adapter->ADLoad(std::to_string(id_gen), false);
    } catch (const std::exception&) {
    }
  }
}

// ---- ADMgrListener -------------------------------------------------------------------------------------

void ADMgrListener::Subscribe(ADMgr& hub) {
  struct Logged {
    AdEvent ADMgr::*event;
    const char* name;
  };
  static const Logged logged[] = {
      {&ADMgr::OnADClicked, "OnADClicked:"},   {&ADMgr::OnADClose, "OnADClose:"},
      {&ADMgr::OnADComplete, "OnADComplete:"}, {&ADMgr::OnADLoadFail, "OnADLoadFail:"},
      {&ADMgr::OnADLoadOk, "OnADLoadOk:"},     {&ADMgr::OnADShow, "OnADShow:"},
      {&ADMgr::OnADSkiped, "OnADSkiped:"}};
  for (const Logged& entry : logged) {
    const char* name = entry.name;
    (hub.*entry.event).Connect(this, [name](EADSDKType type, const std::string& msg) {
      Log::Info("{}{} Msg:{}", name, AdTypeName(type), msg);
    });
  }
  // Remembers the hub that was actually connected, so OnDestroy disconnects from that one even if
  // the current instance has changed.
  subscribedTo_ = &hub;
}

void ADMgrListener::OnStart() {
  if (ADMgr* hub = ADMgr::Instance()) Subscribe(*hub);
}

void ADMgrListener::OnDestroy() {
  SingletonComponent<ADMgrListener>::OnDestroy();
  if (ADMgr* hub = subscribedTo_.Get()) {
    for (AdEvent* event : {&hub->OnADClicked, &hub->OnADClose, &hub->OnADComplete, &hub->OnADLoadFail,
                           &hub->OnADLoadOk, &hub->OnADShow, &hub->OnADSkiped})
      event->DisconnectAll(this);
  }
}

// There is one slot: a newer callback replaces the waiting one and restarts its delay.
void ADMgrListener::Register(std::function<void(bool)> callback) {
  m_ShowADTime = Time::RealNow();
  m_ShowADCallback = std::move(callback);
}

void ADMgrListener::RequestReward(EADSDKType adSdkType) {
  _requestQueue.push_back(adSdkType);
  // Only a request that finds the queue empty starts the clock; later ones must not postpone the
  // entry at the front.
  if (_requestQueue.size() == 1) m_RewardTime = Time::RealNow();
}

void ADMgrListener::OnFrame() {
  float now = Time::RealNow();
  if (m_ShowADCallback && now - m_ShowADTime > kShowRetrySeconds) {
    // Emptied before the call, since the walk inside may call Clear, which would destroy the
    // function while it runs. It also makes the retry happen once, as the walk does not register
    // again.
    auto callback = std::move(m_ShowADCallback);
    m_ShowADCallback = nullptr;
    callback(false);
  }
  if (!_requestQueue.empty() && now - m_RewardTime > kRewardPaceSeconds) {
    // One entry leaves per interval: two requests made together at 0 s go shortly after 0.7 s and
    // 1.4 s.
    _requestQueue.pop_front();
    m_RewardTime = now;
  }
}

void ADSystem::OnCreate() { StartUp::KeepFirst(ins, this); }

}  // namespace stagor
