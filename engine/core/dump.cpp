/*
 * Writes the world as indented JSON text. Write fills in the scene and time values and the
 * preferences, then hands each root object to DumpObject, which recurses through the transforms.
 * The objects end up in one flat list, where their paths show the hierarchy. The preferences come
 * from a callback that has to be set beforehand, or an empty object is written.
 */
#include "engine/core/dump.h"

#include "engine/core/content_json.h"
#include "engine/core/registration.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace stagor {

namespace {
std::function<std::string()>& PrefsSource() {
  static std::function<std::string()> source;
  return source;
}

// Appends the object before its children, all to the same list. Inactive objects are not filtered
// out; they appear with "active" false.
void DumpObject(SceneObject& object, Json& list) {
  Json entry;
  entry["path"] = object.Path();
  entry["active"] = object.ActiveInHierarchy();
  entry["tag"] = object.tag;
  Vec3 p = object.GetTransform().Position();
  entry["position"] = Json::array({p.x, p.y, p.z});
  Quat q = object.GetTransform().Rotation();
  entry["rotation"] = Json::array({q.x, q.y, q.z, q.w});  // world rotation as a quaternion
  Json components = Json::object();
  for (auto& component : object.Components()) {
    const TypeInfo* type = component->GetType();
    if (!type || type->name == "Transform") continue;
    Json fields = WriteFields(*type, component.get(), nullptr);
    // Set after the described fields, so it replaces a field that is itself called "enabled".
    fields["enabled"] = component->Enabled();
    // Two components of one type keep both entries apart.
    std::string key = type->name;
    // Numbering starts at 2: three components of a type Door get the keys "Door", "Door#2" and
    // "Door#3".
    for (int n = 2; components.contains(key); ++n) key = type->name + "#" + std::to_string(n);
    components[key] = std::move(fields);
  }
  entry["components"] = std::move(components);
  list.push_back(std::move(entry));
  for (Transform* child : object.GetTransform().Children()) DumpObject(child->Owner(), list);
}
}  // namespace

void Dump::SetPrefsSource(std::function<std::string()> source) { PrefsSource() = std::move(source); }

std::string Dump::Write() {
  Json dump;
  dump["scene"] = World::ActiveScene().name;
  dump["frame"] = Time::FrameCount();
  dump["timeScale"] = Time::Scale();
  // The source's text is parsed so that it nests as JSON instead of as a quoted string; malformed
  // text makes the parse throw.
  dump["prefs"] = PrefsSource() ? Json::parse(PrefsSource()()) : Json::object();
  Json objects = Json::array();
  for (SceneObject* root : World::Roots()) DumpObject(*root, objects);
  dump["objects"] = std::move(objects);
  return dump.dump(1);
}

void RegisterCore() { Types::Register<Transform>("Transform"); }

}  // namespace stagor
