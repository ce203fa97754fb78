// The wormhole's scripts on small rigs: the throw through the portal, the tunnel without a renderer and
// the spectrum bin kept within the bins.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_components.h"
#include "engine/render/scene_view.h"
#include "engine/render/spiral_mesh.h"
#include "game/samples/wormhole.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

using WormholeScripts = FrameworkTest;

TEST_F(WormholeScripts, WhatStrikesThePortalComesOutOnItsFarSideATenthFarther) {
  SceneObject& portal = World::CreateObject("Portal");
  portal.GetTransform().SetPosition({0, 1, 0});
  auto* demo = portal.AddComponent<WormholeDemo>();
  SceneObject& ball = World::CreateObject("Ball");
  ball.GetTransform().SetPosition({0, 1, -2});
  Collision collision;
  collision.collider = ball.AddComponent<SphereCollider>();
  demo->OnCollisionEnter(collision);  // no sky and no tunnel here: the throw alone, and a line in the log
  EXPECT_NEAR(glm::distance(ball.GetTransform().Position(), Vec3(0, 1, 2.2f)), 0, 1e-5);
  EXPECT_EQ(demo->swaps, 0);
}

TEST_F(WormholeScripts, ATunnelWithoutARendererSwitchesItselfOff) {
  auto* tunnel = World::CreateObject("Tunnel").AddComponent<Wormhole>();
  Frame();
  EXPECT_FALSE(tunnel->Enabled());
}

TEST_F(WormholeScripts, ABinBeyondTheSpectrumReadsTheLastAndTheSpiralEasesToSilence) {
  SceneObject& camera = World::CreateObject("Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
  camera.AddComponent<AudioListener>();
  SceneObject& object = World::CreateObject("Spiral");
  auto* spiral = object.AddComponent<SpiralMesh>();
  spiral->sineGrowMultiplier = 4;
  auto* driver = object.AddComponent<uSpectrumData>();
  driver->freq = 100000;
  Frame();
  EXPECT_EQ(driver->multiBuffer, 4);
  EXPECT_EQ(driver->level, 0) << "nothing plays";
  const float before = spiral->sineGrowMultiplier;
  Frame();
  // 10 a second toward 4 × 0 × 10: a sixth of the way each frame.
  EXPECT_NEAR(spiral->sineGrowMultiplier, before * (1 - 10.0f / 60), 1e-4);
}

}  // namespace
}  // namespace stagor::testing
