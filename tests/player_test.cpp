// The player's rules that stand without physics: the form hub and its fan-out, health, the hurt box's
// gates and reaction index, the neck spring, the camera shake and the rope's shape.
#include <gtest/gtest.h>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_components.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "engine/render/renderers.h"
#include "game/controls/button_panel.h"
#include "game/framework/player_link.h"
#include "game/framework/save_keys.h"
#include "game/framework/scene_changer.h"
#include "game/framework/update_manager.h"
#include "game/player/camera_clear_view.h"
#include "game/player/camera_helpers.h"
#include "game/player/d_attack.h"
#include "game/player/d_hitbox.h"
#include "game/player/d_input_manager.h"
#include "game/player/d_status.h"
#include "game/player/head_controller.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"
#include "game/player/state_cues.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"
#include "kits/rope/rope.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Fixture with an update manager and a small input table but no player. Tests that need a player
// call MakeHub, and the ones about missing hubs leave it out or call it late. Time passes only
// when a test calls Frame, at 60 frames to the second.
class PlayerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
    // Input is static, so what an earlier test left behind is cleared before this test's table is
    // loaded.
    Input::Reset();
    Input::LoadTableText(
        R"({"buttons": [{"name": "Attack", "sources": ["E"]}, {"name": "Jump", "sources": ["Space"]}],
      "axes": [{"name": "Horizontal", "negative": ["A"], "positive": ["D"]},
               {"name": "Vertical", "negative": ["S"], "positive": ["W"]},
               {"name": "Mouse ScrollWheel", "device": "mouseWheel", "sensitivity": 0.1}]})",
        "player_test");
  }
  void TearDown() override {
    // Besides its own checks, each test fails here if anything logged an error while it ran.
    EXPECT_EQ(Log::ErrorCount(), 0);
    // The time scale is static too and some tests end with it at 0, so it is put back for the next
    // one.
    Time::SetScale(1);
    FrameworkTest::TearDown();
  }
  // A hub with its own helpers and a hurt box; `photo` is the selfie view it closes on every change.
  StagorManager& MakeHub() {
    SceneObject& root = World::CreateObject("Player");
    // The root stays inactive until the components, their links and the change listener are in
    // place, so nothing starts up on a half-built player.
    root.SetActive(false);
    status = root.AddComponent<DStatus>();
    root.AddComponent<DAttack>();
    DPhoto* selfie = root.AddComponent<DPhoto>();
    photo = &World::CreateObject("Selfie", &root.GetTransform());
    selfie->SelfieObj = photo;
    // The hurt box is a child object of its own, so its position and identity can be told apart
    // from the hub's.
    SceneObject& box = World::CreateObject("Hurt Box", &root.GetTransform());
    hitbox = box.AddComponent<DHitbox>();
    StagorManager* hub = root.AddComponent<StagorManager>();
    hub->DHitboxScript = hitbox;
    // The listener is connected before the root is activated, so a form change raised during
    // start-up would be counted as well.
    hub->CurrentSTATE.mChanged.Connect(nullptr, [this](DSTATE) { ++changes; });
    root.SetActive(true);
    return *hub;
  }
  // These stay null until MakeHub runs, and another call points them at the newer player. They
  // only refer to the objects, which belong to the world.
  DStatus* status = nullptr;
  DHitbox* hitbox = nullptr;
  SceneObject* photo = nullptr;
  int changes = 0;
};

TEST_F(PlayerTest, WithoutAHubTheAccessorsAnswerDefaults) {
  // With no hub to ask, the static accessors need answers of their own: the Normal form, the
  // origin and no movement.
  EXPECT_TRUE(StagorManager::StateEquals(DSTATE::Normal));
  EXPECT_EQ(StagorManager::DPosition(), Vec3(0));
  Time::SetScale(0);
  EXPECT_EQ(StagorManager::MoveInput(), Vec2(0));
}

TEST_F(PlayerTest, TheNarrowLinkAnswersForTheScenesHubAndDefaultsWithoutOne) {
  EXPECT_EQ(PlayerLink::HurtBox(), nullptr);
  EXPECT_EQ(PlayerLink::Position(), Vec3(0));
  EXPECT_EQ(PlayerLink::Form(), DSTATE::Normal);
  // Health is empty without a hub, so a caller has to test it before reading the value, as the
  // reads further down do once the hub exists.
  EXPECT_FALSE(PlayerLink::Health());
  PlayerLink::AddHealthLevels(-1);  // nothing to hurt
  StagorManager& hub = MakeHub();
  // MakeHub leaves this link unset, so it is made here before health is read through PlayerLink.
  hub.DStatusScript = status;
  // Only the hurt box is moved, not the root, so the position read below shows which of the two
  // PlayerLink reports.
  hitbox->GetTransform().SetPosition({1, 2, 3});
  EXPECT_EQ(PlayerLink::HurtBox(), &hitbox->GetTransform());
  EXPECT_EQ(PlayerLink::Position(), Vec3(1, 2, 3));
  EXPECT_TRUE(PlayerLink::IsHurtBox(hitbox->Owner()));
  EXPECT_FALSE(PlayerLink::IsHurtBox(hub.Owner()));
  const float before = *PlayerLink::Health();
  PlayerLink::AddHealthLevels(-1);
  // Only the direction is checked, so the test holds whatever amount of health one level stands
  // for.
  EXPECT_LT(*PlayerLink::Health(), before);
  hub.CurrentSTATE.Value(DSTATE::Human);
  EXPECT_EQ(PlayerLink::Form(), DSTATE::Human);
}

TEST_F(PlayerTest, TheHubRaisesTheContainersFrameRateToSixty) {
  World::CreateObject("Managers").AddComponent<ManagerContainer>();
  // The container has to set its 45 first. The hub comes second and its 60 is the value that
  // stays.
  EXPECT_EQ(Application::TargetFrameRate(), 45);
  MakeHub();
  EXPECT_EQ(Application::TargetFrameRate(), 60);
}

TEST_F(PlayerTest, FormChangesGoThroughTheGuardsAndCloseTheSelfie) {
  StagorManager& hub = MakeHub();
  EXPECT_EQ(hub.CurrentSTATE.Value(), DSTATE::Normal);
  // SetValueIfNotEqual compares before it writes. Plain Value with an argument is the other way to
  // write, used where no comparison is wanted.
  hub.CurrentSTATE.SetValueIfNotEqual(DSTATE::Normal);
  EXPECT_EQ(changes, 0) << "writing the current form raises nothing";

  hub.CurrentSTATE.SetValueIfNotEqual(DSTATE::Ragdoll);
  // BecomeHuman is refused from Ragdoll without an error: the form simply stays as it was.
  hub.BecomeHuman();
  EXPECT_EQ(hub.CurrentSTATE.Value(), DSTATE::Ragdoll) << "only Normal becomes human";
  hub.CurrentSTATE.SetValueIfNotEqual(DSTATE::Normal);
  hub.BecomeHuman();
  EXPECT_EQ(hub.CurrentSTATE.Value(), DSTATE::Human);

  // Earlier form changes have already closed the view, so it is opened by hand to make the next
  // closing visible.
  photo->SetActive(true);
  hub.BecomePhoto();
  EXPECT_EQ(hub.CurrentSTATE.Value(), DSTATE::Photo);
  EXPECT_FALSE(photo->ActiveSelf()) << "every change closes the selfie view";
  // BecomePhoto works as a toggle. The first call went from Human to Photo, and this second one
  // leads to Normal, not back to Human.
  hub.BecomePhoto();
  EXPECT_EQ(hub.CurrentSTATE.Value(), DSTATE::Normal);
  hub.CurrentSTATE.SetValueIfNotEqual(DSTATE::Ride);
  hub.BecomePhoto();
  EXPECT_EQ(hub.CurrentSTATE.Value(), DSTATE::Ride) << "a rider takes no selfie";
}

TEST_F(PlayerTest, SavedChoicesPickTheWeaponTheArmourAndTheSkin) {
  StagorManager& hub = MakeHub();
  SceneObject& war = World::CreateObject("WarEquip", &hub.GetTransform());
  // The saved weapon number picks a child of WarEquip by its index, so the order of the children
  // matters and 0 to 2 are the valid choices here.
  for (int i = 0; i < 3; ++i) World::CreateObject("Weapon", &war.GetTransform());
  hub.WarEquip = &war;
  hub.MagicLu = World::CreateObject("Magic").AddComponent<SkinnedMeshRenderer>();
  hub.SpotsLu = World::CreateObject("Spots").AddComponent<SkinnedMeshRenderer>();
  // Preferences are shared between tests. They are cleared here so that earlier choices cannot
  // leak in, and again at the end so that these do not leak out.
  Preferences::DeleteAll();
  hub.ShowEquip();
  EXPECT_TRUE(war.GetTransform().Child(0)->Owner().ActiveSelf()) << "no saved weapon shows the first";
  EXPECT_FALSE(war.GetTransform().Child(1)->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(status->DeerHP, 100);
  EXPECT_TRUE(hub.MagicLu->Enabled() && hub.SpotsLu->Enabled()) << "no saved skin changes nothing";

  // With three weapons 9 is out of range, and it must not fall back to the first one the way a
  // missing choice does.
  Preferences::SetInt("chose", 9);
  // Armour level 2 gives 100 + 2 × 34 = 168 health. The bonus is added to the base of 100, which
  // is what the first ShowEquip left.
  Preferences::SetInt("Armorchose", 2);
  Preferences::SetInt("Skinchose", 2);
  Preferences::SetInt("EndPriceTime", 1);
  hub.ShowEquip();
  EXPECT_FALSE(war.GetTransform().Child(0)->Owner().ActiveSelf()) << "9 is no weapon";
  EXPECT_FLOAT_EQ(status->DeerHP, 168) << "34 HP per armour level";
  EXPECT_TRUE(hub.MagicLu->Enabled()) << "the prize skin comes after the chosen one";
  EXPECT_FALSE(hub.SpotsLu->Enabled());
  Preferences::DeleteAll();
}

TEST_F(PlayerTest, DispatcherReleasesTheAttackAndKeepsTheHumanFormItEntered) {
  ButtonPanelManngers* panel = World::CreateObject("Panel").AddComponent<ButtonPanelManngers>();
  StagorManager& hub = MakeHub();
  hub.Owner().AddComponent<DInputManager>();
  SceneObject& volume = World::CreateObject("Attack Volume");
  BoxCollider* attack = volume.AddComponent<BoxCollider>();
  attack->isTrigger = true;
  // The volume starts disabled, so finding it enabled later can only come from an attack.
  attack->SetEnabled(false);
  hub.GetComponent<DAttack>()->InAttackCollider = attack;
  hub.MeshHu = World::CreateObject("Human Body").AddComponent<SkinnedMeshRenderer>();
  // One frame runs with nothing pressed, so the steps below start from a settled player.
  Frame();

  panel->IsAttack = true;
  Frame();
  EXPECT_TRUE(attack->Enabled());
  // Only the held flag drops here. The dispatcher has to notice that by itself, or the volume
  // would stay enabled and keep hitting.
  panel->IsAttack = false;  // let go without the release latch ever being set
  Frame();
  EXPECT_FALSE(attack->Enabled()) << "an attack ends once nothing holds it";

  // The stale release latch and the new press are both set in the same frame. If the old latch
  // were still obeyed once IsDash drops, the human form would end one frame after it began.
  panel->IsNotPonitDash = true;  // left over from an earlier release
  panel->IsDash = true;
  Frame();
  EXPECT_EQ(hub.CurrentSTATE.Value(), DSTATE::Human);
  panel->IsDash = false;
  Frame();
  EXPECT_EQ(hub.CurrentSTATE.Value(), DSTATE::Human) << "the press that entered the form does not leave it";
  hub.GetComponent<DAttack>()->GetButtonDown_Attack();
  EXPECT_FALSE(attack->Enabled()) << "the human form's swing hits alone, not the deer's volume as well";
  // The swing is released before the form changes, so no attack is still held when the player is
  // back to Normal.
  hub.GetComponent<DAttack>()->GetButtonUp_Attack();
  // The dropped IsDash did not end the form earlier. A latch raised while the form is already
  // running does.
  panel->IsNotPonitDash = true;  // a real release of the on-screen control
  Frame();
  EXPECT_EQ(hub.CurrentSTATE.Value(), DSTATE::Normal);
}

TEST_F(PlayerTest, TheMenuGuideStaysOnlyUntilTheMenuHasBeenOpenedOnce) {
  for (bool opened : {false, true}) {
    // The flag is saved before the HUD becomes active and the player is built, so both start up
    // with the value this pass is about.
    SaveFile::Main().Set<bool>(SaveKeyUtility::MenuOpened, opened);
    SceneObject& hudObject = World::CreateObject("HUD");
    // The HUD is kept inactive until MenuGuid is linked, for the same reason that MakeHub builds
    // its root inactive.
    hudObject.SetActive(false);
    UIManager* hud = hudObject.AddComponent<UIManager>();
    SceneObject& guide = World::CreateObject("MenuGuid", &hudObject.GetTransform());
    hud->MenuGuid = guide.AddComponent<UIAnimation>();
    hudObject.SetActive(true);
    MakeHub().Owner().AddComponent<DInputManager>();
    Frame();
    EXPECT_EQ(guide.ActiveInHierarchy(), !opened) << "menu opened before: " << opened;
    // Both objects are destroyed at once so that the second pass builds its HUD and player without
    // leftovers from the first.
    World::DestroyImmediate(&hudObject);
    World::DestroyImmediate(World::Find("Player"));
  }
  // The save file is shared between tests, so the menu flag is removed again.
  SaveFile::Main().DeleteAll();
}

TEST_F(PlayerTest, HealthIsDividedByDurabilityCappedAndRunsOutIntoAPause) {
  StagorManager& hub = MakeHub();
  status->Durability = 2;
  // With a durability of 2 the 30 damage counts as 15, which leaves 85.
  status->ChangeHP(-30);
  EXPECT_FLOAT_EQ(status->DeerHP, 85);
  // Even when halved, 1000 would lift 85 far over the limit, so this lands on the cap. The step
  // below shows the cap to be 300, as 300 − 299.5 leaves 0.5.
  status->ChangeHP(1000);
  EXPECT_FLOAT_EQ(status->DeerHP, DStatus::kMaxHP);
  // Durability goes back to 1 so that the next amounts are taken off undivided.
  status->Durability = 1;
  status->ChangeHP(-299.5f);
  EXPECT_FLOAT_EQ(status->DeerHP, 0.5f);
  EXPECT_EQ(hub.CurrentSTATE.Value(), DSTATE::Normal);
  // 0.5 is exact in binary, so the remainder is exactly 0 and can be compared without a tolerance.
  status->ChangeHP(-0.5f);
  EXPECT_EQ(status->DeerHP, 0);
  EXPECT_EQ(hub.CurrentSTATE.Value(), DSTATE::Normal) << "running out waits for the revive panel's answer";
  EXPECT_EQ(Time::Scale(), 0);
  // Running out of health stopped the time, so it is started again before the case of the dead
  // player.
  Time::SetScale(1);
  hub.CurrentSTATE.SetValueIfNotEqual(DSTATE::Dead);
  status->ChangeHP(50);
  EXPECT_EQ(status->DeerHP, 0) << "the dead are not healed";
}

TEST_F(PlayerTest, HurtBoxGatesByIntervalAndByInvincibility) {
  MakeHub();
  Frame();
  // The second argument is the interval in seconds since the last attempt that passed this gate.
  // The shorter overload below has no interval, so only invincibility can refuse it.
  EXPECT_TRUE(hitbox->GetDamage(10, 0.5f, false));
  EXPECT_FLOAT_EQ(status->DeerHP, 90);
  EXPECT_FALSE(hitbox->GetDamage(10, false)) << "invincible for half a second";
  for (int i = 0; i < 24; ++i) Frame();  // 0.4 s
  // At 0.4 s the 0.3 s interval is over but the invincibility is not. The hit is refused, yet the
  // interval starts again from here.
  EXPECT_FALSE(hitbox->GetDamage(10, 0.3f, false));
  for (int i = 0; i < 12; ++i) Frame();  // 0.6 s after the hit
  // At 0.6 s the invincibility is over, but only 0.2 s have passed since the interval restarted.
  EXPECT_FALSE(hitbox->GetDamage(10, 0.3f, false))
      << "the gate passed at 0.4 s restarted the interval although invincibility refused that hit";
  for (int i = 0; i < 12; ++i) Frame();
  // At 0.8 s it is 0.4 s since that restart, so the hit lands. The attempt refused at 0.6 s cannot
  // have restarted the interval, or only 0.2 s would have passed.
  EXPECT_TRUE(hitbox->GetDamage(10, 0.3f, false));
  EXPECT_FLOAT_EQ(status->DeerHP, 80);
}

TEST_F(PlayerTest, BlowOffsComeAtMostOncePerSecondWhateverTheForm) {
  StagorManager& hub = MakeHub();
  DBlowOff* blow = hub.Owner().AddComponent<DBlowOff>();
  hub.CurrentSTATE.SetValueIfNotEqual(DSTATE::Human);
  // Two seconds go by first, so the one second guard is over even if it counts from time zero.
  for (int i = 0; i < 120; ++i) Frame();
  blow->BlowOff(Vec3(0, -1, 0));
  float first = blow->lastBlowOffTime;
  EXPECT_FLOAT_EQ(first, Time::Now()) << "a blow the human form ignores still starts the guard";
  // Half a second later the blow is refused, and the stored time must stay as it was, or repeated
  // blows would keep pushing the guard back.
  for (int i = 0; i < 30; ++i) Frame();
  blow->BlowOff(Vec3(0, -1, 0));
  EXPECT_FLOAT_EQ(blow->lastBlowOffTime, first);
  // Together with the 30 frames before, this makes 61, just over one second, so rounding at
  // exactly 60 frames cannot decide the result.
  for (int i = 0; i < 31; ++i) Frame();
  blow->BlowOff(Vec3(0, -1, 0));
  EXPECT_GT(blow->lastBlowOffTime, first);
}

TEST_F(PlayerTest, ReactionIndexFollowsTheSignedAngle) {
  struct Case {
    float angle;
    int index;
  };
  // Each index covers 60 degrees, counted from 1, with the sign of the angle: 59.9 gives 1, 60
  // gives 2 and −60 gives −2. An edge belongs to the higher step, 0 counts as positive, no angle
  // gives index 0, and only a full 180 reaches 4 or −4.
  for (Case c : {Case{0, 1},
                 {59.9f, 1},
                 {60, 2},
                 {119, 2},
                 {120, 3},
                 {179.9f, 3},
                 {180, 4},
                 {-0.1f, -1},
                 {-60, -2},
                 {-119.9f, -2},
                 {-120, -3},
                 {-180, -4}})
    EXPECT_EQ(DHitbox::AngleToIndex(c.angle), c.index) << c.angle;
  // The sign tells the side: a direction to the right gives 90, which is index 2, and one to the
  // left gives −90, which is index −2.
  EXPECT_FLOAT_EQ(DHitbox::HitAngle(math::kForward, math::kRight), 90);
  EXPECT_FLOAT_EQ(DHitbox::HitAngle(math::kForward, -math::kRight), -90) << "forward x d points down";
}

TEST_F(PlayerTest, TheNeckSpringRampsFromItsStartToItsCap) {
  struct Case {
    float seconds, strength;
  };
  // The strength is 600 + 800 for each second, held between 600 and 15000. At 17.25 s that is 600
  // + 13800 = 14400, at 18 s it reaches 15000 exactly, and at 60 s it would be 48600 without the
  // cap. A negative time gives the starting value.
  for (Case c : {Case{-1, 600}, {0, 600}, {1, 1400}, {17.25f, 14400}, {18, 15000}, {60, 15000}})
    EXPECT_FLOAT_EQ(HeadController::SpringStrength(c.seconds), c.strength) << c.seconds;
}

TEST_F(PlayerTest, ShakesTopUpAndWaitWhilePaused) {
  SceneObject& camera = World::CreateObject("Camera");
  // This local position is the rest position that the camera has to come back to when the shake is
  // over.
  camera.GetTransform().SetLocalPosition(Vec3(0, 1, -4));
  CameraShake* shake = camera.AddComponent<CameraShake>();
  Frame();
  shake->Shake();
  // A tenth of a second is used up before the second shake, so the remaining time is below the
  // full duration and a refill can be seen.
  for (int i = 0; i < 6; ++i) Frame();
  shake->Shake();
  EXPECT_FLOAT_EQ(shake->remainShakeTime, shake->duration) << "shakes do not stack";
  Time::SetScale(0);
  // The camera may be off its rest position here because of the first shake. The pause must keep
  // it at this very spot and not send it home.
  Vec3 held = camera.GetTransform().LocalPosition();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FLOAT_EQ(shake->remainShakeTime, shake->duration);
  EXPECT_EQ(camera.GetTransform().LocalPosition(), held) << "a paused shake does not walk away";
  Time::SetScale(1);
  // Four seconds are ample for the shake to run out, and the camera must then be within a
  // centimetre of its rest position.
  for (int i = 0; i < 240; ++i) Frame();
  EXPECT_LE(shake->remainShakeTime, 0);
  EXPECT_NEAR(glm::length(camera.GetTransform().LocalPosition() - Vec3(0, 1, -4)), 0, 0.01f);
}

// The camera 8 m behind the player along -z; a wall is hidden while it stands between them, also when
// the camera has swung inside it, and shows again once it no longer does.
TEST_F(PlayerTest, CameraCoverHidesWallsBetweenItAndThePlayerAndTheOneItIsIn) {
  SceneObject& subject = World::CreateObject("Cam Anchor");
  subject.GetTransform().SetPosition(Vec3(0, 1, 0));
  SceneObject& camera = World::CreateObject("Camera");
  camera.GetTransform().SetPosition(Vec3(0, 1, -8));
  auto* cover = camera.AddComponent<SCCameraCoverTransparent>();
  cover->subject_ = &subject.GetTransform();
  cover->coverLayerNameList_ = {"Default"};
  // Each wall has its collider on the parent and its renderer on a child, so the cover must get
  // from the collider it finds to the meshes below it. The box is 2 m deep, which makes the wall
  // at −4 reach from −5 to −3 and the one at −8 enclose the camera.
  auto wall = [](const char* name, float z) {
    SceneObject& object = World::CreateObject(name);
    object.GetTransform().SetPosition(Vec3(0, 1, z));
    object.AddComponent<BoxCollider>()->size = Vec3(6, 4, 2);
    return World::CreateObject("Mesh", &object.GetTransform()).AddComponent<MeshRenderer>();
  };
  MeshRenderer* between = wall("Between", -4);
  MeshRenderer* around = wall("Around", -8);
  MeshRenderer* beyond = wall("Beyond", 4);
  Frame();
  Frame();
  EXPECT_FALSE(between->Enabled());
  EXPECT_FALSE(around->Enabled()) << "the wall the camera stands in";
  EXPECT_TRUE(beyond->Enabled());
  // The camera now stands on the player's side of the nearer wall, which ends at z = −3, so
  // neither wall lies between them.
  camera.GetTransform().SetPosition(Vec3(0, 1, -1.5f));
  Frame();
  Frame();
  EXPECT_TRUE(between->Enabled());
  EXPECT_TRUE(around->Enabled());
}

// The camera 8 m behind the player along -z. Slim things near the line or beside the camera hide and
// show again once the camera has moved; a building, the player's own parts and what stands clear stay.
TEST_F(PlayerTest, CameraClearViewHidesSlimThingsNearTheLineAndLeavesBuildings) {
  SceneObject& player = World::CreateObject("Player");
  SceneObject& subject = World::CreateObject("Cam Anchor", &player.GetTransform());
  subject.GetTransform().SetPosition(Vec3(0, 1, 0));
  SceneObject& camera = World::CreateObject("Camera");
  camera.GetTransform().SetPosition(Vec3(0, 2, -8));
  auto* clear = camera.AddComponent<CameraClearView>();
  clear->subject = &subject.GetTransform();
  // The position is set in world space after the object is parented, so the antler ends up where
  // the table says although it belongs to the player.
  auto thing = [](const char* name, Vec3 at, Vec3 size, Transform* parent = nullptr) {
    SceneObject& object = World::CreateObject(name, parent);
    object.GetTransform().SetPosition(at);
    object.AddComponent<BoxCollider>()->size = size;
    return World::CreateObject("Mesh", &object.GetTransform()).AddComponent<MeshRenderer>();
  };
  const Vec3 post(0.3f, 6, 0.3f);
  // The cases differ in one respect each. The same post is hidden 0.8 m beside the line but not 4
  // m away, nor behind the player. The hall stands right across the line and stays because of its
  // size, and the antler stays because it hangs under the player.
  struct Case {
    const char* name;
    MeshRenderer* renderer;
    bool hidden;
  } cases[] = {
      {"a lamp beside the line", thing("Lamp", Vec3(0.8f, 3, -4), post), true},
      {"a tree by the camera", thing("Tree", Vec3(-1.5f, 3, -8.5f), Vec3(2, 6, 2)), true},
      {"a lamp well clear", thing("Far Lamp", Vec3(4, 3, -4), post), false},
      {"a lamp behind the player", thing("Behind", Vec3(0, 3, 3), post), false},
      {"a building on the line", thing("Hall", Vec3(0, 5, -5), Vec3(30, 10, 1)), false},
      {"the player's own part", thing("Antler", Vec3(0, 1.5f, -1), post, &player.GetTransform()), false},
  };
  Frame();
  Frame();
  for (const Case& c : cases) EXPECT_EQ(!c.renderer->Enabled(), c.hidden) << c.name;
  // The view line now runs along x, away from the lamp and the tree that were hidden, so both must
  // come back. The others must not have been hidden by the move.
  camera.GetTransform().SetPosition(Vec3(8, 2, 0));
  Frame();
  Frame();
  for (const Case& c : cases) EXPECT_TRUE(c.renderer->Enabled()) << c.name << " shows again";
}

// A revive's immunity shows the shield, pulsing and then blinking in its last second, but declining the
// revive (which sets the same flag) shows none; the get-up hint waits a moment on the ground.
TEST_F(PlayerTest, TheShieldShowsTheImmunityAndTheHintWaitsForTheDeerToLieFlat) {
  StagorManager& hub = MakeHub();
  auto* panel = World::CreateObject("HUD").AddComponent<ButtonPanelManngers>();
  // The two cues sit on an object of their own that stays active while the shield and the hint are
  // switched on and off.
  SceneObject& cues = World::CreateObject("Cues");
  SceneObject& shield = World::CreateObject("Shield");
  SceneObject& hint = World::CreateObject("Hint");
  auto* bubble = cues.AddComponent<ReviveShield>();
  bubble->shield = &shield;
  bubble->glow = shield.AddComponent<MeshRenderer>();
  cues.AddComponent<GetUpHint>()->hint = &hint;
  Frame();
  EXPECT_FALSE(shield.ActiveSelf());
  panel->CoverWuDi = true;
  Frame();
  EXPECT_TRUE(shield.ActiveSelf());
  // Strength takes the seconds since the immunity began. Up to 2 s it may pulse but has to stay
  // clearly visible.
  for (float at : {0.0f, 0.5f, 1.9f}) EXPECT_GT(bubble->Strength(at), 0.4f) << at;
  int dark = 0;
  // Sixty samples are taken from 2 s to just under 3 s, each adding 1 when the glow is fully off.
  // The bounds ask for dark moments in more than a quarter and less than three quarters of them,
  // whatever the exact rhythm.
  for (int i = 0; i < 60; ++i) dark += bubble->Strength(2 + i / 60.0f) == 0;
  EXPECT_GT(dark, 15) << "it blinks in the last second";
  EXPECT_LT(dark, 45);
  // CoverWuDi is still set, so it is this second flag alone that takes the shield away.
  panel->IsNoCover = true;
  Frame();
  EXPECT_FALSE(shield.ActiveSelf()) << "no shield after the revive was declined";
  panel->CoverWuDi = panel->IsNoCover = false;

  hub.CurrentSTATE.SetValueIfNotEqual(DSTATE::Ragdoll);
  // After half a second of lying there is no hint, and after 1.5 s in all there is one, so the
  // delay lies between the two.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(hint.ActiveSelf()) << "a short tumble shows nothing";
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(hint.ActiveSelf());
  hub.CurrentSTATE.SetValueIfNotEqual(DSTATE::Normal);
  Frame();
  EXPECT_FALSE(hint.ActiveSelf());
}

TEST_F(PlayerTest, RopeSagsWithSlackAndHangsTautWithout) {
  Vec3 from(0, 0, 0), to(4, 0, 0);
  // The first and last of the 8 segments' points must be exactly the given ends, even with slack,
  // or the rope would come loose from what it is tied to.
  EXPECT_EQ(Rope::PointAt(from, to, 5, 1, 0, 8), from);
  EXPECT_EQ(Rope::PointAt(from, to, 5, 1, 8, 8), to);
  // A length of 3 is less than the span of 4, which would put a negative number under the square
  // root, so this case needs its own straight answer.
  EXPECT_FLOAT_EQ(Rope::PointAt(from, to, 3, 1, 4, 8).y, 0) << "a short rope is drawn straight";
  // The sag in the middle is half of √(5² − 4²) = 3, so point 4 of 8 hangs 1.5 below the straight
  // line.
  EXPECT_FLOAT_EQ(Rope::PointAt(from, to, 5, 1, 4, 8).y, -1.5f) << "half the slack of a 3-4-5 hangs down";
}

}  // namespace
}  // namespace stagor::testing
