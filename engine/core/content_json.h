#pragma once
// JSON for content code only: keep this header out of widely included ones.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/type.h"

namespace stagor {

/// Key order is kept, as authored.
using Json = nlohmann::ordered_json;

/// Lists and objects of a content file nest no deeper than this; objects of a scene or template (placed
/// templates included) no deeper than kMaxObjectNesting. Deeper content is an error, not a stack overflow.
constexpr int kMaxContentNesting = 512;
constexpr int kMaxObjectNesting = 100;

/// Parses text with comments allowed; a syntax error names the file, line and column.
Json ParseJson(const std::string& text, const std::string& file);
Json ReadJsonFile(const std::string& path);

/// Where values are being read: for messages and for references resolved after the whole file is built.
struct ReadContext {
  std::string file;
  std::string place;
  struct PendingRef {
    RefBase* ref;
    const ValueType* type;
    std::string path;
    SceneObject* from;  // the object holding the field, for ./ and ../ paths
    SceneObject* root;  // what plain paths start from (nullptr: the scene's roots)
    std::string file;
    std::string place;
  };
  std::vector<PendingRef>* pending = nullptr;
  SceneObject* holder = nullptr;
  SceneObject* root = nullptr;
  const std::vector<SceneObject*>* sceneRoots = nullptr;  // the roots of a scene being built

  [[noreturn]] void Fail(const std::string& message) const { throw ContentError(file, place, message); }
};

/// Reads a JSON value into a described value. References are queued in ctx.pending (or, with none,
/// resolved at once against the scene).
void ReadValue(const Json& json, const ValueType& type, void* address, ReadContext& ctx);
/// Reads the fields named in `json` into an object or record of `info`; unknown names are errors.
/// `skip` names keys that belong to the caller ("type", "enabled").
void ReadFields(const Json& json, const TypeInfo& info, Object* object, void* record, ReadContext& ctx,
                const std::vector<std::string>& skip = {});
Json WriteValue(const ValueType& type, const void* address);
Json WriteFields(const TypeInfo& info, Object* object, void* record);
/// Resolves queued references; an unknown path is an error.
void ResolvePending(ReadContext& ctx);
/// Finds an object by a content path: "A/B" from `root` (or the scene's roots), "./B" and "../B" from `from`.
SceneObject* FindByContentPath(const std::string& path, SceneObject* from, SceneObject* root,
                               const std::vector<SceneObject*>* roots = nullptr);
/// Calls `visit` on every reference inside a value (lists, records and event targets included).
void VisitRefs(const ValueType& type, void* address, const std::function<void(RefBase&)>& visit);
Argument ArgumentFromJson(const Json& json);
/// An integer field of `bytes` bytes (1, 2, 4 or 8), as a value type describes it.
void StoreInt(void* address, int bytes, int64_t value);
int64_t LoadInt(const void* address, int bytes, bool isSigned);
Json ArgumentToJson(const Argument& argument);

}  // namespace stagor
