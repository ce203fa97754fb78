/*
 * Runs one ad placement through a platform bridge class, with the call names, log texts and
 * switches taken from an AdapterProfile. InitSDK has to find the bridge class first; until then
 * loads, shows and closes make no bridge call. The platform answers through Callback, whose steps
 * write log lines, set m_IsCompleted and isLoaded, and pass events to the hub. A profile without a
 * bridge class bypasses all bridge calls and answers from isLoaded.
 */
#include "game/ads/ad_adapter.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/ads/ad_hub.h"
#include "game/ads/ad_ids.h"
#include "game/framework/platform_calls.h"

namespace stagor {

// "A.B.Video" gives "Video"; a name without a dot comes back whole.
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

// The profile is kept by address, so it must outlive the adapter.
AdAdapter::AdAdapter(const AdapterProfile& profile)
    : APPID(AdIds::App(profile.className)), VIDEO_POSID(AdIds::Pos(profile.className)), profile_(&profile) {}

std::string AdAdapter::Text(const char* format) const {
  // The format is known only at run time, so a malformed text throws here and not at compile time.
  // Literal braces must be doubled; a text may leave out either argument.
  return fmt::format(fmt::runtime(format), Owner().name, VIDEO_POSID);
}

void AdAdapter::Rename() { Owner().name = profile_->objectName ? profile_->objectName : profile_->className; }

void AdAdapter::SetAPPKEY(const std::string& appKey) {
  if (profile_->settersRefuse) throw std::logic_error("SetAPPKEY is not implemented");
  // InitSDK reads this when it makes the start call, so a later change reaches the bridge only if
  // InitSDK runs again.
  APPID = appKey;
}

void AdAdapter::SetPOSID(const std::string& posID) {
  if (profile_->settersRefuse) throw std::logic_error("SetPOSID is not implemented");
  VIDEO_POSID = posID;
}

AdAdapter::Setter AdAdapter::ConfigSetter(const std::string& name) const {
  if (name == "SetAPPKEY") return &AdAdapter::SetAPPKEY;
  if (name == "SetPOSID") return &AdAdapter::SetPOSID;
  // The null test comes first because comparing a std::string with a null pointer is undefined.
  if (profile_->newLoadName && name == profile_->newLoadName) return &AdAdapter::LoadWithPosition;
  return nullptr;
}

// The count drops before ADLoad tests it. From 5, counted loads leave 4, 3, 2, 1 and 0, so an
// enforced budget lets four through and refuses the fifth. An uncounted load refills it.
void AdAdapter::BaseADLoad(bool useCount) {
  if (!useCount) {
    m_WhenLoadFailTimes = m_WhenLoadFailCount;
    return;
  }
  Log::Info("ADLoad Times:{} Name:{}", m_WhenLoadFailTimes, Owner().name);
  --m_WhenLoadFailTimes;
}

void AdAdapter::InitSDK() {
  const AdapterProfile& p = *profile_;
  // Set before the early return, so that adapters without a bridge write their debug lines too.
  m_IsDebug = p.debugAlways || DebugBuild();
  if (Inert()) return;
  try {
    _plugin = Bridge::FindClass(p.bridgeClass);
    if (!_plugin) {
      Log::Error("{}", Text(p.missingBridge));
      return;
    }
    pluginClass = _plugin->ClassName();
    // The debug switch goes to the bridge before the start call.
    if (p.enableDebug == DebugSwitch::Always || (p.enableDebug == DebugSwitch::DebugOnly && DebugBuild()))
      _plugin->Call("enableDebug", {m_IsDebug, m_IsDebug});
    BridgeArgs args = {std::string(PlatformClasses::kActivity), APPID};
    if (p.title) args.emplace_back(std::string(p.title));
    // If this call throws, the error is logged but _plugin stays set, so Started() is true and
    // later loads still reach the bridge.
    _plugin->Call(p.startCall, args);
  } catch (const std::exception& error) {
    if (p.initErrorIsWarning)
      Log::Warn("{}{}", Text(p.initError), error.what());
    else
      Log::Error("{}{}", Text(p.initError), error.what());
  }
}

void AdAdapter::CallLoad(const std::string& posId, const std::string& userId) {
  const AdapterProfile& p = *profile_;
  if (!_plugin) return;
  // One body serves both ways of running: bare, where an exception reaches the caller, or inside
  // the catch below.
  auto call = [&] {
    if (*p.loadLogBefore) Log::Info("{}", Text(p.loadLogBefore));
    switch (p.loadArgs) {
      case LoadArgs::PosId:
        _plugin->Call(p.loadCall, {posId});
        break;
      case LoadArgs::PosIdTrue:
        _plugin->Call(p.loadCall, {posId, true});
        break;
      case LoadArgs::PosIdTwo:
        _plugin->Call(p.loadCall, {posId, int64_t(2)});
        break;
      case LoadArgs::PosIdTwoUser:
        _plugin->Call(p.loadCall, {posId, int64_t(2), userId});
        break;
      case LoadArgs::PosIdUser:
        _plugin->Call(p.loadCall, {posId, userId});
        break;
      case LoadArgs::None:
        _plugin->Call(p.loadCall);
        break;
    }
    if (*p.loadLogAfter) Log::Info("{}", Text(p.loadLogAfter));
  };
  if (!p.loadCatches) return call();
  try {
    call();
  } catch (const std::exception& error) {
    Log::Info("{}{}", Text(p.loadError), error.what());
  }
}

void AdAdapter::ADLoad(const std::string& userId, bool useCount) {
  const AdapterProfile& p = *profile_;
  if (Inert()) return;
  switch (p.budget) {
    case LoadBudget::Untouched:
      break;
    case LoadBudget::Reset:
      // Refills the budget whatever useCount says.
      BaseADLoad(false);
      break;
    case LoadBudget::Counted:
      BaseADLoad(useCount);
      break;
    case LoadBudget::Enforced:
      BaseADLoad(useCount);
      if (m_WhenLoadFailTimes <= 0) return;
      break;
  }
  if (*p.loadLog) Log::Info("{}", Text(p.loadLog));
  CallLoad(VIDEO_POSID, userId);
}

// The given id serves this one load: VIDEO_POSID keeps its value, and the retry budget is neither
// used nor tested.
void AdAdapter::LoadWithPosition(const std::string& posId) {
  if (*profile_->loadLog) Log::Info("{}", Text(profile_->loadLog));
  if (profile_->newLoadSuffix) Log::Info("{}{}", posId, profile_->newLoadSuffix);
  CallLoad(posId, _userId);
}

bool AdAdapter::ADShow() {
  const AdapterProfile& p = *profile_;
  if (Inert()) return isLoaded;
  if (*p.showLog) Log::Info("{}", Text(p.showLog));
  // Clears a completion left from an earlier ad, so that it cannot earn a reward for this one.
  // This happens even when no bridge is held and the show fails.
  if (p.showClears) m_IsCompleted = false;
  if (!_plugin) return false;
  auto show = [&]() -> bool {
    if (p.showChecksCache) {
      if (!HasCached()) {
        if (*p.showMissLog) Log::Info("{}", p.showMissLog);
        // The miss starts a load for a later show and answers false now. Being uncounted, it
        // refills the budget wherever the profile keeps one.
        ADLoad(_userId, false);
        return false;
      }
      if (*p.showHitLog) Log::Info("{}", p.showHitLog);
    }
    BridgeArgs args;
    if (p.showTakesPosId) args.emplace_back(VIDEO_POSID);
    if (!p.showAnswersBridge) {
      _plugin->Call(p.showCall, args);
      // Here true means only that the call went out without an exception, not that an ad appeared.
      return true;
    }
    bool shown = _plugin->Call<bool>(p.showCall, args, false);
    if (p.showLogsAnswer) Log::Info("{}", shown ? "True" : "False");
    return shown;
  };
  if (!p.showCatches) return show();
  try {
    return show();
  } catch (const std::exception& error) {
    Log::Error("{}{}", Text(p.showError), error.what());
    return false;
  }
}

void AdAdapter::ADClose() {
  // A null closeCall marks an adapter with no close operation.
  if (!profile_->closeCall || !_plugin) return;
  try {
    _plugin->Call(profile_->closeCall);
  } catch (const std::exception& error) {
    Log::Error("{}{}", Text(profile_->closeError), error.what());
  }
}

bool AdAdapter::HasCachedAll() { return profile_->cacheAllIsBase ? false : CacheTest(); }

bool AdAdapter::HasCached() { return CacheTest(); }

// A missing bridge or a failed call reads as nothing cached, so callers need not handle exceptions
// from the bridge call.
bool AdAdapter::CacheTest() {
  if (Inert()) return isLoaded;
  if (!_plugin) return false;
  try {
    return _plugin->Call<bool>(profile_->cacheCall, {}, false);
  } catch (const std::exception& error) {
    Log::Error("{}{}", Text(profile_->cacheError), error.what());
    return false;
  }
}

bool AdAdapter::Callback(const std::string& name, const std::string& text) {
  // The first match wins if a name occurs twice.
  for (size_t i = 0; i < profile_->callbacks.size(); ++i)
    if (name == profile_->callbacks[i].name) {
      Callback(i, text);
      return true;
    }
  return false;
}

void AdAdapter::Callback(size_t index, const std::string& code_message) {
  // An index outside the table throws std::out_of_range.
  const AdCallback& callback = profile_->callbacks.at(index);
  for (const AdStep& step : callback.steps) {
    // With withText set, the text "failed: " and the message "3" give "failed: 3".
    const std::string line = step.withText ? step.text + code_message : std::string(step.text);
    // Looked up again for each step, because an event raised by an earlier step may have ended the
    // hub.
    ADMgr* hub = ADMgr::Instance();
    bool live = Alive(hub);
    switch (step.op) {
      case AdStep::Line:
        Log::Info("{}", line);
        break;
      case AdStep::DebugLine:
        if (m_IsDebug) Log::Info("{}", line);
        break;
      case AdStep::ErrorLine:
        Log::Error("{}", line);
        break;
      case AdStep::DebugErrorLine:
        if (m_IsDebug) Log::Error("{}", line);
        break;
      case AdStep::LiveLine:
        if (live) Log::Info("{}", line);
        break;
      case AdStep::Raise:
        if (!live) break;
        switch (step.event) {
          case HubEvent::None:
            break;
          case HubEvent::Show:
            hub->TriggerADShow(profile_->type, line);
            break;
          case HubEvent::Complete:
            hub->TriggerADComplete(profile_->type, line);
            break;
          case HubEvent::LoadOk:
            hub->TriggerADLoadOk(profile_->type, line);
            break;
          case HubEvent::LoadFail:
            // m_WhenLoadFailIsReload starts out false, so load failures stay off the hub until it
            // is set.
            if (m_WhenLoadFailIsReload) hub->TriggerADLoadFail(profile_->type, line);
            break;
          case HubEvent::Close:
            hub->TriggerADClose(profile_->type, line);
            break;
          case HubEvent::Skip:
            hub->TriggerADSkiped(profile_->type, line);
            break;
        }
        break;
      case AdStep::Request:
        // A completion is used up by one request, so a second callback with this step asks for
        // nothing. The flag is cleared even when there is no listener.
        if (m_IsCompleted) {
          if (ADMgrListener* listener = ADMgrListener::Instance()) listener->RequestReward(profile_->type);
          m_IsCompleted = false;
        }
        break;
      case AdStep::Complete:
        m_IsCompleted = true;
        break;
      case AdStep::Loaded:
        isLoaded = true;
        break;
      case AdStep::Run:
        // The named callback runs all its steps with the same message before the next step here.
        // An unknown name does nothing; callbacks must not run each other in a circle, or the
        // recursion never ends.
        Callback(std::string(step.text), code_message);
        break;
    }
  }
}

}  // namespace stagor
