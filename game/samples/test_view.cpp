/*
 * Keeps its object facing Target every frame, upright by the world's up; without one it stays put.
 */
#include "game/samples/test_view.h"

#include "engine/core/transform.h"

namespace stagor::Test {

void View::Describe(Type<View>& type) { type.Field("Target", &View::Target); }

void View::OnFrame() {
  if (Target) GetTransform().LookAt(Target->Position(), math::kUp);
}

}  // namespace stagor::Test
