#pragma once
// A test helper of the makers' scenes: an object that keeps looking at its target.
#include "engine/core/component.h"

namespace stagor {

class Transform;

namespace Test {

class View : public Behaviour {
 public:
  static void Describe(Type<View>& type);
  Ref<Transform> Target;
  void OnFrame() override;
};

}  // namespace Test
}  // namespace stagor
