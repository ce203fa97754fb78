// The spiral mesh: its coil, its three sines, and rebuilding only when a setting changed.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"
#include "engine/render/spiral_mesh.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

using SpiralMeshTest = FrameworkTest;

// Checks the spiral first as a curve and then as a mesh. Points along its length are compared with
// values worked out by hand while the sines are switched on one at a time, so each one's share can
// be read alone. The second test runs frames and counts builds.
TEST_F(SpiralMeshTest, TheCoilWindsOutToItsRadiusAndTheSinesBendIt) {
  SpiralMesh* spiral = World::CreateObject("Spiral").AddComponent<SpiralMesh>();
  spiral->turns = 2;
  spiral->radius = 3;
  spiral->heightAmplitude = spiral->depthAmplitude = 0;
  EXPECT_NEAR(glm::distance(spiral->PointAt(0), Vec3(0)), 0, 1e-5) << "it starts on the centre";
  // The swell is a sine over the length: none at the end, so the end lies on the radius.
  EXPECT_NEAR(glm::distance(spiral->PointAt(1), Vec3(3, 0, 0)), 0, 1e-4);
  // Halfway out the plain radius is 1.5, and the swell's sine is at its peak of 1.
  EXPECT_NEAR(glm::length(spiral->PointAt(0.5f)), 1.5f * (1 + 0.1f * spiral->sineGrowMultiplier), 1e-4);
  // With the depth sine off, only the tube's own thickness leaves the plane.
  for (const Vec3& p : spiral->Build().positions) EXPECT_LT(std::abs(p.z), spiral->thickness);

  spiral->depthAmplitude = 0.5f;
  spiral->sineDepthFrequency = 1;
  EXPECT_NEAR(spiral->PointAt(0.25f).z, 0.5f, 1e-5) << "the depth sine peaks a quarter along";
  spiral->heightAmplitude = 0.4f;
  spiral->sineHeightFrequency = 2;
  // The coil has a height of its own at this point, so the sine's part is measured as a
  // difference.
  const float lifted = spiral->PointAt(0.125f).y;
  spiral->heightAmplitude = 0;
  EXPECT_NEAR(lifted - spiral->PointAt(0.125f).y, 0.4f, 1e-5) << "twice as often, so an eighth along";
}

TEST_F(SpiralMeshTest, TheMeshIsBuiltAgainOnlyAfterASettingChanged) {
  SceneObject& object = World::CreateObject("Spiral");
  auto* renderer = object.AddComponent<MeshRenderer>();
  SpiralMesh* spiral = object.AddComponent<SpiralMesh>();
  spiral->segments = 20;
  spiral->sides = 4;
  Frame();
  Frame();
  EXPECT_EQ(spiral->Builds(), 1);
  ASSERT_TRUE(renderer->mesh);
  // 20 segments need 21 rings of 4 vertices, 84 in all; each of the 80 side faces takes two
  // triangles, or 6 indices.
  EXPECT_EQ(renderer->mesh->data.positions.size(), 21u * 4);
  EXPECT_EQ(renderer->mesh->data.indices.size(), 20u * 4 * 6);
  spiral->sineGrowMultiplier += 1;
  Frame();
  EXPECT_EQ(spiral->Builds(), 2);
}

}  // namespace
}  // namespace stagor::testing
