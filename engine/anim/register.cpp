// The animation module's types and loaders.
#include "engine/anim/animator.h"
#include "engine/core/registration.h"

namespace stagor {

void RegisterEngineAnim() {
  RegisterEnumNames<IkGoal>("IkGoal", {"LeftFoot", "RightFoot", "LeftHand", "RightHand"});
  Types::Register<StateBehaviour>("StateBehaviour");
  Types::Register<Animator>("Animator");
  RegisterClipLoader();
  RegisterAnimatorGraphLoader();
  InstallAnimationSystem();
}

}  // namespace stagor
