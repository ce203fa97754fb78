#pragma once
// Templates are subtrees described in content/templates/NAME.json. They are built once into dormant
// objects that never wake; placing or instantiating one clones it with its references remapped.
#include <string>

#include "engine/core/scene_object.h"

namespace stagor {

class TemplateLibrary {
 public:
  /// The dormant root of a template, built on first use. Throws ContentError (also for a template that
  /// includes itself).
  static SceneObject& Get(const std::string& name);
  static bool Exists(const std::string& name);
  /// Forgets every template (they are destroyed with the world's objects).
  static void Clear();
};

}  // namespace stagor
