// The animation module's types and loaders.
#include "engine/anim/animator.h"
#include "engine/anim/legacy_animation.h"
#include "engine/core/registration.h"

namespace stagor {

void RegisterEngineAnim() {
  RegisterEnumTable<IkGoal>("IkGoal", kIkGoalNames);
  Types::Register<StateBehaviour>("StateBehaviour");
  Types::Register<Animator>("Animator");
  // LegacyCurve is the element type of LegacyClip's curves, and LegacyClip that of Animation's
  // clips, so the three are listed from the inside out.
  Types::Register<LegacyCurve>("LegacyCurve");
  Types::Register<LegacyClip>("LegacyClip");
  Types::Register<Animation>("Animation");
  RegisterClipLoader();
  RegisterAnimatorGraphLoader();
  InstallAnimationSystem();
}

}  // namespace stagor
