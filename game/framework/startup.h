#pragma once
// What the start-up chain shares: the run's target scene, unattended runs (--scene), and the managers that
// keep their first instance for the whole run.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace stagor {

class StartUp {
 public:
  /// The scene the chain ends in: --scene when given, else "Main".
  static std::string TargetScene();
  /// True when --scene named a scene of the build list: the chain runs without a person.
  static bool Unattended();
  /// The configuration server's document, or empty when no server is set.
  static std::string ConfigUrl();
  static constexpr const char* kConfigFile = "GameDate_Pemmo_Gai_XM.json";
  static constexpr const char* kConfigPath = "/kvpt/XM/GameDate_Pemmo_Gai_XM.json";

  /// Claims `ins` for `self` and keeps its object across loads; a later copy destroys its object at once
  /// and gives false.
  template <class T>
  static bool KeepFirst(Ref<T>& ins, T* self) {
    if (Alive(ins) && ins.Get() != self) {
      World::DestroyImmediate(&self->Owner());
      return false;
    }
    ins = self;
    World::KeepAcrossLoads(self->GetTransform().Root().Owner());
    return true;
  }
};

}  // namespace stagor
