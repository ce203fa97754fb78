// The animation module's types and loaders.
#include "engine/anim/animator.h"
#include "engine/core/registration.h"

namespace stagor {

void RegisterEngineAnim() {
  RegisterEnumTable<IkGoal>("IkGoal", kIkGoalNames);
  Types::Register<StateBehaviour>("StateBehaviour");
  Types::Register<Animator>("Animator");
  RegisterClipLoader();
  RegisterAnimatorGraphLoader();
  InstallAnimationSystem();
}

}  // namespace stagor
