// The vehicles' registration list.
#include "engine/core/registration.h"
#include "game/vehicles/booster.h"
#include "game/vehicles/car_audio.h"
#include "game/vehicles/car_path.h"
#include "game/vehicles/cows.h"
#include "game/vehicles/mesh_deformer.h"
#include "game/vehicles/parked_helpers.h"
#include "game/vehicles/riding.h"
#include "game/vehicles/solid_controller.h"
#include "game/vehicles/vehicle_changer.h"
#include "game/vehicles/vehicle_fly.h"
#include "game/vehicles/visual_props.h"

namespace stagor {

// Enters the vehicle types and enum name tables one by one under string names. A string is
// independent of the C++ identifier: renaming a class here leaves its registered name as it was
// until the string is edited too.
void RegisterGameVehicles() {
  Types::Register<NodeListClass>("NodeListClass");
  Types::Register<NodeScript>("NodeScript");
  Types::Register<CarPath>("CarPath");
  RegisterVehicleEnums();
  using namespace Tallridge::Lanecraft;
  // The using directive above reaches only to the end of this function and lets the Lanecraft
  // types be written short. Their registered names still carry the Tallridge.Lanecraft prefix,
  // with dots in place of the C++ colons and without the stagor namespace.
  RegisterEnumTable<SolidController::Gears>("Tallridge.Lanecraft.SolidController.Gears",
                                            SolidController::kGearsNames);
  RegisterEnumTable<SolidWheelBehaviour::RollingOrientationEnum>(
      "Tallridge.Lanecraft.SolidWheelBehaviour.RollingOrientationEnum",
      SolidWheelBehaviour::kRollingOrientationEnumNames);
  // The base comes ahead of SolidController, which extends it in its Describe.
  Types::Register<BaseController>("Tallridge.Lanecraft.BaseController");
  Types::Register<SolidController>("Tallridge.Lanecraft.SolidController");
  Types::Register<SolidWheelBehaviour>("Tallridge.Lanecraft.SolidWheelBehaviour");
  Types::Register<TouchControls>("Tallridge.Lanecraft.TouchControls");
  Types::Register<InputManager>("Tallridge.Lanecraft.InputManager");
  // A nested type is registered by itself, under its owner's name and a dot, ahead of the owner.
  Types::Register<VehicleManager::CamZ>("VehicleManager.CamZ");
  Types::Register<VehicleManager>("VehicleManager");
  Types::Register<VehicleChanger>("VehicleChanger");
  Types::Register<DVehicle>("DVehicle");
  Types::Register<DVehicleController>("DVehicleController");
  Types::Register<DVehicleChecker>("DVehicleChecker");
  Types::Register<DRider>("DRider");
  Types::Register<DMountChecker>("DMountChecker");
  Types::Register<DRaceManager>("DRaceManager");
  Types::Register<VehiclePostionSetter>("VehiclePostionSetter");
  Types::Register<VehicleChangerCow>("VehicleChangerCow");
  // An enum's names come from a constant of the class that owns the enum, so a new value gets its
  // name there and not in this list. The table is entered before its class, as with CowTypeChanger
  // below.
  RegisterEnumTable<CarAudio2::EngineAudioOptions>("CarAudio2.EngineAudioOptions",
                                                   CarAudio2::kEngineAudioOptionsNames);
  Types::Register<CarAudio2>("CarAudio2");
  Types::Register<CarAudioBySpeed>("CarAudioBySpeed");
  Types::Register<MeshDeformer>("MeshDeformer");
  Types::Register<DVehicleDeformer>("DVehicleDeformer");
  Types::Register<VehicleTire>("VehicleTire");
  Types::Register<DVehicleFly>("DVehicleFly");
  // The Test namespace is part of the registered name, as Test.Booster.
  Types::Register<Test::Booster>("Test.Booster");
  Types::Register<Test::BoosterController>("Test.BoosterController");
  Types::Register<VehicleItemController>("VehicleItemController");
  Types::Register<Chikubi>("Chikubi");
  Types::Register<CowFly>("CowFly");
  Types::Register<CarCow>("CarCow");
  Types::Register<CowMilkController>("CowMilkController");
  Types::Register<MilkFly>("MilkFly");
  Types::Register<MilkPusher>("MilkPusher");
  Types::Register<SegwayRide>("SegwayRide");
  RegisterEnumTable<CowTypeChanger::CowType>("CowTypeChanger.CowType", CowTypeChanger::kCowTypeNames);
  Types::Register<CowTypeChanger>("CowTypeChanger");
  Types::Register<HyperCubeProjector>("HyperCubeProjector");
  Types::Register<TransparentShaderController>("TransparentShaderController");
  Types::Register<ZebraSkin>("ZebraSkin");
  Types::Register<RoboSpeedMeter>("RoboSpeedMeter");
  Types::Register<Fly>("Fly");
  Types::Register<RaccoonRoll>("RaccoonRoll");
  Types::Register<RopeLengthChanger>("RopeLengthChanger");
  Types::Register<TwixerTarget>("TwixerTarget");
}

}  // namespace stagor
