// Cube maps painted from a sky description: the faces' directions and the sky's gradient, glow and stars.
#include <gtest/gtest.h>

#include "engine/render/cube_map.h"

namespace stagor::testing {
namespace {

Color At(const Image& face, int x, int y) { return face.Pixel(x, y); }

TEST(CubeMap, EachFaceLooksAlongItsAxisWithItsFirstRowOnTop) {
  const struct {
    int face;
    Vec3 centre, top;
  } cases[] = {{0, {1, 0, 0}, {0, 1, 0}},  {1, {-1, 0, 0}, {0, 1, 0}}, {2, {0, 1, 0}, {0, 0, -1}},
               {3, {0, -1, 0}, {0, 0, 1}}, {4, {0, 0, 1}, {0, 1, 0}},  {5, {0, 0, -1}, {0, 1, 0}}};
  for (const auto& c : cases) {
    // An odd size has a pixel on the centre; the top row leans toward the face's up.
    EXPECT_NEAR(glm::distance(CubeDirection(c.face, 2, 2, 5), c.centre), 0, 1e-5) << "face " << c.face;
    // Pixel 0 of 5 has its centre 0.8 of the way to the edge, so the direction leans up by about
    // 0.8 / sqrt(1.64) = 0.62, which clears the 0.5 below.
    const Vec3 top = CubeDirection(c.face, 2, 0, 5);
    EXPECT_GT(glm::dot(top, c.top), 0.5f) << "face " << c.face;
  }
}

TEST(CubeMap, ThePaintRunsFromNadirToZenithWithAGlowAndStarsAsAsked) {
  CubePaint paint;
  // Odd, so pixel 16 of 0 to 32 lies exactly on each face's axis and shows one paint colour
  // unmixed.
  paint.size = 33;
  paint.zenith = Color(0, 0, 1, 1);
  paint.horizon = Color(0, 1, 0, 1);
  paint.nadir = Color(1, 0, 0, 1);
  const CubeFaces plain = PaintCube(paint);
  EXPECT_NEAR(At(plain[2], 16, 16).b, 1, 0.01f) << "straight up: the zenith";
  EXPECT_NEAR(At(plain[3], 16, 16).r, 1, 0.01f) << "straight down: the nadir";
  EXPECT_NEAR(At(plain[4], 16, 16).g, 1, 0.02f) << "ahead, level: the horizon";

  paint.glow = Color(1, 0, 0, 1);
  paint.glowDirection = Vec3(0, 0, 1);
  paint.glowSize = 0.2f;
  const CubeFaces glowing = PaintCube(paint);
  EXPECT_NEAR(At(glowing[4], 16, 16).r, 1, 0.01f) << "the glow on its direction";
  // Face 5 looks along -Z, away from the glow, and its horizon is pure green, so red here could
  // only be glow.
  EXPECT_NEAR(At(glowing[5], 16, 16).r, 0, 0.01f) << "and none behind";

  // The glow colour is still red, so size 0 has to take it out, or its pixels would pass for stars
  // in the count.
  paint.glowSize = 0;
  paint.zenith = paint.horizon = paint.nadir = Color(0, 0, 0, 1);
  paint.stars = 0.05f;
  int stars = 0;
  const CubeFaces starry = PaintCube(paint);
  for (int y = 0; y < 33; ++y)
    for (int x = 0; x < 33; ++x) stars += At(starry[4], x, y).r > 0.4f;
  // Of 1089 pixels, a share of 0.03 to 0.07 allows 33 to 76 stars.
  EXPECT_NEAR(float(stars) / (33 * 33), 0.05f, 0.02f);
  EXPECT_EQ(PaintCube(paint)[4].rgba, starry[4].rgba) << "the same description paints the same stars";
}

}  // namespace
}  // namespace stagor::testing
