/*
 * Holds the program-wide lists and slots through which modules and the app reach each other
 * without direct links. Modules add steps, pumps and commands, and the app runs them in order of
 * registration, except for shutdown, which goes backwards.
 */
#include "engine/core/app_services.h"

#include <map>

namespace stagor {
namespace {
struct Lists {
  AppSettings settings;
  std::vector<std::function<void()>> startup, shutdown, pumps;
  std::function<bool(const std::string&)> screenshot;
  FrameStats stats;
  ScreenCover cover;
  std::function<void()> drawHeldFrame;
  std::map<std::string, ScriptCommand> commands;
};
// Built on first use, so registration works even from another file's static initialisers.
Lists& L() {
  static Lists lists;
  return lists;
}
}  // namespace

AppSettings& App::Settings() { return L().settings; }
void App::AddStartup(std::function<void()> step) { L().startup.push_back(std::move(step)); }
void App::AddShutdown(std::function<void()> step) { L().shutdown.push_back(std::move(step)); }
void App::RunStartup() {
  // A step must not add further start-up steps, since growing the vector would invalidate this
  // loop.
  for (auto& step : L().startup) step();
}
void App::RunShutdown() {
  // Last started, first stopped.
  for (auto it = L().shutdown.rbegin(); it != L().shutdown.rend(); ++it) (*it)();
  // Emptied so that a second call does not repeat the steps.
  L().shutdown.clear();
}
void App::AddEventPump(std::function<void()> pump) { L().pumps.push_back(std::move(pump)); }
void App::PumpEvents() {
  for (auto& pump : L().pumps) pump();
}
std::function<bool(const std::string&)>& App::Screenshot() { return L().screenshot; }
FrameStats& App::Stats() { return L().stats; }
ScreenCover& App::Cover() { return L().cover; }
std::function<void()>& App::DrawHeldFrame() { return L().drawHeldFrame; }
void App::AddScriptCommand(const std::string& name, ScriptCommand command) {
  // A name registered again replaces the earlier command.
  L().commands[name] = std::move(command);
}
// The pointer stays valid while other commands are added, as map entries do not move.
const ScriptCommand* App::FindScriptCommand(const std::string& name) {
  auto& commands = L().commands;
  auto it = commands.find(name);
  return it == commands.end() ? nullptr : &it->second;
}

}  // namespace stagor
