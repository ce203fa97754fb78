// The power plant and its sources: the hamster's wheel winding down, the capstans' pushers, the count of
// running sources down to the dark city, and a city without a plant.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/model_asset.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "game/combat/auto_rotate.h"
#include "game/combat/hamster.h"
#include "game/framework/update_manager.h"
#include "game/npc/enemy_controller.h"
#include "game/world/switches/power_plant.h"
#include "game/world/time/time_manager.h"
#include "kits/sky/sky_cycle.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Each call makes a Material of its own, so two assets with equal colours still differ by pointer,
// which is what Dead compares.
std::shared_ptr<MaterialAsset> MaterialWith(const Color& emission) {
  auto asset = std::make_shared<MaterialAsset>();
  asset->material = std::make_shared<Material>("lit");
  asset->material->SetColor("_EmissionColor", emission);
  return asset;
}

class PowerPlantTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Updates").AddComponent<UpdateManager>();
    powered = MaterialWith(Color(0.2f, 0.8f, 1, 1));
    dead = MaterialWith(Color(0, 0, 0, 1));
    feed = MaterialWith(Color(0.2f, 0.75f, 1, 1));
  }
  void TearDown() override {
    // The feed's material stands for a shared asset: the plant puts its glow back when it goes.
    World::Reset();
    // The fixture's own shared pointer keeps the feed alive past the reset, so its colour can
    // still be read here. The check runs after each test; where no plant was made, the feed simply
    // never changed.
    EXPECT_EQ(feed->material->GetColor("_EmissionColor"), Color(0.2f, 0.75f, 1, 1));
    FrameworkTest::TearDown();
  }
  // Runs frames without sleeping and counts each as 1/60 of a second, so Wait(1) is about sixty
  // frames. The waits in the tests hold only as long as Frame advances the game by that same step.
  static void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
  }

  // Set up before it wakes, as a scene gives it its fields.
  PowerPlant& Plant() {
    SceneObject& object = World::CreateObject("Power Plant");
    object.SetActive(false);
    // Saru is a child of the plant's object, so the tests read its own flag with ActiveSelf rather
    // than its state within the hierarchy.
    saru = &World::CreateObject("Saru", &object.GetTransform());
    PowerPlant* plant = object.AddComponent<PowerPlant>();
    plant->CableOFF = dead;
    plant->Building = feed;
    plant->Saru = saru;
    object.SetActive(true);
    return *plant;
  }
  // A single triangle is mesh enough here. Slot 0 starts with the powered material, so a later
  // Dead result can only come from a swap of that slot.
  MeshRenderer* Cable(const char* name) {
    MeshRenderer* cable = World::CreateObject(name).AddComponent<MeshRenderer>();
    auto strip = std::make_shared<MeshAsset>();
    strip->data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    strip->data.indices = {0, 1, 2};
    cable->mesh = strip;
    cable->SetMaterial(0, powered->material);
    return cable;
  }
  // A wheel turning at 120 degrees a second with the hamster in it, fed by two cables.
  HamsterHasHealthBar& Hamster() {
    // The hamster starts outside the wheel's hierarchy and is tied to it only through autoRotate,
    // so the parent seen after the break is the work of the break itself. The closing Frame runs
    // once the fields are filled in.
    SceneObject& wheel = World::CreateObject("Wheel");
    rotor = wheel.AddComponent<AutoRotate>();
    rotor->RotationSpeed = Vec3(0, 0, -120);
    SceneObject& hamster = World::CreateObject("Hamster");
    HamsterHasHealthBar* breakable = hamster.AddComponent<HamsterHasHealthBar>();
    breakable->HP = 60;
    breakable->autoRotate = rotor;
    cables = {Cable("Cable A"), Cable("Cable B")};
    for (MeshRenderer* cable : cables) breakable->Cables.push_back(cable);
    Frame();
    return *breakable;
  }
  // Compares the material's identity, not its colour: another black material would not count as
  // dead.
  bool Dead(MeshRenderer* cable) { return cable->SharedMaterial(0) == dead->material.get(); }

  std::shared_ptr<MaterialAsset> powered, dead, feed;
  // These raw pointers refer to objects of the World and must not be used after its reset in
  // TearDown.
  SceneObject* saru = nullptr;
  AutoRotate* rotor = nullptr;
  std::vector<MeshRenderer*> cables;
};

TEST_F(PowerPlantTest, TheBrokenHamsterWindsItsWheelDownCutsItsCablesOnceAndDropsToBeTaken) {
  PowerPlant& plant = Plant();
  HamsterHasHealthBar& hamster = Hamster();
  // Of 60 HP the first blow leaves 20, so the wheel must still run; the second takes more than is
  // left and breaks it.
  hamster.GetDamage(40);
  EXPECT_FALSE(hamster.hasBreak);
  EXPECT_FALSE(Dead(cables[0]));
  hamster.GetDamage(40);
  ASSERT_TRUE(hamster.hasBreak);
  EXPECT_EQ(hamster.GetTransform().Parent(), &rotor->GetTransform()) << "it turns with the wheel now";
  EXPECT_TRUE(Dead(cables[0]) && Dead(cables[1]));
  EXPECT_EQ(plant.powerCount, 2);

  // Fire and direct calls break it again and again: nothing more happens.
  hamster.Destroy();
  hamster.Destroy();
  EXPECT_EQ(plant.powerCount, 2);

  // The wind-down takes five seconds from 120 degrees a second. A linear one would still have 60
  // left at 2.5 seconds, so a value strictly between 0 and 60 shows an ease that sheds speed
  // early.
  Wait(2.5f);
  const float slowing = -rotor->RotationSpeed.z;
  EXPECT_GT(slowing, 0);
  EXPECT_LT(slowing, 60) << "the default ease has shed most of the speed by half time";
  EXPECT_FALSE(hamster.GetComponent<Rigidbody>());
  // Brings the total to 5.1 seconds, just past the end of the wind-down; the body and the tag are
  // expected only then.
  Wait(2.6f);
  EXPECT_EQ(rotor->RotationSpeed, Vec3(0));
  EXPECT_TRUE(hamster.GetComponent<Rigidbody>());
  EXPECT_EQ(hamster.Owner().tag, "Grabbable");
  // The cut was counted at the break, so the end of the wind-down must not count a second one.
  EXPECT_EQ(plant.powerCount, 2);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PowerPlantTest, OnlyTheCutOfTheLastSourceDarkensTheCityAndNothingRelightsIt) {
  SceneObject& clock = World::CreateObject("Clock");
  SceneObject& streetLights = World::CreateObject("Street Lights");
  CityNight* night = clock.AddComponent<CityNight>();
  night->nightLight = &streetLights;
  auto lamp = MaterialWith(Color(0, 0, 0, 1));
  night->BuildingMaterials = {lamp};
  DayNightCycle* sky = World::CreateObject("Sky").AddComponent<DayNightCycle>();
  PowerPlant& plant = Plant();
  Frame();
  EXPECT_FALSE(saru->ActiveSelf()) << "hidden while the power is on";
  // The lamps have to be lit before the cuts, or their going out could not be seen.
  night->ChangeNight(true);
  ASSERT_TRUE(streetLights.ActiveSelf());

  MeshRenderer* first = Cable("First");
  // The count starts at 3, so the two cuts leave 2 and then 1. Passing the same cable twice still
  // counts as two cuts.
  for (int cut = 1; cut <= 2; ++cut) {
    plant.OFF({first});
    EXPECT_EQ(plant.powerCount, 3 - cut);
    EXPECT_TRUE(streetLights.ActiveSelf()) << cut;
    EXPECT_EQ(sky->glowScale, 1) << cut;
    EXPECT_FALSE(PowerPlant::IsDark()) << cut;
  }
  EXPECT_TRUE(Dead(first));

  // An empty cable list is a cut too: the count falls by call, not by cable.
  plant.OFF({});
  EXPECT_TRUE(PowerPlant::IsDark());
  EXPECT_FALSE(streetLights.ActiveSelf());
  EXPECT_EQ(sky->glowScale, 0) << "windows lit by the night glow go dark";
  EXPECT_EQ(feed->material->GetColor("_EmissionColor"), Color(0, 0, 0, 1));
  // This is a different property from the _EmissionColor that MaterialWith sets.
  EXPECT_EQ(lamp->material->GetColor("_Emissive_Color"), night->dayEmissiveColor);
  EXPECT_TRUE(saru->ActiveSelf());

  // Extra cuts only count on; the next dusk keeps the lamps off.
  plant.OFF({});
  EXPECT_EQ(plant.powerCount, -1);
  // Day comes first so that the next call is a real dusk; isNight then shows that the clock still
  // turns although the lamps stay off.
  night->ChangeNight(false);
  night->ChangeNight(true);
  EXPECT_TRUE(night->isNight);
  EXPECT_FALSE(streetLights.ActiveSelf());
  EXPECT_EQ(sky->glowScale, 0);
}

TEST_F(PowerPlantTest, WithoutAPlantTheHamsterStillBreaksAndItsWheelStillStops) {
  HamsterHasHealthBar& hamster = Hamster();
  // One blow larger than the 60 HP breaks it as well.
  hamster.GetDamage(100);
  EXPECT_TRUE(hamster.hasBreak);
  Wait(5.1f);
  EXPECT_EQ(rotor->RotationSpeed, Vec3(0));
  EXPECT_TRUE(hamster.GetComponent<Rigidbody>());
  EXPECT_FALSE(Dead(cables[0])) << "nothing cuts its cables";
  EXPECT_FALSE(PowerPlant::IsDark());
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PowerPlantTest, ACapstanTurnsFasterWithMorePushersAndStopsForGoodWhenTheLastLetsGo) {
  PowerPlant& plant = Plant();
  SceneObject& rotor = World::CreateObject("Rotor");
  SceneObject& pushers = World::CreateObject("Pushers", &rotor.GetTransform());
  std::vector<EnemyController*> workers;
  for (const char* name : {"North", "South"})
    workers.push_back(World::CreateObject(name, &pushers.GetTransform()).AddComponent<EnemyController>());
  SlaveRotator* capstan = rotor.AddComponent<SlaveRotator>();
  capstan->RotationSpeed = Vec3(0, 30, 0);
  capstan->SlaveParent = &pushers.GetTransform();
  MeshRenderer* cable = Cable("Cable");
  capstan->Cables = {cable};
  Frame();
  for (EnemyController* worker : workers) EXPECT_TRUE(worker->IsPushing());

  Wait(1);
  // Speed is RotationSpeed times the number of pushers: 30 x 2 = 60 here, and 30 x 1 = 30 once one
  // worker has let go.
  EXPECT_EQ(capstan->CurrentSpeed, Vec3(0, 60, 0));
  workers[0]->FinishPushing();
  Wait(0.5f);
  EXPECT_EQ(capstan->CurrentSpeed, Vec3(0, 30, 0));
  EXPECT_FALSE(capstan->isStoped);
  EXPECT_FALSE(Dead(cable));

  workers[1]->FinishPushing();
  Frame();
  EXPECT_TRUE(capstan->isStoped);
  EXPECT_TRUE(Dead(cable));
  EXPECT_EQ(plant.powerCount, 2);
  // Taken after the stop and compared exactly a second later, so even a slight leftover turn would
  // fail the test.
  const Quat still = rotor.GetTransform().Rotation();
  Wait(1);
  EXPECT_EQ(plant.powerCount, 2) << "a stopped capstan cuts its cables once";
  EXPECT_EQ(rotor.GetTransform().Rotation(), still);
}

}  // namespace
}  // namespace stagor::testing
