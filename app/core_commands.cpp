// The script commands that need nothing but the core: waits, set-up moves and calls, dumps, marks.
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "app/core_commands.h"
#include "engine/core/app_services.h"
#include "engine/core/dump.h"
#include "engine/core/event_list.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace stagor {

namespace {
// The count includes the command's own name, so "wait 2" is two words.
void Need(const std::vector<std::string>& words, size_t count, const char* usage) {
  if (words.size() != count) throw std::invalid_argument(std::string("usage: ") + usage);
}

// Falls back to walking the roots when World::Find gives nothing. "Player/Body" looks for a root
// named "Player", then for "Body" beneath it. Roots may share a name, so a failed child lookup
// goes on to the next one. Returns null when none match.
SceneObject* FindIncludingInactive(const std::string& path) {
  if (SceneObject* found = World::Find(path)) return found;
  auto slash = path.find('/');
  for (SceneObject* root : World::Roots()) {
    if (root->name != path.substr(0, slash)) continue;
    if (slash == std::string::npos) return root;
    if (Transform* child = root->GetTransform().Find(path.substr(slash + 1))) return &child->Owner();
  }
  return nullptr;
}

// Tries the narrowest reading first, and a number counts only if it uses up the whole word. "12"
// becomes an integer; for "1.5" stoll stops after one character, so stod reads it as a double;
// "abc" makes stoll throw and stays text.
Argument ParseArgument(const std::string& word) {
  if (word == "true") return true;
  if (word == "false") return false;
  try {
    size_t used = 0;
    long long whole = std::stoll(word, &used);
    if (used == word.size()) return int64_t(whole);
    double real = std::stod(word, &used);
    if (used == word.size()) return real;
  } catch (const std::exception&) {
  }
  return word;
}
}  // namespace

float ScriptNumber(const std::string& word) {
  size_t used = 0;
  float value = 0;
  try {
    value = std::stof(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // "3x" is refused because only one of its two characters was read; "inf" and "nan" do parse, so
  // they need the finite test.
  if (used != word.size() || !std::isfinite(value))
    throw std::invalid_argument("\"" + word + "\" is not a number");
  return value;
}

void RegisterCoreCommands() {
  App::AddScriptCommand("wait", [](const std::vector<std::string>& w) {
    Need(w, 2, "wait SECONDS");
    float seconds = ScriptNumber(w[1]);
    if (seconds < 0) throw std::invalid_argument("a wait cannot be negative");
    // A handler returns the seconds its command lasts; the others here return 0.
    return seconds;
  });
  App::AddScriptCommand("mark", [](const std::vector<std::string>& w) {
    // Nothing happens here: the game loop clears its statistics when the script player reports a
    // mark.
    Need(w, 1, "mark");
    return 0.0f;
  });
  App::AddScriptCommand("move", [](const std::vector<std::string>& w) {
    Need(w, 5, "move PATH X Y Z");
    SceneObject* object = FindIncludingInactive(w[1]);
    if (!object) throw std::invalid_argument("no object at \"" + w[1] + "\"");
    // The coordinates are parsed before the call, so a bad one leaves the object where it was.
    object->GetTransform().SetPosition({ScriptNumber(w[2]), ScriptNumber(w[3]), ScriptNumber(w[4])});
    return 0.0f;
  });
  App::AddScriptCommand("call", [](const std::vector<std::string>& w) {
    if (w.size() < 2 || w.size() > 3) throw std::invalid_argument("usage: call Type.Method [ARGUMENT]");
    // Splits at the last dot: "A.B.Run" gives type "A.B" and method "Run".
    auto dot = w[1].rfind('.');
    if (dot == std::string::npos) throw std::invalid_argument("usage: call Type.Method [ARGUMENT]");
    const TypeInfo* type = Types::Find(w[1].substr(0, dot));
    if (!type) throw std::invalid_argument("unknown type " + w[1].substr(0, dot));
    auto active = World::ComponentsOf(type, false);
    // Inactive components are considered only when no active one exists; the call then goes to the
    // first found.
    auto all = active.empty() ? World::ComponentsOf(type, true) : active;
    if (all.empty()) throw std::invalid_argument("no " + type->name + " in the scene");
    InvokeMethod(*all.front(), w[1].substr(dot + 1), w.size() == 3 ? ParseArgument(w[2]) : Argument{});
    return 0.0f;
  });
  App::AddScriptCommand("screenshot", [](const std::vector<std::string>& w) {
    Need(w, 2, "screenshot FILE.png");
    auto& screenshot = App::Screenshot();
    // The hook may be unset, so it is tested before it is called.
    if (!screenshot || !screenshot(w[1]))
      throw std::runtime_error("could not take a screenshot: nothing draws");
    return 0.0f;
  });
  App::AddScriptCommand("dump", [](const std::vector<std::string>& w) {
    Need(w, 2, "dump FILE.json");
    std::ofstream out(w[1]);
    out << Dump::Write() << "\n";
    // A failed open shows up here too, as the stream stays failed through the writes.
    if (!out) throw std::runtime_error("could not write " + w[1]);
    return 0.0f;
  });
}

}  // namespace stagor
