// The particle module's types, and its collisions with the physics world.
#include "engine/core/registration.h"
#include "engine/particles/particle_system.h"

namespace stagor {

// Registers the particle enums' name tables and the described types under the names content uses,
// then installs the physics ray cast as the particles' collision test, replacing whatever test was
// set before.
void InstallPhysicsRayTest();

void RegisterEngineParticles() {
  RegisterEnumTable<ParticleShape>("ParticleShape", kParticleShapeNames);
  RegisterEnumTable<ParticleSpace>("ParticleSpace", kParticleSpaceNames);
  RegisterEnumTable<ParticleRenderMode>("ParticleRenderMode", kParticleRenderModeNames);
  Types::Register<ParticleBurst>("ParticleBurst");
  Types::Register<ColorKey>("ColorKey");
  Types::Register<LifeKey>("LifeKey");
  Types::Register<SubEmitter>("SubEmitter");
  Types::Register<ParticleSystem>("ParticleSystem");
  InstallPhysicsRayTest();
}

}  // namespace stagor
