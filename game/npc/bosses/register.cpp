// The bosses' registration list.
#include "engine/core/registration.h"
#include "game/framework/game_links.h"
#include "game/npc/bosses/boss_deer.h"
#include "game/npc/bosses/boss_dog.h"
#include "game/npc/bosses/boss_dog_parts.h"
#include "game/npc/bosses/boss_life_bars.h"
#include "game/npc/bosses/enemy_gun_without_hit.h"
#include "game/npc/enemy_controller.h"

namespace stagor {

// Fills the link tables and registers the bosses' types. The lambdas capture nothing and call
// static methods, so each one looks up its target when it is called; the links can be set before a
// HUD exists and go on working when a scene brings a new one.
void RegisterGameNpcBosses() {
  // The enemy side reaches the bars through these links.
  BossBarLinks::displayHealthBar = [](int hp, EnemyType boss) { BossHPManager::DisplayHealthBar(hp, boss); };
  // This link sits in GameLinks, unlike the other bar links, so callers that need only to hide the
  // bar don't need BossBarLinks.
  GameLinks::hideBossHealthBar = [] { BossHPManager::HideHealthBar(); };
  BossBarLinks::showSlider = [](int slot, float fill) { BossLifebar::Show(slot, fill); };
  BossBarLinks::hideSlider = [](int slot) { BossLifebar::Hide(slot); };
  // The only link here that returns an answer: false also covers a missing strip or a slot out of
  // range.
  BossBarLinks::sliderShown = [](int slot) { return BossLifebar::Shown(slot); };
  BossBarLinks::bossDeerChangedHP = [](int hp, bool isDeer2) { BossDeerManager::ChangedHP(hp, isDeer2); };
  BossBarLinks::bossDeerStand = [] { BossDeerManager::PlayTimeline_Stand(); };
  BossBarLinks::bossDeerEnd = [] { BossDeerManager::PlayTimeline_End(); };
  RegisterEnumTable<BossDogHitType>("BossDogHitType", kBossDogHitTypeNames);
  RegisterEnumTable<BossDog::ArmSTATE>("BossDog.ArmSTATE", BossDog::kArmSTATENames);
  // In each entry the string repeats the class name, and a new boss component needs its own line
  // here.
  Types::Register<BossHPManager>("BossHPManager");
  Types::Register<BossLifebar>("BossLifebar");
  Types::Register<BossDog>("BossDog");
  Types::Register<BossDogTransition>("BossDogTransition");
  Types::Register<BossDogArmTransition>("BossDogArmTransition");
  Types::Register<BossDogHitBox>("BossDogHitBox");
  Types::Register<BossDogOnly>("BossDogOnly");
  Types::Register<BossDogOnlyChild>("BossDogOnlyChild");
  Types::Register<BossDogHolo>("BossDogHolo");
  Types::Register<BossDogGate>("BossDogGate");
  Types::Register<DogSounds>("DogSounds");
  Types::Register<DogArm>("DogArm");
  Types::Register<EnemyGunWithoutHit>("EnemyGunWithoutHit");
  Types::Register<BossDeer>("BossDeer");
  Types::Register<BossDeerHitChecker>("BossDeerHitChecker");
  Types::Register<BossDeerManager>("BossDeerManager");
  Types::Register<BossDeerAttackFlag>("BossDeerAttackFlag");
  Types::Register<BossDeerWalkTransition>("BossDeerWalkTransition");
  Types::Register<BossDeerGate>("BossDeerGate");
}

}  // namespace stagor
