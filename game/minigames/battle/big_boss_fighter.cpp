/*
 * Runs one fighter's side of the battle, from command to damage. An accepted command restarts the
 * cool time, sets an animator trigger and tints the skin; AttackCheck then passes the blow to the
 * manager, which answers by calling Hit on one of the two fighters. Hit plays the effects and
 * takes the damage, and GetDamage reports a fall back to the manager. The shield object's active
 * flag doubles as the defending state, so the code that shows, fades or hides it also decides how
 * blows are resolved.
 */
#include "game/minigames/battle/big_boss_fighter.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/model_instance.h"
#include "engine/render/renderers.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/sound_manager.h"
#include "game/minigames/battle/big_boss_fighter_manager.h"
#include "kits/bars/value_bar.h"
#include "kits/shatter/shatter.h"

namespace stagor {

namespace {

// Each trigger a command can set must be listed here, or a leftover one survives
// ResetAttackTriggers.
constexpr const char* kCommandTriggers[] = {"AttackWeek", "AttackStrong", "Defend"};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
// The skin glows a little in its command's colour, once marked for emission.
constexpr const char* kEmissionKeyword = "_EMISSION";
constexpr float kEmissionShare = 0.35f;

void Play(ParticleSystem* effect) {
  if (effect) effect->Play();
}

// Gives zero for a missing bar or one without a rect.
Vec2 BarPosition(ValueBar* bar) {
  if (auto* rect = bar ? bar->GetComponent<ui::RectTransform>() : nullptr) return rect->anchoredPosition;
  return Vec2(0);
}

}  // namespace

void BigBossFighter::Describe(Type<BigBossFighter>& type) {
  type.Extends<Behaviour>();
  type.Field("isPlayer", &BigBossFighter::isPlayer)
      .Field("MaxHP", &BigBossFighter::MaxHP)
      .Field("shieldHitEffect", &BigBossFighter::shieldHitEffect)
      .Field("hitEffect", &BigBossFighter::hitEffect)
      .Field("Trails", &BigBossFighter::Trails)
      .Field("shield", &BigBossFighter::shield)
      .Field("shieldBreakOriginal", &BigBossFighter::shieldBreakOriginal)
      .Field("shieldFadeDuration", &BigBossFighter::shieldFadeDuration)
      .Field("shieldFadeEase", &BigBossFighter::shieldFadeEase)
      .Field("animator", &BigBossFighter::animator)
      .Field("hpBar", &BigBossFighter::hpBar)
      .Field("staminaBar", &BigBossFighter::staminaBar)
      .Field("staminaBarMax", &BigBossFighter::staminaBarMax)
      .Field("shakeDuration", &BigBossFighter::shakeDuration)
      .Field("shakeStrength", &BigBossFighter::shakeStrength)
      .Field("shakeVibrato", &BigBossFighter::shakeVibrato)
      .Field("coolTime", &BigBossFighter::coolTime)
      .Field("coolTimeLeft", &BigBossFighter::coolTimeLeft)
      .Field("skin", &BigBossFighter::skin)
      .Field("colorChangeDuration", &BigBossFighter::colorChangeDuration)
      .Field("blue", &BigBossFighter::blue)
      .Field("HP", &BigBossFighter::HP);
  type.Method("AttackCheck", &BigBossFighter::AttackCheck)
      .Method("Hit", &BigBossFighter::Hit)
      .Method("GetDamage", &BigBossFighter::GetDamage)
      .Method("BreakShield", &BigBossFighter::BreakShield)
      .Method("ShiedOn", &BigBossFighter::ShiedOn)
      .Method("ShiedOff", &BigBossFighter::ShiedOff)
      .Method("TrailOn", &BigBossFighter::TrailOn)
      .Method("TrailOff", &BigBossFighter::TrailOff)
      .Method("EffectsOff", &BigBossFighter::EffectsOff)
      .Method("ResetAttackTriggers", &BigBossFighter::ResetAttackTriggers)
      .Method("SoundWeekAttack", &BigBossFighter::SoundWeekAttack)
      .Method("SoundStrongAttack", &BigBossFighter::SoundStrongAttack)
      .Method("SoundDefend", &BigBossFighter::SoundDefend)
      .Method("SoundDog", &BigBossFighter::SoundDog)
      .Method("GameSet", &BigBossFighter::GameSet)
      .Method("ShieldHit", &BigBossFighter::ShieldHit)
      .Method("SetHP", &BigBossFighter::SetHP)
      .Method("CurrentClipName", &BigBossFighter::CurrentClipName);
}

void BigBossFighter::OnStart() { FirstActive(); }

// Runs its body once, however often it is called.
void BigBossFighter::FirstActive() {
  if (started_) return;
  started_ = true;
  // Replaces whatever HP the scene's data held.
  HP = MaxHP;
  if (ValueBar* bar = hpBar.Get()) {
    bar->SetFraction(float(MaxHP), float(MaxHP));
    bar->Snap();
  }
  // Read before EffectsOff, which may start a fade that shrinks the shield to zero; ShiedOn needs
  // the full scale later.
  if (SceneObject* s = shield.Get()) shieldOriginalScale = s->GetTransform().LocalScale();
  EffectsOff();
  // The first command has to wait a whole cool time too, 5 seconds by default.
  coolTimeLeft = coolTime;
  if (!isPlayer) {
    if (Animator* a = animator.Get()) a->speed = kEnemyAnimatorSpeed;
  }
  if (!skin) {
    // The model's renderers appear when it is built, after the scene's references were resolved.
    for (Model* model : Owner().GetComponentsInChildren<Model>(true)) model->Build();
    skin = Owner().GetComponentInChildren<SkinnedMeshRenderer>(true);
  }
  if (SkinnedMeshRenderer* s = skin.Get()) {
    // The keyword is added once, and the glow starts from the skin's present colour, so it matches
    // before any command has changed it.
    if (Material* m = s->OwnMaterial(0); m && !m->HasDefine(kEmissionKeyword)) {
      std::vector<std::string> defines = m->Defines();
      defines.push_back(kEmissionKeyword);
      m->SetDefines(std::move(defines));
      m->SetColor("_EmissionColor", m->GetColor("_Color") * kEmissionShare);
    }
  }
  // Stored while the bar is at rest, since a later punch can start from a displaced position.
  staminaBarOriginalPosition = BarPosition(staminaBar.Get());
}

// The time left keeps falling after it reaches zero. With a cool time of 5, 2 seconds left gives
// 60 percent, and 1 second past zero gives 120.
void BigBossFighter::UpdateMe() {
  coolTimeLeft -= Time::Delta();
  if (ValueBar* bar = staminaBar.Get()) {
    int percent = int((coolTime - coolTimeLeft) / coolTime * 100);
    bar->SetFraction(float(percent), staminaBarMax);
  }
}

// The result tells the caller whether the command was taken. A refusal shakes the stamina bar and
// leaves the cool time, triggers and colour alone.
bool BigBossFighter::CommandInput(BossCommandType command) {
  if (coolTimeLeft > 0) {
    Punch(staminaBar.Get(), true, staminaBarOriginalPosition);
    return false;
  }
  coolTimeLeft = coolTime;
  // Clears a trigger the animator has not consumed yet, which could otherwise start an older
  // command after this one.
  ResetAttackTriggers();
  Animator* a = animator.Get();
  switch (command) {
    case BossCommandType::Defend:
      if (a) a->SetTrigger("Defend");
      SkinColorChange(blue);
      break;
    case BossCommandType::AttackStrong:
      if (a) a->SetTrigger("AttackStrong");
      SkinColorChange(kRed);
      break;
    case BossCommandType::AttackWeek:
      if (a) a->SetTrigger("AttackWeek");
      SkinColorChange(kGreen);
      break;
  }
  return true;
}

void BigBossFighter::ResetAttackTriggers() {
  if (Animator* a = animator.Get())
    for (const char* trigger : kCommandTriggers) a->ResetTrigger(trigger);
}

void BigBossFighter::SkinColorChange(Color color) {
  SkinnedMeshRenderer* s = skin.Get();
  if (!s) return;
  Material* material = s->OwnMaterial(0);
  if (!material) return;
  // The tween outlives this call, so its callbacks hold a reference and fetch the material anew at
  // each step. If the renderer is gone, reading gives white and writing does nothing.
  Ref<SkinnedMeshRenderer> held = s;
  auto get = [held] {
    Material* m = held ? held->OwnMaterial(0) : nullptr;
    return m ? m->GetColor("_Color") : kWhite;
  };
  auto set = [held](Color c) {
    if (Material* m = held ? held->OwnMaterial(0) : nullptr) {
      m->SetColor("_Color", c);
      // Only a material marked for emission glows in the command's colour.
      if (m->HasDefine(kEmissionKeyword)) m->SetColor("_EmissionColor", c * kEmissionShare);
    }
  };
  Tween::Colour(this, get, set, color, colorChangeDuration);
}

// Only the value 1 means a strong attack; any other number counts as weak.
void BigBossFighter::AttackCheck(int isStrong) {
  Log::Info("isP : {}  isS : {}", isPlayer, isStrong == 1);
  if (BigBossFighterManager* manager = BigBossFighterManager::Instance())
    manager->AttackCheck(isPlayer, isStrong == 1);
}

// The counter flag marks an attacker whose weak blow met a shield. The damage is the same in every
// branch, so a fighter with 100 HP falls at the tenth blow of 10. The hit trigger must be set
// before GetDamage, which withdraws it when the blow is fatal.
void BigBossFighter::Hit(bool isCounter) {
  if (Animator* a = animator.Get()) a->SetTrigger("D_Hit");
  SkinColorChange(kWhite);
  Punch(hpBar.Get(), false, Vec2(0));
  // Tested before the shield is hidden below, as the active flag is the only record of the
  // defence, and BreakShield takes its position from the shield.
  if (IsDefending()) {
    BreakShield();
    GetDamage(kBlowDamage);
    Play(hitEffect.Get());
    SoundManager::PlaySound(kSoundHit, 1, GetTransform().Position());
  } else {
    if (isCounter) {
      // A countered attacker hears its own sound and shows no hit particles.
      SoundManager::PlaySound(kSoundCounter, 1, GetTransform().Position());
    } else {
      Play(hitEffect.Get());
      SoundManager::PlaySound(kSoundHit, 1, GetTransform().Position());
    }
    GetDamage(kBlowDamage);
  }
  // A struck shield vanishes at once instead of fading. Killing the fade first keeps its
  // completion from hiding a shield raised later. EffectsOff then finds the shield inactive and
  // only turns the trails off.
  if (SceneObject* s = shield.Get()) {
    shieldFade_.Kill();
    s->SetActive(false);
  }
  EffectsOff();
}

// Without a manager the damage still applies and the fall is still animated, but no battle end is
// reported.
void BigBossFighter::GetDamage(int damage) {
  BigBossFighterManager* manager = BigBossFighterManager::Instance();
  // The first fighter down decides the battle: a blow still in flight changes nothing after it.
  if (manager && manager->Decided()) return;
  HP -= damage;
  if (ValueBar* bar = hpBar.Get()) bar->SetFraction(float(HP), float(MaxHP));
  Log::Info("HP : {}  isPlayer : {}", HP, isPlayer);
  if (HP > 0) return;
  if (manager) manager->Lose(isPlayer);
  if (Animator* a = animator.Get()) {
    // The blow's own "D_Hit" would take the fallen fighter straight back up.
    a->ResetTrigger("D_Hit");
    ResetAttackTriggers();
    // The player's fall and the enemy's use different animator triggers.
    a->SetTrigger(isPlayer ? "Died" : "Dance");
  }
}

// Needs both the template and the shield. The template itself is not touched: a copy is placed at
// the shield's position, switched on in case the template is inactive, used as the input to
// Explode and then given up.
void BigBossFighter::BreakShield() {
  SceneObject* original = shieldBreakOriginal.Get();
  SceneObject* s = shield.Get();
  if (!original || !s) return;
  SceneObject& pieces = World::Instantiate(*original, s->GetTransform().Position(), Quat(1, 0, 0, 0));
  pieces.SetActive(true);
  Shatter::Explode(pieces);
  World::Destroy(&pieces);
}

void BigBossFighter::ShiedOn() {
  SceneObject* s = shield.Get();
  if (!s) return;
  // A fade still running from the last defence would hide the new shield when it ends.
  shieldFade_.Kill();
  // A finished fade leaves the scale at zero, so the size recorded at the start is put back.
  s->GetTransform().SetLocalScale(shieldOriginalScale);
  s->SetActive(true);
}

// A repeated call during a fade is ignored, so the fade is not restarted. The shield remains
// active until the fade completes, and the fighter counts as defending for that time, 0.3 seconds
// by default.
void BigBossFighter::ShiedOff() {
  SceneObject* s = shield.Get();
  if (!s || !s->ActiveSelf() || shieldFade_.IsActive()) return;
  Ref<SceneObject> held = s;
  shieldFade_ = Tween::Scale(&s->GetTransform(), Vec3(0), shieldFadeDuration);
  // An empty curve leaves the tween's own ease in place.
  if (!shieldFadeEase.Empty()) shieldFade_.SetEase(shieldFadeEase);
  shieldFade_.OnComplete(this, [held] {
    if (SceneObject* o = held.Get()) o->SetActive(false);
  });
}

// An index outside the list is logged and gives null, while an unset entry gives null silently.
SceneObject* BigBossFighter::Trail(int index, const char* operation) {
  if (index < 0 || index >= int(Trails.size())) {
    Log::Info("{}: {}({}) has no trail of that number", Owner().name, operation, index);
    return nullptr;
  }
  return Trails[size_t(index)].Get();
}

void BigBossFighter::TrailOn(int index) {
  if (SceneObject* t = Trail(index, "TrailOn")) t->SetActive(true);
}

void BigBossFighter::TrailOff(int index) {
  if (SceneObject* t = Trail(index, "TrailOff")) t->SetActive(false);
}

// Expects two trails; a fighter with fewer gets a log line for each missing one on every call.
void BigBossFighter::EffectsOff() {
  ShiedOff();
  TrailOff(0);
  TrailOff(1);
}

void BigBossFighter::SoundWeekAttack() {
  SoundManager::PlaySound(kSoundWeekAttack, 1, GetTransform().Position());
}
void BigBossFighter::SoundStrongAttack() {
  SoundManager::PlaySound(kSoundStrongAttack, 1, GetTransform().Position());
}
void BigBossFighter::SoundDefend() { SoundManager::PlaySound(kSoundDefend, 1, GetTransform().Position()); }

// Calls from the enemy are dropped.
void BigBossFighter::SoundDog(int index) {
  if (!isPlayer) return;
  if (BigBossFighterManager* manager = BigBossFighterManager::Instance()) manager->PlaySoundDog(index);
}

void BigBossFighter::ShieldHit() { Play(shieldHitEffect.Get()); }

// Only stores and shows the value. The test for a fall is in GetDamage, so setting 0 does not end
// the battle until the next damage arrives.
void BigBossFighter::SetHP(int hp) {
  HP = hp;
  if (ValueBar* bar = hpBar.Get()) bar->SetFraction(float(HP), float(MaxHP));
}

bool BigBossFighter::IsDefending() const {
  SceneObject* s = shield.Get();
  return s && s->ActiveSelf();
}

// Despite the name, this is the short name of the animator's current state on layer 0, and it is
// empty without an animator.
std::string BigBossFighter::CurrentClipName() {
  Animator* a = animator.Get();
  clipInfo = a ? a->GetCurrentStateInfo(0).shortName : std::string();
  Log::Info("AnimationClip名 : {}", clipInfo);
  return clipInfo;
}

// The offset is the strength times a sine times what is left of the time. With strength 14 and
// vibrato 12, the first peak comes at t = 1/24 and is 14 * 23/24, about 13.4 units; at t = 1 it is
// zero.
void BigBossFighter::Punch(ValueBar* bar, bool returnAfter, Vec2 rest) {
  auto* rect = bar ? bar->GetComponent<ui::RectTransform>() : nullptr;
  if (!rect) return;
  Ref<ui::RectTransform> held = rect;
  Vec2 from = rect->anchoredPosition;
  float strength = shakeStrength;
  // A vibrato of zero would make the sine zero throughout, and nothing would move.
  int vibrato = std::max(1, shakeVibrato);
  // A sideways punch that dies away: the shake plays while the game is paused too.
  auto tween = Tween::Float(this, 0, 1, shakeDuration, [held, from, strength, vibrato](float t) {
    if (auto* r = held.Get())
      r->anchoredPosition = from + Vec2(strength * std::sin(t * float(vibrato) * 3.14159265f) * (1 - t), 0);
  });
  tween.SetEase(Ease::Linear).SetUpdate(true);
  // A punch begun during another starts off centre and would end there. The given rest position
  // corrects that, and is unused when the flag is false.
  if (returnAfter)
    tween.OnComplete(this, [held, rest] {
      if (auto* r = held.Get()) r->anchoredPosition = rest;
    });
}

void BigBossColorChangeState::Describe(Type<BigBossColorChangeState>&) {}

void BigBossColorChangeState::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  // The change is a fade over the fighter's colour duration, not a jump.
  if (auto* fighter = animator.GetComponent<BigBossFighter>()) fighter->SkinColorChange(kWhite);
}

}  // namespace stagor
