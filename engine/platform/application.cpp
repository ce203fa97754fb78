/*
 * Answers the game's questions about its surroundings from three sources: the app's settings, the
 * process environment and the hooks a window module installs. One static state keeps the hooks,
 * the link opener and the last known screen, cursor and focus values. Setters record the value
 * there first and then call the matching hook, so the getters work with no window present. Links
 * pass through IsOpenableUrl before an opener sees them.
 */
#include "engine/platform/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/app_services.h"
#include "engine/core/content.h"
#include "engine/core/log.h"

extern char** environ;

namespace stagor {

namespace {
struct State {
  DisplayHooks hooks;
  std::function<void(const std::string&)> opener;
  std::vector<pid_t> openers;  // started openers not yet reaped
  bool fullScreen = false;
  bool cursorVisible = true;
  bool cursorLocked = false;
  bool focused = true;
  Signal<bool> focusChanged;
};
State& S() {
  static State state;
  return state;
}

void ReapOpeners() {
  // WNOHANG keeps this from blocking. waitpid gives 0 while a child still runs, so only those stay
  // listed; an exited child (its pid) or an error (-1) leaves the list. This runs only before
  // another opener starts, so a finished one stays unreaped until then.
  std::erase_if(S().openers, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// The desktop's opener gets the address as its one argument; no shell ever reads it.
void OpenWithDesktop(const std::string& url) {
  const AppSettings& settings = App::Settings();
  if (settings.scripted || settings.headless) {
    Log::Info("open {}", url);
    return;
  }
  ReapOpeners();
  std::string program = "xdg-open";
  // The argument list must end in a null pointer. The const_cast is needed because the spawn
  // call's signature takes char*, though it does not change the strings.
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Info("no program opens links here; the address was {}", url);
    return;
  }
  S().openers.push_back(pid);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
}  // namespace

void Application::SetTargetFrameRate(int rate) { App::SetTargetFrameRate(rate); }
int Application::TargetFrameRate() { return App::TargetFrameRate(); }
void Application::Quit() { App::Quit(); }

bool IsOpenableUrl(const std::string& url) {
  std::string lower = Lower(url.substr(0, 8));
  size_t hostStart = lower.rfind("http://", 0) == 0 ? 7 : lower.rfind("https://", 0) == 0 ? 8 : 0;
  if (hostStart == 0) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f || c == '\\') return false;
  size_t hostEnd = url.find_first_of("/?#", hostStart);
  return (hostEnd == std::string::npos ? url.size() : hostEnd) > hostStart;
}

bool Application::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Warn("refused to open \"{}\": only http and https addresses open", url);
    return false;
  }
  if (S().opener)
    S().opener(url);
  else
    OpenWithDesktop(url);
  return true;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
  S().opener = std::move(opener);
}

bool Application::InternetReachable() { return !App::Settings().configUrl.empty(); }

std::string Application::PersistentDataPath() {
  const std::string& profile = App::Settings().profile;
  if (!profile.empty()) return profile;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative value is passed over, since the folder would otherwise depend on the working
  // directory.
  if (dataHome && *dataHome == '/') return std::string(dataHome) + "/stagor";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/stagor";
  // No home at all (a service account): a folder beside the program still keeps the data.
  return App::Settings().programFolder + "/profile";
}

std::string Application::ShippedDataPath() {
  // A root folder named "content" wins wherever it stands in the list; failing that the last root
  // is used, and with no roots a relative path.
  for (const auto& root : Content::Roots())
    if (root.filename() == "content") return root.string();
  return Content::Roots().empty() ? std::string("content") : Content::Roots().back().string();
}

std::string Application::SystemLanguage() {
  std::string locale;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // LANGUAGE may list several choices, as in "de:fr"; only the first counts. "zh_TW.UTF-8" becomes
  // "zh_tw.utf-8", which splits into "zh" and "tw" and gives ChineseTraditional.
  locale = Lower(locale.substr(0, locale.find(':')));
  std::string language = locale.substr(0, locale.find_first_of("_.@-"));
  // The size test keeps substr in range: a bare "en" has no separator to step over, and starting
  // past the end would throw.
  std::string region = locale.size() > language.size() ? locale.substr(language.size() + 1, 2) : "";
  if (language == "zh")
    return region == "tw" || region == "hk" || region == "mo" ? "ChineseTraditional" : "ChineseSimplified";
  static const std::pair<const char*, const char*> kNames[] = {
      {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"fr", "French"}, {"de", "German"},
      {"es", "Spanish"}, {"it", "Italian"},  {"pt", "Portuguese"}, {"ru", "Russian"}};
  for (auto& [code, name] : kNames)
    if (language == code) return name;
  return "Unknown";
}

std::string Application::Version() { return STAGOR_VERSION; }

ScreenSize Application::WindowSize() {
  if (S().hooks.windowSize) return S().hooks.windowSize();
  return {App::Settings().width, App::Settings().height};
}

ScreenSize Application::DisplayResolution() {
  if (S().hooks.displaySize) return S().hooks.displaySize();
  return WindowSize();
}

void Application::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Log::Warn("a resolution of {}x{} is refused", width, height);
    return;
  }
  S().fullScreen = fullScreen;
  if (S().hooks.setResolution) {
    S().hooks.setResolution(width, height, fullScreen);
  } else {
    // With no hook the settings stand in for the window, so WindowSize reports the new size from
    // here on.
    App::Settings().width = width;
    App::Settings().height = height;
  }
}

bool Application::FullScreen() { return S().fullScreen; }

void Application::SetCursorVisible(bool visible) {
  S().cursorVisible = visible;
  if (S().hooks.setCursorVisible) S().hooks.setCursorVisible(visible);
}

bool Application::CursorVisible() { return S().cursorVisible; }

void Application::SetCursorLocked(bool locked) {
  // The hook hears only changes of the lock, whereas SetCursorVisible forwards each call.
  if (S().cursorLocked == locked) return;
  S().cursorLocked = locked;
  if (S().hooks.setCursorLocked) S().hooks.setCursorLocked(locked);
}

bool Application::CursorLocked() { return S().cursorLocked; }
void Application::SetDisplayHooks(DisplayHooks hooks) { S().hooks = std::move(hooks); }

int Application::SystemMemoryMb() {
  long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
  // Widened to 64 bits before multiplying, and shifted by 20 to turn bytes into MiB: 2097152 pages
  // of 4096 bytes give 8192. sysconf reports failure as -1, which ends as 0 here.
  return pages > 0 && pageSize > 0 ? int((int64_t(pages) * pageSize) >> 20) : 0;
}

void Application::SetLogEnabled(bool enabled) { Log::SetEnabled(enabled); }

bool Application::HasFocus() { return S().focused; }

void Application::NotifyFocus(bool focused) {
  if (S().focused == focused) return;
  // Stored before the signal is raised, so a listener that asks HasFocus sees the new state.
  // Repeated reports of the same state raise nothing.
  S().focused = focused;
  S().focusChanged.Raise(focused);
}

Signal<bool>& Application::FocusChanged() { return S().focusChanged; }

}  // namespace stagor
