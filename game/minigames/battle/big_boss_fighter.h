#pragma once
// One fighter of the boss battle: 100 HP, three commands (weak attack, strong attack, defence) and a cool
// time between them. The fighter's animator clips call back at their key frames (raising the shield,
// the trails, the hit frames, the sounds); the battle manager resolves each blow.
#include <string>
#include <vector>

#include "engine/anim/state_behaviour.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
class ParticleSystem;
class SceneObject;
class SkinnedMeshRenderer;
class ValueBar;

enum class BossCommandType { AttackWeek = 0, AttackStrong = 1, Defend = 2 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<BossCommandType> kBossCommandTypeNames[] = {
    {BossCommandType::AttackWeek, "AttackWeek"},
    {BossCommandType::AttackStrong, "AttackStrong"},
    {BossCommandType::Defend, "Defend"}};
static_assert(EnumRowsDense(kBossCommandTypeNames));

class BigBossFighter : public UpdateFromEx {
 public:
  static constexpr int kBlowDamage = 10;
  static constexpr float kEnemyAnimatorSpeed = 0.9f;
  // Sound-effect indices of the effect data.
  static constexpr int kSoundHit = 33, kSoundCounter = 34;
  static constexpr int kSoundWeekAttack = 29, kSoundStrongAttack = 32, kSoundDefend = 30;

  static void Describe(Type<BigBossFighter>& type);

  bool isPlayer = false;
  int MaxHP = 100;
  Ref<ParticleSystem> shieldHitEffect;
  Ref<ParticleSystem> hitEffect;
  std::vector<Ref<SceneObject>> Trails;
  Ref<SceneObject> shield;
  Ref<SceneObject> shieldBreakOriginal;
  float shieldFadeDuration = 0.3f;
  Curve shieldFadeEase;
  Vec3 shieldOriginalScale{1};
  Ref<Animator> animator;
  std::string clipInfo;
  Ref<ValueBar> hpBar;
  Ref<ValueBar> staminaBar;
  /// What a full stamina bar stands for (the bar shows the percent of the cool time gone).
  float staminaBarMax = 100;
  float shakeDuration = 0.4f, shakeStrength = 14;
  int shakeVibrato = 12;
  Vec2 staminaBarOriginalPosition{0};
  float coolTime = 5;
  float coolTimeLeft = 0;
  /// The body whose colour shows the command; left unset, the first skinned mesh of the fighter's model.
  Ref<SkinnedMeshRenderer> skin;
  float colorChangeDuration = 0.25f;
  Color blue{0.25f, 0.5f, 1, 1};
  int HP = 100;

  bool CommandInput(BossCommandType command);
  void AttackCheck(int isStrong);
  void Hit(bool isCounter);
  void GetDamage(int damage);
  void BreakShield();
  void ShiedOn();
  void ShiedOff();
  void TrailOn(int index);
  void TrailOff(int index);
  void EffectsOff();
  void ResetAttackTriggers();
  void SkinColorChange(Color color);
  void SoundWeekAttack();
  void SoundStrongAttack();
  void SoundDefend();
  void SoundDog(int index);
  void GameSet() { EffectsOff(); }
  void ShieldHit();
  void SetHP(int hp);
  bool IsDefending() const;
  std::string CurrentClipName();

  void OnStart() override;
  void UpdateMe() override;

 private:
  void FirstActive();
  void Punch(ValueBar* bar, bool returnAfter, Vec2 rest);
  SceneObject* Trail(int index, const char* operation);
  bool started_ = false;
  Tween shieldFade_;
};

/// Turns the fighter on the animator's object white again when its state is entered.
class BigBossColorChangeState : public StateBehaviour {
 public:
  static void Describe(Type<BigBossColorChangeState>& type);
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};

}  // namespace stagor
