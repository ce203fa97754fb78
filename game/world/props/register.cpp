// The city's props: physical props, movers and followers, the water's reflection and the crowd.
#include "engine/core/registration.h"
#include "game/world/props/crowd.h"
#include "game/world/props/movers.h"
#include "game/world/props/physics_props.h"
#include "game/world/props/water_reflection.h"

namespace stagor {

// Gives each prop class a name in the type registry. The names are plain strings that match the
// class names letter for letter, so renaming a class leaves its registered name as it was until
// the string is edited too. Classes without a Describe of their own, such as RigidbodySleepStart
// and xz, are listed all the same.
void RegisterGameWorldProps() {
  Types::Register<BombBall>("BombBall");
  Types::Register<BowlController>("BowlController");
  Types::Register<DoorOpener>("DoorOpener");
  Types::Register<UFOBeam>("UFOBeam");
  Types::Register<UFO>("UFO");
  Types::Register<Floating>("Floating");
  Types::Register<Trampoline>("Trampoline");
  Types::Register<Roller>("Roller");
  Types::Register<SpeedLimitter>("SpeedLimitter");
  Types::Register<RigidbodyAddForce>("RigidbodyAddForce");
  Types::Register<RigidbodySleep>("RigidbodySleep");
  Types::Register<RigidbodySleepStart>("RigidbodySleepStart");
  Types::Register<RocketForce>("RocketForce");
  Types::Register<RoundPlay>("RoundPlay");
  // From here to xz the list follows the order of movers.h, as the lines above follow
  // physics_props.h, which makes a missing class easy to spot.
  Types::Register<SmoothTracker>("SmoothTracker");
  Types::Register<FollowX>("FollowX");
  Types::Register<RelativePosition>("RelativePosition");
  Types::Register<ProjectorsDirection>("ProjectorsDirection");
  Types::Register<RoboTargetRotate>("RoboTargetRotate");
  Types::Register<SimpleForward>("SimpleForward");
  Types::Register<Rotate>("Rotate");
  Types::Register<IronRod>("IronRod");
  Types::Register<HeliRotor>("HeliRotor");
  Types::Register<BucketWheelRotation>("BucketWheelRotation");
  Types::Register<RandomRotate>("RandomRotate");
  Types::Register<RandomCameraRotation>("RandomCameraRotation");
  Types::Register<ObstacleMove>("ObstacleMove");
  Types::Register<ScenodeRotator>("ScenodeRotator");
  Types::Register<xz>("xz");
  Types::Register<WaterReflection>("WaterReflection");
  Types::Register<SearchOther>("SearchOther");
  Types::Register<WayPoint>("WayPoint");
  Types::Register<DevelopingArea>("DevelopingArea");
}

}  // namespace stagor
