// Drawing the live particles through the renderer: camera-facing quads, quads stretched along the
// velocity, or instanced meshes.
#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/model_asset.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderer.h"

namespace stagor {

namespace {

// Soft round spots, so that a system without a material still reads as particles.
const Material& DefaultParticleMaterial() {
  // Built at the first draw that needs it, then shared by every system without a material.
  static const Material material("soft_disc", {"BLENDED"});
  return material;
}

}  // namespace

void ParticleSystem::Submit(Renderer& renderer) {
  if (particles_.empty() || renderMode == ParticleRenderMode::None) return;
  Mat4 toWorld = SimulationToWorld();
  // The upper 3x3 part leaves out the translation, which must not be added to a velocity.
  glm::mat3 basis(toWorld);
  if (renderMode == ParticleRenderMode::Mesh) {
    MeshAsset* asset = mesh.get();
    if (!asset) return;
    Mesh& gpu = asset->Gpu();
    // A material set on the system replaces those of the model for all its parts.
    const Material* shared = material && material->material ? material->material.get() : nullptr;
    DrawItem item;
    item.mesh = &gpu;
    item.layer = uint32_t(Owner().layer);
    item.castShadows = false;
    for (const Particle& p : particles_) {
      Vec3 at = Vec3(toWorld * Vec4(p.position, 1));
      // Size already includes the transform's scale where it applies, so it goes in as a uniform
      // scale.
      item.world = math::TRS(at, math::Euler(p.rotation), Vec3(Size(p)));
      item.tint = ColorOf(p) * color;
      for (uint32_t part = 0; part < gpu.SubMeshCount(); ++part) {
        const Material* drawn = shared;
        // Falls back to the model's own material for this part. A negative or too large index
        // gives none, and the part is then skipped.
        if (!drawn && part < asset->materials.size() && asset->materials[part] >= 0 &&
            size_t(asset->materials[part]) < asset->defaultMaterials.size()) {
          drawn = asset->defaultMaterials[size_t(asset->materials[part])].get();
        }
        if (!drawn) continue;
        item.submesh = part;
        item.material = drawn;
        renderer.Submit(item);
      }
    }
    return;
  }
  const Material& drawn = material && material->material ? *material->material : DefaultParticleMaterial();
  bool stretched = renderMode == ParticleRenderMode::StretchedBillboard;
  for (const Particle& p : particles_) {
    Sprite sprite;
    sprite.position = Vec3(toWorld * Vec4(p.position, 1));
    float size = Size(p);
    sprite.size = Vec2(size);
    sprite.rotation = p.rotation.z;
    sprite.color = ColorOf(p) * color;
    if (stretched) {
      Vec3 velocity = basis * p.velocity;
      float speed = glm::length(velocity);
      // Velocity divided by speed gives the direction, the bracket the length. At size 0.5,
      // lengthScale 2, speed 4 and velocityScale 0.1 the streak is 1 + 0.4 = 1.4 long. A particle
      // almost at rest has no direction, so its stretch keeps the default.
      if (speed > math::kEpsilon)
        sprite.stretch = velocity * ((size * lengthScale + speed * velocityScale) / speed);
    }
    renderer.DrawSprite(sprite, drawn);
  }
}

}  // namespace stagor
