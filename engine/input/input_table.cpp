/*
 * Turns the input table's JSON text into an InputTable and finds its buttons and axes by name.
 * Parse walks the sections one after another with a single Reader, which carries the file name and
 * the place being read, so that a failed check throws a ContentError that points at the entry.
 * Optional settings fall back to the values the entry structs start with, so the defaults live in
 * the header and not here. The table is returned only once the whole text has passed, so a failure
 * leaves no half-filled one behind.
 */
#include "engine/input/input_table.h"

#include <SDL2/SDL_keyboard.h>

#include <set>

#include "engine/core/content_json.h"

namespace stagor {

namespace {
// The spellings "device" accepts. The error text in Parse repeats them by hand, so a new device
// has to be added in both places.
constexpr std::pair<const char*, AxisInput> kDevices[] = {{"keys", AxisInput::Keys},
                                                          {"leftStickX", AxisInput::LeftStickX},
                                                          {"leftStickY", AxisInput::LeftStickY},
                                                          {"rightStickX", AxisInput::RightStickX},
                                                          {"rightStickY", AxisInput::RightStickY},
                                                          {"mouseX", AxisInput::MouseX},
                                                          {"mouseY", AxisInput::MouseY},
                                                          {"mouseWheel", AxisInput::MouseWheel}};
// The position is the mouse code stored in InputSource, so the order matters: "right" is 1 and
// "middle" is 2, unlike SDL's own button numbers.
constexpr const char* kMouseButtons[] = {"left", "right", "middle"};

// Parse moves `place` along as it reads; the checks only quote it.
struct Reader {
  std::string file;
  std::string place;

  // Being noreturn, it ends the branch of each failed check, so the code after a check can rely on
  // it.
  [[noreturn]] void Fail(const std::string& message) const { throw ContentError(file, place, message); }

  // "W", "Left Shift", "mouse right", "pad south".
  InputSource Source(const std::string& text) const {
    // The prefix is six characters with its space: "mouse right" leaves "right", which gives
    // {Mouse, 1}.
    if (text.starts_with("mouse ")) {
      for (int i = 0; i < 3; ++i)
        if (text.substr(6) == kMouseButtons[i]) return {InputSource::Mouse, i};
      Fail("\"" + text + "\": the mouse buttons are left, right and middle");
    }
    // PadControl::Count stands for "no such control", so it must not get into a source.
    if (text.starts_with("pad ")) {
      PadControl control = PadControlFromName(text.substr(4));
      if (control == PadControl::Count) Fail("\"" + text + "\" names no pad control");
      return {InputSource::Pad, int(control)};
    }
    // Text without a prefix has to be an SDL key name; code 0 is SDL's unknown key.
    int key = KeyCodeFromName(text);
    if (key == 0) Fail("\"" + text + "\" names no key");
    return {InputSource::Key, key};
  }

  // A missing list and an empty one mean the same: no sources.
  std::vector<InputSource> Sources(const Json& json, const char* key) const {
    std::vector<InputSource> sources;
    if (!json.contains(key)) return sources;
    if (!json[key].is_array()) Fail(std::string("\"") + key + "\" takes a list of keys and buttons");
    for (const Json& item : json[key]) {
      if (!item.is_string()) Fail(std::string("\"") + key + "\" takes texts");
      sources.push_back(Source(item.get<std::string>()));
    }
    return sources;
  }

  // Catches misspelt settings, which would otherwise silently keep their defaults. It also proves
  // that the value is an object, so it runs before the entry's keys are read.
  void Only(const Json& json, std::initializer_list<const char*> keys) const {
    if (!json.is_object()) Fail("an entry is an object");
    for (auto& [key, value] : json.items()) {
      bool known = false;
      for (const char* allowed : keys) known = known || key == allowed;
      if (!known) Fail("unknown key \"" + key + "\"");
    }
  }

  // T comes from the fallback, so the number is converted to the type of the field it is meant
  // for.
  template <class T>
  T Number(const Json& json, const char* key, T fallback) const {
    if (!json.contains(key)) return fallback;
    if (!json[key].is_number()) Fail(std::string("\"") + key + "\" takes a number");
    return json[key].get<T>();
  }
};

// `seen` belongs to one section: a button and an axis may share a name, two buttons may not. That
// makes the first match in FindButton and FindAxis the only one in a parsed table.
std::string NameOf(const Reader& read, const Json& entry, std::set<std::string>& seen) {
  if (!entry.contains("name") || !entry["name"].is_string()) read.Fail("every entry needs a \"name\"");
  std::string name = entry["name"].get<std::string>();
  if (!seen.insert(name).second) read.Fail("\"" + name + "\" is listed twice");
  return name;
}
}  // namespace

int KeyCodeFromName(const std::string& name) {
  return name.empty() ? 0 : int(SDL_GetKeyFromName(name.c_str()));
}

InputTable InputTable::Parse(const std::string& text, const std::string& file) {
  Json json = ParseJson(text, file);
  Reader read{file, ""};
  read.Only(json, {"buttons", "axes", "fingers", "stickFinger"});
  InputTable table;
  std::set<std::string> buttonNames, axisNames, fingerNames;

  for (const Json& entry : json.value("buttons", Json::array())) {
    // Back to the bare section, so that an entry with a bad name is not reported under the name of
    // the entry before it.
    read.place = "buttons";
    read.Only(entry, {"name", "sources"});
    ButtonEntry button{NameOf(read, entry, buttonNames), {}};
    read.place = "buttons/" + button.name;
    button.sources = read.Sources(entry, "sources");
    table.buttons.push_back(std::move(button));
  }
  for (const Json& entry : json.value("axes", Json::array())) {
    read.place = "axes";
    read.Only(entry, {"name", "negative", "positive", "device", "sensitivity", "gravity", "snap", "invert"});
    AxisEntry axis;
    axis.name = NameOf(read, entry, axisNames);
    read.place = "axes/" + axis.name;
    axis.negative = read.Sources(entry, "negative");
    axis.positive = read.Sources(entry, "positive");
    if (entry.contains("device")) {
      std::string device = entry["device"].is_string() ? entry["device"].get<std::string>() : "";
      // axis.device already holds a valid default, so it cannot show by itself whether a name
      // matched.
      bool found = false;
      for (auto& [name, value] : kDevices)
        if (device == name) axis.device = value, found = true;
      if (!found)
        read.Fail(
            "\"device\" is one of keys, leftStickX, leftStickY, rightStickX, rightStickY, "
            "mouseX, mouseY, mouseWheel");
    }
    axis.sensitivity = read.Number(entry, "sensitivity", axis.sensitivity);
    axis.gravity = read.Number(entry, "gravity", axis.gravity);
    axis.snap = entry.value("snap", axis.snap);
    axis.invert = entry.value("invert", axis.invert);
    table.axes.push_back(std::move(axis));
  }
  for (const Json& entry : json.value("fingers", Json::array())) {
    read.place = "fingers";
    read.Only(entry, {"name", "controls", "sources"});
    FingerEntry finger;
    finger.name = NameOf(read, entry, fingerNames);
    read.place = "fingers/" + finger.name;
    // Unlike "sources", the controls are required, since they decide where the finger lands.
    if (!entry.contains("controls") || !entry["controls"].is_array() || entry["controls"].empty())
      read.Fail("\"controls\" lists the UI paths the finger presses");
    for (const Json& path : entry["controls"]) {
      if (!path.is_string()) read.Fail("\"controls\" takes texts");
      finger.controls.push_back(path.get<std::string>());
    }
    finger.sources = read.Sources(entry, "sources");
    table.fingers.push_back(std::move(finger));
  }
  // A single object and not a list; without it the stick finger keeps its defaults, and each key
  // given replaces just its own.
  if (json.contains("stickFinger")) {
    const Json& entry = json["stickFinger"];
    read.place = "stickFinger";
    read.Only(entry, {"enabled", "start", "speed", "rest"});
    StickFingerEntry& stick = table.stickFinger;
    stick.enabled = entry.value("enabled", stick.enabled);
    if (entry.contains("start")) {
      const Json& start = entry["start"];
      // The size is tested before the elements are read, so a shorter list fails here with the
      // message.
      if (!start.is_array() || start.size() != 2 || !start[0].is_number() || !start[1].is_number())
        read.Fail("\"start\" is [x, y] in fractions of the window");
      stick.start = {start[0].get<float>(), start[1].get<float>()};
    }
    stick.speed = read.Number(entry, "speed", stick.speed);
    stick.rest = read.Number(entry, "rest", stick.rest);
  }
  return table;
}

// The pointer leads into `buttons`, so it lasts only as long as that vector stays unchanged.
const ButtonEntry* InputTable::FindButton(const std::string& name) const {
  for (const ButtonEntry& button : buttons)
    if (button.name == name) return &button;
  return nullptr;
}

const AxisEntry* InputTable::FindAxis(const std::string& name) const {
  for (const AxisEntry& axis : axes)
    if (axis.name == name) return &axis;
  return nullptr;
}

}  // namespace stagor
