// The physics module's types and start-up.
#include "engine/core/app_services.h"
#include "engine/core/registration.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/controller_component.h"
#include "engine/physics/joint_components.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace stagor {

// Registers enum tables first, then the plain value types, then the components, each under a name
// equal to its C++ name. The physics system is not created here: the lambda is just queued, and
// Get() runs when the app calls its start-up functions.
void RegisterEnginePhysics() {
  // Rigidbody::Describe lists a field of this enum, and the table supplies the names of its
  // values.
  RegisterEnumTable<RigidbodyInterpolation>("RigidbodyInterpolation", kRigidbodyInterpolationNames);
  RegisterEnumTable<ForceMode>("ForceMode", kForceModeNames);
  Types::Register<PhysicsMaterial>("PhysicsMaterial");
  Types::Register<JointLimits>("JointLimits");
  Types::Register<JointMotor>("JointMotor");
  Types::Register<Rigidbody>("Rigidbody");
  Types::Register<Collider>("Collider");
  Types::Register<BoxCollider>("BoxCollider");
  Types::Register<SphereCollider>("SphereCollider");
  Types::Register<CapsuleCollider>("CapsuleCollider");
  Types::Register<MeshCollider>("MeshCollider");
  Types::Register<CharacterController>("CharacterController");
  Types::Register<Joint>("Joint");
  Types::Register<FixedJoint>("FixedJoint");
  Types::Register<HingeJoint>("HingeJoint");
  Types::Register<SpringJoint>("SpringJoint");
  Types::Register<CharacterJoint>("CharacterJoint");
  // The step joins the frame at start-up, with the layer matrix read.
  App::AddStartup([] { PhysicsSystem::Get(); });
}

}  // namespace stagor
