// The weapons' look-and-motion scripts, the clip-driven effects, the homing particles, the stop-and-go
// bullet, the boss gun's bursts and the bread's bending chains.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/asset.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_library.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "game/combat/anim_effects.h"
#include "game/combat/item_drop_manager.h"
#include "game/combat/particle_homing.h"
#include "game/combat/projectiles.h"
#include "game/combat/weapon_scripts.h"
#include "game/controls/button_panel.h"
#include "game/framework/update_manager.h"
#include "game/npc/bosses/enemy_gun_without_hit.h"
#include "game/player/stagor_manager.h"
#include "game/vehicles/solid_controller.h"
#include "game/world/bread/d_bread.h"
#include "kits/chain_ik/chain_ik.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Shared ground for the tests below: each starts with an update manager in the world, steps time
// by whole frames and judges spawned copies by counting root objects of a name.
class WeaponScriptsTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
  }
  // Adds up sixtieths until the time is reached, so the wait rounds up to whole frames: even
  // Wait(0.01f) runs one. Checks near a deadline need a frame or two of slack.
  static void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
  }
  // Looks at root objects only, so a copy parented under something else is not counted until it is
  // let go. Doomed objects are left out, inactive ones are counted, and a template therefore adds
  // one to every count of its own name.
  static size_t Named(const std::string& name) {
    size_t count = 0;
    for (SceneObject* root : World::Roots()) count += root->name == name && !root->IsDoomed();
    return count;
  }
  static SceneObject& Template(const std::string& name) {
    SceneObject& object = World::CreateObject(name);
    object.SetActive(false);
    return object;
  }
};

TEST_F(WeaponScriptsTest, AParticleShellArmsOnlyOnALayerItDoesNotIgnoreAndLetsItsTrailGo) {
  SceneObject& flight = Template("Flight");
  // As a child of the flight effect this trail stays out of the root count; it shows up there only
  // once the shell has let it go.
  World::CreateObject("Trail", &flight.GetTransform());
  SceneObject& trailName = Template("Trail");
  SceneObject& impact = Template("Impact");

  SceneObject& shell = World::CreateObject("Shell");
  // The reference can still be asked about after the shell is destroyed, when the plain C++
  // reference must no longer be used.
  Ref<SceneObject> held = &shell;
  auto* script = shell.AddComponent<BlazoProjectileScript>();
  // A bit mask, not a layer number: 1 << 4 is 16, which matches the water's layer 4 below and not
  // the wall, which keeps the default layer.
  script->ignoreLayer = 1 << 4;
  script->impactWaitTime = 0.1f;
  script->projectileParticle = &flight;
  script->impactParticle = &impact;
  script->trailParticles = {&trailName};
  Frame();
  Wait(10);  // the default life never ends on its own
  ASSERT_TRUE(Alive(held));

  SceneObject& water = World::CreateObject("Water");
  water.layer = 4;
  Collision touch;
  touch.collider = water.AddComponent<BoxCollider>();
  // The contact is handed over by hand with only its collider filled in, so no physics step has to
  // bring the two together.
  script->OnCollisionEnter(touch);
  // Five times the impact wait of 0.1 s: had the water armed the shell, it would be gone by now.
  Wait(0.5f);
  EXPECT_FALSE(script->hasCollided);
  ASSERT_TRUE(Alive(held));

  SceneObject& wall = World::CreateObject("Wall");
  touch.collider = wall.AddComponent<BoxCollider>();
  script->OnCollisionEnter(touch);
  // The flag is set within the collision call itself, while the shell goes only after its impact
  // wait, hence the 0.2 s before the next check.
  EXPECT_TRUE(script->hasCollided);
  Wait(0.2f);
  EXPECT_FALSE(Alive(held));
  EXPECT_EQ(Named("Impact"), 2u);  // the template and its copy
  EXPECT_EQ(Named("Trail"), 2u);   // the name holder and the trail let go, fading on its own
  Wait(3.1f);
  EXPECT_EQ(Named("Trail"), 1u);
}

// Shots are counted per frame: the template makes 1, three frames with the button held make 4, and
// the last frame with it up must add none.
TEST_F(WeaponScriptsTest, AHeldJumpButtonFiresTheCannonEveryFrame) {
  ButtonPanelManngers* panel = World::CreateObject("Panel").AddComponent<ButtonPanelManngers>();
  SceneObject& shot = Template("Shot");
  auto* canon = World::CreateObject("Canon").AddComponent<Canon>();
  canon->m_projectile = &shot;
  Frame();
  EXPECT_EQ(Named("Shot"), 1u);
  panel->IsJump = true;
  for (int i = 0; i < 3; ++i) Frame();
  panel->IsJump = false;
  Frame();
  EXPECT_EQ(Named("Shot"), 4u);
}

TEST_F(WeaponScriptsTest, ClipEventsSpawnOnlyListedEffectsAndRunEveryActionOfTheirName) {
  SceneObject& anchor = World::CreateObject("Anchor");
  anchor.GetTransform().SetPosition(Vec3(1, 2, 3));
  auto* effects = World::CreateObject("Body").AddComponent<AnimationEventEffects>();
  // Two entries that differ only in the local flag, each with its own template named Puff, so two
  // roots of that name stand before anything is spawned.
  for (bool local : {true, false})
    effects->Effects.push_back({&Template("Puff"), &anchor.GetTransform(), 0.5f, local});
  // Only indices 0 and 1 exist. An index past the end logs one error and spawns nothing; the log
  // is then cleared so that the expected error does not stay in the count.
  effects->InstantiateEffect(5);
  EXPECT_EQ(Log::ErrorCount(), 1);
  Log::ResetErrors();
  effects->InstantiateEffect(0);
  effects->InstantiateEffect(1);
  ASSERT_EQ(anchor.GetTransform().ChildCount(), 1u);  // only the local one follows its anchor
  EXPECT_EQ(anchor.GetTransform().Child(0)->Position(), Vec3(1, 2, 3));
  // Two templates and the free copy make three; the local copy hangs under the anchor and is no
  // root.
  EXPECT_EQ(Named("Puff"), 3u);
  // Just past the half second given to each entry: both copies go, the one under the anchor
  // included, and the two templates stay.
  Wait(0.6f);
  EXPECT_EQ(Named("Puff"), 2u);
  EXPECT_EQ(anchor.GetTransform().ChildCount(), 0u);

  auto* actions = World::CreateObject("Actor").AddComponent<AnimationActions>();
  SceneObject& a = World::CreateObject("A");
  SceneObject& b = World::CreateObject("B");
  // Builds an entry whose single binding calls SetActive(false) on its target, so an action that
  // ran can be read from its object being off.
  auto action = [](const char* name, SceneObject& target) {
    AnimationAction entry;
    entry.name = name;
    entry.actionEvent.bindings.push_back(
        {Ref<SceneObject>(&target), "SceneObject", "SetActive", Argument(false)});
    return entry;
  };
  // Dodge stands at both ends of Other and once more with no bindings: the search may not stop at
  // its first match, and an empty event must do no harm.
  actions->events = {action("Dodge", a), action("Other", b), action("Dodge", b),
                     AnimationAction{"Dodge", {}}};
  actions->InvokeAnimationAction("Other");
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());
  // Other has already switched this one off; it goes on again so that the second Dodge entry has
  // something visible to do.
  b.SetActive(true);
  actions->InvokeAnimationAction("Dodge");
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());
}

TEST_F(WeaponScriptsTest, APlacedEffectPlaysWithItsSoundAndTheFirstOneIsTheInstance) {
  // The instance is static and outlives a test's world, so it is emptied before the first
  // component can claim it.
  AnimationEventEffectsOpt::instance = {};
  SceneObject& body = World::CreateObject("Body");
  auto* first = body.AddComponent<AnimationEventEffectsOpt>();
  auto* second = World::CreateObject("Other").AddComponent<AnimationEventEffectsOpt>();
  EXPECT_EQ(AnimationEventEffectsOpt::instance.Get(), first);
  auto* system = World::CreateObject("Glow").AddComponent<ParticleSystem>();
  Frame();
  // Stopped after its first frame, so that it can be playing later only because PlayEffect started
  // it.
  system->StopAndClear(true);
  second->Effects.push_back({system, {}, 10});
  // With one entry, 1 is the first index out of range: it logs an error and must leave the system
  // stopped.
  second->PlayEffect(1);
  EXPECT_EQ(Log::ErrorCount(), 1);
  Log::ResetErrors();
  EXPECT_FALSE(system->IsPlaying());
  second->PlayEffect(0);
  EXPECT_TRUE(system->IsPlaying());
}

TEST_F(WeaponScriptsTest, ADashShakeMovesAndTurnsOnlyTheChosenAxes) {
  SceneObject& target = World::CreateObject("Target");
  auto* shake = World::CreateObject("Shake").AddComponent<AnimeDashShake>();
  shake->Target = &target.GetTransform();
  shake->pY = shake->rX = false;  // left: pX and rY
  shake->Magnitude = 0.5f;
  float moved = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Frame();
    const Transform& t = target.GetTransform();
    EXPECT_EQ(t.LocalPosition().y, 0);
    EXPECT_EQ(t.LocalPosition().z, 0);
    EXPECT_EQ(t.LocalScale(), Vec3(1));
    EXPECT_LE(std::fabs(t.LocalPosition().x), 0.5f);
    // Keeps the widest swing, because a single frame may land near zero; without it a shake that
    // never moved would pass every check in the loop.
    moved = std::max(moved, std::fabs(t.LocalPosition().x));
    const Vec3 euler = t.LocalEulerAngles();
    // Half a degree is added before wrapping so that angles on both sides of zero compare alike:
    // 359.9999 becomes 360.4999 and wraps to 0.4999, where the bare angle would look a full turn
    // off.
    EXPECT_NEAR(std::fmod(euler.x + 0.5f, 360.f), 0.5f, 1e-3f);
    EXPECT_NEAR(std::fmod(euler.z + 0.5f, 360.f), 0.5f, 1e-3f);
  }
  EXPECT_GT(moved, 0);
}

TEST_F(WeaponScriptsTest, ALightTimerFadesItsLightInItsLifeAndOneWithoutLifeInATenth) {
  struct Case {
    float lifetime, offAfter;
  };
  // The second number is when the light should be out: the lifetime itself, or 0.1 s when the
  // lifetime is zero.
  for (Case c : {Case{0.5f, 0.5f}, Case{0, 0.1f}}) {
    SceneObject& object = World::CreateObject("Flash");
    Light* light = object.AddComponent<Light>();
    light->kind = LightKind::Point;
    light->intensity = 4;
    object.AddComponent<LightTimer>()->lifetime = c.lifetime;
    Frame();
    // Half way through, the light must be neither untouched at 4 nor already out. The wide bounds
    // leave room for whole-frame rounding, which weighs heavily in a fade of only 0.1 s.
    Wait(c.offAfter * 0.5f);
    EXPECT_GT(light->intensity, 0.5f) << c.lifetime;
    EXPECT_LT(light->intensity, 3.5f) << c.lifetime;
    Wait(c.offAfter * 0.5f + 0.05f);
    EXPECT_EQ(light->intensity, 0) << c.lifetime;
  }
}

TEST_F(WeaponScriptsTest, TheStripMeshHasARowOfTwoVerticesPerStepAndTwoTrianglesPerQuad) {
  std::shared_ptr<MeshAsset> mesh = Create_MyLineMesh::Build(3);
  EXPECT_EQ(mesh->name, "MyLineMesh");
  const MeshData& data = mesh->data;
  // Three steps need four rows of two vertices, so 8. Row r holds vertices 2r and 2r + 1 at z = r,
  // and its first texture coordinate runs as r / 3, which is why vertex 2 has 1/3.
  ASSERT_EQ(data.positions.size(), 8u);
  EXPECT_EQ(data.positions[6], Vec3(-0.5f, 0, 3));
  EXPECT_EQ(data.positions[7], Vec3(0.5f, 0, 3));
  EXPECT_EQ(data.uvs[2], Vec2(1.f / 3, 0));
  EXPECT_EQ(data.uvs[7], Vec2(1, 1));
  // Each quad r gives 2r, 2r+2, 2r+1 and then 2r+2, 2r+3, 2r+1; for r = 1 that is 2, 4, 3 and 4,
  // 5, 3. The order matters: by the right-hand rule both triangles face +y, and swapping two
  // indices would turn one over.
  EXPECT_EQ(data.indices, (std::vector<uint32_t>{0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3, 4, 6, 5, 6, 7, 5}));
  EXPECT_NO_THROW(data.Validate());
}

TEST_F(WeaponScriptsTest, EachParticleHomesOnItsOwnTargetTheClosestOneOnATieTheLater) {
  auto* swarm = World::CreateObject("Swarm").AddComponent<particleHomingMultiTarget>();
  for (float x : {-2.f, 2.f, 10.f}) {
    SceneObject& beacon = World::CreateObject("Beacon");
    beacon.GetTransform().SetPosition(Vec3(x, 0, 0));
    swarm->target.push_back(&beacon.GetTransform());
  }
  Particle particle;
  particle.randomSeed = 7;
  EXPECT_EQ(swarm->ChooseTarget(particle), 1);  // 7 % 3
  swarm->targetSelection = particleHomingMultiTarget::TSOP::closest;
  EXPECT_EQ(swarm->ChooseTarget(particle), 1);  // 2 m from both of the first two: the later
  particle.position = Vec3(8, 0, 0);
  // From x = 8 the beacons are 10, 6 and 2 m away, so the last is closest without a tie.
  EXPECT_EQ(swarm->ChooseTarget(particle), 2);

  // The default delay pulls the velocity onto the goal in one frame, held to the top speed.
  particle.position = Vec3(0);
  particle.velocity = Vec3(0, 10, 0);
  homing::Steer(particle, Vec3(30, 0, 0), homing::Spread(Vec3(-30, 0, 0), Vec3(30, 0, 0)), 10, 50,
                homing::Blend(1.f / 60, 1));
  // A length of 50 with x above 49 leaves under 10 for the other axes together, since 50² - 49² =
  // 99: the climb is nearly gone and the speed sits at its cap.
  EXPECT_NEAR(glm::length(particle.velocity), 50, 1e-3f);
  EXPECT_GT(particle.velocity.x, 49);
}

TEST_F(WeaponScriptsTest, AStopAndGoBulletFliesATenthHangsUntilASecondAndFliesOn) {
  SceneObject& bullet = World::CreateObject("Bullet");
  auto data = std::make_shared<ProjectileData>();
  data->direction = Vec3(0, 0, 1);
  data->speed = 10;
  // The life outlasts the 1.4 s played here, so the bullet cannot end in the middle of the check.
  data->lifetime = data->sourceLifeTime = 5;
  bullet.AddComponent<P01>()->Initialize(data);
  Wait(0.5f);
  const float hung = bullet.GetTransform().Position().z;
  // Speed 10 for 0.1 s is 1 m. One frame covers about 0.17 m, so the margin allows a single frame
  // of rounding.
  EXPECT_NEAR(hung, 1, 0.25f);
  Wait(0.4f);
  // Compared exactly at about 0.9 s: while it hangs the bullet may not creep at all.
  EXPECT_EQ(bullet.GetTransform().Position().z, hung);
  Wait(0.5f);
  // At about 1.4 s it has flown some 0.4 s more, about 4 m, so 3 leaves slack for the restart.
  EXPECT_GT(bullet.GetTransform().Position().z, hung + 3);
}

TEST_F(WeaponScriptsTest, ABossGunBurstFiresItsCountApart) {
  auto* gun = World::CreateObject("Gun").AddComponent<EnemyGunWithoutHit>();
  gun->isRapid = true;
  gun->rapidCount = 3;
  gun->rapidFireInterval = 0.2f;
  Frame();
  // The counter is static, so it is zeroed right before the first shot to count this gun's alone.
  ProjectileManager::Reset();
  gun->Fire();
  // The first shot leaves inside Fire; the others follow at 0.2 s and 0.4 s.
  EXPECT_EQ(ProjectileManager::projectileCounter, 1);
  Wait(0.25f);
  EXPECT_EQ(ProjectileManager::projectileCounter, 2);
  // Runs to about 0.85 s, long enough for a fourth and fifth shot at this interval, so a count of
  // 3 shows that the burst ended.
  Wait(0.6f);
  EXPECT_EQ(ProjectileManager::projectileCounter, 3);
  gun->isRapid = false;
  gun->Fire();
  EXPECT_EQ(ProjectileManager::projectileCounter, 4);
}

TEST_F(WeaponScriptsTest, AChainBendsItsTipOntoATargetInReachAndStraightensTowardOneBeyond) {
  SceneObject& root = World::CreateObject("Leg");
  SceneObject& knee = World::CreateObject("Knee", &root.GetTransform());
  SceneObject& foot = World::CreateObject("Foot", &knee.GetTransform());
  // Two bones of 0.5 m give a reach of 1 m from the root. The first goal is about 0.78 m away (the
  // root of 0.16 + 0.36 + 0.09) and can be met; the second, at 5 m, cannot.
  knee.GetTransform().SetLocalPosition(Vec3(0, -0.5f, 0));
  foot.GetTransform().SetLocalPosition(Vec3(0, -0.5f, 0));
  auto* chain = root.AddComponent<ChainIK>();
  chain->tip = &foot.GetTransform();
  SceneObject& goal = World::CreateObject("Goal");
  EXPECT_FALSE(chain->Solve());  // no target
  chain->target = &goal.GetTransform();
  goal.GetTransform().SetPosition(Vec3(0.4f, -0.6f, 0.3f));
  Frame();
  EXPECT_LT(glm::length(foot.GetTransform().Position() - Vec3(0.4f, -0.6f, 0.3f)), 0.02f);
  EXPECT_NEAR(glm::length(knee.GetTransform().Position()), 0.5f, 1e-4f);  // lengths kept
  goal.GetTransform().SetPosition(Vec3(5, 0, 0));
  Frame();
  // Out of reach, the tip ends a full chain length along the line to the goal, at x = 1, and the
  // root is not dragged after it.
  EXPECT_NEAR(foot.GetTransform().Position().x, 1, 0.02f);
  EXPECT_EQ(root.GetTransform().Position(), Vec3(0));
}

TEST_F(WeaponScriptsTest, TheLoafsChainsReachForTheTargetsOfTheForm) {
  auto* chain = World::CreateObject("Leg").AddComponent<ChainIK>();
  DBread::BreadInfo info;
  info.ChainIK = chain;
  info.Target_Normal = &World::CreateObject("Hoof").GetTransform();
  info.Target_Human = &World::CreateObject("Foot").GetTransform();
  info.Target_Ride = &World::CreateObject("Rein").GetTransform();
  struct Case {
    DSTATE state;
    const char* target;
  };
  // Each form has its own target; the ragdoll has none and takes the normal one. The loop reuses
  // one chain, so each call must replace the target left by the call before.
  for (Case c : {Case{DSTATE::Normal, "Hoof"}, Case{DSTATE::Human, "Foot"}, Case{DSTATE::Ride, "Rein"},
                 Case{DSTATE::Ragdoll, "Hoof"}}) {
    info.SetInfo(c.state);
    EXPECT_EQ(chain->target->Owner().name, c.target) << int(c.state);
  }
}

TEST_F(WeaponScriptsTest, TheItemListLoadsWithItsPickups) {
  auto items = Assets::Load<ItemScriptable>("data/items.json");
  ASSERT_TRUE(items);
  ASSERT_EQ(items->DEquipments.size(), 5u);
  // Entries are checked by position, so reordering the data file breaks this even when nothing is
  // missing from it.
  EXPECT_EQ(items->DEquipments[1].Type, DEquipType::AK47);
  EXPECT_EQ(items->DEquipments[1].Stencil->name, "Pickup AK47");
}

TEST_F(WeaponScriptsTest, ADrivenCarsHopPlaysItsClipWithDustAndSound) {
  StagorManager* hub = World::CreateObject("Player").AddComponent<StagorManager>();
  Frame();
  hub->CurrentSTATE.SetValueWithoutCallback(DSTATE::Ride);  // a drivable copy lives only while ridden
  for (const char* name : {"city/drive_car_sedan", "city/drive_truck", "city/drive_plane_jet"}) {
    SceneObject& car = World::Instantiate(TemplateLibrary::Get(name));
    Ref<SceneObject> held = &car;
    Frame();
    // Stops the test before the car is used: one removed in its first frame would leave the plain
    // reference dangling.
    ASSERT_TRUE(Alive(held)) << name;
    auto* solid = car.GetComponent<Tallridge::Lanecraft::SolidController>();
    ASSERT_NE(solid, nullptr) << name;
    Wait(0.6f);
    EXPECT_TRUE(solid->Jump()) << name << ": an animator took the trigger";
    // The accepted trigger shows in the animator's state only after it has been updated, so two
    // frames pass before the state is read.
    Frame();
    Frame();
    EXPECT_EQ(car.GetComponent<Animator>()->GetCurrentStateInfo(0).shortName, "Jump") << name;
    SceneObject* dust =
        car.GetTransform().Find("Jump Dust") ? &car.GetTransform().Find("Jump Dust")->Owner() : nullptr;
    ASSERT_NE(dust, nullptr) << name;
    EXPECT_TRUE(dust->GetComponent<ParticleSystem>()->IsPlaying()) << name;
    // Each car goes before the next is made, so that only one drivable copy is in the world at a
    // time.
    World::Destroy(&car);
    Frame();
  }
}

}  // namespace
}  // namespace stagor::testing
