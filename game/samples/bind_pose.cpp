/*
 * Builds a skinned quad in code and plays a looping clip on it. The order of the steps matters: a
 * bind pose needs its bone already placed, and the bounds need both the bind poses and the vertex
 * joints. Bone 0 is "Lower" and bone 1 is "Upper" in the joints, bindPoses, boneBounds and bones
 * alike, so a change of order has to be made in all four.
 */
#include "game/samples/bind_pose.h"

#include "engine/anim/legacy_animation.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"

namespace stagor {

void BindPoseExample::Describe(Type<BindPoseExample>&) {}

void BindPoseExample::OnStart() {
  Animation* animation = Owner().AddComponent<Animation>();
  animation->playAutomatically = false;
  SkinnedMeshRenderer* renderer = Owner().AddComponent<SkinnedMeshRenderer>();

  auto mesh = std::make_shared<MeshAsset>();
  mesh->name = "BindPoseQuad";
  MeshData& data = mesh->data;
  data.positions = {{-1, 0, 0}, {1, 0, 0}, {-1, 5, 0}, {1, 5, 0}};
  data.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  data.indices = {0, 1, 2, 1, 3, 2};
  data.ComputeFlatNormals();
  // The quad swings toward and away from the camera, so both of its faces are drawn.
  auto material = std::make_shared<Material>("lit");
  material->SetColor("_Color", Color(0.95f, 0.62f, 0.25f, 1));
  material->doubleSided = true;

  // One influence per vertex: the lower two follow "Lower", the upper two "Upper".
  data.joints = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
  data.weights.assign(4, Vec4(1, 0, 0, 0));

  Transform& self = GetTransform();
  auto makeBone = [&](const char* name, const Vec3& position) -> Transform& {
    Transform& bone = World::CreateObject(name, &self).GetTransform();
    bone.SetLocalRotation(Quat(1, 0, 0, 0));
    bone.SetLocalPosition(position);
    // Takes a point from this object's space into the bone's at rest: the vertex (-1, 5, 0)
    // becomes (-1, 0, 0) for "Upper".
    mesh->bindPoses.push_back(bone.WorldToLocal() * self.LocalToWorld());
    return bone;
  };
  Transform& lower = makeBone("Lower", Vec3(0));
  Transform& upper = makeBone("Upper", Vec3(0, 5, 0));
  // The box round each bone's vertices in that bone's space, so that the bounds follow the swing.
  for (size_t bone = 0; bone < 2; ++bone) {
    Bounds box;
    // The box starts inside out so that the first point sets both corners; the 0.1 margin below
    // gives the flat quad's box some depth.
    box.min = Vec3(1e9f);
    box.max = Vec3(-1e9f);
    for (size_t v = 0; v < 4; ++v)
      if (data.joints[v][0] == bone) {
        const Vec3 p = Vec3(mesh->bindPoses[bone] * Vec4(data.positions[v], 1));
        box.Encapsulate(p - Vec3(0.1f));
        box.Encapsulate(p + Vec3(0.1f));
      }
    mesh->boneBounds.push_back(box);
  }
  renderer->bones = {Ref<Transform>(&lower), Ref<Transform>(&upper)};
  renderer->mesh = mesh;
  renderer->SetMaterial(0, material);

  Curve curve;
  curve.keys = {{0, 0, 0, 0}, {1, 3, 0, 0}, {2, 0, 0, 0}};
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "test";
  clip->loop = true;
  clip->length = 2;
  // The path has to match the name of the bone. "Upper" is a sibling of "Lower", not its child, so
  // only the lower edge swings, to z 3 and back.
  clip->properties.push_back({"Lower", "Transform", "m_LocalPosition.z", curve});
  animation->AddClip(clip, "test");
  animation->Play("test");
}

}  // namespace stagor
