#include "game/ads/ad_adapter.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/log.h"
#include "game/ads/ad_hub.h"
#include "game/framework/platform_calls.h"

namespace stagor {

std::string PlainTypeName(const TypeInfo* type) {
  if (!type) return "Singleton";
  auto dot = type->name.rfind('.');
  return dot == std::string::npos ? type->name : type->name.substr(dot + 1);
}

bool AdAdapter::DebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

std::string AdAdapter::Text(const char* format) const {
  return fmt::format(fmt::runtime(format), Owner().name, VIDEO_POSID);
}

void AdAdapter::Rename() { Owner().name = profile_->objectName ? profile_->objectName : profile_->className; }

void AdAdapter::BaseADLoad(bool useCount) {
  if (!useCount) {
    m_WhenLoadFailTimes = m_WhenLoadFailCount;
    return;
  }
  Log::Info("ADLoad Times:{} Name:{}", m_WhenLoadFailTimes, Owner().name);
  --m_WhenLoadFailTimes;
}

void AdAdapter::InitSDK() {
  m_IsDebug = DebugBuild();
  try {
    _plugin = Bridge::FindClass(profile_->bridgeClass);
    if (_plugin)
      _plugin->Call("Init", {std::string(PlatformClasses::kActivity), APPID, std::string(kTitle)});
    else
      Log::Error("Can't find XiaoMiADBridge");
  } catch (const std::exception& error) {
    Log::Error("{}{}", Text(profile_->initError), error.what());
  }
}

void AdAdapter::CallLoad(const std::string& posId) {
  if (!_plugin) return;
  try {
    BridgeArgs args = {posId};
    if (profile_->loadFlag) args.emplace_back(true);
    _plugin->Call(profile_->loadCall, args);
  } catch (const std::exception& error) {
    Log::Info("{}{}", Text(profile_->loadError), error.what());
  }
}

void AdAdapter::ADLoad(const std::string&, bool) {
  if (profile_->loadResetsBudget) BaseADLoad(false);
  Log::Info("{}", Text(profile_->loadLog));
  CallLoad(VIDEO_POSID);
}

void AdAdapter::LoadWithPosition(const std::string& posId) {
  Log::Info("{}", Text(profile_->loadLog));
  if (profile_->newLoadSuffix) Log::Info("{}{}", posId, profile_->newLoadSuffix);
  CallLoad(posId);
}

bool AdAdapter::ADShow() {
  if (*profile_->showLog) Log::Info("{}", Text(profile_->showLog));
  m_IsCompleted = false;
  if (!_plugin) return false;
  try {
    if (profile_->showChecksCache) {
      if (!HasCached()) {
        if (*profile_->showMissLog) Log::Info("{}", profile_->showMissLog);
        ADLoad(_userId, false);
        return false;
      }
      if (*profile_->showHitLog) Log::Info("{}", profile_->showHitLog);
    }
    if (profile_->showTakesPosId)
      _plugin->Call(profile_->showCall, {VIDEO_POSID});
    else
      _plugin->Call(profile_->showCall);
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}{}", Text(profile_->showError), error.what());
    return false;
  }
}

bool AdAdapter::HasCachedAll() {
  if (!_plugin) return false;
  try {
    return _plugin->Call<bool>(profile_->cacheCall, {}, false);
  } catch (const std::exception& error) {
    Log::Error("{}{}", Text(profile_->cacheError), error.what());
    return false;
  }
}

bool AdAdapter::HasCached() { return HasCachedAll(); }

void AdAdapter::Callback(size_t index, const std::string& text) {
  const AdCallback& callback = profile_->callbacks.at(index);
  const std::string tail = callback.takesText ? text : std::string();
  if (*callback.log) Log::Info("{}{}", callback.log, tail);
  if (callback.logsTextAlone) Log::Info("{}", text);
  if (m_IsDebug && *callback.debugLog) Log::Info("{}{}", callback.debugLog, tail);
  if (m_IsDebug && callback.debugTextAlone) Log::Info("{}", text);
  ADMgr* hub = ADMgr::Instance();
  bool live = Alive(hub);
  if (live && callback.event != HubEvent::None && *callback.liveLog) Log::Info("{}", callback.liveLog);
  switch (callback.event) {
    case HubEvent::None:
      break;
    case HubEvent::Show:
      if (live) hub->TriggerADShow(profile_->type, callback.message);
      break;
    case HubEvent::Complete:
      if (live) hub->TriggerADComplete(profile_->type, callback.message);
      break;
    case HubEvent::LoadOk:
      if (live) hub->TriggerADLoadOk(profile_->type, callback.message);
      break;
    case HubEvent::LoadFail:
      if (live && m_WhenLoadFailIsReload) hub->TriggerADLoadFail(profile_->type, callback.message);
      break;
    case HubEvent::Skip:
      if (live) hub->TriggerADSkiped(profile_->type, callback.message);
      break;
    case HubEvent::Close:
      if (live) hub->TriggerADClose(profile_->type, callback.message);
      if (m_IsCompleted) {
        if (ADMgrListener* listener = ADMgrListener::Instance()) listener->RequestReward(profile_->type);
        m_IsCompleted = false;
      }
      break;
  }
  if (callback.setsCompleted) m_IsCompleted = true;
}

}  // namespace stagor
