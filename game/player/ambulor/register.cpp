// The human form's ability engine: its registration list.
#include "engine/core/registration.h"
#include "game/player/ambulor/climb_ik.h"
#include "game/player/ambulor/climbing.h"
#include "game/player/ambulor/ground_abilities.h"
#include "game/player/ambulor/third_person_engine.h"

namespace stagor {

// Enters the ability engine's classes in the type registry, each under a string equal to its class
// name. Bases are listed ahead of the abilities shown to extend them: ThirdPersonAbility comes
// before DropToClimbAbility, and ThirdPersonAbstractClimbing before LowerClimbAbility and
// StepUpAbility. A new ability needs its own line here to be registered along with the rest.
void RegisterGamePlayerAmbulor() {
  Types::Register<ThirdPersonEngine>("ThirdPersonEngine");
  Types::Register<ThirdPersonAbility>("ThirdPersonAbility");
  Types::Register<tpPlayerInput>("tpPlayerInput");
  Types::Register<AnimatorManager>("AnimatorManager");
  Types::Register<Locomotion>("Locomotion");
  Types::Register<JumpAbility>("JumpAbility");
  Types::Register<FallAbility>("FallAbility");
  Types::Register<RollAbility>("RollAbility");
  Types::Register<ThirdPersonAbstractClimbing>("ThirdPersonAbstractClimbing");
  Types::Register<ClimbingAbility>("ClimbingAbility");
  Types::Register<DropToClimbAbility>("DropToClimbAbility");
  Types::Register<LowerClimbAbility>("LowerClimbAbility");
  Types::Register<StepUpAbility>("StepUpAbility");
  Types::Register<ClimbLadderAbility>("ClimbLadderAbility");
  Types::Register<ClimbIK>("ClimbIK");
}

}  // namespace stagor
