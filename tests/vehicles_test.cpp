// Driven vehicles: the input hub, the physics controller's gears and forces, a rig that drives and steers
// on a ground slab, the jump's interval, boarding and getting off, the ride trigger, and the engine mix.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/template_library.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"
#include "game/framework/game_links.h"
#include "game/framework/update_manager.h"
#include "game/npc/enemy_controller.h"
#include "game/player/stagor_manager.h"
#include "game/vehicles/car_audio.h"
#include "game/vehicles/car_path.h"
#include "game/vehicles/mesh_deformer.h"
#include "game/vehicles/riding.h"
#include "game/vehicles/solid_controller.h"
#include "game/vehicles/vehicle_changer.h"
#include "game/vehicles/vehicle_fly.h"
#include "game/world/era/era_manager.h"

namespace stagor {
namespace {

using Tallridge::Lanecraft::InputManager;
using Tallridge::Lanecraft::SolidController;
using Tallridge::Lanecraft::SolidWheelBehaviour;
// The tests here build a small scene in the static World, set component fields directly, step
// frames or call single methods by hand, and read back poses, velocities and flags. The Vehicles
// fixture supplies the ground, a hand-built car and a frame stepper; tests of tuned behaviour
// instantiate a shipped template instead. Boarding adds a player hub, a manager with a template
// and a parked vehicle, so a ride request can pass from the checker to the changer, which hides
// the parked object and makes the drivable copy. The hub's state is shared by these parts and has
// to be Ride before a drivable copy or template is made. The chunk test at the end needs no world.
constexpr float kFrame = 1.0f / 60;

class Vehicles : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    SceneObject& ground = World::CreateObject("Ground");
    // The slab is 1 thick and centred at -0.5, so its top face lies at y = 0 and a height read in
    // a test is the height above the ground.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.layer = 29;  // the roads' layer, which attack volumes pass through
    ground.AddComponent<BoxCollider>()->size = {1000, 1, 1000};
  }
  // TearDown also runs after a failed ASSERT has ended a test early, so objects never leak into
  // the next one.
  void TearDown() override { World::Reset(); }
  static void Run(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame count. Plain truncation could lose a
    // frame when the float division lands just under a whole number. Run(0.1f) gives 6 frames and
    // Run(kFrame) gives one.
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) World::Frame(kFrame);
  }
  // A 1000 kg car on four spring wheels, its body riding 0.5 m above the ground.
  SolidController& Car(const Vec3& at, float yaw = 0) {
    SceneObject& car = World::CreateObject("Car");
    car.GetTransform().SetPosition(at);
    car.GetTransform().SetEulerAngles({0, yaw, 0});
    auto* box = car.AddComponent<BoxCollider>();
    // The box spans y from -0.15 to 0.95 around the car's origin, so with the origin at 0.5 its
    // underside hangs 0.35 above the ground and the springs carry the car, not the box.
    box->center = {0, 0.4f, 0};
    box->size = {1.8f, 1.1f, 4.4f};
    auto* body = car.AddComponent<Rigidbody>();
    body->mass = 1000;
    body->drag = 2.5f;
    body->angularDrag = 2.5f;
    auto* controller = car.AddComponent<SolidController>();
    controller->RadiusWheel = 0.33f;
    controller->GroundDistance = 1.2f;
    controller->ForwardForceHeight = -0.1f;
    controller->SpringTorqueForce = 40;
    controller->CarGrip = 30;
    controller->TorqueCurve = Curve::Line(3, 2);
    // The gear test relies on this curve giving 0.5 both at rest and at 5 m/s backward: gas -1
    // then yields -0.5 and gas -0.5 yields -0.25.
    controller->BackwardForceCurve = Curve::Line(0, 0.5f);
    for (Vec3 wheel : {Vec3(-0.8f, 0.2f, 1.4f), Vec3(0.8f, 0.2f, 1.4f), Vec3(-0.8f, 0.2f, -1.4f),
                       Vec3(0.8f, 0.2f, -1.4f)}) {
      SceneObject& anchor = World::CreateObject("Wheel", &car.GetTransform());
      anchor.GetTransform().SetLocalPosition(wheel);
      SceneObject& pivot = World::CreateObject("Pivot", &anchor.GetTransform());
      auto* behaviour = anchor.AddComponent<SolidWheelBehaviour>();
      behaviour->VehicleController = controller;
      // Position and model share one pivot, so the anchor stays fixed to the body while the
      // wheel's own movement goes to its child.
      behaviour->WheelPosition = &pivot.GetTransform();
      behaviour->WheelModel = &pivot.GetTransform();
      // The car faces +z, so the two anchors at z = 1.4 steer and the two at -1.4 do not.
      behaviour->SteeringWheel = wheel.z > 0;
    }
    return *controller;
  }
};

TEST_F(Vehicles, HubSteersEveryRegisteredPlayerAndNothingWithoutOne) {
  auto* hub = World::CreateObject("Hub").AddComponent<InputManager>();
  // No frame has run yet, so the hub has to register itself while it is being added.
  ASSERT_EQ(InputManager::Instance(), hub);
  hub->Update_Handle({1, 1});  // no player: harmless
  SolidController& first = Car({0, 0.5f, 0});
  SolidController& second = Car({10, 0.5f, 0});
  first.EnableControls(0);
  second.EnableControls(0);  // replaces player 0
  // The first component is the steering and the second the gas, as the two different values below
  // show.
  hub->Update_Handle({-0.5f, 0.75f});
  EXPECT_FLOAT_EQ(second.CurrentSteeringAmount(), -0.5f);
  EXPECT_FLOAT_EQ(second.CurrentGasPedalAmount(), 0.75f);
  // The first car was pushed out by the second under the same player number, so it must still have
  // the zero it started with.
  EXPECT_FLOAT_EQ(first.CurrentGasPedalAmount(), 0);
  second.EnableControls(0);  // a new boarding starts from rest
  EXPECT_FLOAT_EQ(second.CurrentGasPedalAmount(), 0);
  hub->DisablePlayer(0);
  // The pedal is already zero from the new boarding, so a value of 1 here would mean the disabled
  // player is still being fed.
  hub->Update_Handle({1, 1});
  EXPECT_FLOAT_EQ(second.CurrentGasPedalAmount(), 0);
}

TEST_F(Vehicles, GasPushesAlongTheGroundBrakesWhileRollingAndReversesFromRest) {
  // A yaw of 90 turns the car's forward from +z to +x, so speeds and forces along its facing can
  // be written and read as x.
  SolidController& car = Car({0, 0.5f, 0}, 90);  // facing +x
  // Half a second lets the car settle on its springs, so that the ground query below finds it
  // standing.
  Run(0.5f);
  struct Case {
    const char* name;
    float speed;  // along the car's facing
    float gas;
    SolidController::Gears gear;
    float force;  // along the facing, per unit of EngineForce
  };
  // Gas against the motion is a brake as long as the car rolls forward: at 10 m/s the gear stays
  // forward and the force is the full -1. The gear changes to reverse only from rest or when
  // already rolling backward.
  const Case cases[] = {
      {"full gas", 0, 1, SolidController::Gears::forward, 1},
      {"backward while rolling forward brakes", 10, -1, SolidController::Gears::forward, -1},
      {"backward from rest reverses on the curve", 0, -1, SolidController::Gears::reverse, -0.5f},
      {"backward while rolling backward", -5, -0.5f, SolidController::Gears::reverse, -0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The gear persists between cases, so it is put back to forward; the reverse cases must then
    // make the change themselves.
    car.CurrentGear = SolidController::Gears::forward;
    car.Body()->SetVelocity(Vec3(c.speed, 0, 0));
    car.SetCurrentGasPedalAmount(c.gas);
    // No frame runs inside the loop, so both steps are called by hand. The ground state comes
    // first because the engine force depends on it, as the off-road part below shows.
    car.UpdateGroundSituation();
    car.UpdateEngineForceValue();
    EXPECT_EQ(car.CurrentGear, c.gear);
    // Dividing by EngineForce keeps the expected numbers valid when the engine's tuning changes.
    EXPECT_NEAR(car.CurrentEngineForceValue.x / car.EngineForce, c.force, 0.02f);
    EXPECT_NEAR(car.CurrentEngineForceValue.y, 0, 1);
  }
  // Off road the gas is divided by the penalty factor.
  World::Find("Ground")->tag = "OffRoad";
  car.Body()->SetVelocity(Vec3(0));
  // The last case left the car in reverse gear, so a positive force here also needs the change
  // back to forward.
  car.SetCurrentGasPedalAmount(1);
  car.UpdateGroundSituation();
  ASSERT_TRUE(car.IsOffRoad());
  car.UpdateEngineForceValue();
  EXPECT_NEAR(car.CurrentEngineForceValue.x, car.EngineForce / car.OffroadPenaltyFactor, 1);
}

TEST_F(Vehicles, TheShippedCarDrivesToItsDragLimitAndCornersWithoutTipping) {
  // The cars can fly, so their gravity is the update loop's own.
  World::CreateObject("Managers").AddComponent<UpdateManager>();
  // Drivable copies exist only while the creature rides.
  auto* hub = World::CreateObject("Player").AddComponent<StagorManager>();
  // The state is set before the copy is made. In the Normal state a new DVehicleController removes
  // its own object, as the stray in a later test does.
  hub->CurrentSTATE.SetValueWithoutCallback(DSTATE::Ride);
  SceneObject& copy =
      World::Instantiate(TemplateLibrary::Get("city/drive_car_sedan"), Vec3(0), Quat{1, 0, 0, 0});
  auto* car = copy.GetComponent<SolidController>();
  ASSERT_TRUE(car);
  // The copy is placed with its origin at ground level, so this second gives the springs time to
  // lift it to its riding height.
  Run(1);
  Transform& t = car->GetTransform();
  EXPECT_TRUE(car->IsGrounded());
  EXPECT_NEAR(t.Position().y, 0.5f, 0.15f);  // carried by the springs
  car->SetCurrentGasPedalAmount(1);
  Run(4);
  // More than 60 m in 4 s means an average above 15 m/s, which a car that accelerates too slowly
  // would miss even if it reached the right final speed.
  EXPECT_GT(t.Position().z, 60);
  EXPECT_NEAR(t.Forward().x, 0, 0.05f);  // holds its heading
  // The two bounds bracket the speed at which drag balances full gas; too little drag fails the
  // upper one, too much the lower one.
  EXPECT_GT(car->Speed(), 25);
  EXPECT_LT(car->Speed(), 36);
  EXPECT_GT(t.Up().y, 0.98f);  // level under full gas
  car->SetCurrentSteeringAmount(1);
  // Up().y is the cosine of the tilt, so 0.9 allows a lean of about 26 degrees and 0.98 about 11.
  // The lowest of 30 samples over 3 s is kept, because a car could lean far in the bend and be
  // level again by the end.
  float lowest = 1;
  for (int i = 0; i < 30; ++i) {
    Run(0.1f);
    lowest = std::min(lowest, t.Up().y);
  }
  // The car was heading along +z, so its right is +x.
  EXPECT_GT(t.Position().x, 5);  // a right turn
  EXPECT_GT(lowest, 0.9f);
  car->SetCurrentGasPedalAmount(0);
  car->SetCurrentSteeringAmount(0);
  Run(4);
  EXPECT_LT(car->Speed(), 1);
  EXPECT_GT(t.Up().y, 0.98f);
}

TEST_F(Vehicles, InTheFutureTheShippedCarFoldsItsTyresClimbsAndThenHoldsItsHeight) {
  World::CreateObject("Managers").AddComponent<UpdateManager>();
  auto* hub = World::CreateObject("Player").AddComponent<StagorManager>();
  hub->CurrentSTATE.SetValueWithoutCallback(DSTATE::Ride);
  // The era is set before the copy is instantiated, so the copy meets the Future from its first
  // moment.
  World::CreateObject("Era").AddComponent<EraManager>()->_CurrentEra = EraType::Future;
  SceneObject& copy =
      World::Instantiate(TemplateLibrary::Get("city/drive_car_sedan"), Vec3(0, 0.5f, 0), Quat{1, 0, 0, 0});
  auto* car = copy.GetComponent<SolidController>();
  auto* fly = copy.GetComponent<DVehicleFly>();
  ASSERT_TRUE(car && fly);
  Run(0.1f);
  EXPECT_TRUE(fly->IsEnabled);
  EXPECT_FALSE(car->Enabled());  // the ground controller rests for the copy's life
  // Together with the first 0.1 s this makes 1.3 s of flight, time enough for both the climb and
  // the folding of the tyres.
  Run(1.2f);
  Transform& t = copy.GetTransform();
  float climbed = t.Position().y;
  EXPECT_GT(climbed, 5);
  Transform* tyre = t.Find("Wheel FL/Pivot/Tyre");
  ASSERT_TRUE(tyre);
  // Euler angles may come back as -70 or as 290. Adding 70 gives 0 or 360, and the remainder by
  // 360 is 0 for both.
  EXPECT_NEAR(std::remainder(tyre->LocalEulerAngles().z + 70, 360.0f), 0, 1);  // folded flat
  // Without lift the car hangs where the climb's speed has died away: no gravity in flight.
  Run(3);
  float hover = t.Position().y;
  EXPECT_GT(hover, climbed);
  Run(2);
  // Two seconds of free fall would cost roughly 20 m, so a drift below half a metre shows that
  // gravity is not acting.
  EXPECT_NEAR(t.Position().y, hover, 0.5f);
  EXPECT_GT(t.Up().y, 0.98f);
}

TEST_F(Vehicles, JumpWaitsItsIntervalAndReportsOnlyWithAnAnimator) {
  SolidController& car = Car({0, 0.5f, 0});
  car.JumpForce = 5;
  Run(1);
  EXPECT_FALSE(car.Jump());  // jumped, but nothing took the trigger
  // Jump returns false both here and for the refused jump below, so the result can't tell them
  // apart; the stored time and the upward velocity do.
  float jumpedAt = car.lastJumpTime;
  Run(0.1f);
  EXPECT_GT(car.Body()->Velocity().y, 2);
  Run(0.3f);
  // Only 0.4 s have passed since the first jump, which is inside the interval. Had the refusal
  // moved the clock, repeated presses could put off the next jump without end.
  EXPECT_FALSE(car.Jump());
  EXPECT_FLOAT_EQ(car.lastJumpTime, jumpedAt);  // a refused jump keeps the clock
}

// A player hub in the ride form, a vehicle manager with one drivable template and a parked car.
class Boarding : public Vehicles {
 protected:
  void SetUp() override {
    // The base set-up resets the world, so it has to run before the player's objects are created.
    Vehicles::SetUp();
    SceneObject& player = World::CreateObject("Player");
    hub = player.AddComponent<StagorManager>();
    SceneObject& rider = World::CreateObject("Deer Rider", &player.GetTransform());
    hub->DRiderScript = rider.AddComponent<DRider>();
    SceneObject& checkerObject = World::CreateObject("Ride Checker", &player.GetTransform());
    checker = checkerObject.AddComponent<DVehicleChecker>();
    hub->DRiderScript->DVehicleCheckerScript = checker;
    // Ride holds only while the template is built, since its DVehicleController would otherwise
    // remove the object at once. The state returns to Normal below, so the tests begin on foot.
    hub->CurrentSTATE.SetValueWithoutCallback(DSTATE::Ride);
    // The template: a plain copy is enough for the boarding's own steps.
    SceneObject& drive = World::CreateObject("Drive");
    // Far below the slab the template can't touch the parked car or the ground.
    drive.GetTransform().SetPosition({0, -50, 0});
    drive.AddComponent<DVehicleController>();
    SceneObject& seat = World::CreateObject("Seat", &drive.GetTransform());
    seat.GetTransform().SetLocalPosition({0, 1, 0});
    drive.GetComponent<DVehicleController>()->ridePosition = &seat.GetTransform();
    hub->CurrentSTATE.SetValueWithoutCallback(DSTATE::Normal);
    manager = World::CreateObject("Vehicle Manager").AddComponent<VehicleManager>();
    // The list is indexed by the vehicle type, so it needs a slot for every type. Only Car_Small
    // is filled; the empty Tram slot serves the test without a template.
    manager->CityVehicleList.resize(kCityVehicleTypeCount);
    manager->CityVehicleList[int(CityVehicleType::Car_Small)] = &drive;
    SceneObject& parked = World::CreateObject("Parked");
    parked.GetTransform().SetPosition({5, 0, 5});
    // Three different angles let the boarding test tell that the yaw of 30 is kept while the tilts
    // of 10 and 5 are dropped.
    parked.GetTransform().SetEulerAngles({10, 30, 5});
    parked.AddComponent<BoxCollider>()->center = {0, 0.75f, 0};
    changer = parked.AddComponent<VehicleChanger>();
    changer->cityVehicleType = CityVehicleType::Car_Small;
    SceneObject& trigger = World::CreateObject("Ride Trigger", &parked.GetTransform());
    trigger.tag = DVehicleChecker::kRideTriggerTag;
    rideTrigger = &trigger;
    // One frame lets the new components start before a test calls them.
    Run(kFrame);
  }
  // These pointers do not own anything: the objects belong to the World and are gone after the
  // reset in TearDown.
  StagorManager* hub = nullptr;
  DVehicleChecker* checker = nullptr;
  VehicleManager* manager = nullptr;
  VehicleChanger* changer = nullptr;
  SceneObject* rideTrigger = nullptr;
};

TEST_F(Boarding, RideMakesAnUprightCopyWithTheYawAndGettingOffPutsTheCarWhereTheCopyStopped) {
  // The trigger is set by hand, which skips the physics overlap and leaves the boarding steps
  // alone to be tested.
  checker->currentRideTrigger = rideTrigger;
  ASSERT_TRUE(checker->CanRide());
  ASSERT_TRUE(checker->RideCheck());
  EXPECT_EQ(hub->CurrentSTATE.Value(), DSTATE::Ride);
  EXPECT_FALSE(changer->Owner().ActiveSelf());
  SceneObject* copy = changer->newObj.Get();
  ASSERT_TRUE(copy);
  Vec3 euler = copy->GetTransform().EulerAngles();
  EXPECT_NEAR(euler.x, 0, 0.01f);
  EXPECT_NEAR(euler.z, 0, 0.01f);
  EXPECT_NEAR(euler.y, 30, 0.01f);
  Transform& rider = hub->DRiderScript->GetTransform();
  EXPECT_EQ(rider.Parent(), copy->GetComponent<DVehicleController>()->RidePosition());
  // The copy stands at y = 0, the seat is 1 above it and the rider half a metre higher, which
  // makes 1.5.
  EXPECT_NEAR(rider.Position().y, 1.5f, 0.01f);  // half a metre above the seat

  // Moving the copy from x = 5 to 20 separates the place where it stopped from the place where the
  // car was parked.
  copy->GetTransform().SetPosition({20, 0, 5});
  ASSERT_TRUE(checker->GetOffCheck());
  EXPECT_FALSE(checker->IsRiding());
  EXPECT_TRUE(changer->Owner().ActiveSelf());
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_NEAR(changer->GetTransform().Position().x, 20, 0.01f);
  // Getting off does not destroy the copy but hides it and lifts it to y = 1000, out of the way
  // until the next boarding replaces it.
  EXPECT_NEAR(copy->GetTransform().Position().y, 1000, 0.01f);
  // The parked car was built without a Rigidbody, so getting off must have added this one.
  Rigidbody* body = changer->GetComponent<Rigidbody>();
  ASSERT_TRUE(body);
  EXPECT_FLOAT_EQ(body->mass, 1000);
  EXPECT_FALSE(checker->GetOffCheck());  // nothing ridden any more
}

TEST_F(Boarding, GettingOffAVehicleThatIsAnEnemyKillsItOnceWithoutThrill) {
  auto* enemy = changer->Owner().AddComponent<EnemyController>();
  enemy->enemyType = EnemyType::Car_Panda;
  float thrill = 0;
  // The hook refers to the local thrill, so it must not outlive this test; it is cleared at the
  // end.
  GameLinks::addThrill = [&thrill](float amount) { thrill += amount; };
  Run(kFrame);
  // Ride is called on the changer directly, without the checker that would otherwise move the hub
  // to Ride, so the state is set by hand first.
  hub->CurrentSTATE.SetValueWithoutCallback(DSTATE::Ride);
  ASSERT_TRUE(changer->Ride());
  EXPECT_GT(enemy->HP, 0);
  changer->GetOff();
  EXPECT_LE(enemy->HP, 0);
  EXPECT_EQ(thrill, 0) << "leaving the car earns nothing";
  enemy->Die(true);
  EXPECT_EQ(thrill, 0) << "a dead car dies only once";
  GameLinks::addThrill = nullptr;
}

TEST_F(Boarding, ASecondBoardingReplacesTheFirstCopy) {
  hub->CurrentSTATE.SetValueWithoutCallback(DSTATE::Ride);
  ASSERT_TRUE(changer->Ride());
  // The changer overwrites newObj on the second boarding, so the first copy is remembered here to
  // ask later whether it still lives.
  Ref<SceneObject> first = changer->newObj;
  changer->GetOff();
  ASSERT_TRUE(changer->Ride());
  Run(kFrame);
  EXPECT_FALSE(Alive(first));
  EXPECT_TRUE(Alive(changer->newObj));
  EXPECT_EQ(World::FindObjectsOfType<DVehicleController>(true).size(), 2u);  // the template and one copy
}

TEST_F(Boarding, WithoutATemplateTheCreatureStaysOnFoot) {
  changer->cityVehicleType = CityVehicleType::Tram;
  checker->currentRideTrigger = rideTrigger;
  // A failed boarding must leave things as they were: the state Normal, nothing ridden and the
  // parked vehicle visible.
  EXPECT_FALSE(checker->RideCheck());
  EXPECT_EQ(hub->CurrentSTATE.Value(), DSTATE::Normal);
  EXPECT_FALSE(checker->IsRiding());
  EXPECT_TRUE(changer->Owner().ActiveSelf());
}

TEST_F(Boarding, ActivateRigidbodyStopsThePathOnceAndATemplatePlacedInASceneRemovesItself) {
  CarPath* path = changer->Owner().AddComponent<CarPath>();
  path->IsRunning = true;
  changer->ActivateRigidbody(false);
  EXPECT_FALSE(path->IsRunning);
  // Setting the flag again makes it a probe: if the second call did its work once more, the path
  // would stop and the flag would be false.
  path->IsRunning = true;
  changer->ActivateRigidbody(false);  // has a body now: nothing changes
  EXPECT_TRUE(path->IsRunning);
  EXPECT_EQ(changer->Owner().GetComponents<Rigidbody>().size(), 1u);

  // The hub is in the Normal state after SetUp, so the controller removes its object as soon as it
  // is added; the check needs no frame.
  Ref<SceneObject> stray = &World::CreateObject("Stray");
  stray->AddComponent<DVehicleController>();
  EXPECT_FALSE(Alive(stray));
}

TEST_F(Boarding, OnlyTheRememberedTriggerIsForgottenOnLeaving) {
  SceneObject& other = World::CreateObject("Other Trigger");
  other.tag = DVehicleChecker::kRideTriggerTag;
  auto* a = rideTrigger->AddComponent<BoxCollider>();
  auto* b = other.AddComponent<BoxCollider>();
  checker->OnTriggerEnter(*a);
  // Two triggers may overlap, so leaving the second must not clear the first while the creature
  // still stands in it.
  checker->OnTriggerExit(*b);
  EXPECT_EQ(checker->currentRideTrigger.Get(), rideTrigger);
  checker->OnTriggerExit(*a);
  EXPECT_FALSE(checker->currentRideTrigger.Get());
  EXPECT_FLOAT_EQ(manager->VehicleCamZ(VehicleType::Dragon), VehicleManager::kDefaultCamZ);
}

TEST_F(Vehicles, EngineMixFadesFromLowIdleToHighRevsUnderLoad) {
  auto* audio = World::CreateObject("Engine").AddComponent<CarAudio2>();
  audio->lowAccelClip = audio->lowDecelClip = audio->highAccelClip = audio->highDecelClip =
      "sounds/car_engine_loop.wav";
  audio->StartSound();
  struct Case {
    // The volumes fit 1 - (1 - x)². At speed 1, accel is 1/30, giving 0.0656, and decel is 29/30,
    // giving 0.9989; revs are 0.2, where the low pair has not begun to fade. The pitch fits 1 + 5
    // × revs with revs held to at most 1: 2 at speed 1 and 6 at speed 30.
    float speed, lowAccel, lowDecel, highAccel, highDecel, lowPitch;
  };
  // Accel = speed / 30, revs = 6 × accel; the low pair fades out between revs 0.2 and 0.8.
  const Case cases[] = {
      {0, 0, 1, 0, 0, 1},
      {1, 0.0656f, 0.9989f, 0, 0, 2},
      {30, 0, 0, 1, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    audio->Mix(c.speed, 30);
    EXPECT_NEAR(audio->LowAccel()->Volume(), c.lowAccel, 0.01f);
    EXPECT_NEAR(audio->LowDecel()->Volume(), c.lowDecel, 0.01f);
    EXPECT_NEAR(audio->HighAccel()->Volume(), c.highAccel, 0.01f);
    EXPECT_NEAR(audio->HighDecel()->Volume(), c.highDecel, 0.01f);
    EXPECT_NEAR(audio->LowAccel()->pitch, c.lowPitch, 0.01f);
  }
  audio->StopSound();
  EXPECT_TRUE(audio->Owner().GetComponents<AudioSource>().empty());
}

// The wheels push with mass-free forces at their contacts: a light and a heavy box must answer alike.
TEST_F(Vehicles, AMassFreePushAtAPointTurnsAHeavyBodyLikeALightOne) {
  std::vector<Rigidbody*> bodies;
  for (float mass : {1.0f, 1000.0f}) {
    SceneObject& box = World::CreateObject("Box");
    // Using the mass as x puts the boxes at 1 and 1000, so they can't touch, and y = 20 keeps them
    // clear of the ground.
    box.GetTransform().SetPosition({mass, 20, 0});
    box.AddComponent<BoxCollider>();
    auto* body = box.AddComponent<Rigidbody>();
    body->useGravity = false;
    body->mass = mass;
    bodies.push_back(body);
  }
  Run(kFrame);
  for (Rigidbody* body : bodies)
    body->AddForceAtPosition({0, 0, 1}, body->GetTransform().Position() + Vec3(0, 0.5f, 0),
                             ForceMode::VelocityChange);
  // The push is queued until physics steps, so this frame is exactly one fixed step long.
  World::Frame(Time::kFixedDelta);
  EXPECT_NEAR(bodies[1]->Velocity().z, bodies[0]->Velocity().z, 1e-3f);
  // The push acts half a metre above the centre, so it must spin the box as well as move it.
  // Without this check two bodies that don't turn at all would pass the comparison below.
  EXPECT_GT(glm::length(bodies[0]->AngularVelocity()), 0.5f);
  EXPECT_NEAR(glm::length(bodies[1]->AngularVelocity()), glm::length(bodies[0]->AngularVelocity()), 1e-2f);
}

TEST(MeshDeformer, ChunksHoldEveryVertexOnceAndSplittingEndsOnCoincidentVertices) {
  std::vector<Vec3> vertices;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) vertices.push_back({i * 0.1f, j * 0.05f, (i * j % 7) * 0.1f});
  // The 300 copies exceed the limit of 50 passed below and no cut can part them, so splitting
  // until a chunk is small enough would never end here.
  for (int i = 0; i < 300; ++i) vertices.push_back({0.5f, 0.5f, 0.5f});  // one point, many vertices
  Bounds box{vertices[0], vertices[0]};
  for (const Vec3& v : vertices) box.Encapsulate(v);
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    std::vector<DeformChunk> chunks = MeshDeformer::BuildChunks(vertices, box, n, 50);
    // A count of 1 per index shows that no vertex is lost and that one lying on a face between two
    // chunks goes to a single chunk.
    std::vector<int> seen(vertices.size(), 0);
    for (const DeformChunk& chunk : chunks)
      for (int index : chunk.vertexIndexes) {
        ++seen[index];
        if (n > 1) {  // a point on a face counts as inside
          EXPECT_TRUE(glm::all(glm::greaterThanEqual(vertices[index], chunk.chunkBounds.min)));
          EXPECT_TRUE(glm::all(glm::lessThanEqual(vertices[index], chunk.chunkBounds.max)));
        }
      }
    for (int count : seen) ASSERT_EQ(count, 1);
    // With n = 1 the 700 vertices stay in one chunk even though they exceed the limit of 50.
    if (n == 1) {
      EXPECT_EQ(chunks.size(), 1u);
    }
  }
}

TEST_F(Vehicles, ADentPushesNearVerticesAlongTheImpactAndLeavesTheSharedMeshAlone) {
  // A flat 2 m square of 21 × 21 vertices.
  auto shared = std::make_shared<MeshAsset>();
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 20; ++j) shared->data.positions.push_back({i * 0.1f - 1, 0, j * 0.1f - 1});
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) {
      // Vertex a has its neighbour along z at a + 1 and its neighbour along x at a + 21, as a row
      // holds 21 vertices. Two triangles fill each cell, 800 in all.
      uint32_t a = i * 21 + j;
      shared->data.indices.insert(shared->data.indices.end(), {a, a + 1, a + 21, a + 1, a + 22, a + 21});
    }
  SceneObject& object = World::CreateObject("Panel");
  auto* renderer = object.AddComponent<MeshRenderer>();
  renderer->mesh = shared;
  auto* deformer = object.AddComponent<MeshDeformer>();
  deformer->overrideMeshFilter = renderer;
  Run(kFrame);                                    // set up as it starts
  ASSERT_NE(renderer->mesh.get(), shared.get());  // its own copy
  EXPECT_FLOAT_EQ(deformer->EffectiveClamp(), 1);
  // 20 m/s maps to a dent of (20 - 1) / 49 of a metre, down the impact.
  deformer->DeformMesh({0, 0, 0}, {0, -20, 0});
  const float depth = 19.0f / 49;
  // The centre vertex is index 220, at the origin; near lies 0.1 m from it along z and far 0.5 m.
  const int centre = 10 * 21 + 10, near = 10 * 21 + 11, far = 10 * 21 + 15;
  EXPECT_NEAR(deformer->currentVertices[centre].y, -depth, 1e-4f);
  // The dent falls off linearly over a radius equal to its depth. With a depth of about 0.388, the
  // vertex 0.1 m away sinks about 0.288, and the one 0.5 m away lies outside and stays put.
  EXPECT_NEAR(deformer->currentVertices[near].y, -depth * (1 - 0.1f / depth), 1e-4f);
  EXPECT_FLOAT_EQ(deformer->currentVertices[far].y, 0);
  EXPECT_TRUE(deformer->changedMesh);
  // DeformMesh changes only the working vertices and raises changedMesh; the next frame copies
  // them to the renderer's mesh and lowers the flag.
  Run(kFrame);
  EXPECT_FALSE(deformer->changedMesh);
  EXPECT_NEAR(renderer->mesh->data.positions[centre].y, -depth, 1e-4f);
  EXPECT_FLOAT_EQ(shared->data.positions[centre].y, 0);
  // A zero vector has no direction, so scaling it by a division through its length would give NaN;
  // the result must be plain zero.
  EXPECT_EQ(MeshDeformer::RemapVector3(Vec3(0), 1, 50, 0, 1), Vec3(0));
  // Refining keeps the surface and brings the vertices within the spacing.
  MeshData dense = RefineMesh(shared->data, 0.03f);
  // The square has 2400 indices, so refining must give more than 19200 positions, up from 441.
  EXPECT_GT(dense.positions.size(), shared->data.indices.size() * 8);
  for (const Vec3& p : dense.positions) ASSERT_FLOAT_EQ(p.y, 0);
}

}  // namespace
}  // namespace stagor
