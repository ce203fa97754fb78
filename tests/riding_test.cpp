// The riding kit: a rider hops onto a touched mount, sits its seat while the mount walks where it is
// steered, and hops off beside it with its own walking back; a mount already ridden cannot be taken.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "kits/animal/animal_locomotion.h"
#include "kits/riding/riding.h"

namespace stagor {
namespace {

constexpr float kFrame = 1.0f / 60;

class Riding : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    SceneObject& ground = World::CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>()->size = {400, 1, 400};
    mount = Walker("Horse", {0, 0.05f, 0}, 13).AddComponent<Mount>();
    SceneObject& seat = World::CreateObject("Seat", &mount->GetTransform());
    seat.GetTransform().SetLocalPosition({0, 1.6f, 0});
    mount->seat = &seat.GetTransform();
    SceneObject& deer = Walker("Deer", {3, 0.05f, 0}, 9);
    rider = deer.AddComponent<MRider>();
    rider->body = deer.GetComponent<Rigidbody>();
    rider->locomotion = deer.GetComponent<AnimalLocomotion>();
  }
  void TearDown() override { World::Reset(); }
  static void Run(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) World::Frame(kFrame);
  }
  static SceneObject& Walker(const char* name, Vec3 at, int layer) {
    SceneObject& o = World::CreateObject(name);
    o.layer = layer;
    o.GetTransform().SetPosition(at);
    auto* capsule = o.AddComponent<CapsuleCollider>();
    capsule->center = {0, 0.8f, 0};
    capsule->radius = 0.4f;
    capsule->height = 1.6f;
    auto* body = o.AddComponent<Rigidbody>();
    body->mass = 100;
    body->constraints = 112;
    o.AddComponent<AnimalLocomotion>()->body = body;
    return o;
  }
  Mount* mount = nullptr;
  MRider* rider = nullptr;
};

TEST_F(Riding, ARiderSitsTheSeatWhileTheMountWalksAndLandsBesideIt) {
  Run(0.5f);
  EXPECT_FALSE(rider->MountButton());  // nothing touched yet
  rider->Montura = mount;
  ASSERT_TRUE(rider->CanMount());
  ASSERT_TRUE(rider->MountButton());
  Run(0.5f);
  Transform& deer = rider->body->GetTransform();
  EXPECT_TRUE(rider->IsRiding);
  EXPECT_TRUE(mount->mounted);
  EXPECT_TRUE(rider->body->isKinematic);
  EXPECT_FALSE(rider->locomotion->Enabled());
  EXPECT_LT(glm::length(deer.Position() - mount->Seat().Position()), 0.05f);

  rider->Steer({0, 0, 1});
  Run(2);
  EXPECT_GT(mount->GetTransform().Position().z, 2);
  EXPECT_LT(glm::length(deer.Position() - mount->Seat().Position()), 0.05f);  // carried along

  // A second rider cannot take a ridden mount.
  SceneObject& other = Walker("Other", {-3, 0.05f, 0}, 9);
  auto* second = other.AddComponent<MRider>();
  second->body = other.GetComponent<Rigidbody>();
  second->Montura = mount;
  EXPECT_FALSE(second->MountButton());

  rider->Steer({0, 0, 0});
  ASSERT_TRUE(rider->MountButton());
  Run(0.6f);
  EXPECT_FALSE(rider->IsRiding);
  EXPECT_FALSE(mount->mounted);
  EXPECT_FALSE(rider->body->isKinematic);
  EXPECT_TRUE(rider->locomotion->Enabled());
  Vec3 apart = deer.Position() - mount->GetTransform().Position();
  apart.y = 0;
  EXPECT_NEAR(glm::length(apart), rider->dismountSide, 0.5f);
  EXPECT_LT(deer.Position().y, 0.6f);  // on the ground, not on the saddle
}

}  // namespace
}  // namespace stagor
