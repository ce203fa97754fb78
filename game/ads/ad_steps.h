#pragma once
// Short names for the steps of an adapter's callbacks, so that each network's table reads as the order of
// lines and events it sends.
#include <utility>

#include "game/ads/ad_adapter.h"

namespace stagor::adsteps {

inline AdStep Line(const char* text) { return {AdStep::Line, text}; }
inline AdStep LineText(const char* text) { return {AdStep::Line, text, true}; }
inline AdStep Debug(const char* text) { return {AdStep::DebugLine, text}; }
inline AdStep DebugText(const char* text) { return {AdStep::DebugLine, text, true}; }
inline AdStep ErrorText(const char* text) { return {AdStep::ErrorLine, text, true}; }
inline AdStep DebugErrorText(const char* text) { return {AdStep::DebugErrorLine, text, true}; }
inline AdStep Live(const char* text) { return {AdStep::LiveLine, text}; }
inline AdStep Raise(HubEvent event, const char* text) { return {AdStep::Raise, text, false, event}; }
/// The event's text is the prefix followed by the callback's own text.
inline AdStep RaiseText(HubEvent event, const char* prefix) { return {AdStep::Raise, prefix, true, event}; }
inline AdStep Request() { return {AdStep::Request}; }
inline AdStep Complete() { return {AdStep::Complete}; }
inline AdStep Loaded() { return {AdStep::Loaded}; }
inline AdStep Run(const char* callback) { return {AdStep::Run, callback}; }

/// The log texts of an adapter's start, load, show and cache test; nullptr leaves one as it is.
struct AdTexts {
  const char* initError = nullptr;
  const char* loadLog = nullptr;
  const char* loadError = nullptr;
  const char* showLog = nullptr;
  const char* showError = nullptr;
  const char* cacheError = nullptr;
};
inline void SetTexts(AdapterProfile& p, const AdTexts& texts) {
  for (auto [to, from] : {std::pair{&p.initError, texts.initError},
                          {&p.loadLog, texts.loadLog},
                          {&p.loadError, texts.loadError},
                          {&p.showLog, texts.showLog},
                          {&p.showError, texts.showError},
                          {&p.cacheError, texts.cacheError}})
    if (from) *to = from;
}

constexpr const char* kShown = "from android/ios, OnADShow";
constexpr const char* kClosed = "from android/ios, OnADClose";
constexpr const char* kCompleted = "from android/ios, OnADComplete";
constexpr const char* kLoaded = "from android/ios, OnADLoadOk";
constexpr const char* kClicked = "from android/ios, OnADClicked";
constexpr const char* kShowMsg = "ADVIDEO_SHOW";
constexpr const char* kCloseMsg = "ADVIDEO_CLOSE";
constexpr const char* kCompleteMsg = "ADVideoComplete";
constexpr const char* kLoadOkMsg = "ADVIDEO_LOAD_SUCCESS";
constexpr const char* kLoadFailMsg = "ADVideoLoadFail";
constexpr const char* kSkipMsg = "ADVIDEO_SKIP";

}  // namespace stagor::adsteps
