#pragma once
// The promo reel: a deer with a stretching neck runs past a toy-town skyline from noon into the night,
// coins bounce, and the portal's violet future rises at the end. Frames are drawn on the CPU.
#include <cstdint>
#include <string>
#include <vector>

namespace stagor::reel {

struct Recipe {
  int width = 640, height = 360;
  int fps = 24;
  float seconds = 12;
  uint32_t seed = 7;
};

/// Reads `{"width", "height", "fps", "seconds", "seed"}`; missing keys keep their defaults.
Recipe ParseRecipe(const std::string& text);

/// An RGB picture, rows from the top, channels 0..1.
struct Picture {
  int width = 0, height = 0;
  std::vector<float> rgb;
};

/// Frame `index` of the reel.
Picture DrawFrame(const Recipe& recipe, int index);

}  // namespace stagor::reel
