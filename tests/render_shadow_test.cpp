#include <gtest/gtest.h>

#include "engine/render/shadow_map.h"

namespace stagor {
namespace {

// A point in the far box, as the lit shader reaches it: through the near box's matrix and the far
// scale-offset, in atlas coordinates.
Vec2 FarAtlas(const ShadowSetup& setup, const Vec3& world) {
  Vec4 at = setup.shadowMatrix * Vec4(world, 1);
  return Vec2(at) * Vec2(setup.farScaleOffset) + Vec2(setup.farScaleOffset.z, setup.farScaleOffset.w);
}

Vec2 FarAtlasDirect(const ShadowSetup& setup, const Vec3& world) {
  Vec4 clip = setup.boxProjection[1] * Vec4(world, 1);
  // The far box's column: its -1..1 square maps onto the lower half of the last third of the atlas.
  return Vec2(clip) * Vec2(1.0f / 6.0f, 0.25f) + Vec2(5.0f / 6.0f, 0.25f);
}

TEST(RenderShadow, AKeptFarBoxServesAViewThatMovedALittleAndNotOneThatMovedOrTheSunTurned) {
  Environment environment;
  CameraView camera;
  camera.position = Vec3(10, 2, -5);
  camera.rotation = math::Euler(10, 30, 0);
  ShadowSetup kept = FitShadowBoxes(environment, camera, 16.0f / 9.0f);

  struct Case {
    const char* what;
    Vec3 move;
    Vec3 sunTurn;
    bool serves;
  };
  const Case cases[] = {
      {"standing still", Vec3(0), Vec3(0), true},
      {"a step", Vec3(0.3f, 0, 0.2f), Vec3(0), true},
      {"a long way", Vec3(25, 0, 0), Vec3(0), false},
      {"the sun turned", Vec3(0), Vec3(0.05f, 0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraView moved = camera;
    moved.position += c.move;
    Environment lit = environment;
    lit.sunDirection = math::Normalize(environment.sunDirection + c.sunTurn);
    ShadowSetup fresh = FitShadowBoxes(lit, moved, 16.0f / 9.0f);
    EXPECT_EQ(FarShadowStillServes(kept, fresh), c.serves);
    if (!c.serves) continue;
    // The kept far box is reached from the new near box's coordinates where it was drawn.
    ShadowSetup reused = FitShadowBoxes(lit, moved, 16.0f / 9.0f, &kept);
    for (Vec3 world : {Vec3(60, 0, 40), Vec3(-30, 5, 90), moved.position + Vec3(0, 0, 50)}) {
      Vec2 viaNear = FarAtlas(reused, world), direct = FarAtlasDirect(kept, world);
      EXPECT_NEAR(viaNear.x, direct.x, 1e-4f);
      EXPECT_NEAR(viaNear.y, direct.y, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace stagor
