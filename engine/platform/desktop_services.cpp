/*
 * Answers the game's calls to the phone's activity, vendor account and analytics classes. Each
 * class is a LoggingClass: a call first goes to Special, which a subclass overrides for methods
 * that need a real effect, and otherwise must be among the listed names, which are just logged.
 * Login replies with a bridge message, and the exit listener asks the quit question and may end
 * the application.
 */
#include "engine/platform/desktop_services.h"

#include <SDL2/SDL.h>

#include <memory>
#include <stdexcept>

#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/bridge.h"

namespace stagor {

namespace {
// A static inside a function is built on first use, so the question can be set or asked at any
// point of start-up.
std::function<bool()>& QuitQuestion() {
  static std::function<bool()> question;
  return question;
}

// Joins the arguments for the log: "level", 3 and true become "level, 3, true".
std::string Describe(const BridgeArgs& args) {
  std::string text;
  for (const BridgeValue& value : args) {
    if (!text.empty()) text += ", ";
    if (auto* s = std::get_if<std::string>(&value)) text += *s;
    if (auto* i = std::get_if<int64_t>(&value)) text += std::to_string(*i);
    if (auto* b = std::get_if<bool>(&value)) text += *b ? "true" : "false";
  }
  return text;
}

// A class whose listed methods only note that they were called.
class LoggingClass : public BridgeClass {
 public:
  LoggingClass(std::string name, std::vector<std::string> methods)
      : name_(std::move(name)), methods_(std::move(methods)) {}
  BridgeValue CallStatic(const std::string& method, const BridgeArgs& args) override {
    if (Special(method, args)) return {};
    for (const std::string& known : methods_)
      if (known == method) {
        Log::Info("{}.{}({})", name_, method, Describe(args));
        return {};
      }
    // A misspelt or unlisted method fails loudly instead of passing as a logged call.
    throw std::invalid_argument("no method " + method);
  }

 protected:
  virtual bool Special(const std::string&, const BridgeArgs&) { return false; }

 private:
  std::string name_;
  std::vector<std::string> methods_;
};

// The activity: the login gate lets every player in; tracking points are logged.
class Activity : public LoggingClass {
 public:
  Activity() : LoggingClass("GameActivity", {"MaiDian"}) {}
  bool Special(const std::string& method, const BridgeArgs&) override {
    if (method != "GameDL") return false;
    Log::Info("GameActivity.GameDL: the login passes");
    Bridge::SendMessage(DesktopServices::kLoginReceiver, "GameEnter", "");
    return true;
  }
};

class VendorAccount : public LoggingClass {
 public:
  VendorAccount() : LoggingClass("XiaoMiBridge", {"Init", "Login", "AgreenPrivacy"}) {}
  bool Special(const std::string& method, const BridgeArgs&) override {
    if (method != "setExitClickListener") return false;
    if (DesktopServices::AskToQuit()) Application::Quit();
    return true;
  }
};

bool AskWithDialog() {
  // A modal box would block a run that has nobody to answer it.
  if (App::Settings().headless || App::Settings().scripted) {
    Log::Info("exit dialog: not shown in an unattended run");
    return false;
  }
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Keep playing"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Quit"},
  };
  SDL_MessageBoxData box{
      SDL_MESSAGEBOX_INFORMATION, nullptr, "Stagor", "Quit the game?", 2, buttons, nullptr};
  // Only id 1, the Quit button, ends the game; a failed dialog or any other result keeps it
  // running.
  int pressed = 0;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    Log::Warn("exit dialog: {}", SDL_GetError());
    return false;
  }
  return pressed == 1;
}
}  // namespace

void DesktopServices::Provide() {
  Bridge::Provide("GameActivity", std::make_shared<Activity>());
  Bridge::Provide("com.qel.xiaomi.XiaoMiBridge", std::make_shared<VendorAccount>());
  // The first name is what callers look up on the bridge, the second only labels log lines.
  Bridge::Provide("Analytics", std::make_shared<LoggingClass>(
                                   "Analytics", std::vector<std::string>{"Start", "Register", "Login"}));
}

void DesktopServices::SetQuitQuestion(std::function<bool()> question) {
  QuitQuestion() = std::move(question);
}

// A question that was set replaces the dialog entirely, including its check for unattended runs.
bool DesktopServices::AskToQuit() { return QuitQuestion() ? QuitQuestion()() : AskWithDialog(); }

}  // namespace stagor
