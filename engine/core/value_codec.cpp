// Reading and writing described values as JSON.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/content_json.h"
#include "engine/core/data_asset.h"
#include "engine/core/event_list.h"
#include "engine/core/json_nesting.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"

namespace stagor {

// The nesting limit is checked on the raw text, so a deeper document never becomes a tree that the
// recursive readers below must walk. The last two arguments of parse turn on exceptions and let
// the files contain comments.
Json ParseJson(const std::string& text, const std::string& file) {
  if (!JsonNestingWithin(text, kMaxContentNesting))
    throw ContentError(file, "",
                       fmt::format("lists and objects nest deeper than {} levels", kMaxContentNesting));
  try {
    return Json::parse(text, nullptr, true, true);
  } catch (const Json::parse_error& error) {
    // Turn the byte offset into a line and column.
    size_t offset = std::min(error.byte, text.size());
    // The byte position counts from one and is capped at the text's length. For a bad x in "{\n
    // x" it is 5: one line break comes before it, so the line is 2, and that break sits at index
    // 1, so the column is 5 - 2 = 3.
    size_t line = 1 + size_t(std::count(text.begin(), text.begin() + long(offset), '\n'));
    size_t lineStart = text.rfind('\n', offset ? offset - 1 : 0);
    size_t column = offset - (lineStart == std::string::npos ? 0 : lineStart + 1);
    std::string message = error.what();
    // Drops the library's own prefix, since the file and position are reported separately.
    if (auto at = message.find("syntax error"); at != std::string::npos) message = message.substr(at);
    throw ContentError(file, fmt::format("line {}, column {}", line, column), message);
  }
}

Json ReadJsonFile(const std::string& path) { return ParseJson(Content::ReadText(path), path); }

namespace {
// The finite check comes after narrowing to float, so it also refuses a number like 1e39, which
// fits a double but not a float.
float Number(const Json& json, ReadContext& ctx) {
  if (!json.is_number()) ctx.Fail("expected a number, found " + json.dump());
  float value = json.get<float>();
  if (!std::isfinite(value)) ctx.Fail("a number must be finite");
  return value;
}

// Reads N numbers, with short forms. A single number fills all components of a 2- or 3-vector, so
// 2 becomes (2, 2, 2). A 4-vector also takes a colour text, or three numbers with the fourth set
// to 1.
template <int N>
glm::vec<N, float> Vector(const Json& json, ReadContext& ctx) {
  glm::vec<N, float> v(0);
  if (json.is_number() && N != 4) {
    v = glm::vec<N, float>(Number(json, ctx));
    return v;
  }
  if (N == 4 && json.is_string()) {
    // Colours may be written "#rrggbb" or "#rrggbbaa".
    std::string text = json.get<std::string>();
    if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
      unsigned long bits = std::stoul(text.substr(1), nullptr, 16);
      // Six digits get a full alpha byte appended, so both forms are unpacked alike from the top
      // byte down: "#ffcc00" becomes ffcc00ff and gives (1, 0.8, 0, 1).
      if (text.size() == 7) bits = (bits << 8) | 0xff;
      for (int i = 0; i < 4; ++i) v[i] = float((bits >> (24 - 8 * i)) & 0xff) / 255.0f;
      return v;
    }
    ctx.Fail("expected a colour like \"#ffcc00\", found " + json.dump());
  }
  // Checked before the loop below, which writes one component per array entry and relies on there
  // being no more than N.
  if (!json.is_array() || (json.size() != size_t(N) && !(N == 4 && json.size() == 3)))
    ctx.Fail(fmt::format("expected {} numbers, found {}", N, json.dump()));
  for (size_t i = 0; i < json.size(); ++i) v[int(i)] = Number(json[i], ctx);
  if (N == 4 && json.size() == 3) v[3] = 1;
  return v;
}

// Accepts a number as it stands, without looking for it among the registered names, or a name, or
// a list of both joined as flags. With names worth 1 and 4, the list of the two gives 5; an empty
// list gives 0.
int64_t EnumValue(const Json& json, const ValueType& type, ReadContext& ctx) {
  if (json.is_number_integer()) return json.get<int64_t>();
  auto* values = Types::EnumValues(type.enumType);
  auto lookup = [&](const std::string& name) -> int64_t {
    // An enum without registered names falls through to the error for each name, but can still be
    // given by number.
    if (values)
      for (auto& [entry, value] : *values)
        if (entry == name) return value;
    ctx.Fail("unknown " + Types::EnumName(type.enumType) + " value \"" + name + "\"");
  };
  if (json.is_string()) return lookup(json.get<std::string>());
  if (json.is_array()) {
    // Flags: a list of names.
    int64_t bits = 0;
    for (auto& entry : json)
      bits |= entry.is_string() ? lookup(entry.get<std::string>()) : entry.get<int64_t>();
    return bits;
  }
  ctx.Fail("expected a name or a number, found " + json.dump());
}

// Puts a reference off until its target can be looked up. With a pending list in the context, the
// caller runs ResolvePending later; without one, the reference is resolved here at once. The entry
// keeps the address of `ref`, so the storage must not move or go away before then.
void QueueRef(const std::string& path, const ValueType& type, RefBase* ref, ReadContext& ctx) {
  ReadContext::PendingRef pending{ref, &type, path, ctx.holder, ctx.root, ctx.file, ctx.place};
  if (ctx.pending) {
    ctx.pending->push_back(pending);
  } else {
    std::vector<ReadContext::PendingRef> one{pending};
    // Works on a copy of the context, so the caller's own does not keep a pointer to this local
    // list.
    ReadContext now = ctx;
    now.pending = &one;
    ResolvePending(now);
  }
}
}  // namespace

// Whether a whole number of the document fits a field of `bytes` bytes.
static bool IntFits(const Json& json, int bytes, bool isSigned) {
  // Must come before the signed read below, where a number above the int64 maximum would turn
  // negative.
  if (json.is_number_unsigned() && json.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
    return false;
  int64_t value = json.get<int64_t>();
  if (bytes >= 8) return true;
  // Widths other than 1, 2 and 8 count as 4 bytes, as in StoreInt and LoadInt. One byte gives -128
  // to 127 when signed and 0 to 255 when unsigned.
  int bits = bytes == 1 || bytes == 2 ? bytes * 8 : 32;
  int64_t low = isSigned ? -(int64_t(1) << (bits - 1)) : 0;
  int64_t high = isSigned ? (int64_t(1) << (bits - 1)) - 1 : (int64_t(1) << bits) - 1;
  return value >= low && value <= high;
}

// Writes the low bytes of the value without a range check; ReadValue runs IntFits first for whole
// numbers. Signed types serve unsigned fields too, because the bits are the same: 200 in one byte
// is stored as -56, and LoadInt with isSigned false gives 200 again.
void StoreInt(void* address, int bytes, int64_t value) {
  switch (bytes) {
    case 1:
      *static_cast<int8_t*>(address) = int8_t(value);
      break;
    case 2:
      *static_cast<int16_t*>(address) = int16_t(value);
      break;
    case 8:
      *static_cast<int64_t*>(address) = value;
      break;
    default:
      *static_cast<int32_t*>(address) = int32_t(value);
      break;
  }
}

int64_t LoadInt(const void* address, int bytes, bool isSigned) {
  switch (bytes) {
    case 1:
      // Both sides of ?: are promoted to int here, so the sign survives without the separate
      // widening that the 32-bit case needs.
      return isSigned ? *static_cast<const int8_t*>(address) : *static_cast<const uint8_t*>(address);
    case 2:
      return isSigned ? *static_cast<const int16_t*>(address) : *static_cast<const uint16_t*>(address);
    case 8:
      return *static_cast<const int64_t*>(address);
    default:
      // Each side widened on its own: a plain ?: would make both unsigned and write -1 as 4294967295.
      return isSigned ? int64_t(*static_cast<const int32_t*>(address))
                      : int64_t(*static_cast<const uint32_t*>(address));
  }
}

Argument ArgumentFromJson(const Json& json) {
  if (json.is_null()) return std::monostate{};
  if (json.is_boolean()) return json.get<bool>();
  // Must precede the general number test, which is also true for integers and would turn them into
  // doubles.
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  // An argument has no form for lists and objects, so they are passed on as their JSON text.
  return json.dump();
}

Json ArgumentToJson(const Argument& argument) {
  return std::visit(
      [](auto&& value) -> Json {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::monostate>)
          return nullptr;
        else if constexpr (std::is_same_v<V, RefBase>) {
          auto* object = dynamic_cast<SceneObject*>(value.GetObject());
          return object ? Json(object->Path()) : Json(nullptr);
        } else
          return value;
      },
      argument);
}

// Stores one JSON value at `address`, which must point to storage of exactly the C++ type that
// `type` was built for, as the casts cannot check it. Lists and records recurse. References are
// mostly queued through QueueRef, so they may still be empty on return.
void ReadValue(const Json& json, const ValueType& type, void* address, ReadContext& ctx) {
  switch (type.kind) {
    case ValueKind::Bool:
      if (!json.is_boolean()) ctx.Fail("expected true or false, found " + json.dump());
      *static_cast<bool*>(address) = json.get<bool>();
      return;
    case ValueKind::Int:
      // A number written as 3.0 is a float to the JSON library and is refused here.
      if (!json.is_number_integer()) ctx.Fail("expected a whole number, found " + json.dump());
      // StoreInt would cut the number silently: 300 in a one-byte field would become 44.
      if (!IntFits(json, type.intBytes, type.intSigned))
        ctx.Fail("the whole number " + json.dump() + " is out of this field's range");
      StoreInt(address, type.intBytes, json.get<int64_t>());
      return;
    case ValueKind::Float:
      *static_cast<float*>(address) = Number(json, ctx);
      return;
    case ValueKind::String:
      if (!json.is_string()) ctx.Fail("expected a text, found " + json.dump());
      *static_cast<std::string*>(address) = json.get<std::string>();
      return;
    case ValueKind::Vec2:
      *static_cast<glm::vec2*>(address) = Vector<2>(json, ctx);
      return;
    case ValueKind::Vec3:
      *static_cast<glm::vec3*>(address) = Vector<3>(json, ctx);
      return;
    case ValueKind::Vec4:
      *static_cast<glm::vec4*>(address) = Vector<4>(json, ctx);
      return;
    case ValueKind::Quat:
      // Four numbers are a quaternion in x, y, z, w order, while glm's constructor takes w first;
      // [0, 0, 0, 1] is the identity. It is normalized because hand-written numbers seldom have
      // length one. Other input is read as Euler angles, where a single number sets all three.
      if (json.is_array() && json.size() == 4) {
        glm::vec4 v = Vector<4>(json, ctx);
        *static_cast<glm::quat*>(address) = glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
      } else {
        *static_cast<glm::quat*>(address) = math::Euler(Vector<3>(json, ctx));
      }
      return;
    case ValueKind::Enum:
      StoreInt(address, type.intBytes, EnumValue(json, type, ctx));
      return;
    case ValueKind::Ref: {
      auto* ref = static_cast<RefBase*>(address);
      *ref = RefBase();
      // The reference was emptied just above, so null clears whatever the field held before.
      if (json.is_null()) return;
      if (json.is_object() && json.contains("template")) {
        // A template's root comes straight from the library, so this form needs no path lookup and
        // is not queued.
        SceneObject& root = TemplateLibrary::Get(json["template"].get<std::string>());
        Object* target = type.refFromSceneObject(&root);
        if (!target)
          ctx.Fail("the template " + json["template"].get<std::string>() + " has no such component");
        ref->Set(target);
        return;
      }
      if (!json.is_string()) ctx.Fail("expected an object path, found " + json.dump());
      QueueRef(json.get<std::string>(), type, ref, ctx);
      return;
    }
    case ValueKind::Asset: {
      if (json.is_null()) {
        type.setAsset(address, nullptr);
        return;
      }
      if (!json.is_string()) ctx.Fail("expected an asset path, found " + json.dump());
      if (!Assets::HasLoader(type.assetType)) ctx.Fail("no loader for this kind of asset");
      try {
        auto asset = Assets::LoadOrThrow(type.assetType, json.get<std::string>());
        type.setAsset(address, asset);
        // setAsset casts to the field's asset type and stores null when the cast fails, so reading
        // the pointer back reveals an asset of the wrong kind.
        if (!type.getAsset(address))
          ctx.Fail(json.get<std::string>() + " is not an asset of the field's kind");
      } catch (const ContentError& error) {
        // An error of the asset's own file still names the object that uses it.
        if (!error.Place().empty() || error.File() == ctx.file) throw;
        // Reached when the error has no place and comes from another file. Raising it again
        // through the context adds the field that asked for the asset.
        ctx.Fail(error.what());
      } catch (const std::exception& error) {
        ctx.Fail(error.what());
      }
      return;
    }
    case ValueKind::List: {
      if (!json.is_array()) ctx.Fail("expected a list, found " + json.dump());
      // Sized once, before any element is read: a queued reference keeps the address of its
      // element, and a later resize could move it. Elements already in the list are kept, so a
      // record in it retains the values of fields the JSON leaves out.
      type.listResize(address, json.size());
      std::string place = ctx.place;
      for (size_t i = 0; i < json.size(); ++i) {
        // Gives errors the element's index, as in "doors[2]". The prefix is saved outside the loop
        // so that indexes do not pile up.
        ctx.place = fmt::format("{}[{}]", place, i);
        ReadValue(json[i], *type.element, type.listAt(address, i), ctx);
      }
      ctx.place = place;
      return;
    }
    case ValueKind::Record: {
      if (!json.is_object()) ctx.Fail("expected a record, found " + json.dump());
      // A record is not an Object, so its address is passed in place of one and no cast is
      // applied.
      ReadFields(json, *type.record(), nullptr, address, ctx);
      return;
    }
    case ValueKind::Event: {
      auto* event = static_cast<EventList*>(address);
      // Reading replaces the old calls, and null leaves the event empty.
      event->bindings.clear();
      if (json.is_null()) return;
      if (!json.is_array()) ctx.Fail("expected a list of calls, found " + json.dump());
      for (auto& entry : json) {
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("call"))
          ctx.Fail("a call needs \"target\" and \"call\": " + entry.dump());
        std::string call = entry["call"].get<std::string>();
        // Splits at the last dot, because type names may contain dots themselves: "Kit.Rope.Cut"
        // is method Cut of type Kit.Rope.
        auto dot = call.rfind('.');
        if (dot == std::string::npos) ctx.Fail("a call is written Type.Method: " + call);
        EventBinding binding;
        binding.type = call.substr(0, dot);
        binding.method = call.substr(dot + 1);
        // SceneObject calls skip the type table, so their method names are not checked here.
        if (binding.type != "SceneObject") {
          const TypeInfo* target = Types::Find(binding.type);
          if (!target) ctx.Fail("unknown type " + binding.type);
          if (!target->FindMethod(binding.method))
            ctx.Fail(binding.type + " has no method " + binding.method);
        }
        if (entry.contains("arg")) binding.argument = ArgumentFromJson(entry["arg"]);
        event->bindings.push_back(std::move(binding));
      }
      // The targets are queued after the list stops growing, so their addresses hold. So is the
      // argument of a method that takes an object: its text is that object's path.
      for (size_t i = 0; i < json.size(); ++i) {
        // The list was cleared and each JSON entry added exactly one binding, so index i means the
        // same call in both.
        EventBinding& binding = event->bindings[i];
        QueueRef(json[i]["target"].get<std::string>(), *ValueTypeFor<Ref<SceneObject>>(), &binding.target,
                 ctx);
        // For a SceneObject call no method description is looked up, so a text argument stays
        // text.
        const TypeInfo* target = binding.type == "SceneObject" ? nullptr : Types::Find(binding.type);
        const MethodInfo* method = target ? target->FindMethod(binding.method) : nullptr;
        if (method && method->parameter && method->parameter->kind == ValueKind::Ref &&
            std::holds_alternative<std::string>(binding.argument)) {
          // Must be a copy: the next line replaces the variant's content and destroys the string
          // it held.
          const std::string path = std::get<std::string>(binding.argument);
          binding.argument = RefBase();
          // The queued address lies inside the variant, so the argument must not be assigned again
          // until the reference is resolved.
          QueueRef(path, *method->parameter, &std::get<RefBase>(binding.argument), ctx);
        }
      }
      return;
    }
  }
}

// Goes through the keys of the JSON, not the fields of the type: a field that is not mentioned
// keeps its value, and an unknown key is an error unless it is in `skip`. Pass either `object` or
// `record`; the other is ignored or null.
void ReadFields(const Json& json, const TypeInfo& info, Object* object, void* record, ReadContext& ctx,
                const std::vector<std::string>& skip) {
  std::string place = ctx.place;
  for (auto& [key, value] : json.items()) {
    if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
    const TypeInfo* owner = nullptr;
    const FieldInfo* field = nullptr;
    // The walk does not stop at a match. The base's fields come first, so the last match is the
    // one of the most derived type, and `owner` always belongs to the chosen field.
    info.ForEachField([&](const TypeInfo& declaring, const FieldInfo& candidate) {
      if (candidate.name == key) {
        owner = &declaring;
        field = &candidate;
      }
    });
    ctx.place = place + "." + key;
    if (!field) ctx.Fail(info.name + " has no field " + key);
    // A field's address function expects a pointer to the class that declares it, which can differ
    // from the Object pointer under multiple inheritance. The owner's cast makes that adjustment.
    void* self = object ? owner->cast(object) : record;
    ReadValue(value, *field->type, field->address(self), ctx);
  }
  // Back to the caller's place, so that its later errors do not name the last field read here.
  ctx.place = place;
}

Json WriteValue(const ValueType& type, const void* constAddress) {
  // The list access takes a mutable pointer, so const is dropped here; nothing is changed through
  // it.
  void* address = const_cast<void*>(constAddress);
  switch (type.kind) {
    case ValueKind::Bool:
      return *static_cast<bool*>(address);
    case ValueKind::Int:
      return LoadInt(address, type.intBytes, type.intSigned);
    case ValueKind::Float:
      return *static_cast<float*>(address);
    case ValueKind::String:
      return *static_cast<std::string*>(address);
    case ValueKind::Vec2: {
      auto v = *static_cast<glm::vec2*>(address);
      return Json::array({v.x, v.y});
    }
    case ValueKind::Vec3: {
      auto v = *static_cast<glm::vec3*>(address);
      return Json::array({v.x, v.y, v.z});
    }
    case ValueKind::Vec4: {
      auto v = *static_cast<glm::vec4*>(address);
      return Json::array({v.x, v.y, v.z, v.w});
    }
    case ValueKind::Quat: {
      // Written as three Euler angles, which ReadValue tells from a raw quaternion by the count.
      auto e = math::ToEuler(*static_cast<glm::quat*>(address));
      return Json::array({e.x, e.y, e.z});
    }
    case ValueKind::Enum: {
      int64_t value = LoadInt(address, type.intBytes, true);
      if (auto* values = Types::EnumValues(type.enumType))
        for (auto& [name, entry] : *values)
          if (entry == value) return name;
      // A value without a name of its own, such as the flags 1 and 4 combined into 5, is written
      // as a number, which EnumValue accepts.
      return value;
    }
    case ValueKind::Ref: {
      Object* target = static_cast<RefBase*>(address)->GetObject();
      if (!target) return nullptr;
      if (auto* sceneObject = dynamic_cast<SceneObject*>(target)) return sceneObject->Path();
      // A component is written as its owner's path; on reading, refFromSceneObject finds the
      // component on that object.
      if (auto* component = dynamic_cast<Component*>(target)) return component->Owner().Path();
      // Other objects have no scene path, so this is a text for dumps and not a path that can be
      // looked up.
      return "(object)";
    }
    case ValueKind::Asset: {
      auto asset = type.getAsset(address);
      return asset ? Json(asset->Path()) : Json(nullptr);
    }
    case ValueKind::List: {
      Json list = Json::array();
      for (size_t i = 0, n = type.listSize(address); i < n; ++i)
        list.push_back(WriteValue(*type.element, type.listAt(address, i)));
      return list;
    }
    case ValueKind::Record:
      return WriteFields(*type.record(), nullptr, address);
    case ValueKind::Event: {
      Json list = Json::array();
      for (auto& binding : static_cast<EventList*>(address)->bindings) {
        // Empty when the target is unset or gone, and then written as null.
        auto* target = dynamic_cast<SceneObject*>(binding.target.GetObject());
        list.push_back({{"target", target ? Json(target->Path()) : Json(nullptr)},
                        {"call", binding.type + "." + binding.method},
                        {"arg", ArgumentToJson(binding.argument)}});
      }
      return list;
    }
  }
  return nullptr;
}

// Takes `object` or `record` as ReadFields does. When base and derived types share a field name,
// the derived value is written last and replaces the base's.
Json WriteFields(const TypeInfo& info, Object* object, void* record) {
  Json fields = Json::object();
  info.ForEachField([&](const TypeInfo& owner, const FieldInfo& field) {
    void* self = object ? owner.cast(object) : record;
    fields[field.name] = WriteValue(*field.type, field.address(self));
  });
  return fields;
}

// Looks a path up in one of three ways. A path starting with "./" or "..", or just ".", starts at
// `from`; otherwise, with a `root`, it is relative to that root and leaves out the root's own
// name; otherwise its first name picks a root from `roots` or, without that list, from the loaded
// scenes. Returns null when nothing matches.
SceneObject* FindByContentPath(const std::string& path, SceneObject* from, SceneObject* root,
                               const std::vector<SceneObject*>* roots) {
  auto climb = [](SceneObject* at, std::string rest) -> SceneObject* {
    // Takes leading steps off one at a time and leaves the rest to Find. "../../Door" goes up two
    // parents and then looks for Door below the second.
    while (at) {
      if (rest.rfind("../", 0) == 0) {
        Transform* parent = at->GetTransform().Parent();
        at = parent ? &parent->Owner() : nullptr;
        rest = rest.substr(3);
      } else if (rest.rfind("./", 0) == 0) {
        rest = rest.substr(2);
      } else {
        break;
      }
    }
    // The path climbed past the topmost object.
    if (!at) return nullptr;
    // What remains may be nothing, as after "../", or a last "." or "..", which has no slash and
    // so was not taken by the loop.
    if (rest.empty() || rest == "." || rest == "..") {
      if (rest == "..") {
        Transform* parent = at->GetTransform().Parent();
        return parent ? &parent->Owner() : nullptr;
      }
      return at;
    }
    Transform* found = at->GetTransform().Find(rest);
    return found ? &found->Owner() : nullptr;
  };
  // Tested before `root`, so relative paths keep their meaning inside a template or other rooted
  // content.
  if (path == "." || path.rfind("./", 0) == 0 || path.rfind("..", 0) == 0)
    return from ? climb(from, path) : nullptr;
  // An empty path means the root itself.
  if (root) return path.empty() ? root : climb(root, path);
  // A scene path: its first name is a root of the loaded scenes.
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  // Declared outside the block below because `roots` may point to it for the rest of the function.
  std::vector<SceneObject*> worldRoots;
  if (!roots) {
    worldRoots = World::Roots();
    roots = &worldRoots;
  }
  for (SceneObject* candidate : *roots) {
    // Several roots may share a name, so a root that lacks the rest of the path does not end the
    // search. Doomed objects are passed over.
    if (candidate->name != head || candidate->IsDoomed()) continue;
    if (slash == std::string::npos) return candidate;
    if (Transform* found = candidate->GetTransform().Find(path.substr(slash + 1))) return &found->Owner();
  }
  return nullptr;
}

// Fills in the queued references, so it must run once the objects they name exist and while the
// reference addresses still hold. The first failure throws and leaves the list uncleared, with the
// earlier references already set.
void ResolvePending(ReadContext& ctx) {
  for (auto& pending : *ctx.pending) {
    // "path#Type" names one of several components of the object by its registered type.
    std::string path = pending.path, typeName;
    // "Door#Kit.Hinge" splits into the path "Door" and the type name "Kit.Hinge".
    if (size_t hash = path.rfind('#'); hash != std::string::npos) {
      typeName = path.substr(hash + 1);
      path.resize(hash);
    }
    SceneObject* object = FindByContentPath(path, pending.from, pending.root, ctx.sceneRoots);
    // Reports the file and place kept with the entry, since reading has moved on by now.
    if (!object) throw ContentError(pending.file, pending.place, "no object at \"" + pending.path + "\"");
    Object* target = nullptr;
    if (typeName.empty()) {
      target = pending.type->refFromSceneObject(object);
    } else {
      // An unknown type name gives null here, so no component matches and the error below is
      // thrown.
      const TypeInfo* wanted = Types::Find(typeName);
      // Takes the first component that is of the named type or extends it and that the field's own
      // C++ type also accepts.
      for (const auto& component : object->Components())
        if (wanted && component->GetType() && component->GetType()->IsA(wanted) &&
            pending.type->refAccepts(component.get())) {
          target = component.get();
          break;
        }
    }
    if (!target)
      throw ContentError(pending.file, pending.place,
                         "\"" + pending.path + "\" has no component of the field's type");
    pending.ref->Set(target);
  }
  ctx.pending->clear();
}

// Calls `visit` on each reference a value holds, passing the stored reference itself so that the
// callback can retarget it.
void VisitRefs(const ValueType& type, void* address, const std::function<void(RefBase&)>& visit) {
  switch (type.kind) {
    case ValueKind::Ref:
      visit(*static_cast<RefBase*>(address));
      return;
    case ValueKind::List:
      // Lists of plain values are skipped as a whole, so a long list of numbers costs nothing.
      if (type.element->kind == ValueKind::Ref || type.element->kind == ValueKind::List ||
          type.element->kind == ValueKind::Record || type.element->kind == ValueKind::Event)
        for (size_t i = 0, n = type.listSize(address); i < n; ++i)
          VisitRefs(*type.element, type.listAt(address, i), visit);
      return;
    case ValueKind::Record:
      // Fields of a record are all addressed from the record's own start, as in ReadFields without
      // an object.
      type.record()->ForEachField([&](const TypeInfo&, const FieldInfo& field) {
        VisitRefs(*field.type, field.address(address), visit);
      });
      return;
    case ValueKind::Event:
      for (auto& binding : static_cast<EventList*>(address)->bindings) visit(binding.target);
      return;
    default:
      return;
  }
}

void DataAsset::RegisterLoader(const TypeInfo& info) {
  // The loader keeps this pointer and uses it at each later load, so the description must outlive
  // it; those made by Types::Add stay in the registry.
  const TypeInfo* type = &info;
  Assets::RegisterLoader(type->cppType, [type](const std::string& path) -> std::shared_ptr<Asset> {
    Json json = ReadJsonFile(path);
    // Owned from the start, so the object is freed if a later step throws.
    std::shared_ptr<Object> object(type->createObject());
    auto* asset = dynamic_cast<DataAsset*>(object.get());
    if (!asset) throw ContentError(path, "", type->name + " is not a data asset");
    asset->type_ = type;
    asset->SetPath(path);
    ReadContext ctx{path, type->name};
    // "type" is a key of the file and not a field, so it is skipped instead of being reported as
    // unknown.
    ReadFields(json, *type, asset, nullptr, ctx, {"type"});
    // Shares ownership with `object` but points to its Asset part, so the whole object is deleted
    // once the last user lets go.
    return std::shared_ptr<Asset>(object, asset);
  });
}

}  // namespace stagor
