// Combat's rules that stand without a running physics world: the router and its attack table, the
// destructibles' damage, break and task progress, the fighter's event masks and the health bar pool.
#include <gtest/gtest.h>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/platform/preferences.h"
#include "game/combat/damage_manager.h"
#include "game/combat/destructible.h"
#include "game/combat/health_bar_manager.h"
#include "game/combat/hit_colliders.h"
#include "game/framework/data_assets.h"
#include "game/framework/game_links.h"
#include "game/framework/update_manager.h"
#include "kits/bars/value_bar.h"
#include "tests/deer_attack_table.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Exercises combat rules frame by frame, with no physics step to produce contacts, so each test
// hands its collider, damage or event mask straight to the code under test. The fixture builds a
// fresh managers object with the update loop and the deer's attack table. Damage goes either
// through the router, which looks up a row by attack kind, or directly into a target. The outcome
// is read from the target's state, from the thrill reported through a global link, and from saved
// preferences, which are wiped around each test.
class CombatTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Preferences::DeleteAll();
    SceneObject& managers = World::CreateObject("Managers");
    managers.AddComponent<UpdateManager>();
    AddDeerAttackTable(managers);
    thrill = 0;
    // The link is global and captures this fixture, so TearDown has to clear it before the fixture
    // goes away.
    GameLinks::addThrill = [this](float amount) { thrill += amount; };
  }
  void TearDown() override {
    GameLinks::addThrill = nullptr;
    Preferences::DeleteAll();
    FrameworkTest::TearDown();
  }
  // The tag and durability are set before the first Frame, so code that runs in that frame already
  // sees them. Each call also points `collider` at the newest target, so a test that needs an
  // earlier target's collider must save it first.
  ObjectHasHealthBar& Target(const std::string& tag, float durability) {
    SceneObject& object = World::CreateObject("Target");
    object.tag = tag;
    collider = object.AddComponent<BoxCollider>();
    ObjectHasHealthBar* target = object.AddComponent<ObjectHasHealthBar>();
    target->Durability = durability;
    Frame();
    return *target;
  }
  // Counts 1/60 s per Frame and rounds up to whole frames, so a wait may overshoot slightly. Keep
  // checks at least a few frames away from a time limit.
  static void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
  }

  // Sum of all thrill reported since SetUp or since a test last zeroed it.
  float thrill = 0;
  BoxCollider* collider = nullptr;
};

TEST_F(CombatTest, RouterReportsEveryContactWithALiveTargetButTheIntervalLimitsTheDamage) {
  ObjectHasHealthBar& target = Target("", 1);
  Vec3 point(0, 1, 0);
  EXPECT_TRUE(DamageManager::DamageFromDeer(*collider, DAttackType::Foot, point));
  // The same frame as the first contact: the router still answers true, but the HP below shows a
  // single loss, 100 - 30 = 70. The return value therefore means that a live target was touched,
  // not that it was hurt.
  EXPECT_TRUE(DamageManager::DamageFromDeer(*collider, DAttackType::Foot, point));
  EXPECT_FLOAT_EQ(target.HP, 70);
  Wait(0.6f);
  EXPECT_TRUE(DamageManager::DamageFromDeer(*collider, DAttackType::Foot, point));
  EXPECT_FLOAT_EQ(target.HP, 40);

  // No interval on row 0: every contact lands. Triggers and kinds beyond the table never do.
  EXPECT_TRUE(DamageManager::DamageFromDeer(*collider, DAttackType::Other, point));
  // The kind Other takes 10 points, 40 - 10 = 30, in the very frame of the last Foot hit, so that
  // hit's interval does not hold it back.
  EXPECT_FLOAT_EQ(target.HP, 30);
  EXPECT_FALSE(DamageManager::DamageFromDeer(*collider, DAttackType::Katana, point));
  collider->isTrigger = true;
  EXPECT_FALSE(DamageManager::DamageFromDeer(*collider, DAttackType::Other, point));
  EXPECT_FLOAT_EQ(target.HP, 30);

  // A broken object is no longer a target.
  collider->isTrigger = false;
  target.GetDamage(100);
  EXPECT_TRUE(target.hasBreak);
  EXPECT_FALSE(DamageManager::DamageFromDeer(*collider, DAttackType::Other, point));
}

TEST_F(CombatTest, DurabilityDividesTheDamageAndDecidesTheBreak) {
  struct Case {
    std::string tag;
    float durability, damage;
    int hitsToBreak;
    float thrill;
  };
  // Each hit costs damage / durability out of 100 HP: 25 / 0.5 = 50 breaks in two hits, 50 / 2 =
  // 25 in four. Durability 0 is the special case that breaks at once. The expected thrill in each
  // row is the durability plus 0.3, for example 2 + 0.3 = 2.3.
  const Case cases[] = {
      {"Tree", 0, 5, 1, 0.3f},          // breaks on the first hit, whatever the damage
      {"Building", 0.5f, 25, 2, 0.8f},  // HP falls twice as fast
      {"Building", 2, 50, 4, 2.3f},
      {"DeerAttacker", 1, 1, 100, 1.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag + " " + std::to_string(c.durability));
    thrill = 0;
    ObjectHasHealthBar& target = Target(c.tag, c.durability);
    // Stops one hit short of the break. For the tree this loop runs zero times, so the next check
    // sees an untouched target.
    for (int i = 1; i < c.hitsToBreak; ++i) target.GetDamage(c.damage);
    EXPECT_FALSE(target.hasBreak);
    target.GetDamage(c.damage);
    EXPECT_TRUE(target.hasBreak);
    EXPECT_FLOAT_EQ(target.HP, 0);
    EXPECT_FALSE(target.Owner().ActiveSelf());  // hidden, or replaced by its pieces
    // Breaking again (fire calls it per particle) repeats nothing.
    target.Destroy();
    target.GetDamage(c.damage);
    // Checked after the repeated calls, so a second payout for the same object would show up as a
    // larger sum.
    EXPECT_FLOAT_EQ(thrill, c.thrill);
  }
}

TEST_F(CombatTest, InvincibleAndIntervalRefusedHitsChangeNothing) {
  ObjectHasHealthBar& target = Target("Tree", 1);
  target.isInvincible = true;
  target.GetDamage(1000);
  EXPECT_FLOAT_EQ(target.HP, 100);
  EXPECT_FALSE(target.hasBreak);
  target.isInvincible = false;
  // Both hits fall in one frame, so just one lands: 100 - 10 = 90. That one does land also shows
  // that the refused invincible hit did not start an interval of its own.
  target.GetDamage(10, 0.3f);
  target.GetDamage(10, 0.3f);
  EXPECT_FLOAT_EQ(target.HP, 90);
  target.GetDamage(0.5f);  // too small to shake, still counted
  EXPECT_FLOAT_EQ(target.HP, 89.5f);
}

TEST_F(CombatTest, TheFirstDestructionRevealsItsTaskAndCountsOnlyWhileNoneIsCurrent) {
  TaskProgress("Tree", "trees;");
  EXPECT_EQ(Preferences::GetInt("TaskTree"), 1);
  EXPECT_EQ(Preferences::GetInt("TaskTreeNum"), 1);
  EXPECT_EQ(Preferences::GetInt("NowTask"), 1);
  // Seven tree calls in all, yet the stored count stops at 5.
  for (int i = 0; i < 6; ++i) TaskProgress("Tree", "trees;");
  EXPECT_EQ(Preferences::GetInt("TaskTree"), 5);  // capped
  // The tree task is still the current one, so the car only gets its place in the order, rank 2,
  // and its text is appended to the list shown.
  TaskProgress("Car", "cars;");
  EXPECT_EQ(Preferences::GetInt("TaskCar"), 0);  // revealed as the second task, not counted
  EXPECT_EQ(Preferences::GetInt("TaskCarNum"), 2);
  EXPECT_EQ(Preferences::GetInt("TaskRank"), 2);
  EXPECT_EQ(Preferences::GetString("TaskShow"), "trees;cars;");
}

TEST_F(CombatTest, PoliceCarsCountTowardTheStarsUpToFifty) {
  Preferences::SetInt("MostCarNum", 49);
  // Durability 0 makes the 1-point hit break each car. The first takes the count from 49 to 50,
  // and the second must leave it there.
  for (int i = 0; i < 2; ++i) Target("AttackOfEnemy", 0).GetDamage(1);
  EXPECT_EQ(Preferences::GetInt("MostCarNum"), 50);
}

TEST_F(CombatTest, FighterArmsTheBodyPartsOfTheMaskAndDisarmsThemAll) {
  SceneObject& body = World::CreateObject("Body");
  Fighter* fighter = body.AddComponent<Fighter>();
  std::vector<HitCollider*> parts;
  for (HitType part : {HitType::LEFT_HAND, HitType::RIGHT_HAND, HitType::LEFT_LEG, HitType::HEAD}) {
    SceneObject& limb = World::CreateObject("Limb", &body.GetTransform());
    // The capsule starts disabled, so finding it enabled later can only be the fighter's doing.
    limb.AddComponent<CapsuleCollider>()->SetEnabled(false);
    parts.push_back(limb.AddComponent<HitCollider>());
    parts.back()->hitType = part;
  }
  fighter->OnHitEventStart(3);  // before its first frame: ignored
  EXPECT_FALSE(parts[0]->GetComponent<CapsuleCollider>()->Enabled());
  Frame();
  fighter->OnHitEventStart(3);
  std::vector<bool> armed;
  for (HitCollider* part : parts) armed.push_back(part->GetComponent<CapsuleCollider>()->Enabled());
  // The mask is a set of bits: 3 selects both hands and leaves the leg and the head alone. The
  // order here follows the list the limbs were created from.
  EXPECT_EQ(armed, (std::vector<bool>{true, true, false, false}));
  EXPECT_TRUE(parts[0]->GetComponent<CapsuleCollider>()->isTrigger);
  fighter->OnHitEventEnd();
  for (HitCollider* part : parts) EXPECT_FALSE(part->GetComponent<CapsuleCollider>()->Enabled());

  // A start that has to collect the colliders again stays armed, so its end event still disarms.
  fighter->hitColliders.clear();
  // A single body part's enum value serves directly as its mask.
  fighter->OnHitEventStart(int(HitType::HEAD));
  EXPECT_TRUE(parts[3]->GetComponent<CapsuleCollider>()->Enabled());
  fighter->OnHitEventEnd();
  EXPECT_FALSE(parts[3]->GetComponent<CapsuleCollider>()->Enabled());
}

TEST_F(CombatTest, HealthBarsAreReusedAndTheNewestTargetTakesBarZeroWhenAllShow) {
  SceneObject& stencil = World::CreateObject("Bar");
  stencil.AddComponent<ValueBar>();
  stencil.SetActive(false);
  SceneObject& holder = World::CreateObject("Bars");
  HealthBarManager* manager = holder.AddComponent<HealthBarManager>();
  // Set before the first Frame, because the pool of five bars is expected to exist right after it.
  manager->healthBarStencil = &stencil;
  Frame();
  ASSERT_EQ(manager->pool.size(), 5u);
  std::vector<SceneObject*> targets;
  for (int i = 0; i < 6; ++i) targets.push_back(&World::CreateObject("T" + std::to_string(i)));
  // Five targets fill the five bars in order, target i on bar i, which the index checks below rely
  // on.
  for (int i = 0; i < 5; ++i) HealthBarManager::DisplayHealthBar(*targets[size_t(i)], 80, 20, false);
  HealthBarManager::DisplayHealthBar(*targets[0], 60, 20, false);  // the same target keeps its bar
  // Had the repeated hit on target 0 claimed another bar, target 1 could have lost this one.
  EXPECT_EQ(manager->currentDisplayTarget[1].Get(), targets[1]);
  HealthBarManager::DisplayHealthBar(*targets[5], 50, 20, false);
  EXPECT_EQ(manager->currentDisplayTarget[0].Get(), targets[5]);
  Wait(0.1f);
  // Bar 0 was taken over at once: it runs one countdown from the newest hit, not two.
  HealthBarManager::DisplayHealthBar(*targets[5], 40, 20, false);
  // Bar 1 is now about 0.25 s past its last hit and has gone, while bar 0 is only 0.15 s past its
  // newest one. A countdown left over from target 5's first hit would have hidden bar 0 by now as
  // well.
  Wait(0.15f);
  EXPECT_TRUE(manager->pool[0]->Owner().ActiveSelf());
  EXPECT_FALSE(manager->pool[1]->Owner().ActiveSelf());
  // Brings bar 0 to about 0.25 s after its newest hit, the age at which bar 1 was already hidden.
  Wait(0.1f);
  EXPECT_FALSE(manager->pool[0]->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(manager->pool[0]->value, 1);  // back to full for the next target
}

TEST_F(CombatTest, DamageNumbersShortenLargeValues) {
  // Fractions are cut, not rounded up: 999.9 gives 999 and does not spill over into 1.0K. From a
  // thousand on, one decimal is kept even when it is zero.
  const std::pair<float, const char*> cases[] = {
      {0, "0"}, {34, "34"}, {999.9f, "999"}, {1250, "1.2K"}, {1000000, "1.0M"}};
  for (auto [value, text] : cases) EXPECT_EQ(HealthBarManager::CompactNumber(value), text) << value;
}

}  // namespace
}  // namespace stagor::testing
