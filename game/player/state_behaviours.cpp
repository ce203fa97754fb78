/*
 * Passes animator state changes on to the creature's scripts. Each handler fetches the shared
 * StagorManager anew and reaches one script through it: a foot attack fires an effect hook and a
 * sound, a roll turns on immunity, and the other two report that an animation has ended. Where the
 * manager or the script is missing, that step is left out.
 */
#include "game/player/state_behaviours.h"

#include "engine/core/log.h"
#include "game/framework/sound_manager.h"
#include "game/player/d_attack.h"
#include "game/player/d_hitbox.h"
#include "game/player/head_controller.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
constexpr int kFootAttackSound = 4;
constexpr float kFootAttackPitchPercent = 20;
}  // namespace

void FootAttackState::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
  StagorManager* hub = StagorManager::Instance();
  if (!hub || !hub->DAttackScript) return;
  auto& events = hub->DAttackScript->EffectEventList;
  // A bad index in the animation data is reported and skipped instead of failing the frame.
  if (effectIndex < 0 || size_t(effectIndex) >= events.size()) {
    Log::Warn("FootAttackState: no effect hook {}", effectIndex);
    return;
  }
  // The sound comes after the checks, so a state whose index fits no hook is silent too.
  events[size_t(effectIndex)].Invoke();
  SoundManager::PlaySound_PitchRandom(kFootAttackSound, kFootAttackPitchPercent);
}

void DRollingStateBehavior::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
  StagorManager* hub = StagorManager::Instance();
  if (hub && hub->DHitboxScript) hub->DHitboxScript->BeInvincible();
}

void AnimStateBehavior::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
  // These events run even without a manager, and before GetUpFinished.
  ExitEvents.Invoke();
  StagorManager* hub = StagorManager::Instance();
  if (hub && hub->HeadControllerScript) hub->HeadControllerScript->GetUpFinished();
}

void DHumanBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
  StagorManager* hub = StagorManager::Instance();
  if (hub && hub->DHumanScript) hub->DHumanScript->IsPlayingAnim = false;
}

}  // namespace stagor
