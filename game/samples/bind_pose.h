#pragma once
// A skinned quad built entirely in code: two bones, their bind poses and a looping clip of the lower bone,
// showing how a mesh, its bone weights, its bind poses and a clip fit together. And a marker component.
#include "engine/core/component.h"

namespace stagor {

class BindPoseExample : public Behaviour {
 public:
  static void Describe(Type<BindPoseExample>& type);
  void OnStart() override;
};

/// Marks a ball; it holds nothing and does nothing.
class Ball : public Behaviour {
 public:
  static void Describe(Type<Ball>&) {}
};

}  // namespace stagor
