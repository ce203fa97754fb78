#pragma once
// Builds objects from content descriptions and clones subtrees. Internal to the engine core.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/content_json.h"
#include "engine/core/scene_object.h"

namespace stagor {

class SceneBuilder {
 public:
  /// Builds one object entry (a plain object or a placed template, possibly several copies) under
  /// `parent`, dormant: nothing wakes until Commit.
  static std::vector<SceneObject*> BuildEntry(const Json& entry, Transform* parent, ReadContext& ctx);
  /// The object entries of a scene file with its includes, in order, each with its file.
  struct Entry {
    const Json* json;
    std::string file;
  };
  struct SceneFile {
    std::vector<std::unique_ptr<Json>> documents;
    std::vector<Entry> entries;
  };
  static SceneFile ReadScene(const std::string& file);
  /// Clones a subtree; references into it are remapped. `dormant` keeps the copy asleep (templates,
  /// scene building).
  static SceneObject& Clone(const SceneObject& source, Transform* parent, bool dormant);
  /// Makes a dormant root live: indexes its components and gives it to a scene. Does not wake it.
  static void Commit(SceneObject& root, int sceneHandle);

 private:
  struct Detail;
};

}  // namespace stagor
