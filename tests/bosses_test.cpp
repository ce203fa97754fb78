// The bosses: the boss bar's name plates, the dog's weak points, switches and attack choice, its near and
// far idle, its gate, and the future deer's damage, phases, drops and dodge sensor.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_components.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "game/combat/damage_manager.h"
#include "game/combat/projectiles.h"
#include "game/framework/save_keys.h"
#include "game/framework/update_manager.h"
#include "game/npc/bosses/boss_deer.h"
#include "game/npc/bosses/boss_dog.h"
#include "game/npc/bosses/boss_dog_parts.h"
#include "game/npc/bosses/boss_life_bars.h"
#include "game/npc/enemy_controller.h"
#include "game/player/d_hitbox.h"
#include "game/player/stagor_manager.h"
#include "game/world/switches/switches.h"
#include "kits/bars/value_bar.h"
#include "kits/state_graph/state_graph.h"
#include "tests/enemy_data_fixture.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Builds bosses from bare components in an empty world and checks their rules by calling damage,
// switches and triggers directly, then reading life, state names and which objects are shown. This
// base clears the saved values and sets up the player's hurt box; the fixtures for the bar, the
// dog and the deer call it first and wire their own scene on top. Each of those closes its set-up
// with a frame, so the components start with their references in place. The state graphs hold bare
// named states, so the current name tells what a boss chose.
class BossTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Preferences and the save file outlive the world. They are emptied before and after each
    // test, so that "LV", the task values and the level flags start unset whatever ran earlier.
    Preferences::DeleteAll();
    SaveFile::Main().DeleteAll();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
    SceneObject& player = World::CreateObject("Player");
    hurtBox = &World::CreateObject("Hurt Box", &player.GetTransform());
    player.AddComponent<StagorManager>()->DHitboxScript = hurtBox->AddComponent<DHitbox>();
  }
  void TearDown() override {
    Preferences::DeleteAll();
    SaveFile::Main().DeleteAll();
    FrameworkTest::TearDown();
  }
  // A state is a child object of its graph and is looked up by that object's name, so the names
  // given here must match those passed to FindState and JumpTo.
  static GraphState* State(StateGraph& graph, const char* name) {
    return World::CreateObject(name, &graph.GetTransform()).AddComponent<GraphState>();
  }
  // Moves the hurt box alone and leaves its parent where it is. The dog's near and far idle follow
  // this position.
  void PlayerAt(const Vec3& at) { hurtBox->GetTransform().SetPosition(at); }

  SceneObject* hurtBox = nullptr;
};

// ---- The named boss bar --------------------------------------------------------------------------------

class BossBarTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    SceneObject& hud = World::CreateObject("HUD");
    manager = hud.AddComponent<BossHPManager>();
    SceneObject& root = World::CreateObject("Boss HP", &hud.GetTransform());
    SceneObject& names = World::CreateObject("Names", &root.GetTransform());
    koala = &World::CreateObject("Koala", &names.GetTransform());
    dog = &World::CreateObject("BossDog", &names.GetTransform());
    // Only the bar's root is assigned. The manager has to reach the name plates through the
    // children below it, which is why they are built before the frame.
    manager->BossHPObject = &root;
    Frame();
  }
  BossHPManager* manager = nullptr;
  SceneObject *koala = nullptr, *dog = nullptr;
};

TEST_F(BossBarTest, TheBarShowsWhileLifeIsLeftAndANewBossSwitchesThePlate) {
  EXPECT_FALSE(manager->BossHPObject->ActiveSelf());  // hidden when it starts
  BossHPManager::DisplayHealthBar(80, EnemyType::Other);
  EXPECT_TRUE(koala->ActiveSelf() && dog->ActiveSelf());  // a first Other leaves the scene's plates
  EXPECT_TRUE(manager->BossHPObject->ActiveSelf());

  struct Case {
    EnemyType boss;
    bool koalaShown;
  };
  // Plates change only when the boss differs from the last one, so no two neighbouring rows name
  // the same boss. The future deer has no plate of its own here and is expected to show the dog's.
  for (const Case& c : {Case{EnemyType::Koala_Big, true}, Case{EnemyType::Deer_Future, false},
                        Case{EnemyType::Koala_Big, true}, Case{EnemyType::BossDog, false}}) {
    BossHPManager::DisplayHealthBar(50, c.boss);
    EXPECT_EQ(koala->ActiveSelf(), c.koalaShown) << int(c.boss);
    EXPECT_EQ(dog->ActiveSelf(), !c.koalaShown) << int(c.boss);
  }
  // The same boss again never touches the plates.
  koala->SetActive(true);
  BossHPManager::DisplayHealthBar(40, EnemyType::BossDog);
  EXPECT_TRUE(koala->ActiveSelf());

  BossHPManager::DisplayHealthBar(0, EnemyType::Koala_Big);
  EXPECT_FALSE(manager->BossHPObject->ActiveSelf());
  EXPECT_EQ(manager->value, 0);
  EXPECT_FALSE(dog->ActiveSelf());  // a hiding call still switches the plate

  BossHPManager::DisplayHealthBar(30, EnemyType::Koala_Big);
  // Hiding this way leaves the last value and boss as they were, 30 and the koala, whereas showing
  // a life of 0 hides the bar and also writes 0 into the value.
  BossHPManager::HideHealthBar();
  EXPECT_FALSE(manager->BossHPObject->ActiveSelf());
  EXPECT_EQ(manager->value, 30);
  EXPECT_EQ(manager->currentBoss, EnemyType::Koala_Big);
}

// The calls are static and may come when no bar exists in the scene; they must then do nothing and
// log no error.
TEST_F(BossTest, BarCallsWithoutAManagerAreHarmless) {
  BossHPManager::DisplayHealthBar(10, EnemyType::BossDog);
  BossHPManager::HideHealthBar();
  BossLifebar::ShowWhileHurt(5, 10);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// ---- The dog ------------------------------------------------------------------------------------------

class DogTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    SceneObject& body = World::CreateObject("Boss Dog");
    enemy = body.AddComponent<EnemyController>();
    enemy->enemyType = EnemyType::BossDog;
    auto data = std::make_shared<EnemyDataScriptable>();
    // The list is indexed by enemy type, so it needs one entry more than the dog's own number. The
    // entries before it keep their defaults.
    data->EnemyList.resize(size_t(EnemyType::BossDog) + 1);
    data->EnemyList[size_t(EnemyType::BossDog)].deathTask = TaskKind::KeJi;
    data->EnemyList[size_t(EnemyType::BossDog)].deathTaskStep = DeathTaskStep::Count;
    ServeEnemyData(World::CreateObject("Data"), data);
    enemy->isBoss = true;
    // With a durability of 1 damage reaches the dog's life undivided, so the tests can count in
    // plain points from 100.
    enemy->Durability = 1;
    graph = body.AddComponent<StateGraph>();
    enemy->statraFSM = graph;
    dog = body.AddComponent<BossDog>();
    dog->distance_Near = 20;
    dog->distance_Far = 30;
    graph->startState = State(*graph, "Idle");
    // The states must exist before the transition below looks them up by name.
    for (const char* name : {"Idle Far", "Down", "Dead", "Choose", "FootAttack", "PunchBoth", "PunchL",
                             "PunchR", "PunchLLong", "PunchRLong"})
      State(*graph, name);
    // Entering "Choose" makes this component go straight on to one of the attacks, picked by the
    // condition of the arms.
    auto* choose = graph->FindState("Choose")->Owner().AddComponent<BossDogTransition>();
    choose->_FootAttackState = graph->FindState("FootAttack");
    choose->_PunchState_Both = graph->FindState("PunchBoth");
    choose->_PunchState_L = graph->FindState("PunchL");
    choose->_PunchState_R = graph->FindState("PunchR");
    choose->_PunchState_L_Long = graph->FindState("PunchLLong");
    choose->_PunchState_R_Long = graph->FindState("PunchRLong");
    for (bool right : {true, false}) {
      SceneObject& plate = World::CreateObject(right ? "Switch R" : "Switch L");
      (right ? dog->switch_R : dog->switch_L) = plate.AddComponent<Switch>();
      SceneObject& shoulder = World::CreateObject(right ? "Shoulder R" : "Shoulder L", &body.GetTransform());
      (right ? dog->DogShoulder_R : dog->DogShoulder_L) = &shoulder;
    }
    dog->DogHead = &World::CreateObject("Head", &body.GetTransform());
    small = &World::CreateObject("Small Dog");
    small->SetActive(false);
    dog->dogOnly = small;
    // 10 m lies inside the near distance of 20, so the first frame leaves the dog in its normal
    // idle instead of sending it to "Idle Far".
    PlayerAt({0, 0, 10});
    Frame();
  }
  // Each call makes a fresh car with its hit box as a child, wired to the dog, and steps one frame
  // so that the box has started before it is hit. The world owns the objects; the reference is
  // valid as long as the box exists.
  BossDogHitBox& Box(BossDogHitType type) {
    SceneObject& car = World::CreateObject("Car");
    SceneObject& object = World::CreateObject("Box", &car.GetTransform());
    object.AddComponent<BoxCollider>();
    BossDogHitBox* box = object.AddComponent<BossDogHitBox>();
    box->bossDog = dog;
    box->hitType = type;
    Frame();
    return *box;
  }
  // Going through "Idle" first makes each call a new entry into "Choose". The attack is picked
  // during the jump, so the tests read the state's name right afterwards without a frame.
  void Choose() {
    graph->JumpTo("Idle");
    graph->JumpTo("Choose");
  }

  EnemyController* enemy = nullptr;
  StateGraph* graph = nullptr;
  BossDog* dog = nullptr;
  SceneObject* small = nullptr;
};

TEST_F(DogTest, ACarPassesAtMostItsAllowanceYetStillBreaksAndRaisesItsSwitch) {
  EXPECT_FALSE(dog->switch_R->IsEnabled);  // disarmed when the dog starts
  BossDogHitBox& car = Box(BossDogHitType::PoliceCarR);
  // A fifth of each hit goes to the boss until the allowance of 20 is used up. The counter still
  // adds the full share, 4 * 6 = 24, and the car's own 100 points take the whole 30, so the fourth
  // hit breaks it.
  for (int i = 0; i < 4; ++i) car.GetDamage(30);  // 6 a hit to the boss: 6, 6, 6, then the 2 left
  EXPECT_FLOAT_EQ(enemy->HP, 80);
  EXPECT_FLOAT_EQ(car.damagedPer, 24);
  EXPECT_EQ(dog->ArmSTATE_R, BossDog::ArmSTATE::CarBroken);
  EXPECT_TRUE(dog->switch_R->IsEnabled);
  EXPECT_FALSE(car.canDestroy);
  EXPECT_EQ(dog->ArmSTATE_L, BossDog::ArmSTATE::Normal);

  // A car whose allowance is spent with HP left (rounding) still wears down and breaks; the boss takes
  // nothing more from it.
  BossDogHitBox& other = Box(BossDogHitType::PoliceCarL);
  other.damagedPer = 20.5f;
  other.GetDamage(50);
  EXPECT_FLOAT_EQ(enemy->HP, 80);
  EXPECT_FLOAT_EQ(other.HP, 50);
  // This hit brings the car to exactly 0, which already counts as broken.
  other.GetDamage(50);
  EXPECT_FLOAT_EQ(enemy->HP, 80);
  EXPECT_EQ(dog->ArmSTATE_L, BossDog::ArmSTATE::CarBroken);
}

TEST_F(DogTest, SwitchesTearOnlyCarBrokenArmsAndBothBringTheSmallDog) {
  dog->OnSwitchPressed(true);  // still Normal
  EXPECT_EQ(dog->ArmSTATE_R, BossDog::ArmSTATE::Normal);
  EXPECT_FLOAT_EQ(enemy->HP, 100);

  // Reports the car as broken without shooting it, so the boss loses nothing here and the 20
  // points that follow are the cost of the torn arm alone.
  dog->HitBoxDestroyed(BossDogHitType::PoliceCarR);
  dog->OnSwitchPressed(true);
  EXPECT_EQ(dog->ArmSTATE_R, BossDog::ArmSTATE::ArmBroken);
  EXPECT_FALSE(dog->DogShoulder_R->ActiveSelf());
  EXPECT_FLOAT_EQ(enemy->HP, 80);
  dog->OnSwitchPressed(true);  // already torn off
  EXPECT_FLOAT_EQ(enemy->HP, 80);

  dog->HitBoxDestroyed(BossDogHitType::PoliceCarL);
  // The second arm costs another 20, 80 to 60. The graph goes to "Dead" although life is left:
  // losing both arms ends this phase and brings the small dog, while the boss itself can still be
  // hurt.
  dog->OnSwitchPressed(false);
  EXPECT_TRUE(dog->BothArmBroken());
  EXPECT_EQ(graph->CurrentName(), "Dead");  // no "Attacked" state pulls it out again
  EXPECT_FALSE(dog->DogHead->ActiveSelf());
  EXPECT_TRUE(small->ActiveSelf());
  EXPECT_FLOAT_EQ(enemy->HP, 60);
}

TEST_F(DogTest, AKnockDownPointIsDeadOnceBothArmsAreGoneAndTheCoreKillsTheBossForItsTask) {
  BossDogHitBox& sheep = Box(BossDogHitType::Sheep);
  sheep.GetDamage(10);
  EXPECT_FLOAT_EQ(sheep.HP, 90);
  EXPECT_FLOAT_EQ(enemy->HP, 100);  // the knock-down point passes nothing
  // Sets both arms directly, which skips the 20 points a pressed switch takes, so the boss still
  // has its full 100 when the core is hit below.
  dog->ArmSTATE_R = dog->ArmSTATE_L = BossDog::ArmSTATE::ArmBroken;
  sheep.GetDamage(10);
  EXPECT_FLOAT_EQ(sheep.HP, 90);

  // Puts the saved task where the boss's death can complete it. The dog's data from SetUp name
  // this task with a counting step, and the kill must then set "TaskKeJi" to 1.
  Preferences::SetInt("NowTask", 2);
  Preferences::SetInt("TaskKeJiNum", 2);
  BossDogHitBox& core = Box(BossDogHitType::Dog);
  core.GetDamage(50);
  EXPECT_FLOAT_EQ(enemy->HP, 90);  // a fifth
  // The core has 50 left, so 60 breaks it. Breaking the core kills the boss outright; a fifth of
  // 60 would have taken only 12 of its 90.
  core.GetDamage(60);
  EXPECT_TRUE(enemy->IsDead());
  EXPECT_EQ(Preferences::GetInt("TaskKeJi"), 1);
}

TEST_F(DogTest, ACarBrokenArmAlwaysThrowsItsLongPunchTheRightFirst) {
  Random::Seed(7);
  dog->ArmSTATE_R = dog->ArmSTATE_L = BossDog::ArmSTATE::CarBroken;
  // Repeated because the choice can otherwise be a random one. While an arm is in the car-broken
  // state its long punch must come each time, and with both arms so the right one wins.
  for (int i = 0; i < 5; ++i) {
    Choose();
    EXPECT_EQ(graph->CurrentName(), "PunchRLong");
  }
  dog->ArmSTATE_R = BossDog::ArmSTATE::ArmBroken;
  Choose();
  EXPECT_EQ(graph->CurrentName(), "PunchLLong");
  // With both arms gone only the both-arm punch and the stomp are left.
  dog->ArmSTATE_L = BossDog::ArmSTATE::ArmBroken;
  // Either attack may come up, so the draw is repeated to give a forbidden punch a fair chance to
  // show itself.
  for (int i = 0; i < 20; ++i) {
    Choose();
    EXPECT_TRUE(graph->CurrentName() == "PunchBoth" || graph->CurrentName() == "FootAttack")
        << graph->CurrentName();
  }
}

TEST_F(DogTest, LeavingAndComingBackSwitchesIdleAndBarUntilBothArmsAreGone) {
  SceneObject& hud = World::CreateObject("HUD");
  BossHPManager* bar = hud.AddComponent<BossHPManager>();
  bar->BossHPObject = &World::CreateObject("Bar", &hud.GetTransform());
  Frame();
  // The two distances keep the dog from flickering between idles: it goes far beyond 30, stays far
  // at 25, and comes back within 20. The second round shows that the change works again after a
  // return.
  for (int round = 0; round < 2; ++round) {
    PlayerAt({0, 0, 40});
    Frame();
    EXPECT_TRUE(dog->isIdleFar);
    EXPECT_EQ(graph->CurrentName(), "Idle Far");
    EXPECT_FALSE(bar->BossHPObject->ActiveSelf());
    PlayerAt({0, 0, 25});  // between the two distances nothing changes
    Frame();
    EXPECT_TRUE(dog->isIdleFar);
    PlayerAt({0, 0, 10});
    Frame();
    EXPECT_FALSE(dog->isIdleFar);
    EXPECT_EQ(graph->CurrentName(), "Idle");
    EXPECT_TRUE(bar->BossHPObject->ActiveSelf());
  }
  dog->ArmSTATE_R = dog->ArmSTATE_L = BossDog::ArmSTATE::ArmBroken;
  // The same 40 m that sent the dog to its far idle above must now change nothing, since the
  // switching ends with the second arm.
  PlayerAt({0, 0, 40});
  Frame();
  EXPECT_FALSE(dog->isIdleFar);
}

TEST_F(DogTest, TheGateCautionsBeforeLevelAAndLetsTheDogComeAfter) {
  SceneObject& gateObject = World::CreateObject("Gate");
  gateObject.AddComponent<BoxCollider>()->isTrigger = true;
  BossDogGate* gate = gateObject.AddComponent<BossDogGate>();
  gate->Dog_Sit = &World::CreateObject("Dog Sit");
  Frame();
  EXPECT_TRUE(gate->Dog_Sit->ActiveSelf());  // "LV" 0
  // The gate reacts to the player's hit box, recognised by this tag. The trigger call is made by
  // hand below, so no physics step is needed.
  hurtBox->tag = "DHitBox";
  BoxCollider* player = hurtBox->AddComponent<BoxCollider>();
  gate->OnTriggerEnter(*player);
  EXPECT_TRUE(gate->active);
  EXPECT_EQ(Preferences::GetInt("LV"), 0);

  // The gate reads the save again on each entry: the same gate that just cautioned now lets the
  // dog in, writes 1 to "LV" and hides the sitting dog.
  SaveFile::Main().Set<bool>(SaveKeyUtility::ReachedLV_A, true);
  gate->OnTriggerEnter(*player);
  EXPECT_FALSE(gate->active);
  EXPECT_EQ(Preferences::GetInt("LV"), 1);
  EXPECT_FALSE(gate->Dog_Sit->ActiveSelf());
}

// ---- The future deer ----------------------------------------------------------------------------------

class DeerTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    SceneObject& arena = World::CreateObject("Arena");
    manager = arena.AddComponent<BossDeerManager>();
    // Both deer are built alike; only the second is marked as the boss and as deer two. It is
    // switched off after the wiring, before the first frame, so that it can join later.
    for (int i = 0; i < 2; ++i) {
      SceneObject& body = World::CreateObject(i == 0 ? "Deer 1" : "Deer 2");
      EnemyController* controller = body.AddComponent<EnemyController>();
      controller->enemyType = EnemyType::Deer_Future;
      controller->Durability = 2;
      controller->isBoss = i == 1;
      StateGraph* fsm = body.AddComponent<StateGraph>();
      controller->statraFSM = fsm;
      fsm->startState = State(*fsm, "Walk");
      for (const char* name : {"Appear", "Dodge", "Die", "Attack", "Walk 1", "Walk 2"}) State(*fsm, name);
      BossDeer* deer = body.AddComponent<BossDeer>();
      deer->statraFSM = fsm;
      deer->isDeer2 = i == 1;
      deer->hitChecker = &World::CreateObject("Sensor", &body.GetTransform());
      (i == 0 ? manager->deer1 : manager->deer2) = controller;
      deers[i] = deer;
      SceneObject& bar = World::CreateObject("Bar", &arena.GetTransform());
      (i == 0 ? manager->deer1HP : manager->deer2HP) = bar.AddComponent<ValueBar>();
    }
    manager->bossDeer1 = deers[0];
    manager->Boss2 = &deers[1]->Owner();
    manager->deer2HPObject = &World::CreateObject("Deer 2 Bar");
    manager->deer2HPObject->SetActive(false);
    deers[1]->Owner().SetActive(false);
    Frame();
  }
  EnemyController& Controller(int i) { return *(i == 0 ? manager->deer1 : manager->deer2); }

  BossDeerManager* manager = nullptr;
  BossDeer* deers[2] = {nullptr, nullptr};
};

// A durability of 2 halves what is left after the remapping. 200 becomes 70 and costs 35, and 40
// becomes 150 and costs 75. Other values pass unchanged, as 20 and 199.5 show, so the match is on
// the exact number and not on a range.
TEST_F(DeerTest, RawDamagesAreRemappedBeforeDurability) {
  struct Case {
    float raw, lost;
  };
  for (const Case& c : {Case{200, 35}, Case{40, 75}, Case{20, 10}, Case{199.5f, 99.75f}}) {
    // The second deer takes the hits, because the first one's life is set back to 50 when it drops
    // past half, which would hide the real loss. It starts switched off and has to be shown first.
    EnemyController& deer = Controller(1);
    deer.Owner().SetActive(true);
    deer.HP = 100;
    deer.GetDamage(c.raw);
    EXPECT_FLOAT_EQ(deer.HP, 100 - c.lost) << c.raw;
  }
}

TEST_F(DeerTest, TheSecondDeerJoinsOnceAtHalfLifeAndTheEndWaitsForBoth) {
  EnemyController& first = Controller(0);
  first.GetDamage(200);  // 100 -> 65
  EXPECT_FALSE(manager->IsPlayed_Stand);
  first.GetDamage(40);  // -> -10: the stand-up sets it back to 50 before the end test
  EXPECT_TRUE(manager->IsPlayed_Stand);
  EXPECT_FLOAT_EQ(first.HP, 50);
  EXPECT_TRUE(manager->Boss2->ActiveSelf());
  EXPECT_TRUE(manager->deer2HPObject->ActiveSelf());
  EXPECT_EQ(deers[0]->statraFSM->CurrentName(), "Appear");
  EXPECT_FALSE(manager->IsPlayed_End);
  // Gives the deer that has just been shown a frame to start before it is hit.
  Frame();

  EnemyController& second = Controller(1);
  first.HP = 50;
  // Hidden by hand so that a second stand-up would give itself away by showing the bar again.
  manager->deer2HPObject->SetActive(false);
  second.GetDamage(120);  // the second at 40: no second stand-up
  EXPECT_FALSE(manager->deer2HPObject->ActiveSelf());
  EXPECT_FLOAT_EQ(first.HP, 50);
  // 100 is not remapped and costs 50, taking the second deer from 40 to -10.
  second.GetDamage(100);
  EXPECT_TRUE(second.IsDead());
  EXPECT_EQ(deers[1]->statraFSM->CurrentName(), "Die");
  EXPECT_FALSE(manager->IsPlayed_End);  // the first still stands
  // Takes the first deer from 50 to exactly 0. Only now are both down, and the end may play.
  first.GetDamage(100);
  EXPECT_TRUE(manager->IsPlayed_End);
}

TEST_F(DeerTest, AGunDropsOnceAndTheSensorMakesTheDeerDodgeOutsideItsAttacks) {
  BossDeer& deer = *deers[0];
  deer.DropGun();
  EXPECT_FALSE(deer.isFirstDropGun);
  deer.DropGun();  // without a drop manager nothing is made; the flag alone stops a second drop
  EXPECT_FALSE(deer.isFirstDropGun);

  SceneObject& sensor = *deer.hitChecker;
  // The damage code tells the sensor from a body part by this tag.
  sensor.tag = BossDeerHitChecker::kTag;
  BoxCollider* box = sensor.AddComponent<BoxCollider>();
  box->isTrigger = true;
  sensor.AddComponent<BossDeerHitChecker>()->bossDeer = &deer;
  // False means that the shot was not used up by the sensor. The deer starts its dodge and keeps
  // its full life.
  EXPECT_FALSE(DamageManager::DamageFromDeer(*box, DAttackType::DesertEagle, Vec3(0)));
  EXPECT_EQ(deer.statraFSM->CurrentName(), "Dodge");
  EXPECT_FLOAT_EQ(Controller(0).HP, 100);

  // The flag sits on the state itself: entering the attack switches the sensor off and leaving it
  // switches the sensor on again, so a shot cannot turn an attack into a dodge.
  auto* flag = deer.statraFSM->FindState("Attack")->Owner().AddComponent<BossDeerAttackFlag>();
  flag->bossDeer = &deer;
  deer.statraFSM->JumpTo("Attack");
  EXPECT_FALSE(sensor.ActiveSelf());
  deer.statraFSM->JumpTo("Walk");
  EXPECT_TRUE(sensor.ActiveSelf());
}

TEST_F(DeerTest, ABulletThatReachesTheDodgeSensorFliesOnWhileTheDeerDodges) {
  BossDeer& deer = *deers[0];
  SceneObject& sensor = *deer.hitChecker;
  sensor.tag = BossDeerHitChecker::kTag;
  // The sensor's layer and the bullet's hit mask decide whether the two meet at all, so they have
  // to be kept in step.
  sensor.layer = 19;
  sensor.GetTransform().SetPosition(Vec3(0, 0, 5));
  BoxCollider* box = sensor.AddComponent<BoxCollider>();
  box->isTrigger = true;
  // The box is 1 m deep and reaches from 4.5 to 5.5 on the bullet's way. The bullet covers about
  // 0.83 m a frame.
  box->size = Vec3(3, 3, 1);
  sensor.AddComponent<BossDeerHitChecker>()->bossDeer = &deer;
  Frame();

  SceneObject& bullet = World::CreateObject("Bullet");
  // A bullet that is used up gets destroyed, so its life is checked through this handle before the
  // plain reference is touched again.
  Ref<SceneObject> held = &bullet;
  auto data = std::make_shared<ProjectileData>();
  data->HitLayerMask = ProjectileManager::hitLayerMask_FromDeer;
  data->direction = Vec3(0, 0, 1);
  bullet.AddComponent<DefaultBullet>()->Initialize(data);
  for (int frame = 0; frame < 12; ++frame) Frame();  // 50 m/s: 10 m in 12 frames
  EXPECT_EQ(deer.statraFSM->CurrentName(), "Dodge");
  ASSERT_TRUE(Alive(held));
  // Past 8 the bullet is well beyond the sensor's far side at 5.5, so it went through instead of
  // stopping there.
  EXPECT_GT(bullet.GetTransform().Position().z, 8);
}

TEST_F(DeerTest, AWalkGoesOnByPhaseAndTheGateFollowsTheFuturesLevelA) {
  StateGraph& fsm = *deers[0]->statraFSM;
  auto* walk = fsm.FindState("Walk")->Owner().AddComponent<BossDeerWalkTransition>();
  walk->_FirstState = fsm.FindState("Walk 1");
  walk->_SecondState = fsm.FindState("Walk 2");
  fsm.JumpTo("Walk");
  EXPECT_EQ(fsm.CurrentName(), "Walk 1");
  // This flag alone marks the second phase for the walk. The next state is picked on entry, so the
  // change shows at the next jump to "Walk".
  manager->IsPlayed_Stand = true;
  fsm.JumpTo("Walk");
  EXPECT_EQ(fsm.CurrentName(), "Walk 2");

  for (bool reached : {false, true}) {
    // The save is written before the new gate gets its first frame, since the gate sets its two
    // objects when it starts. Exactly one of them is shown: the open gate once the level is
    // reached, the hologram until then.
    SaveFile::Main().Set<bool>(SaveKeyUtility::ReachedLV_A_Future, reached);
    SceneObject& object = World::CreateObject("Deer Gate");
    BossDeerGate* gate = object.AddComponent<BossDeerGate>();
    gate->gateObject = &World::CreateObject("Open");
    gate->dogHolo = &World::CreateObject("Holo");
    Frame();
    EXPECT_EQ(gate->gateObject->ActiveSelf(), reached);
    EXPECT_EQ(gate->dogHolo->ActiveSelf(), !reached);
  }
}

}  // namespace
}  // namespace stagor::testing
