// The roaming bosses: the robot's attack rotation, its skill colliders and a death in mid-attack; the
// monkey's chase, spray and return; the snake's wound, beams and single reset; the enemy manager bringing
// one boss after the other; the muscle sheep's volleys and choice of action.
#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/platform/preferences.h"
#include "game/combat/beams.h"
#include "game/framework/data_assets.h"
#include "game/framework/update_manager.h"
#include "game/npc/enemy_controller.h"
#include "game/npc/enemy_manager.h"
#include "game/npc/roaming/free_boss.h"
#include "game/npc/roaming/giants.h"
#include "game/npc/roaming/roaming_boss.h"
#include "game/npc/roaming/sheep_muscle.h"
#include "game/player/d_hitbox.h"
#include "game/player/d_status.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_manager.h"
#include "game/world/era/era_manager.h"
#include "game/world/tasks/game_date.h"
#include "tests/enemy_data_fixture.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

constexpr const char* kRank = "TaskRank";

// Sets the stage for every boss: a HUD with three hidden hit markers, a separate return point for
// the robot and the monkey, the count of roaming bosses, a sleeping holder for templates, and a
// player whose lost health counts the hits.
struct RoamingBosses : FrameworkTest {
  void SetUp() override {
    FrameworkTest::SetUp();
    // Task progress is kept in preferences, not in the world, so it is wiped both before and after
    // a test. Otherwise a task entered in one test would already be entered in the next.
    Preferences::DeleteAll();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
    SceneObject& hudObject = World::CreateObject("HUD");
    hud = hudObject.AddComponent<UIManager>();
    // The loop goes over pointers to the HUD's own fields, so each assignment fills the field
    // itself and not a copy.
    for (Ref<SceneObject>* marker : {&hud->HitSkill1, &hud->HitSkill2, &hud->HitSkill3}) {
      *marker = &World::CreateObject("Marker", &hudObject.GetTransform());
      (*marker)->SetActive(false);
    }
    hud->Free_BOSSPostion = &World::CreateObject("Robot Return").GetTransform();
    hud->Free_BOSSPostion->SetPosition({0, 0, 100});
    hud->Boss_BigSaurPostion = &World::CreateObject("Monkey Return").GetTransform();
    hud->Boss_BigSaurPostion->SetPosition({-100, 0, 0});
    roaming = World::CreateObject("Herds").AddComponent<SpwanEmyContol>();
    templates = &World::CreateObject("Templates");
    templates->SetActive(false);
    MakePlayer();
    Frame();
  }
  void TearDown() override {
    Preferences::DeleteAll();
    FrameworkTest::TearDown();
  }

  void MakePlayer() {
    SceneObject& root = World::CreateObject("Player");
    // The player stays inactive while it is put together, so its components wake only once the
    // hurt box exists and the hub's link to it is set.
    root.SetActive(false);
    status = root.AddComponent<DStatus>();
    status->DeerHP = DStatus::kMaxHP;
    SceneObject& box = World::CreateObject("Hurt Box", &root.GetTransform());
    box.tag = "DHitBox";
    hurtBox = box.AddComponent<SphereCollider>();
    hurtBox->isTrigger = true;
    StagorManager* hub = root.AddComponent<StagorManager>();
    hub->DHitboxScript = box.AddComponent<DHitbox>();
    root.SetActive(true);
  }
  // Moves only the hurt box and leaves the player's root where it is. The distances in these tests
  // are therefore distances to the hurt box.
  void PlacePlayer(const Vec3& at) { hurtBox->GetTransform().SetPosition(at); }
  /// Hits the player has taken, at 34 HP each.
  int HitsTaken() const { return int(std::lround((DStatus::kMaxHP - status->DeerHP) / 34)); }

  FreeBossMangger& MakeRobot(const Vec3& at) {
    SceneObject& robot = World::CreateObject("Robot");
    robot.GetTransform().SetPosition(at);
    robot.AddComponent<EnemyController>()->enemyType = EnemyType::Robot;
    robot.AddComponent<NavMeshAgent>();
    auto* boss = robot.AddComponent<FreeBossMangger>();
    SceneObject& fireball = Template("Fireball");
    World::CreateObject("Skill4", &fireball.GetTransform());
    boss->huoqiu = &fireball;
    return *boss;
  }
  static EnemyController& Life(Component& boss) { return *boss.GetComponent<EnemyController>(); }
  // The index runs from 1 to 3 like the field names, hence the step down by one for the array.
  bool Marker(int index) const {
    const Ref<SceneObject>* markers[] = {&hud->HitSkill1, &hud->HitSkill2, &hud->HitSkill3};
    return (*markers[index - 1])->ActiveSelf();
  }
  // Gives the lowest marker showing, or 0 for none. With 1 and 2 both up it reports 1.
  int ShownMarker() const {
    for (int i = 1; i <= 3; ++i)
      if (Marker(i)) return i;
    return 0;
  }
  // Counts 60 frames to the second. The added half rounds to the nearest frame, since plain
  // truncation could lose one when the product falls just under a whole number.
  static void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Frame();
  }

  /// An object to copy: active itself, under a holder that keeps it asleep.
  SceneObject& Template(const char* name) { return World::CreateObject(name, &templates->GetTransform()); }

  UIManager* hud = nullptr;
  SceneObject* templates = nullptr;
  SpwanEmyContol* roaming = nullptr;
  DStatus* status = nullptr;
  SphereCollider* hurtBox = nullptr;
};

TEST_F(RoamingBosses, TheRobotAttacksInAFixedRotationOfTwoBlowsAndOneSkillInTurn) {
  PlacePlayer({0, 1, 8});  // within attack range
  FreeBossMangger& robot = MakeRobot({0, 0, 0});
  std::vector<int> attacks;  // 1 blow, 2 and 3 the first two skills, 4 the fireballs
  // Last frame's state is kept so that only a change is logged. A marker that stays up for many
  // frames counts once, while two blows in a row count twice because the marker goes down between
  // them.
  int lastMarker = 0;
  bool lastFireball = false;
  // Stops after nine attacks, three full rounds, or after 3600 frames (a minute), so a robot that
  // never attacks fails the comparison instead of hanging the test.
  for (int frame = 0; frame < 60 * 60 && attacks.size() < 9; ++frame) {
    Frame();
    const int marker = ShownMarker();
    if (marker != 0 && marker != lastMarker) attacks.push_back(marker);
    const bool fireball = robot.CurrentFireball() != nullptr;
    // One fireball attack may show a fireball, lose it and show another. The check on the last
    // entry keeps that a single 4 until some other attack is logged.
    if (fireball && !lastFireball && (attacks.empty() || attacks.back() != 4)) attacks.push_back(4);
    lastMarker = marker;
    lastFireball = fireball;
  }
  // Each round is two plain blows and then a skill, and the skill moves on by one each round: 2,
  // 3, then 4.
  EXPECT_EQ(attacks, (std::vector<int>{1, 1, 2, 1, 1, 3, 1, 1, 4}));
  EXPECT_EQ(Preferences::GetInt("TaskGaoDaTime"), 1) << "close contact enters the task";
  EXPECT_EQ(Preferences::GetInt(kRank), 1) << "once";
}

TEST_F(RoamingBosses, ASkillColliderHitsOncePerShownMarkerWhileTheAttackIsLive) {
  SceneObject& arm = World::CreateObject("Arm");
  auto* armSkill = arm.AddComponent<FreeBossSkill>();
  // Both objects carry the same component. Only the object's name makes one of them count as the
  // fireball.
  SceneObject& fireball = World::CreateObject(FreeBossSkill::kFireballName);
  auto* fireSkill = fireball.AddComponent<FreeBossSkill>();
  // The field live goes into AnimPlayer and alreadyHit into IsFirstComing. The field hits is the
  // expected number of 34 HP losses from a single contact.
  struct Case {
    const char* what;
    FreeBossSkill* skill;
    std::vector<int> markers;
    bool live, alreadyHit;
    int hits;
  };
  // Hits add up within one contact: two markers cost two hits, and marker 3 on the fireball costs
  // one for the marker and one for the fireball itself.
  const Case cases[] = {
      {"two markers", armSkill, {1, 2}, true, false, 2},
      {"a marker and the fireball", fireSkill, {3}, true, false, 2},
      {"the fireball alone", fireSkill, {}, true, false, 1},
      {"no marker", armSkill, {}, true, false, 0},
      {"not live", armSkill, {1}, false, false, 0},
      {"already hit", armSkill, {1}, true, true, 0},
  };
  for (const Case& c : cases) {
    status->DeerHP = DStatus::kMaxHP;
    // All three markers are set for each row, shown or hidden, so none stays up from the row
    // before.
    for (int i = 1; i <= 3; ++i)
      (i == 1   ? hud->HitSkill1
       : i == 2 ? hud->HitSkill2
                : hud->HitSkill3)
          ->SetActive(std::find(c.markers.begin(), c.markers.end(), i) != c.markers.end());
    hud->AnimPlayer = c.live;
    hud->IsFirstComing = c.alreadyHit;
    c.skill->OnTriggerEnter(*hurtBox);
    EXPECT_EQ(HitsTaken(), c.hits) << c.what;
    // Expects 0 when a marker has hit or none was shown. Otherwise the marker must stay up: in the
    // "not live" row nothing lands, so marker 1 still shows.
    EXPECT_EQ(ShownMarker(), c.hits && !c.markers.empty() ? 0 : (c.markers.empty() ? 0 : c.markers[0]))
        << c.what << ": a marker that hits is hidden";
  }
  // After a marker hit nothing more lands in that attack; the fireball alone hits on every contact.
  hud->HitSkill1->SetActive(true);
  hud->IsFirstComing = false;
  status->DeerHP = DStatus::kMaxHP;
  armSkill->OnTriggerEnter(*hurtBox);
  // The marker is shown again but IsFirstComing is not cleared, so the second contact belongs to
  // the same attack and the total stays at one hit.
  hud->HitSkill1->SetActive(true);
  armSkill->OnTriggerEnter(*hurtBox);
  EXPECT_EQ(HitsTaken(), 1);
  hud->HitSkill1->SetActive(false);
  hud->IsFirstComing = false;
  status->DeerHP = DStatus::kMaxHP;
  fireSkill->OnTriggerEnter(*hurtBox);
  fireSkill->OnTriggerEnter(*hurtBox);
  EXPECT_EQ(HitsTaken(), 2);
  SceneObject& stranger = World::CreateObject("Stranger");
  auto* other = stranger.AddComponent<SphereCollider>();
  fireSkill->OnTriggerEnter(*other);
  EXPECT_EQ(HitsTaken(), 2) << "only the player's hit box is hurt";
}

TEST_F(RoamingBosses, ARobotKilledInMidAttackDropsTheAttackWaitsAtItsReturnAndAttacksAgain) {
  PlacePlayer({0, 1, 8});
  FreeBossMangger& robot = MakeRobot({0, 0, 0});
  Run(0.1f);
  // The kill counts only if the robot's task is the current one. Its number is read after the
  // first frames, in which the nearby player has already entered that task.
  Preferences::SetInt("NowTask", Preferences::GetInt("TaskGaoDaNum"));
  // Puts the rotation straight at its third skill instead of playing through the eight attacks
  // before it.
  robot.Num = 3;
  robot.Skill = 3;  // the fireballs next
  // Registers a boss as roaming, so that the count has something to drop from when the robot dies.
  roaming->BossCame();
  Run(4.5f);
  ASSERT_TRUE(robot.Skill2);
  ASSERT_NE(robot.CurrentFireball(), nullptr);
  // Holds on to the fireball itself, because the robot may let go of its own reference while the
  // object lives on. The later check asks whether the object is really gone.
  Ref<SceneObject> fireball = robot.CurrentFireball();
  hud->HitSkill2->SetActive(true);  // a marker left showing by anything
  Life(robot).HP = 0;
  Run(0.1f);
  EXPECT_FALSE(robot.Owner().ActiveSelf());
  EXPECT_EQ(robot.GetTransform().Position(), Vec3(0, 0, 100));
  EXPECT_EQ(Life(robot).HP, 100);
  // Any of these flags left set would carry the broken-off attack into the robot's next visit. The
  // second half of the test brings it back to see that it starts afresh with a plain blow.
  EXPECT_FALSE(robot.Skill2 || robot.IsPugong || robot.IsPlayAniNow || hud->AnimPlayer);
  EXPECT_EQ(ShownMarker(), 0);
  EXPECT_FALSE(Alive(fireball));
  EXPECT_EQ(Preferences::GetInt("TaskGaoDa"), 1) << "its task was the current one";
  EXPECT_EQ(roaming->BossNum, 0);

  robot.GetTransform().SetPosition({0, 0, 0});
  robot.Owner().SetActive(true);
  Run(1.2f);
  EXPECT_TRUE(robot.IsPugong) << "back, it attacks again";
  EXPECT_EQ(ShownMarker(), 1);
  Life(robot).HP = 0;
  Run(0.1f);
  EXPECT_EQ(Preferences::GetInt("TaskGaoDa"), 1) << "a done task counts no more";
}

TEST_F(RoamingBosses, TheEnemyManagerBringsTheRobotAfter400SecondsAndTheMonkey400SecondsAfterItsDeath) {
  PlacePlayer({0, 1, 500});  // far off: neither boss attacks
  FreeBossMangger& robot = MakeRobot({0, 0, 0});
  SceneObject& monkey = World::CreateObject("BigSaru");
  monkey.AddComponent<EnemyController>()->enemyType = EnemyType::BigSaru;
  monkey.AddComponent<BigSaruControl>();
  robot.Owner().SetActive(false);  // both wait, inactive, as the city places them
  monkey.SetActive(false);
  World::CreateObject("Enemy Manager").AddComponent<EnemyManager>();
  auto* roster = World::CreateObject("Roaming Bosses").AddComponent<RoamingBossRoster>();
  roster->BossJijia = &robot.Owner();
  roster->BossHouGe = &monkey;
  Frame();
  EXPECT_FALSE(robot.Owner().ActiveSelf());
  EXPECT_FALSE(monkey.ActiveSelf());
  // Steps of half a second cover 400 s in 800 frames instead of 24000. The end can therefore be up
  // to half a second late, which the margins around each deadline allow for.
  auto advance = [](float seconds) {
    for (float t = 0; t < seconds; t += 0.5f) World::Frame(0.5f);
  };
  // The deadline is bracketed: nothing at about 398 s, the robot there by about 402 s.
  advance(398);
  EXPECT_FALSE(robot.Owner().ActiveSelf());
  advance(4);
  EXPECT_TRUE(robot.Owner().ActiveSelf());
  EXPECT_EQ(roaming->BossNum, 1);
  // A further 400 s with the robot alive must not bring the monkey, so the second wait cannot be
  // counted from the robot's arrival.
  advance(400);
  EXPECT_FALSE(monkey.ActiveSelf()) << "no second boss while one roams";
  Life(robot).HP = 0;
  advance(1);
  EXPECT_FALSE(robot.Owner().ActiveSelf());
  // With the second already spent since the kill this makes 398 s, still too early. The next 4 s
  // cross the 400 s mark.
  advance(397);
  EXPECT_FALSE(monkey.ActiveSelf());
  advance(4);
  EXPECT_TRUE(monkey.ActiveSelf());
  EXPECT_EQ(Life(*monkey.GetComponent<BigSaruControl>()).HP, 100);
}

TEST_F(RoamingBosses, TheMonkeyChasesSpraysWhenCloseAndWhenSpentWaitsAtItsReturn) {
  SceneObject& monkey = World::CreateObject("BigSaru");
  monkey.AddComponent<EnemyController>()->enemyType = EnemyType::BigSaru;
  auto* agent = monkey.AddComponent<NavMeshAgent>();
  auto* control = monkey.AddComponent<BigSaruControl>();
  SceneObject& spray = World::CreateObject("Spray", &monkey.GetTransform());
  auto* particles = spray.AddComponent<ParticleSystem>();
  // The spray must not be running or loop by itself, so that IsPlaying() tells only what the
  // monkey has started.
  particles->looping = false;
  particles->StopAndClear(false);
  control->EF.ParticleObject = &spray;
  PlacePlayer({0, 1, 30});
  Run(0.1f);
  EXPECT_FALSE(particles->IsPlaying()) << "too far: it walks";
  EXPECT_EQ(agent->speed, 5);
  EXPECT_EQ(Preferences::GetInt("TaskHouGeTime"), 0);
  PlacePlayer({0, 1, 10});
  Run(0.1f);
  EXPECT_TRUE(particles->IsPlaying()) << "close: it sprays";
  EXPECT_EQ(Preferences::GetInt("TaskHouGeTime"), 1);
  roaming->BossCame();
  Preferences::SetInt("NowTask", Preferences::GetInt("TaskHouGeNum"));
  Life(*control).HP = 0;
  Run(0.1f);
  EXPECT_FALSE(monkey.ActiveSelf());
  EXPECT_EQ(monkey.GetTransform().Position(), Vec3(-100, 0, 0));
  EXPECT_EQ(Life(*control).HP, 100);
  EXPECT_EQ(Preferences::GetInt("TaskHouGe"), 1);
  EXPECT_EQ(roaming->BossNum, 0);
}

// Adds a snake with two eyes that copy the same shot template, and a player off to its side along
// x, so that a turn toward the player shows up in the snake's forward direction.
struct SnakeFight : RoamingBosses {
  void SetUp() override {
    RoamingBosses::SetUp();
    SceneObject& shot = Template("Shot");
    shot.AddComponent<BeamParam>();
    snakeObject = &World::CreateObject("Snake");
    life = snakeObject->AddComponent<EnemyController>();
    life->enemyType = EnemyType::Koala_Big;
    snake = snakeObject->AddComponent<SnakeControl>();
    for (Ref<SceneObject>* eye : {&snake->LeftBeam, &snake->RightBeam}) {
      *eye = &World::CreateObject("Eye", &snakeObject->GetTransform());
      (*eye)->AddComponent<BeamParam>()->Scale = 2;
      (*eye)->AddComponent<KoalaBeam>()->Shot2 = &shot;
    }
    PlacePlayer({10, 1, 0});
    Frame();
  }
  KoalaBeam& Beam(const Ref<SceneObject>& eye) { return *eye->GetComponent<KoalaBeam>(); }
  /// Both eyes' beams running.
  bool Firing() {
    // Both eyes must have a shot that has not been marked as ended. One missing or finished shot
    // is enough for false.
    for (const Ref<SceneObject>* eye : {&snake->LeftBeam, &snake->RightBeam}) {
      SceneObject* shot = Beam(*eye).NowShot.Get();
      if (!shot || shot->GetComponent<BeamParam>()->bEnd) return false;
    }
    return true;
  }
  // Health is at 0 for exactly one frame and then full again, so the snake sees one separate death
  // per call.
  void PlayerDies() {
    status->DeerHP = 0;
    Frame();
    status->DeerHP = DStatus::kMaxHP;
  }
  SceneObject* snakeObject = nullptr;
  EnemyController* life = nullptr;
  SnakeControl* snake = nullptr;
};

TEST_F(SnakeFight, ItsFirstWoundTurnsItToThePlayerAndStartsBothBeamsOnce2SecondsLater) {
  EXPECT_FALSE(Beam(snake->LeftBeam).NowShot) << "a finish before any start does nothing";
  Beam(snake->LeftBeam).BeamFinish();
  life->GetDamage(10);
  Frame();
  EXPECT_EQ(Preferences::GetInt("TaskDaSheTime"), 1);
  // The player is at (10, 1, 0). Aiming up at that height would give a forward x of about 0.995,
  // outside the tolerance, so only a level turn passes.
  EXPECT_NEAR(snakeObject->GetTransform().Forward().x, 1, 1e-3f) << "turned to the player, about y only";
  Run(1.9f);
  EXPECT_FALSE(Firing());
  Run(0.2f);
  ASSERT_TRUE(Firing());
  SceneObject* first = Beam(snake->LeftBeam).NowShot.Get();
  EXPECT_EQ(first->GetTransform().Parent(), &snake->LeftBeam->GetTransform());
  EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 2) << "scaled by the emitter's parameters";
  EXPECT_FLOAT_EQ(first->GetComponent<BeamParam>()->Scale, 2);
  life->GetDamage(10);
  // Longer than the 2 s delay, so a second start caused by the new wound would have replaced the
  // shot by now.
  Run(2.5f);
  EXPECT_EQ(Beam(snake->LeftBeam).NowShot.Get(), first) << "one start per wound cycle";
}

TEST_F(SnakeFight, ThePlayersFirstDeathResetsItOnceAndCancelsABeamStillToCome) {
  life->GetDamage(10);
  Run(1);
  PlayerDies();  // inside the 2 s delay
  EXPECT_EQ(life->HP, 100);
  EXPECT_TRUE(snake->End);
  // This is 3 s after the wound, past the moment when the beams would have started.
  Run(2);
  EXPECT_FALSE(Beam(snake->LeftBeam).NowShot) << "the pending start was cancelled";
  life->GetDamage(10);
  Run(2.1f);
  EXPECT_TRUE(Firing()) << "wounded again, it fires again";
  PlayerDies();
  EXPECT_LT(life->HP, 100) << "a second death does not reset it";
  EXPECT_TRUE(Firing());
  life->HP = 0;
  Frame();
  EXPECT_FALSE(snakeObject->ActiveSelf()) << "spent, it is gone";
}

TEST_F(RoamingBosses, TheGiantsApproachOnlyInTheFutureAndTheMonkeyStateStopsShort) {
  SceneObject& era = World::CreateObject("Era");
  auto* eras = era.AddComponent<EraManager>();
  PlacePlayer({0, 0, 20});
  // Each era gets a giant of its own starting at the origin, so the second run does not begin
  // where the first one ended.
  for (EraType which : {EraType::Normal, EraType::Future}) {
    eras->_CurrentEra = which;
    SceneObject& giant = World::CreateObject("Giant");
    auto* graph = giant.AddComponent<StateGraph>();
    SceneObject& state = World::CreateObject("Approach", &giant.GetTransform());
    state.AddComponent<GraphState>();
    state.AddComponent<AgentApproachSaru>()->speed = 10;
    state.GetComponent<AgentApproachSaru>()->minDistance = 15;
    // The approach runs as a state of the giant's graph, so it has to be the start state to act
    // without any transition.
    graph->startState = state.GetComponent<GraphState>();
    Run(1);
    const float z = giant.GetTransform().Position().z;
    if (which == EraType::Normal)
      EXPECT_EQ(z, 0);
    else
      EXPECT_NEAR(z, 5, 0.2f) << "walks straight at the player and stops 15 m short";
    World::DestroyImmediate(&giant);
  }
}

TEST_F(RoamingBosses, ABeamStopsAtTheFirstSurfaceButNotOnTheNoBeamLayerAndBendsBehindItsAim) {
  auto wall = [](const char* name, float z, int layer) {
    SceneObject& object = World::CreateObject(name);
    object.layer = layer;
    object.GetTransform().SetPosition({0, 0, z});
    auto* box = object.AddComponent<BoxCollider>();
    box->size = {10, 10, 1};
    // Switched off and on after the size is set, so the collider is enabled with its final shape.
    box->SetEnabled(false);
    box->SetEnabled(true);
    return &object;
  };
  // The glass is nearer than the wall, so a beam that did not ignore its layer would end there.
  wall("Glass", 5, Layers::NameToLayer("NoBeamHit"));
  // The wall is 1 thick and centred at 34.5, so its face is at 34: three whole segments of 10 and
  // 4 into the next. Of a greatest length of 160 that is 0.2125.
  wall("Wall", 34.5f, 0);  // its face half-way along segment 3 of 10 m ones
  SceneObject& beamObject = World::CreateObject("Beam");
  auto* param = beamObject.AddComponent<BeamParam>();
  param->MaxLength = 160;
  auto* beam = beamObject.AddComponent<VeskBeam>();
  SceneObject& hitObject = World::CreateObject("VeskBeamHit", &beamObject.GetTransform());
  auto* hit = hitObject.AddComponent<VeskBeamHit>();
  SceneObject& flash = World::CreateObject("BeamFlash", &hitObject.GetTransform());
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_NEAR(beam->NowLength, (3 * 10 + 4) / 160.0f, 1e-3f);
  EXPECT_TRUE(beam->Hit());
  EXPECT_NEAR(hitObject.GetTransform().Position().z, 34, 1e-3f);
  EXPECT_TRUE(flash.ActiveSelf()) << "a hit shows the flash";
  EXPECT_FLOAT_EQ(hit->col.x, 2) << "the hit takes twice the beam's colour";

  // A quarter turn about the up axis swings the beam from z to x. The new aim moves on by one
  // segment a frame, so after two frames segments 0 and 1 have it and segment 2 does not.
  beamObject.GetTransform().SetRotation(math::AngleAxis(90, math::kUp));
  Frame();
  Frame();
  EXPECT_NEAR(beam->Aims()[0].x, 1, 1e-4f);
  EXPECT_NEAR(beam->Aims()[1].x, 1, 1e-4f);
  EXPECT_NEAR(beam->Aims()[2].z, 1, 1e-4f) << "farther segments still point the old way";

  param->bEnd = true;
  beamObject.GetTransform().SetRotation(Quat(1, 0, 0, 0));
  Frame();
  EXPECT_FALSE(flash.ActiveSelf()) << "an ended beam hides its flash at once";
}

// Gives the sheep a missile template and two launch points at x -2 and 2, with the player 40 away
// along z, so that both the turn and the flight of a missile show in z.
struct SheepFight : RoamingBosses {
  void SetUp() override {
    RoamingBosses::SetUp();
    template_ = &Template("Missile Template");
    template_->AddComponent<SheepMissile>();
    SceneObject& boss = World::CreateObject("Muscle Sheep");
    sheep = boss.AddComponent<SheepMuscle>();
    sheep->sheepMissile = template_;
    for (float x : {-2.0f, 2.0f}) {
      SceneObject& point = World::CreateObject("Launcher", &boss.GetTransform());
      point.GetTransform().SetPosition({x, 5, 0});
      sheep->SpawnPositions.push_back(&point.GetTransform());
    }
    PlacePlayer({0, 1, 40});
    Frame();
  }
  SheepMissile& Made(size_t index) { return *sheep->SheepMissiles.at(index); }
  SceneObject* template_ = nullptr;
  SheepMuscle* sheep = nullptr;
};

TEST_F(SheepFight, MissilesHangTurningUntilTheVolleyGoesAndOnesShotDownAreSkipped) {
  for (int i = 0; i < 3; ++i) sheep->_SheepMissileSpawn();
  ASSERT_EQ(sheep->SheepMissiles.size(), 3u);
  // Three missiles share two launch points, so the third is back at the first one.
  EXPECT_EQ(Made(2).GetTransform().Position(), Vec3(-2, 5, 0)) << "launch points in turn";
  Ref<SheepMissile> first = &Made(0), second = &Made(1);
  Run(1);
  EXPECT_EQ(first->GetTransform().Position(), Vec3(-2, 5, 0)) << "hangs before launch";
  EXPECT_GT(first->GetTransform().Forward().z, 0.9f) << "turning toward the player";
  // The dead missile's entry may still be in the list when the volley goes, so the launch has to
  // cope with a missile that no longer exists.
  second->GetDamage(1000);  // shot down before the volley
  Frame();
  EXPECT_FALSE(Alive(second));
  sheep->_SheepMissileGo();
  EXPECT_TRUE(sheep->SheepMissiles.empty());
  EXPECT_TRUE(first->IsActive);
  sheep->_SheepMissileSpawn();
  sheep->_SheepMissileGo();
  // This is the first missile again, launched with the first volley, not the one just spawned.
  Ref<SheepMissile> late = &*first;
  Run(1);
  EXPECT_GT(late->GetTransform().Position().z, 3) << "launched, it flies at the player";
  Run(10);
  EXPECT_FALSE(Alive(late)) << "its life runs out";
}

TEST(SheepMissileTurn, TheTurnFactorIsRateOverAngleCappedAtOneAndWholeWhenAlreadyOnTarget) {
  struct Case {
    // At 180 degrees a second, 0.1 s allows 18 degrees. Of 90 that is 0.2, and of 10 it would be
    // 1.8, capped at 1. An angle of 0 gives 1 without dividing, even at a rate of 0.
    float rotSpeed, dt, angle, factor;
  } cases[] = {{180, 0.1f, 90, 0.2f}, {180, 0.1f, 10, 1}, {180, 0.1f, 0, 1}, {0, 0.1f, 0, 1}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SheepMissile::TurnFactor(c.rotSpeed, c.dt, c.angle), c.factor);
}

TEST(SheepChoice, DistanceAndCoinPickTheActionWithTheLowerBandAtEachBoundary) {
  SheepMuscleTransition pick;
  auto& missile = pick._MissileState;
  auto& spawn = pick._SpawnState;
  auto& blast = pick._ExplosionState;
  World::Reset();
  missile = World::CreateObject("Missile").AddComponent<GraphState>();
  spawn = World::CreateObject("Spawn").AddComponent<GraphState>();
  blast = World::CreateObject("Explosion").AddComponent<GraphState>();
  pick.distance_Missle = 20;
  pick.distance_Spawn = 10;
  // Beyond 20 the missile is chosen whatever the coin. Nearer than that, coin 1 still means the
  // missile, while coin 0 means a summon down to just above 10 and the explosion from 10 inward.
  // Exactly 20 and exactly 10 belong to the nearer band.
  struct Case {
    float distance;
    int coin;
    const Ref<GraphState>* expected;
  } cases[] = {{25, 0, &missile}, {25, 1, &missile}, {20, 0, &spawn},   {20, 1, &missile},
               {15, 0, &spawn},   {10, 0, &blast},   {10, 1, &missile}, {3, 0, &blast}};
  for (const Case& c : cases)
    EXPECT_EQ(pick.Choose(c.distance, c.coin).Get(), c.expected->Get()) << c.distance << " " << c.coin;
  World::Reset();
}

TEST_F(SheepFight, SummonsWaitForRoomAmongTheCountedEnemies) {
  SceneObject& sheepTemplate = Template("Sheep");
  auto data = std::make_shared<EnemyDataScriptable>();
  // The list is indexed by enemy type, so it has to reach as far as the sheep's slot before that
  // slot can be filled.
  data->EnemyList.resize(size_t(EnemyType::Sheep) + 1);
  data->EnemyList[size_t(EnemyType::Sheep)].EnemyStencil = &sheepTemplate;
  ServeEnemyData(World::CreateObject("Data"), data);
  auto* manager = World::CreateObject("Enemy Manager").AddComponent<EnemyManager>();
  sheep->sheepSpawnTransform = &World::CreateObject("Summon Point").GetTransform();
  Frame();
  // A count of 25 is the last that leaves room. The check is made once for the whole summon, so
  // three sheep still come together and bring it to 28, while at 26 not even one is added.
  struct Case {
    int alive;
    bool three;  // _SheepSpawn2, else _SheepSpawn
    int added;
  } cases[] = {{25, false, 1}, {25, true, 3}, {26, false, 0}, {26, true, 0}};
  for (const Case& c : cases) {
    // The count is set anew for each row, so sheep summoned by earlier rows do not use up the
    // room.
    manager->EnemyCount = c.alive;
    if (c.three)
      sheep->_SheepSpawn2();
    else
      sheep->_SheepSpawn();
    EXPECT_EQ(manager->EnemyCount, c.alive + c.added) << c.alive;
  }
}

}  // namespace
}  // namespace stagor::testing
