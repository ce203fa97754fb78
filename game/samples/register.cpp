// The sample scenes' registration list.
#include "engine/core/registration.h"
#include "game/samples/beam_range.h"
#include "game/samples/bind_pose.h"
#include "game/samples/effect_demos.h"
#include "game/samples/makers_tools.h"
#include "game/samples/missile_flight.h"
#include "game/samples/missile_range.h"
#include "game/samples/movers.h"
#include "game/samples/panel_flags.h"
#include "game/samples/shooter_samples.h"
#include "game/samples/showcase_scripts.h"
#include "game/samples/slam_demos.h"
#include "game/samples/test_view.h"
#include "game/samples/time_control.h"
#include "game/samples/touch_lab.h"
#include "game/samples/turret_range.h"
#include "game/samples/wormhole.h"

namespace stagor {

// Ties each sample type to the string it is registered under. The string is a separate literal:
// renaming a C++ class does not change it, and the compiler does not notice when the two differ. A
// new sample component needs its header included above and a line here; leaving out the line still
// compiles.
void RegisterGameSamples() {
  // The enum gets an entry of its own, since DemoMove3D's description does not mention it: the
  // Accelerate described there is the overload that takes an int. The name table is checked by a
  // static_assert beside its definition, so a gap in its rows stops the build.
  RegisterEnumTable<DemoMove3D::DemoMoveDirection>("DemoMove3D.DemoMoveDirection",
                                                   DemoMove3D::kDemoMoveDirectionNames);
  Types::Register<DemoEmitter>("DemoEmitter");
  Types::Register<EmitterMovement>("EmitterMovement");
  Types::Register<DemoMove3D>("DemoMove3D");
  Types::Register<TargetMove_03>("TargetMove_03");
  // Its description extends an instance of the generic missile template, and that base has no line
  // in this list.
  Types::Register<SmartMissile3D2>("SmartMissile3D2");
  Types::Register<MultiMissileEmitter>("MultiMissileEmitter");
  Types::Register<MissileFlight>("MissileFlight");
  Types::Register<MissileThrust>("MissileThrust");
  Types::Register<MultiShooter>("MultiShooter");
  Types::Register<MultiSpiral>("MultiSpiral");
  Types::Register<GetUI>("GetUI");
  Types::Register<Test::View>("Test.View");
  // The panel this component looks up on its own object, ButtonPanelManngers, comes from the
  // game's controls and is not in this list.
  Types::Register<PanelFlags>("PanelFlags");
  Types::Register<TPVCamera>("TPVCamera");
  Types::Register<TestAni>("TestAni");
  Types::Register<Testes>("Testes");
  Types::Register<DRespawn>("DRespawn");
  Types::Register<Demo_Controller>("Demo_Controller");
  Types::Register<DebugObject>("DebugObject");
  Types::Register<TimelineTester>("TimelineTester");
  Types::Register<FPSCounter_H>("FPSCounter_H");
  Types::Register<PadlinkExample>("PadlinkExample");
  Types::Register<LockObjects>("LockObjects");
  Types::Register<GizmoVisualizer>("GizmoVisualizer");
  Types::Register<Memo>("Memo");
  Types::Register<BaseTimeControl>("BaseTimeControl");
  Types::Register<SampleTimeControl>("SampleTimeControl");
  Types::Register<Playershoot>("Playershoot");
  Types::Register<ClickNavigation>("ClickNavigation");
  Types::Register<ChangeName>("ChangeName");
  // This type and `camer` below name UpdateFromEx as their base in their descriptions; the base
  // itself is not registered here.
  Types::Register<ModelSwitcher>("ModelSwitcher");
  Types::Register<MouseLookOmni2>("MouseLookOmni2");
  Types::Register<MouseTgt>("MouseTgt");
  Types::Register<Move2>("Move2");
  Types::Register<Move3D2>("Move3D2");
  Types::Register<AddForceScript>("AddForceScript");
  Types::Register<AnimSpeed>("AnimSpeed");
  // Two separate cameras with similar names: this one orbits by touch, while the next follows its
  // target and orbits by the mouse. Their strings must not be swapped.
  Types::Register<camer>("camer");
  Types::Register<camera_move>("camera_move");
  Types::Register<RVShooter>("RVShooter");
  Types::Register<RVBullet>("RVBullet");
  Types::Register<RClass2>("RClass2");
  Types::Register<RClass>("RClass");
  Types::Register<RVTest>("RVTest");
  Types::Register<BindPoseExample>("BindPoseExample");
  Types::Register<Ball>("Ball");
  Types::Register<GroundSlam>("GroundSlam");
  Types::Register<Magic_Coins_And_Stars>("Magic_Coins_And_Stars");
  // A nested class has its own line beside the one for the class around it, and its string joins
  // the two names with a dot.
  Types::Register<particleColorChanger::colorChange>("particleColorChanger.colorChange");
  Types::Register<particleColorChanger>("particleColorChanger");
  Types::Register<toggleControlSingle>("toggleControlSingle");
  Types::Register<toggleParticleSystem>("toggleParticleSystem");
  Types::Register<magicEffectButton>("magicEffectButton");
  Types::Register<moveButton>("moveButton");
  Types::Register<rotateButton>("rotateButton");
  Types::Register<resetPosition>("resetPosition");
  Types::Register<moveLimit>("moveLimit");
  Types::Register<rotateLimit>("rotateLimit");
  Types::Register<randomParticleRotation2>("randomParticleRotation2");
  Types::Register<moveRandom>("moveRandom");
  Types::Register<particleCollisionCount>("particleCollisionCount");
  Types::Register<locateAttacker>("locateAttacker");
  Types::Register<autoTarget>("autoTarget");
  Types::Register<sunSlider>("sunSlider");
  Types::Register<scroll_uv>("scroll_uv");
  Types::Register<assetUrl>("assetUrl");
  Types::Register<changeScene>("changeScene");
  Types::Register<quitButton>("quitButton");
  Types::Register<limitFramerate>("limitFramerate");
  Types::Register<ArcBall>("ArcBall");
  Types::Register<WormholeDemo>("WormholeDemo");
  Types::Register<Wormhole>("Wormhole");
  Types::Register<uSpectrumData>("uSpectrumData");
  Types::Register<HUDmanager>("HUDmanager");
  Types::Register<ChangeButtonText>("ChangeButtonText");
  Types::Register<Showcase>("Showcase");
  Types::Register<CymbalSound>("CymbalSound");
  // Namespaces are written into the string, with each "::" turned into a dot, so
  // Tol::OS::QuilloAttri becomes "Tol.OS.QuilloAttri".
  Types::Register<Tol::OS::QuilloAttri>("Tol.OS.QuilloAttri");
  // The prefix is needed here: HUDmanager, ChangeButtonText and ArcBall also exist outside the Lab
  // namespace and are registered above under their bare names. Without it, two different types
  // would claim one string.
  Types::Register<Lab::HUDmanager>("Lab.HUDmanager");
  Types::Register<Lab::ChangeButtonText>("Lab.ChangeButtonText");
  Types::Register<Lab::ArcBall>("Lab.ArcBall");
  Types::Register<Lab::CameraShake>("Lab.CameraShake");
  Types::Register<Lab::Player>("Lab.Player");
  Types::Register<PinchMove2>("PinchMove2");
  Types::Register<PinchMove3>("PinchMove3");
  Types::Register<PinchVerticalTranslation>("PinchVerticalTranslation");
  Types::Register<TouchRotate>("TouchRotate");
  Types::Register<RainGUI>("RainGUI");
  Types::Register<FlyFollower>("FlyFollower");
  Types::Register<ObjectInstance>("ObjectInstance");
  Types::Register<CellExplosion>("CellExplosion");
  Types::Register<LightFlicker>("LightFlicker");
  Types::Register<GamingFlash>("GamingFlash");
  // Follows the same pattern as the direction enum at the top: the table of names is defined in
  // the class and passed in with the dotted string. The enum, the nested Face and MasterCube
  // itself take three separate entries.
  RegisterEnumTable<MasterCube::FaceSide>("MasterCube.FaceSide", MasterCube::kFaceSideNames);
  Types::Register<UV>("UV");
  Types::Register<MasterCube::Face>("MasterCube.Face");
  Types::Register<MasterCube>("MasterCube");
  Types::Register<DistanceScaling>("DistanceScaling");
  Types::Register<EffectButtonLoop>("EffectButtonLoop");
  Types::Register<ExplodingProjectile>("ExplodingProjectile");
}

}  // namespace stagor
