// The enemies: knock-downs and getting up on the mesh, one death per life and its bookkeeping, the kept
// corpses, the waves and the roaming bosses, enemy hits on the deer's hurt box, the laser sight, the count
// editor, the damage reaction of graphs and the thrill meter's level event.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "engine/ui/input_field.h"
#include "game/combat/damage_manager.h"
#include "game/framework/data_assets.h"
#include "game/framework/game_links.h"
#include "game/framework/save_keys.h"
#include "game/framework/update_manager.h"
#include "game/npc/agent_glue.h"
#include "game/npc/enemy_agent.h"
#include "game/npc/enemy_attacks.h"
#include "game/npc/enemy_controller.h"
#include "game/npc/enemy_editor.h"
#include "game/npc/enemy_hit_volumes.h"
#include "game/npc/enemy_manager.h"
#include "game/npc/enemy_states.h"
#include "game/player/d_hitbox.h"
#include "game/player/grab_checker.h"
#include "game/world/scene_helpers/spawn_folders.h"
#include "game/world/thrill/thrill_manager.h"
#include "kits/ragdoll/puppet.h"
#include "kits/state_graph/state_graph.h"
#include "tests/enemy_data_fixture.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

/// A floor with a navigation mesh, the enemy data, the spawn folders and an enemy manager.
struct Enemies : FrameworkTest {
  // Builds the world in order of need: the data is served before the enemy manager exists, the
  // floor stands before the mesh is built from it, and the closing frame runs before a test adds
  // anything of its own.
  void SetUp() override {
    FrameworkTest::SetUp();
    Preferences::DeleteAll();
    SceneObject& managers = World::CreateObject("Managers");
    managers.AddComponent<UpdateManager>();
    data = std::make_shared<EnemyDataScriptable>();
    // The list is indexed by the enum's value, so it needs one entry more than the highest kind
    // used. Kinds that are not filled in below keep a default record.
    data->EnemyList.resize(size_t(EnemyType::JiJia) + 1);
    corpse = &World::CreateObject("Corpse Stencil");
    corpse->SetActive(false);
    Enemy& police = Record(EnemyType::Police);
    police.IsPolice = true;
    police.Durability = 2;
    // The position in this list is the attack's index: EnemyAttackOf(Police, 0) is the pistol with
    // damage 4 and an interval of 0.5 s, index 1 the kick with damage 9.
    police.EnemyAttackList = {{"Pistol", 4, 0.5f, false, EffectType::None},
                              {"Kick", 9, 0, true, EffectType::None}};
    police.EnemyStencil = &Stencil("Officer Stencil");
    Record(EnemyType::Soldier).IsPolice = true;
    Record(EnemyType::Soldier).EnemyStencil = &Stencil("Soldier Stencil");
    Record(EnemyType::Sheep).IsPolice = true;
    // Of the records here only the sheep's names a corpse, so a dead sheep is swapped for a body
    // while a dead officer stays lying as a ragdoll.
    Record(EnemyType::Sheep).DeadRagdoll = corpse;
    data->EnemySpawnList.resize(6);
    data->EnemySpawnList_Future.resize(6);
    // Both lists get the same wave, so any difference between the eras in the wave test comes from
    // the spawning rule and not from the data.
    for (auto* waves : {&data->EnemySpawnList, &data->EnemySpawnList_Future})
      (*waves)[size_t(DisasterLevel::C)].EnemySpawnCountList = {{EnemyType::Police, 3},
                                                                {EnemyType::Soldier, 2}};
    ServeEnemyData(managers, data);

    SceneObject& folders = World::CreateObject("Spawn Folders");
    auto* spawn = folders.AddComponent<SpawnParentManager>();
    spawn->Enemies = &World::CreateObject("Enemies", &folders.GetTransform()).GetTransform();
    spawn->DiedBodies = &World::CreateObject("DiedBodies", &folders.GetTransform()).GetTransform();
    spawn->OtherEms = &World::CreateObject("OtherEms", &folders.GetTransform()).GetTransform();

    SceneObject& floor = World::CreateObject("Floor");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height a character
    // must have after getting up. It reaches 30 m each way and so carries the spawn points at z =
    // 20.
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    auto* ground = floor.AddComponent<BoxCollider>();
    ground->size = {60, 1, 60};
    // The size was set after the component had been added. Switching the collider off and on sets
    // it up afresh before the mesh is built.
    ground->SetEnabled(false);
    ground->SetEnabled(true);
    EXPECT_TRUE(World::CreateObject("Navigation").AddComponent<NavMeshSurface>()->Build());

    manager = World::CreateObject("Enemy Manager").AddComponent<EnemyManager>();
    // The order gives the points their indices: 0 at x = -10, 1 at x = 0, 2 at x = 10. The wave
    // test reads these x values back.
    for (float x : {-10.f, 0.f, 10.f}) {
      SceneObject& point = World::CreateObject("Point", &manager->GetTransform());
      point.GetTransform().SetPosition({x, 0, 20});
      manager->EnemySpawnPositionList.push_back(&point.GetTransform());
    }
    thrill = 0;
    GameLinks::addThrill = [this](float amount) { thrill += amount; };
    Frame();
  }
  void TearDown() override {
    // The thrill link captures this fixture and would outlive it, so it is cleared here, along
    // with the era link that the wave test sets.
    GameLinks::addThrill = nullptr;
    GameLinks::currentEra = nullptr;
    Preferences::DeleteAll();
    FrameworkTest::TearDown();
  }
  // The reference points into EnemyList and holds only until that list is resized.
  Enemy& Record(EnemyType type) { return data->EnemyList[size_t(type)]; }
  // Spawned enemies are recognised by the start of their stencil's name, so "Officer" and
  // "Soldier" must stay at the front of the names.
  static SceneObject& Stencil(const char* name) {
    SceneObject& stencil = World::CreateObject(name);
    stencil.SetActive(false);
    return stencil;
  }
  // Runs whole frames until the time is reached, so it rounds up: Wait(1.5f) is some 90 frames.
  static void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
  }

  /// A character on the mesh: controller, graph and agent controller on the root, the puppet (whose first
  /// child is the ragdoll's root) below it.
  EnemyController& Character(EnemyType type, float waitToRevive) {
    // All links are set before the frame at the end, so the components meet their first frame
    // fully wired. A test that adds more to the character afterwards has to wire that itself.
    SceneObject& root = World::CreateObject("Character");
    root.AddComponent<NavMeshAgent>();
    auto* controller = root.AddComponent<EnemyController>();
    controller->enemyType = type;
    // Far more than the damage reaction test takes off in hits of 1, so no character dies there by
    // accident.
    controller->HP = 50;
    controller->waitToRevive = waitToRevive;
    controller->statraFSM = root.AddComponent<StateGraph>();
    root.AddComponent<EnemyAgentController>();
    SceneObject& puppetObject = World::CreateObject("Puppet", &root.GetTransform());
    controller->puppet = puppetObject.AddComponent<Puppet>();
    SceneObject& hips = World::CreateObject("Hips", &puppetObject.GetTransform());
    hips.AddComponent<Rigidbody>()->SetKinematic(true);
    World::CreateObject("Idle", &root.GetTransform()).AddComponent<GraphState>();
    Frame();
    return *controller;
  }

  std::shared_ptr<EnemyDataScriptable> data;
  SceneObject* corpse = nullptr;
  EnemyManager* manager = nullptr;
  float thrill = 0;
};

TEST_F(Enemies, AKnockDownGetsUpOnTheMeshUnlessKilledGrabbedOrGoneMeanwhile) {
  struct Case {
    const char* name;
    // Runs straight after Tumble, before any frame has passed and so well inside the 1 s the
    // character waits to revive.
    void (*meanwhile)(EnemyController&);
    bool standsUp;
  };
  const Case cases[] = {
      {"left alone", [](EnemyController&) {}, true},
      {"killed", [](EnemyController& who) { who.Die(true); }, false},
      {"grabbed", [](EnemyController& who) { who.GrabbedStart(); }, false},
      {"removed", [](EnemyController& who) { World::Destroy(&who.Owner()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyController& who = Character(EnemyType::Police, 1);
    // Turns null when the character is destroyed. In the "removed" case the plain reference is
    // dead after the wait, so only this one may be asked.
    Ref<EnemyController> alive = &who;
    EXPECT_FALSE(who.IsRagdoll());
    EXPECT_EQ(who.puppet->mode, PuppetMode::Kinematic);
    // Only the hips are moved and the root stays behind. Getting up must therefore bring the root
    // to the body: x = 3 and z = 2 from the hips, y = 0 from the mesh instead of their 1.5.
    who.puppet->GetTransform().Child(0)->SetPosition({3, 1.5f, 2});  // where the body fell
    who.Tumble();
    EXPECT_TRUE(who.IsRagdoll());
    c.meanwhile(who);
    Wait(1.5f);
    // Matters most for the removed character: the revive that was pending must lapse without an
    // error once its owner is gone.
    EXPECT_EQ(Log::ErrorCount(), 0);
    if (!c.standsUp) {
      EXPECT_TRUE(!alive || alive->IsRagdoll());
      continue;
    }
    EXPECT_FALSE(who.IsRagdoll());
    Vec3 at = who.GetTransform().Position();
    EXPECT_NEAR(at.x, 3, 0.3f);
    EXPECT_NEAR(at.z, 2, 0.3f);
    EXPECT_NEAR(at.y, 0, 0.3f) << "warped onto the mesh";
    EXPECT_EQ(who.puppet->mode, PuppetMode::Kinematic) << "kinematic again a moment after";
    World::Destroy(&who.Owner());
    Frame();
  }
}

TEST_F(Enemies, AGrabbedCharacterHangsLimpAndTumblesWhenLetGo) {
  EnemyController& who = Character(EnemyType::Police, 0.5f);
  // The hand takes the body by its hips, whose mark tells the controller.
  Grabbable* hold = who.puppet->GetTransform().Child(0)->Owner().AddComponent<Grabbable>();
  hold->_enemyController = &who;
  hold->GrabbedStart();
  EXPECT_TRUE(who.Grabbed);
  EXPECT_TRUE(who.IsRagdoll());
  who.GetUp();  // a revive that comes while held does nothing
  // Twice the revive time of 0.5 s, so a timer that ran on during the grab would have stood the
  // character up by now.
  Wait(1);
  EXPECT_TRUE(who.IsRagdoll());
  EXPECT_EQ(who.statraFSM->GetFloat("Ragdoll"), 1) << "the graph hears of the limp body";
  EXPECT_FALSE(hold->CanGrab()) << "held once, it is no target for a second grab";
  hold->GrabbedFinish();
  EXPECT_FALSE(who.Grabbed);
  // Letting go starts a fresh knock-down, whose 0.5 s run from here.
  Wait(1);
  EXPECT_FALSE(who.IsRagdoll());
  EXPECT_EQ(who.statraFSM->GetFloat("Ragdoll"), 0);
}

TEST_F(Enemies, DeathCountsOncePerLifeAndTheLastWaveEnemyRaisesTheBanner) {
  // Set by hand, because these characters were not spawned by the manager and so were never
  // counted in.
  manager->EnemyCount = 2;
  EnemyController& officer = Character(EnemyType::Police, 0);
  EnemyController& soldier = Character(EnemyType::Soldier, 0);
  EnemyController& civilian = Character(EnemyType::CivilMale, 0);
  officer.Die(true);
  officer.Die(true);  // a second call for the same death changes nothing
  EXPECT_EQ(manager->EnemyCount, 1);
  EXPECT_FLOAT_EQ(thrill, 2.3f) << "durability 2 + 0.3, once";
  civilian.Die(true);  // not a wave kind
  EXPECT_EQ(manager->EnemyCount, 1);
  // The argument decides about thrill only: the soldier still leaves the wave count, which goes
  // from 1 to 0.
  soldier.Die(false);
  EXPECT_EQ(manager->EnemyCount, 0);
  EXPECT_FLOAT_EQ(thrill, 2.3f + 1.3f) << "a civilian's death counts for thrill, the get-off kill does not";
  officer.HP = 40;  // revived by a boss: a new life
  // The controller needs a frame with HP above 0 to take the officer for alive again; the Die that
  // follows is then a new death and not a repeat.
  Frame();
  officer.Die(true);
  EXPECT_EQ(manager->EnemyCount, 0) << "clamped at 0";
  EXPECT_TRUE(officer.IsRagdoll()) << "a puppet character stays where it fell";
  // Hours, then minutes and seconds in two digits: 75 s is 1 min 15 s and 3725 s is 1 h 2 min 5 s.
  // The hours wrap after a day, so 25 h 5 s shows as 1 h 5 s.
  EXPECT_EQ(EnemyManager::FormatElapsed(75), "0:01:15");
  EXPECT_EQ(EnemyManager::FormatElapsed(3725), "1:02:05");
  EXPECT_EQ(EnemyManager::FormatElapsed(25 * 3600 + 5), "1:00:05");
}

TEST_F(Enemies, ADeathWritesTheTaskItsKindsRecordNamesInTheWayItNames) {
  // The sheep counts and enters its task; the panda only counts, and never enters the chain; the
  // officer's record names no task.
  Record(EnemyType::Sheep).deathTask = TaskKind::SLM;
  Record(EnemyType::Sheep).deathTaskStep = DeathTaskStep::Event;
  Record(EnemyType::Car_Panda).deathTask = TaskKind::Panda;
  Record(EnemyType::Car_Panda).deathTaskStep = DeathTaskStep::Count;
  Character(EnemyType::Police, 0).Die(true);
  EXPECT_EQ(Preferences::GetInt("TaskRank"), 0);
  Character(EnemyType::Car_Panda, 0).Die(true);
  // With the step Count these two values must not move. The sheep's step Event below is what takes
  // TaskSLMTime to 1.
  EXPECT_EQ(Preferences::GetInt("TaskPandaTime"), 0);
  EXPECT_EQ(Preferences::GetInt("TaskRank"), 0);
  Character(EnemyType::Sheep, 0).Die(true);
  EXPECT_EQ(Preferences::GetInt("TaskSLMTime"), 1);
  EXPECT_EQ(Preferences::GetInt("NowTask"), 1) << "the first task entered becomes current";
  Character(EnemyType::Sheep, 0).Die(true);
  EXPECT_EQ(Preferences::GetInt("TaskSLM"), 2) << "counted at each death";
}

TEST_F(Enemies, CorpseKindsSwapInABodyAndTheCityKeepsTheLastFour) {
  // Refs, so that the end of the test can ask whether each sheep is gone without touching a
  // destroyed object.
  std::vector<Ref<SceneObject>> sheep;
  for (int i = 0; i < 5; ++i) {
    SceneObject& root = World::CreateObject("Sheep");
    auto* controller = root.AddComponent<EnemyController>();
    controller->enemyType = EnemyType::Sheep;
    sheep.push_back(&root);
  }
  Frame();
  // All five die before the next frame, so the limit of four must hold for deaths in quick
  // succession as well: the fifth body costs one of the others its place.
  for (Ref<SceneObject>& one : sheep) one->GetComponent<EnemyController>()->GetDamage(1000);
  Frame();
  Transform& bodies = *SpawnParentManager::Instance()->DiedBodies;
  EXPECT_EQ(bodies.ChildCount(), 4u);
  for (Ref<SceneObject>& one : sheep) EXPECT_FALSE(one) << "the living object goes";
}

// The same list of 3 officers and 2 soldiers must give 12 and 2 in the Normal era, 3 and 2 in the
// Future era and nobody in the BossDeer era.
TEST_F(Enemies, WavesComeOnePerFrameAtThePointsInTurnByEra) {
  struct Case {
    EraType era;
    int officers, soldiers;
  };
  for (Case c : {Case{EraType::Normal, 12, 2}, Case{EraType::Future, 3, 2}, Case{EraType::BossDeer, 0, 0}}) {
    // The era is captured by value, since the link stays set after the loop variable has gone.
    GameLinks::currentEra = [era = c.era] { return era; };
    Transform& folder = *SpawnParentManager::Instance()->Enemies;
    while (folder.ChildCount() > 0) World::DestroyImmediate(&folder.Child(0)->Owner());
    manager->EnemyCount = 0;
    manager->EnemySpawn(DisasterLevel::C);
    Frame();
    EXPECT_LE(folder.ChildCount(), 1u) << "one per frame";
    // The largest wave is 14 enemies and needs 14 frames at one per frame; a second gives it about
    // 60.
    Wait(1);
    int officers = 0, soldiers = 0;
    for (Transform* child : folder.Children()) {
      officers += child->Owner().name.starts_with("Officer");
      soldiers += child->Owner().name.starts_with("Soldier");
    }
    EXPECT_EQ(officers, c.officers);
    EXPECT_EQ(soldiers, c.soldiers);
    EXPECT_EQ(manager->EnemyCount, c.officers + c.soldiers);
    // Children lie in order of arrival: the officers are 0 to 11, the soldiers 12 and 13.
    if (c.era == EraType::Normal) {
      EXPECT_FLOAT_EQ(folder.Child(1)->Position().x, 0);
      EXPECT_FLOAT_EQ(folder.Child(3)->Position().x, -10) << "the fourth comes at point 3 mod 3 = 0";
      EXPECT_FLOAT_EQ(folder.Child(12)->Position().x, -10) << "each entry starts again at point 0";
      EXPECT_FLOAT_EQ(folder.Child(13)->Position().x, 0);
    }
  }
  // The last case left the count at 0 and the era at BossDeer, so this also shows that a summon
  // comes in an era that has no waves. No frame passes before the count is read.
  manager->EnemySpawnAt(manager->EnemySpawnPositionList[2].Get(), EnemyType::Police, 3);
  EXPECT_EQ(manager->EnemyCount, 3) << "a summon counts every enemy at once";
}

TEST_F(Enemies, RoamingBossesAlternateAndAnUnsetOneNeverComes) {
  SceneObject& herds = World::CreateObject("OtherEms");
  auto* control = herds.AddComponent<SpwanEmyContol>();
  SpwanEmyContol::instance = control;
  SceneObject& houGe = World::CreateObject("HouGe");
  manager->BossHouGe = &houGe;  // BossJijia stays unset
  manager->OnStart();
  EXPECT_FALSE(houGe.ActiveSelf());
  // One second more than the wait, so that exactly one boss's turn has come. The unset boss still
  // uses up its turn, and BossNum and IsBossCome are set as for a real one.
  Wait(EnemyManager::kRoamingBossWait + 1);
  EXPECT_EQ(control->BossNum, 0) << "the unset boss is skipped";
  EXPECT_TRUE(manager->IsBossCome);
  EXPECT_EQ(Log::ErrorCount(), 0);
  Wait(EnemyManager::kRoamingBossWait + 1);
  EXPECT_TRUE(houGe.ActiveSelf());
  EXPECT_EQ(control->BossNum, 1);
  // The static instance was set by hand and would otherwise still name a component of this world
  // in the next test.
  SpwanEmyContol::instance = nullptr;
}

TEST_F(Enemies, EnemyHitsReachOnlyTheDeersHurtBoxThroughItsInterval) {
  SceneObject& deer = World::CreateObject("Hurt Box");
  auto* box = deer.AddComponent<BoxCollider>();
  box->isTrigger = true;
  auto* hurtBox = deer.AddComponent<DHitbox>();
  SceneObject& wall = World::CreateObject("Wall");
  auto* wallBox = wall.AddComponent<BoxCollider>();
  const EnemyAttack pistol = EnemyAttackOf(EnemyType::Police, 0);
  EXPECT_EQ(pistol.Damage, 4);
  EXPECT_EQ(EnemyAttackOf(EnemyType::Police, 1).Damage, 9);
  // The wall has a collider but no DHitbox, so the hit is refused and does not start the pistol's
  // interval: the next one lands at once.
  EXPECT_FALSE(DamageManager::DamageFromEnemy(*wallBox, pistol, Vec3(0)));
  EXPECT_TRUE(DamageManager::DamageFromEnemy(*box, pistol, Vec3(0)));
  EXPECT_TRUE(hurtBox->IsInvincible);
  // A hit that lands makes the box invincible. Clearing the flag by hand leaves the attack's own
  // interval of 0.5 s as the only reason for the next refusal.
  hurtBox->IsInvincible = false;
  EXPECT_FALSE(DamageManager::DamageFromEnemy(*box, pistol, Vec3(0))) << "inside the attack's interval";
  // Longer than the pistol's 0.5 s, so the same attack may land again.
  Wait(0.6f);
  hurtBox->IsInvincible = false;
  EXPECT_TRUE(DamageManager::DamageFromEnemy(*box, pistol, Vec3(0)));
  Log::ResetErrors();
  EXPECT_EQ(EnemyAttackOf(EnemyType::Police, 5).Damage, 0) << "a missing index deals nothing";
}

TEST_F(Enemies, TheLaserSightFindsTheDeerAndLetsGoOnlyOnEmptyAir) {
  SceneObject& deer = World::CreateObject("Hurt Box");
  deer.GetTransform().SetPosition({0, 1, 10});
  deer.AddComponent<BoxCollider>()->isTrigger = true;
  deer.AddComponent<DHitbox>();
  SceneObject& sightObject = World::CreateObject("Sight");
  sightObject.GetTransform().SetPosition({0, 1, 0});
  auto* sight = sightObject.AddComponent<LaserSight>();
  sight->maxDistance = 20;
  sight->hitPointSphere = &World::CreateObject("Dot", &sightObject.GetTransform()).GetTransform();
  Frame();
  Frame();
  EXPECT_TRUE(sight->IsHit);
  // The dot sits on the near face of the box, not at its centre: 10 less half of a 1 m box.
  EXPECT_NEAR(sight->hitPointSphere->Position().z, 9.5f, 0.01f);
  deer.GetTransform().SetPosition({0, 1, 5});  // something else now blocks the ray: a crate at 5 m
  // Without its DHitbox the same box is a plain obstacle. A sight that has already found the deer
  // must keep firing at it.
  World::DestroyImmediate(deer.GetComponent<DHitbox>());
  Frame();
  Frame();
  EXPECT_TRUE(sight->IsHit) << "still firing at whatever blocks the ray";
  World::DestroyImmediate(&deer);
  Frame();
  Frame();
  EXPECT_FALSE(sight->IsHit);
  // With nothing in the way the dot goes out to maxDistance along the sight's own axis.
  EXPECT_FLOAT_EQ(sight->hitPointSphere->LocalPosition().z, 20);
}

TEST_F(Enemies, EditorRowsClampWhatIsTypedAndResetShowsTheDataAgain) {
  // The save file is not part of the world, so counts stored earlier could otherwise show up in
  // the rows.
  SaveFile::Main().DeleteKey(SaveKeyUtility::EnemyCountDictionary);
  auto* editor = World::CreateObject("Editor").AddComponent<EnemyEditorManager>();
  SceneObject& rowObject = World::CreateObject("Row");
  auto* field = rowObject.AddComponent<ui::InputField>();
  auto* row = rowObject.AddComponent<EnemyCountChanger>();
  row->disasterLevel = DisasterLevel::C;
  row->enemyType = EnemyType::Sheep;
  editor->enemyCountChangers = {row};
  struct Typed {
    EnemyType type;
    const char* text;
    int stored;
  };
  // Each kind has its own upper limit: 99 for the sheep, 10 for the police, 50 for the panda and
  // 20 for the rabbit. Negative numbers and text that is no number become 0.
  for (Typed t : {Typed{EnemyType::Sheep, "150", 99}, Typed{EnemyType::Sheep, "-5", 0},
                  Typed{EnemyType::Sheep, "ab", 0}, Typed{EnemyType::Police, "7", 7},
                  Typed{EnemyType::Police, "12", 10}, Typed{EnemyType::Car_Panda, "60", 50},
                  Typed{EnemyType::Rabbit, "21", 20}}) {
    row->enemyType = t.type;
    row->ValueChanged(t.text);
    // The clamped value must appear in both places, in the field the player sees and in the count
    // that is stored.
    EXPECT_EQ(field->text, std::to_string(t.stored)) << t.text;
    EXPECT_EQ(editor->Count(-1, DisasterLevel::C, t.type), t.stored);
  }
  // A value that is neither the fixture's 3 nor the 6 expected below, so the check can pass only
  // if Reset itself writes the entry.
  data->EnemySpawnList[size_t(DisasterLevel::C)].EnemySpawnCountList[0].Count = 12;
  row->enemyType = EnemyType::Soldier;
  editor->Reset();
  EXPECT_EQ(field->text, "2") << "the data's count once nothing is stored";
  EXPECT_EQ(data->EnemySpawnList[size_t(DisasterLevel::C)].EnemySpawnCountList[0].Count, 6)
      << "a row of level C resets the wave's first entry";
  EXPECT_TRUE(SaveFile::Main().Get<EnemyCountMap>(SaveKeyUtility::EnemyCountDictionary).empty());
}

TEST_F(Enemies, TheDamageReactionWaitsForItsCountThenAnswersEveryHit) {
  EnemyController& who = Character(EnemyType::Police, 0);
  SceneObject& root = who.Owner();
  auto* calm = root.GetComponent<StateGraph>()->FindState("Idle");
  // The watch sits on the object of the Idle state, and the hits below are taken while the graph
  // is in that state.
  auto* watch = calm->Owner().AddComponent<AgentGetDamage>();
  watch->enemyController = &who;
  watch->attackedMoveCount = 3;
  watch->duration = 100;
  GraphState* hurt = World::CreateObject("Hurt", &root.GetTransform()).AddComponent<GraphState>();
  watch->_AttackedState = hurt;
  // Enters Idle again now that the watch is fully wired; Character already ran a frame before it
  // was added.
  who.statraFSM->JumpTo("Idle");
  who.GetDamage(1);
  who.GetDamage(1);
  EXPECT_EQ(who.statraFSM->CurrentName(), "Idle");
  who.GetDamage(1);
  // No frame has run since the hits, so the jump happens inside the third GetDamage call itself.
  EXPECT_EQ(who.statraFSM->CurrentName(), "Hurt");
  who.statraFSM->JumpTo("Idle");
  who.GetDamage(1);
  EXPECT_EQ(who.statraFSM->CurrentName(), "Hurt") << "the count is never reset";
  // The count is already past 3 and any hit that got through would cause a jump, so staying in
  // Idle shows that the reaction never heard of this one.
  who.isInvincible = true;
  who.statraFSM->JumpTo("Idle");
  who.GetDamage(1);
  EXPECT_EQ(who.statraFSM->CurrentName(), "Idle") << "an absorbed hit is no hit";
}

TEST_F(Enemies, TheThrillMeterRaisesTheEventOfEachAppliedLevelTheStartingOneToo) {
  auto* meter = World::CreateObject("Thrill").AddComponent<ThrillManager>();
  std::vector<int> applied;
  // One event per level, indexed by the level's value; the listeners note that index.
  meter->LevelApplied.resize(6);
  for (int level = 0; level < 6; ++level)
    meter->LevelApplied[size_t(level)].AddListener(meter, [&applied, level] { applied.push_back(level); });
  // Set before the first frame, so D is the starting level and its event, index 1, must come from
  // the start and not from a change. Going on to B gives 3, and C in between raises nothing.
  meter->CurrentDisasterLV = DisasterLevel::D;
  Frame();
  meter->SetDisasterLV(DisasterLevel::B);
  EXPECT_EQ(applied, (std::vector<int>{1, 3}));
}

TEST_F(Enemies, ATVManSpeaksBeforeItsFirstFrame) {
  auto channels = std::make_shared<TVManData>();
  channels->TVManAssets = {{"One", nullptr, ""}, {"Two", nullptr, ""}};
  auto* tv = World::CreateObject("TV Man").AddComponent<TVMan>();
  tv->tVManData = channels;
  // No frame has run since the component was added, so PlayVoice has to do the set-up itself.
  tv->PlayVoice();
  EXPECT_TRUE(tv->isInitialized);
  EXPECT_EQ(Log::ErrorCount(), 0);
  Wait(channels->TVNoiseTime + 0.1f);
  // The first channel is random, so the test remembers it and checks only the step: from 0 to 1,
  // or from 1 round to 0.
  const int first = tv->currentTVIndex;
  Wait(channels->TVChangeInterval + channels->TVNoiseTime + 0.1f);
  EXPECT_EQ(tv->currentTVIndex, (first + 1) % 2) << "after the random first channel, list order";
}

TEST_F(Enemies, AWaypointWalkerStopsAtEachPointsOwnDistanceAndGoesOnToTheNext) {
  auto point = [](const char* name, Vec3 at, float stop) {
    SceneObject& object = World::CreateObject(name);
    object.GetTransform().SetPosition(at);
    auto* way = object.AddComponent<RoutePoint>();
    way->StoppingDistance = stop;
    return way;
  };
  RoutePoint* first = point("First", {0, 0, 5}, 1.5f);
  RoutePoint* second = point("Second", {8, 0, 5}, 0.8f);
  // With a single follower the choice of the next target is certain.
  first->nextTargets = {&second->GetTransform()};
  SceneObject& body = World::CreateObject("Walker");
  body.AddComponent<NavMeshAgent>();
  auto* walker = body.AddComponent<AgentAIController>();
  walker->target = &first->GetTransform();
  Frame();
  EXPECT_FLOAT_EQ(walker->StoppingDistance(), 1.5f);
  EXPECT_FALSE(body.GetComponent<NavMeshAgent>()->updatePosition) << "the animation moves the body";
  // The agent does not move the body, so the test does it: at z = 4 the walker is 1 m from the
  // first point, inside its 1.5 m.
  body.GetTransform().SetPosition({0, 0, 4});  // the walk brought it within the point's distance
  Frame();
  Frame();
  EXPECT_EQ(walker->target.Get(), &second->GetTransform());
  EXPECT_FLOAT_EQ(walker->StoppingDistance(), 0.8f);
  // Yaw is brought into the signed range: 270 becomes 270 - 360 = -90, while 179 is left as it is.
  EXPECT_FLOAT_EQ(AgentAIController::SignedYaw(270), -90);
  EXPECT_FLOAT_EQ(AgentAIController::SignedYaw(179), 179);
  // The angle is counted from the first axis, so a target straight along the second one is at 90
  // degrees.
  EXPECT_FLOAT_EQ(AgentAIController::GetAim({0, 0}, {0, 1}), 90);
}

}  // namespace
}  // namespace stagor::testing
