/*
 * Replaces an object with a burst of small physical chunks. Explode goes through the object's mesh
 * renderers, spawns chunks inside each one's bounds and then deactivates the object. Each chunk
 * carries a ShatterFragment that ages, shrinks and finally destroys it. The shared count live_
 * rises with each spawn and falls in OnDestroy, and spawning stops once it reaches kMaxFragments.
 */
#include "kits/shatter/shatter.h"

#include <algorithm>

#include "engine/core/asset.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"

namespace stagor {

namespace {
constexpr const char* kChunkMesh = "models/effects/bits.glb#Chunk";

/// A colour of the mesh: one of its vertices' colours at random, times the renderer's tint.
Color PieceColour(const MeshRenderer& renderer) {
  Color colour = renderer.tint;
  if (renderer.mesh && !renderer.mesh->data.colors.empty()) {
    const auto& colors = renderer.mesh->data.colors;
    // Drawn anew for each chunk, so a mesh of several colours gives a mixed burst.
    colour *= colors[size_t(Random::Range(0, int(colors.size()) - 1))];
  }
  colour.a = 1;
  return colour;
}
}  // namespace

void ExplodableOption::Describe(Type<ExplodableOption>& type) {
  type.Field("crossSection", &ExplodableOption::crossSection).Field("pieces", &ExplodableOption::pieces);
}

void ShatterFragment::Describe(Type<ShatterFragment>& type) {
  type.Field("lifetime", &ShatterFragment::lifetime).Field("shrinkTime", &ShatterFragment::shrinkTime);
}

void ShatterFragment::OnFrame() {
  age += Time::Delta();
  if (age < lifetime) return;
  // With a lifetime of 3 and a shrinkTime of 0.5, an age of 3.25 leaves half the starting size.
  float left = 1 - (age - lifetime) / shrinkTime;
  if (left <= 0) {
    World::Destroy(&Owner());
    return;
  }
  GetTransform().SetLocalScale(startScale * left);
}

void ShatterFragment::OnDestroy() { --live_; }

void Shatter::Explode(SceneObject& object) {
  // This number is per renderer: an object with three of them asks for up to 30 chunks.
  int pieces = 10;
  if (ExplodableOption* option = object.GetComponent<ExplodableOption>()) pieces = option->pieces;
  for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>())
    ExplodeRenderer(*renderer, pieces);
  // Comes last because the chunks take their places and colours from the object's renderers.
  object.SetActive(false);
}

void Shatter::ExplodeRenderer(MeshRenderer& renderer, int pieces) {
  auto mesh = Assets::Load<MeshAsset>(kChunkMesh);
  // Without the chunk mesh nothing is spawned, yet Explode still hides the object.
  if (!mesh) return;
  Bounds bounds = renderer.WorldBounds();
  Vec3 centre = bounds.Center(), extents = bounds.Extents();
  // Extents of (0.3, 0.4, 0) have length 0.5 and give about 0.17 before clamping.
  float piece = std::clamp(glm::length(extents) / 3, kMinPiece, kMaxPiece);
  for (int i = 0; i < pieces && ShatterFragment::live_ < kMaxFragments; ++i) {
    Vec3 offset(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
    // The factor keeps chunk centres within the inner 70% of the box.
    Vec3 at = centre + offset * extents * 0.7f;
    SceneObject& chunk = World::CreateObject("Fragment");
    chunk.layer = kDebrisLayer;
    Transform& transform = chunk.GetTransform();
    transform.SetPosition(at);
    transform.SetRotation(
        Quat(glm::radians(Vec3(Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), 0.f))));
    Vec3 scale = Vec3(piece) * Random::Range(0.6f, 1.2f);
    transform.SetLocalScale(scale);
    MeshRenderer* drawn = chunk.AddComponent<MeshRenderer>();
    drawn->mesh = mesh;
    drawn->tint = PieceColour(renderer);
    chunk.AddComponent<BoxCollider>()->size = Vec3(0.9f, 0.7f, 0.8f);
    Rigidbody* body = chunk.AddComponent<Rigidbody>();
    body->SetMass(2);
    // The added height tilts the burst upwards, and its small constant leaves a direction to
    // normalise when the bounds are empty.
    Vec3 out = glm::normalize(at - centre + Vec3(0, 0.5f * glm::length(extents) + 0.01f, 0));
    body->SetVelocity(out * Random::Range(kMinSpeed, kMaxSpeed));
    body->SetAngularVelocity(
        Vec3(Random::Range(-8.f, 8.f), Random::Range(-8.f, 8.f), Random::Range(-8.f, 8.f)));
    ShatterFragment* fragment = chunk.AddComponent<ShatterFragment>();
    // Shrinking scales from this value, so it must match the scale set above or the chunk would
    // jump in size.
    fragment->startScale = scale;
    fragment->lifetime = Random::Range(2.5f, 3.5f);
    ++ShatterFragment::live_;
  }
}

}  // namespace stagor
