// The stand-in's strip (a banner or a native ad) lies on the bottom edge where the city's HUD and its
// windows have no control, at 720 lines and scaled up at 1080; a full cover has no strip.
#include <gtest/gtest.h>

#include "engine/render/cover_painter.h"

namespace stagor {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(CoverStrip, KeepsOffTheControlsAndTheWindows) {
  // Boxes of the 1280 x 720 layout, as drawn: the stick, RIDE, HIT and JUMP, and the map's and the coin
  // shop's windows, whose lowest rows are the map's bottom points and the shop's auto-attack row.
  struct Box {
    const char* name;
    PixelRect at;
  };
  const Box boxes[] = {
      {"stick", {65, 475, 190, 190}},      {"RIDE", {820, 580, 100, 100}},
      {"HIT", {950, 580, 120, 120}},       {"JUMP", {1095, 535, 150, 150}},
      {"map window", {190, 30, 900, 660}}, {"shop window", {200, 156, 880, 540}},
  };
  ScreenCover banner;
  banner.active = true;
  for (float scale : {1.0f, 1.5f}) {
    PixelRect strip = CoverPainter::StripRect(banner, int(1280 * scale), int(720 * scale));
    EXPECT_GT(strip.width, 300 * scale);
    EXPECT_FLOAT_EQ(strip.y + strip.height, 720 * scale) << "on the bottom edge";
    for (const Box& box : boxes) {
      SCOPED_TRACE(std::string(box.name) + " at scale " + std::to_string(scale));
      PixelRect scaled{box.at.x * scale, box.at.y * scale, box.at.width * scale, box.at.height * scale};
      EXPECT_FALSE(Overlap(strip, scaled));
    }
  }
  banner.full = true;
  EXPECT_EQ(CoverPainter::StripRect(banner, 1280, 720).width, 0);
}

}  // namespace
}  // namespace stagor
