// The particle module's types, and its collisions with the physics world.
#include "engine/core/registration.h"
#include "engine/particles/particle_system.h"

namespace stagor {

void InstallPhysicsRayTest();

void RegisterEngineParticles() {
  RegisterEnumNames<ParticleShape>("ParticleShape",
                                   {"Point", "Sphere", "Hemisphere", "Cone", "Box", "Edge", "MeshSurface"});
  RegisterEnumNames<ParticleSpace>("ParticleSpace", {"Local", "World"});
  RegisterEnumNames<ParticleRenderMode>("ParticleRenderMode",
                                        {"Billboard", "StretchedBillboard", "Mesh", "None"});
  Types::Register<ParticleBurst>("ParticleBurst");
  Types::Register<ColorKey>("ColorKey");
  Types::Register<LifeKey>("LifeKey");
  Types::Register<SubEmitter>("SubEmitter");
  Types::Register<ParticleSystem>("ParticleSystem");
  InstallPhysicsRayTest();
}

}  // namespace stagor
