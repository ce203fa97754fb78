/*
 * Turns JSON entries into trees of scene objects and copies such trees. BuildEntry drives the
 * recursion: a plain entry makes one object and fills in its header, components and children,
 * while a template entry clones a cached root once per placement and lays its changes over the
 * copy. ReadContext travels along and carries the place for error messages, the current root and
 * the references still to be resolved. Built trees stay dormant until Commit clears their
 * template_ flag and lists their components by type in the world state. ReadScene only gathers
 * entries from a scene file and its includes; it builds nothing.
 */
#include "engine/core/scene_builder.h"

#include <map>
#include <unordered_map>

#include "engine/core/event_list.h"
#include "engine/core/log.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/core/world_state.h"

namespace stagor {

struct SceneBuilder::Detail {
  // In a plain entry a key outside this list is an error; in a template entry or a "with" change
  // it is taken as a component type name. A new object key must therefore be added here too.
  static inline const std::vector<std::string> kObjectKeys = {
      "name",     "tag",      "layer", "active", "position", "rotation", "scale", "components",
      "children", "template", "with",  "rows",   "grid",     "path",     "at",    "note"};

  static bool IsObjectKey(const std::string& key) {
    return std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end();
  }

  // Makes a new dormant object; the builder wakes nothing.
  static SceneObject& NewObject(const std::string& name, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(name);
    SceneObject& object = *owned;
    // Set before Register, so the world receives the object already marked dormant. The reference
    // stays good after the move because only the owning pointer moves, not the object.
    object.template_ = true;
    World::Register(std::move(owned));
    if (parent) object.GetTransform().Attach(parent, -1);
    return object;
  }

  struct Pose {
    Vec3 position{0};
    float yaw = 0;
    bool set = false;
  };

  // The copies a placement asks for: rows, a grid, points along a path, or a list of points.
  static std::vector<Pose> Placements(const Json& entry, ReadContext& ctx) {
    // The four forms can be combined; their poses are appended in the order rows, grid, path, at.
    std::vector<Pose> poses;
    auto vec3 = [&](const Json& json) {
      Vec3 v;
      ReadValue(json, *ValueTypeFor<Vec3>(), &v, ctx);
      return v;
    };
    if (entry.contains("rows")) {
      const Json& rows = entry["rows"];
      Vec3 start = vec3(rows.at("start")), step = vec3(rows.at("step"));
      int count = rows.at("count").get<int>();
      for (int i = 0; i < count; ++i)
        poses.push_back({start + step * float(i), rows.value("yaw", 0.0f), true});
    }
    if (entry.contains("grid")) {
      // The two step and count numbers run along x and z, and y stays at the start's height. With
      // start 0, step [4, 5] and count [2, 3] the poses go (0, 0), (4, 0), (0, 5), (4, 5), (0,
      // 10), (4, 10).
      const Json& grid = entry["grid"];
      Vec3 start = vec3(grid.at("start"));
      Vec2 step = grid.at("step").get<std::vector<float>>().size() == 2
                      ? Vec2(grid["step"][0].get<float>(), grid["step"][1].get<float>())
                      : Vec2(0);
      int nx = grid.at("count")[0].get<int>(), nz = grid.at("count")[1].get<int>();
      for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x)
          poses.push_back(
              {start + Vec3(step.x * float(x), 0, step.y * float(z)), grid.value("yaw", 0.0f), true});
    }
    if (entry.contains("path")) {
      const Json& path = entry["path"];
      std::vector<Vec3> points;
      for (auto& point : path.at("points")) points.push_back(vec3(point));
      float spacing = path.at("spacing").get<float>();
      // A spacing of 0 would never move `at` forward, and the loop that places the points would
      // not end.
      if (spacing <= 0) ctx.Fail("a path's spacing must be above 0");
      bool face = path.value("face", true);
      float yawOffset = path.value("yaw", 0.0f);
      float carried = 0;
      for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec3 a = points[i], b = points[i + 1];
        float length = glm::length(b - a);
        // With x as the first argument the yaw is 0 along +Z and 90 along +X, which matches a
        // left-handed turn about +Y. A segment of no length has no direction and gets 0.
        float yaw = face && length > 0 ? std::atan2(b.x - a.x, b.z - a.z) * math::kRad2Deg : 0;
        for (float at = carried; at <= length + 1e-4f; at += spacing)
          poses.push_back({a + (b - a) * (length > 0 ? at / length : 0), yaw + yawOffset, true});
        float used = length - carried;
        carried = spacing - std::fmod(used, spacing);
        if (carried >= spacing - 1e-4f) carried = 0;
      }
    }
    if (entry.contains("at")) {
      for (auto& point : entry["at"]) {
        if (!point.is_array() || point.size() < 3) ctx.Fail("an \"at\" point is [x, y, z] or [x, y, z, yaw]");
        Vec3 position(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
        poses.push_back({position, point.size() > 3 ? point[3].get<float>() : 0.0f, true});
      }
    }
    return poses;
  }

  // Only the keys present are written, so a template's copy keeps the rest of its pose. The values
  // go straight into the Transform's fields, which is why MarkDirty has to follow.
  static void ApplyTransform(const Json& json, SceneObject& object, ReadContext& ctx) {
    Transform& t = object.GetTransform();
    if (json.contains("position")) {
      ctx.place = object.Path() + ".position";
      ReadValue(json["position"], *ValueTypeFor<Vec3>(), &t.localPosition_, ctx);
    }
    if (json.contains("rotation")) {
      ctx.place = object.Path() + ".rotation";
      ReadValue(json["rotation"], *ValueTypeFor<Quat>(), &t.localRotation_, ctx);
    }
    if (json.contains("scale")) {
      ctx.place = object.Path() + ".scale";
      ReadValue(json["scale"], *ValueTypeFor<Vec3>(), &t.localScale_, ctx);
    }
    t.MarkDirty();
  }

  // Absent keys leave the object as it is, which lets this serve both a fresh object and a
  // template's copy. A layer may be given by name or as a number from 0 to 31.
  static void ApplyHeader(const Json& json, SceneObject& object, ReadContext& ctx) {
    ctx.place = object.Path();
    if (json.contains("name")) object.name = json["name"].get<std::string>();
    if (json.contains("tag")) {
      object.tag = json["tag"].get<std::string>();
      if (!Tags::Known(object.tag))
        ctx.Fail("unknown tag \"" + object.tag + "\" (content/tags.json lists them)");
    }
    if (json.contains("layer")) {
      const Json& layer = json["layer"];
      if (layer.is_string()) {
        object.layer = Layers::NameToLayer(layer.get<std::string>());
        if (object.layer < 0) ctx.Fail("unknown layer " + layer.dump());
      } else {
        object.layer = layer.get<int>();
        if (object.layer < 0 || object.layer > 31) ctx.Fail("a layer is 0 to 31");
      }
    }
    if (json.contains("active")) object.activeSelf_ = json["active"].get<bool>();
    ApplyTransform(json, object, ctx);
  }

  static void ReadComponent(const Json& json, Component& component, ReadContext& ctx) {
    const TypeInfo& type = *component.GetType();
    ctx.place = component.Path();
    ctx.holder = &component.Owner();
    if (json.contains("enabled")) component.enabled_ = json["enabled"].get<bool>();
    // "type" and "enabled" are named here because they are not described fields: the first chooses
    // the component in AddComponents, the second was handled just above.
    ReadFields(json, type, &component, nullptr, ctx, {"type", "enabled"});
  }

  static void AddComponents(const Json& list, SceneObject& object, ReadContext& ctx) {
    if (!list.is_array()) ctx.Fail("\"components\" is a list");
    for (auto& json : list) {
      ctx.place = object.Path();
      if (!json.is_object() || !json.contains("type")) ctx.Fail("a component needs a \"type\"");
      std::string name = json["type"].get<std::string>();
      const TypeInfo* type = Types::Find(name);
      if (!type) ctx.Fail("unknown type " + name);
      if (!type->isComponent || !type->createObject) ctx.Fail(name + " is not a component that can be added");
      // An object already has its Transform, so an entry of that type changes the existing one
      // instead of adding a second.
      Component* component = name == "Transform" ? &object.GetTransform() : object.AddComponent(*type);
      ReadComponent(json, *component, ctx);
    }
  }

  static void AddChildren(const Json& list, SceneObject& object, ReadContext& ctx) {
    if (!list.is_array()) ctx.Fail("\"children\" is a list");
    for (auto& child : list) SceneBuilder::BuildEntry(child, &object.GetTransform(), ctx);
  }

  // Changes an object of a placed template: its header, its components' fields, added parts.
  static void Override(const Json& json, SceneObject& object, ReadContext& ctx, bool isRoot) {
    for (auto& [key, value] : json.items()) {
      if (IsObjectKey(key)) continue;
      const TypeInfo* type = Types::Find(key);
      ctx.place = object.Path();
      if (!type) ctx.Fail("unknown key or type \"" + key + "\"");
      Component* component = key == "Transform" ? &object.GetTransform() : object.GetComponent(*type);
      // A type key only changes a component the template already has; new ones go through
      // "components" below.
      if (!component) ctx.Fail("no " + key + " to change here");
      ReadComponent(value, *component, ctx);
    }
    // PlaceTemplate has already applied the root's header and then added the pose. Applying it
    // again would set the entry's position anew and lose the offset of this copy.
    if (!isRoot) ApplyHeader(json, object, ctx);
    if (json.contains("components")) AddComponents(json["components"], object, ctx);
    if (json.contains("children")) AddChildren(json["children"], object, ctx);
  }

  static SceneObject& PlaceTemplate(const Json& entry, Transform* parent, const Pose& pose,
                                    ReadContext& ctx) {
    std::string name = entry["template"].get<std::string>();
    SceneObject* source;
    try {
      source = &TemplateLibrary::Get(name);
    } catch (const ContentError& error) {
      // An error without a file, such as Get's unknown template, is reported at the entry that
      // asked for it. An error inside the template's own file keeps that file and passes through
      // unchanged.
      if (error.File().empty()) ctx.Fail(error.what());
      throw;
    }
    SceneObject& object = SceneBuilder::Clone(*source, parent, true);
    ApplyHeader(entry, object, ctx);
    if (pose.set) {
      Transform& t = object.GetTransform();
      // The pose is added to the position from the entry or the template: position [1, 0, 0] with
      // a row pose of [4, 0, 0] ends at [5, 0, 0]. The yaw multiplies from the left, so it turns
      // the object about its parent's up axis, after the object's own rotation.
      t.localPosition_ += pose.position;
      t.localRotation_ = math::Euler(0, pose.yaw, 0) * t.localRotation_;
      t.MarkDirty();
    }
    // Children added by an override pass through BuildEntry, which may take one of them as
    // ctx.root when none is set. The old value is put back so that such a child does not stay the
    // root for what is read next.
    SceneObject* savedRoot = ctx.root;
    Override(entry, object, ctx, true);
    if (entry.contains("with")) {
      for (auto& [path, change] : entry["with"].items()) {
        Transform* target = object.GetTransform().Find(path);
        ctx.place = object.Path();
        if (!target) ctx.Fail("the template " + name + " has no child \"" + path + "\"");
        Override(change, target->Owner(), ctx, path.empty());
      }
    }
    ctx.root = savedRoot;
    return object;
  }
};

std::vector<SceneObject*> SceneBuilder::BuildEntry(const Json& entry, Transform* parent, ReadContext& ctx) {
  using D = Detail;
  if (!entry.is_object()) ctx.Fail("an object entry must be a JSON object");
  // Counts across placed templates too, which build their own entries inside this one.
  static thread_local int depth = 0;
  // The destructor lowers the count on every way out, exceptions included, so a failed build does
  // not leave later ones with less depth.
  struct Level {
    Level() { ++depth; }
    ~Level() { --depth; }
  } level;
  if (depth > kMaxObjectNesting) {
    ctx.place = (parent ? parent->Owner().Path() + "/" : "") + entry.value("name", std::string("?"));
    ctx.Fail(fmt::format("objects nest deeper than {} levels", kMaxObjectNesting));
  }
  std::vector<SceneObject*> built;
  if (entry.contains("template")) {
    std::vector<D::Pose> poses = D::Placements(entry, ctx);
    // Without placements one default pose remains; its `set` is false, so the transform from the
    // template and the entry stands unchanged.
    if (poses.empty()) poses.push_back({});
    int copy = 0;
    for (const D::Pose& pose : poses) {
      SceneObject& object = D::PlaceTemplate(entry, parent, pose, ctx);
      // The first copy keeps the plain name: three copies of "Lamp" become "Lamp", "Lamp (1)" and
      // "Lamp (2)".
      if (poses.size() > 1 && copy > 0) object.name += fmt::format(" ({})", copy);
      ++copy;
      built.push_back(&object);
    }
    return built;
  }
  // Checked before NewObject, so a misspelt key is reported before this entry has put anything
  // into the world.
  for (auto& [key, value] : entry.items())
    if (!D::IsObjectKey(key)) {
      ctx.place = (parent ? parent->Owner().Path() + "/" : "") + entry.value("name", std::string("?"));
      ctx.Fail("unknown key \"" + key + "\"");
    }
  SceneObject& object = D::NewObject(entry.value("name", std::string("Object")), parent);
  // Outside a scene the outermost object becomes the root, and it is set here so that it is known
  // while its components and children are read.
  if (!ctx.root && ctx.sceneRoots == nullptr) ctx.root = &object;
  D::ApplyHeader(entry, object, ctx);
  if (entry.contains("components")) D::AddComponents(entry["components"], object, ctx);
  if (entry.contains("children")) D::AddChildren(entry["children"], object, ctx);
  built.push_back(&object);
  return built;
}

// Included files are read depth first and before the file's own objects, so their entries come
// earlier in the list. The entries point into scene.documents and must not outlive it; each
// document is held by its own pointer, so growing the vector does not move it.
SceneBuilder::SceneFile SceneBuilder::ReadScene(const std::string& file) {
  SceneFile scene;
  // Holds only the files being read at the moment. If A includes B and C and both include D, that
  // is no cycle: D is read twice and its entries appear twice.
  std::vector<std::string> stack;
  std::function<void(const std::string&)> read = [&](const std::string& path) {
    if (std::find(stack.begin(), stack.end(), path) != stack.end())
      throw ContentError(path, "include", "the file includes itself");
    stack.push_back(path);
    scene.documents.push_back(std::make_unique<Json>(ReadJsonFile(path)));
    const Json& json = *scene.documents.back();
    if (!json.is_object()) throw ContentError(path, "", "a scene file is a JSON object");
    for (auto& [key, value] : json.items())
      if (key != "include" && key != "objects" && key != "note")
        throw ContentError(path, "", "unknown key \"" + key + "\"");
    if (json.contains("include"))
      for (auto& include : json["include"]) read("scenes/" + include.get<std::string>());
    if (json.contains("objects"))
      for (auto& entry : json["objects"]) scene.entries.push_back({&entry, path});
    stack.pop_back();
  };
  read(file);
  return scene;
}

// Works in two passes, because a component may refer to an object that is copied later: the whole
// subtree is made first, and only then are references redirected. A dormant copy stops there;
// otherwise the tree is woken and committed.
SceneObject& SceneBuilder::Clone(const SceneObject& source, Transform* parent, bool dormant) {
  World::State& s = World::S();
  ++s.buildDepth;
  std::unordered_map<const Object*, Object*> copies;
  std::vector<Component*> made;
  std::function<SceneObject&(const SceneObject&, Transform*)> copy = [&](const SceneObject& from,
                                                                         Transform* under) -> SceneObject& {
    auto owned = std::make_unique<SceneObject>(from.name);
    SceneObject& object = *owned;
    object.tag = from.tag;
    object.layer = from.layer;
    object.activeSelf_ = from.activeSelf_;
    object.template_ = true;  // asleep while it is being made
    World::Register(std::move(owned));
    Transform& t = object.GetTransform();
    t.localPosition_ = from.transform_->localPosition_;
    t.localRotation_ = from.transform_->localRotation_;
    t.localScale_ = from.transform_->localScale_;
    if (under) t.Attach(under, -1);
    copies[&from] = &object;
    // The new object brings its own Transform, so none is cloned; the pair is noted by hand so
    // that references to the source's Transform are redirected as well.
    copies[from.transform_] = object.transform_;
    for (auto& component : from.components_) {
      if (component.get() == from.transform_ || component->IsDoomed()) continue;
      const TypeInfo* type = component->GetType();
      if (!type || !type->createObject) {
        Log::Error("{}: cannot copy a component without a description", component->Path());
        continue;
      }
      std::unique_ptr<Component> clone(static_cast<Component*>(type->createObject()));
      type->ForEachField([&](const TypeInfo& owner, const FieldInfo& field) {
        // A field may belong to a base class, so both components are first cast to the type that
        // declares it. Only described fields are copied; other members keep what the constructor
        // gave them.
        field.type->copy(field.address(owner.cast(clone.get())), field.address(owner.cast(component.get())));
      });
      clone->enabled_ = component->enabled_;
      Component* raw = clone.get();
      object.AttachComponent(std::move(clone), type);
      copies[component.get()] = raw;
      made.push_back(raw);
    }
    for (Transform* child : from.transform_->children_) copy(child->Owner(), object.transform_);
    return object;
  };
  SceneObject& root = copy(source, parent);
  // References into the copied subtree now point at the copies.
  for (Component* component : made)
    component->GetType()->ForEachField([&](const TypeInfo& owner, const FieldInfo& field) {
      VisitRefs(*field.type, field.address(owner.cast(component)), [&](RefBase& ref) {
        // A reference to something outside the subtree is not in the map and keeps its target. An
        // absent one resolves to nullptr, which is never a key, and is left alone too.
        if (auto it = copies.find(ref.GetObject()); it != copies.end()) ref.Set(it->second);
      });
    });
  --s.buildDepth;
  if (!dormant) {
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
      SceneObject* at = stack.back();
      stack.pop_back();
      at->template_ = false;
      for (Transform* child : at->transform_->children_) stack.push_back(&child->Owner());
    }
    // A copy under a parent joins the parent's scene; one without a parent joins the active scene.
    Commit(root, parent ? parent->Owner().scene_ : s.activeScene);
  }
  return root;
}

// Wakes a whole tree and moves it into the given scene. The walk uses its own stack, so depth
// costs no recursion.
void SceneBuilder::Commit(SceneObject& root, int sceneHandle) {
  World::State& s = World::S();
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* at = stack.back();
    stack.pop_back();
    at->template_ = false;
    at->scene_ = sceneHandle;
    for (auto& component : at->components_) {
      const TypeInfo* type = component->GetType();
      if (!type || component.get() == at->transform_) continue;
      // The table grows as types turn up: an index of 7 with 5 lists present resizes it to 8.
      if (s.byType.size() <= type->index) s.byType.resize(type->index + 1);
      auto& list = s.byType[type->index];
      // The search keeps a component from being listed twice when a tree is committed again.
      if (std::find(list.begin(), list.end(), component.get()) == list.end()) list.push_back(component.get());
    }
    for (Transform* child : at->transform_->children_) stack.push_back(&child->Owner());
  }
}

// ---- Templates ------------------------------------------------------------------------------------

namespace {
// Holds checked references instead of pointers, so a root that has been destroyed reads as absent
// and Get builds it anew.
std::map<std::string, RefBase>& Library() {
  static std::map<std::string, RefBase> library;
  return library;
}
// Names of the templates being built right now, innermost last.
std::vector<std::string>& Building() {
  static std::vector<std::string> building;
  return building;
}
}  // namespace

// Gives the one shared, dormant root of a template, reading its file on first use. Callers must
// clone it, as PlaceTemplate does, since a change to it would show in later copies.
SceneObject& TemplateLibrary::Get(const std::string& name) {
  auto& library = Library();
  if (auto it = library.find(name); it != library.end())
    if (auto* root = dynamic_cast<SceneObject*>(it->second.GetObject())) return *root;
  std::string file = "templates/" + name + ".json";
  auto& building = Building();
  // A template that places itself, directly or through others, would otherwise recurse without
  // end, as it enters the library only once it is finished.
  if (std::find(building.begin(), building.end(), name) != building.end())
    throw ContentError(file, "", "the template includes itself");
  if (!Content::Exists(file)) throw ContentError("", "", "unknown template " + name);
  building.push_back(name);
  // Removes the name on exceptions too; if it stayed, the next Get would report a template that
  // includes itself.
  struct Pop {
    ~Pop() { Building().pop_back(); }
  } pop;
  Json json = ReadJsonFile(file);
  std::vector<ReadContext::PendingRef> pending;
  ReadContext ctx{file, name};
  ctx.pending = &pending;
  auto built = SceneBuilder::BuildEntry(json, nullptr, ctx);
  // A placement such as rows at the top of the file can build several roots, which one library
  // entry cannot name.
  if (built.size() != 1) throw ContentError(file, "", "a template has exactly one root object");
  SceneObject& root = *built.front();
  ctx.root = &root;
  // References recorded before a root was known get this one; those that already have a root keep
  // it. They are resolved only now, when the whole tree exists.
  for (auto& entry : pending) entry.root = entry.root ? entry.root : &root;
  ResolvePending(ctx);
  RefBase ref;
  ref.Set(&root);
  // Stored last, so a build that fails leaves no entry behind and the next Get tries again.
  library[name] = ref;
  return root;
}

bool TemplateLibrary::Exists(const std::string& name) {
  return Content::Exists("templates/" + name + ".json");
}

// Only forgets the references, which own nothing; the root objects are not destroyed here.
void TemplateLibrary::Clear() { Library().clear(); }

}  // namespace stagor
