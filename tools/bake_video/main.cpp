// bake_video RECIPE.reel OUTPUT.ogv: draws the promo reel and encodes it as Ogg Theora.
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/bake_video/reel.h"
#include "tools/bake_video/theora_writer.h"
#include "tools/recipe_main.h"

namespace {

// Clamps first, because converting an out-of-range float to uint8_t is undefined.
uint8_t Byte(float v) { return uint8_t(std::clamp(v, 0.f, 255.f)); }

void Encode(const stagor::reel::Recipe& recipe, const std::string& path) {
  stagor::reel::TheoraWriter writer(path, recipe.width, recipe.height, recipe.fps, 40, int(recipe.seed));
  const int w = recipe.width, h = recipe.height;
  std::vector<uint8_t> luma(size_t(w) * h), cb(size_t(w) * h / 4), cr(size_t(w) * h / 4);
  // The fraction is dropped: 12 seconds at 24 fps make 288 frames, 0 to 287.
  const int frames = int(recipe.seconds * float(recipe.fps));
  for (int i = 0; i < frames; ++i) {
    const stagor::reel::Picture picture = stagor::reel::DrawFrame(recipe, i);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float* p = &picture.rgb[(size_t(y) * w + x) * 3];
        // Video-range luma: black gives 16 and white 16 + 219.1, stored as 235.
        luma[size_t(y) * w + x] = Byte(16 + 65.5f * p[0] + 128.6f * p[1] + 25.0f * p[2]);
      }
    for (int y = 0; y < h / 2; ++y)
      for (int x = 0; x < w / 2; ++x) {
        float r = 0, g = 0, b = 0;
        // Averages a 2x2 block, k / 2 choosing the row and k % 2 the column. Both sizes must be
        // even, which ParseRecipe's multiple of 16 ensures.
        for (int k = 0; k < 4; ++k) {
          const float* p = &picture.rgb[(size_t(y * 2 + k / 2) * w + x * 2 + k % 2) * 3];
          r += p[0] / 4, g += p[1] / 4, b += p[2] / 4;
        }
        // The weights of each chroma plane sum to zero, so any grey lands on the neutral 128.
        cb[size_t(y) * (w / 2) + x] = Byte(128 - 37.8f * r - 74.2f * g + 112.0f * b);
        cr[size_t(y) * (w / 2) + x] = Byte(128 + 112.0f * r - 93.8f * g - 18.2f * b);
      }
    // The flag is set on the final frame alone, since it ends the stream.
    writer.Frame(luma.data(), cb.data(), cr.data(), i + 1 == frames);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return stagor::RunRecipeBaker(argc, argv, "bake_video RECIPE.reel OUTPUT.ogv",
                                [](const std::string& text, const std::string& output) {
                                  // Exceptions from parsing or encoding pass up to RunRecipeBaker,
                                  // which prints them and returns 1.
                                  Encode(stagor::reel::ParseRecipe(text), output);
                                });
}
