/*
 * Draws each frame of the reel from nothing but the recipe and the frame index, so frames can be
 * made in any order and come out the same. DrawFrame turns the index into seconds t, which drives
 * motion, and the share u of the whole length, which drives colours and the late events. It paints
 * back to front through Canvas: sky, sun and moon, three skyline layers, road, coins, deer,
 * portal. Later shapes cover earlier ones, so the order of the calls sets the depth. A fade over
 * all channels comes last.
 */
#include "tools/bake_video/reel.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace stagor::reel {

namespace {

struct Rgb {
  float r, g, b;
};

// t is not clamped, so values outside 0..1 run past the two colours.
Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// Eased step from 0 at e0 to 1 at e1, flat at both ends. The edges must differ but may be
// reversed, which gives a falling step; DrawFrame uses that for its closing fade.
float Smooth(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}
// Takes 0xRRGGBB: 0xffcc33 becomes 1, 0.8, 0.2.
Rgb Hex(uint32_t v) { return {float(v >> 16 & 255) / 255, float(v >> 8 & 255) / 255, float(v & 255) / 255}; }

/// A colour through the reel's day: noon, sunset, night, then the future's violet.
Rgb Through(float u, Rgb noon, Rgb sunset, Rgb night, Rgb future) {
  // Each branch ends on the colour the next one starts from, so there is no jump at 0.45 or 0.7.
  // Noon holds until 0.2, night from 0.7 to 0.78, and the future from 0.92.
  if (u < 0.45f) return Mix(noon, sunset, Smooth(0.2f, 0.45f, u));
  if (u < 0.7f) return Mix(sunset, night, Smooth(0.45f, 0.7f, u));
  return Mix(night, future, Smooth(0.78f, 0.92f, u));
}

// Small deterministic hash for the skyline.
float Hash(uint32_t a, uint32_t seed) {
  a ^= seed * 0x9E3779B9u;
  a ^= a >> 16;
  a *= 0x7feb352du;
  a ^= a >> 15;
  a *= 0x846ca68bu;
  a ^= a >> 16;
  // 24 bits fit a float exactly, so the result reaches 0 but never 1.
  return float(a & 0xffffff) / float(0x1000000);
}

// Paints onto a Picture it only refers to, so the picture must outlive it. The shapes all end in
// Put, which clips and blends.
class Canvas {
 public:
  explicit Canvas(Picture& picture) : p_(picture) {}
  void Put(int x, int y, Rgb c, float alpha = 1) {
    // Ellipse and Line walk their whole box without clipping, so this check is what keeps them
    // inside the buffer.
    if (x < 0 || y < 0 || x >= p_.width || y >= p_.height) return;
    float* px = &p_.rgb[(size_t(y) * p_.width + x) * 3];
    px[0] += (c.r - px[0]) * alpha, px[1] += (c.g - px[1]) * alpha, px[2] += (c.b - px[2]) * alpha;
  }
  void Rect(float x0, float y0, float x1, float y1, Rgb c, float alpha = 1) {
    // Edges are cut to whole pixels, with the far side left out: x from 10.6 to 13.2 fills columns
    // 10 to 12. Rectangles that share a whole-number edge therefore neither overlap nor leave a
    // gap.
    for (int y = int(std::max(0.f, y0)); y < int(std::min(float(p_.height), y1)); ++y)
      for (int x = int(std::max(0.f, x0)); x < int(std::min(float(p_.width), x1)); ++x) Put(x, y, c, alpha);
  }
  void Ellipse(float cx, float cy, float rx, float ry, Rgb c, float alpha = 1) {
    for (int y = int(cy - ry - 1); y <= int(cy + ry + 1); ++y)
      for (int x = int(cx - rx - 1); x <= int(cx + rx + 1); ++x) {
        float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
        float d = std::sqrt(dx * dx + dy * dy);
        // Roughly the distance to the rim in pixels, so the outermost pixel is blended: with
        // radius 10, d = 0.95 gives 0.5.
        float edge = std::clamp((1 - d) * std::min(rx, ry), 0.f, 1.f);
        if (edge > 0) Put(x, y, c, alpha * edge);
      }
  }
  /// A line with round ends, `w` pixels thick.
  void Line(float x0, float y0, float x1, float y1, float w, Rgb c) {
    float minX = std::min(x0, x1) - w, maxX = std::max(x0, x1) + w;
    float minY = std::min(y0, y1) - w, maxY = std::max(y0, y1) + w;
    // The lower bound keeps a line of no length from dividing by zero; it becomes a dot.
    float lx = x1 - x0, ly = y1 - y0, len2 = std::max(lx * lx + ly * ly, 1e-6f);
    for (int y = int(minY); y <= int(maxY); ++y)
      for (int x = int(minX); x <= int(maxX); ++x) {
        float px = float(x) + 0.5f - x0, py = float(y) + 0.5f - y0;
        // Finds the nearest point of the segment; clamping it to the two ends is what rounds them.
        float t = std::clamp((px * lx + py * ly) / len2, 0.f, 1.f);
        float dx = px - lx * t, dy = py - ly * t;
        // Coverage falls over one pixel around the rim: for w = 6, distance 2.5 gives 1, 3 gives
        // 0.5 and 3.5 gives 0.
        float edge = std::clamp(w / 2 - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.f, 1.f);
        if (edge > 0) Put(x, y, c, edge);
      }
  }

 private:
  Picture& p_;
};

// Layer 0 is the farthest: it is drawn first, scrolls slowest at 20 pixels a second and has the
// tallest range of buildings, so its roofs show above the nearer layers.
void DrawSkyline(Canvas& canvas, const Recipe& r, float t, float u, int layer) {
  const float W = float(r.width), H = float(r.height);
  const float ground = H * 0.78f;
  const float speed = 20.f * float(layer + 1);
  const float glow = Smooth(0.5f, 0.7f, u);
  const Rgb base[3] = {Hex(0xb8c8e8), Hex(0xf0b8a0), Hex(0xf6d6a8)};
  const Rgb dark = Through(u, base[layer], Hex(0xc07878), Hex(0x283050), Hex(0x3a2660));
  const Rgb wall = Mix(base[layer], dark, 0.5f + 0.2f * float(2 - layer));
  const float unit = W / 9.f;
  const float scroll = t * speed;
  // Buildings keep a fixed index while the view scrolls, so their hashed shape stays the same.
  // Starting one slot left of the view and drawing 12 covers the 9 visible slots plus those partly
  // outside.
  const int first = int(std::floor(scroll / unit)) - 1;
  for (int i = first; i < first + 12; ++i) {
    // The offset keeps the key positive, as i starts at -1: layer 2 then gets 999 * 3 + 2 = 2999.
    const uint32_t key = uint32_t(i + 1000) * 3u + uint32_t(layer);
    const float x0 = float(i) * unit - scroll + Hash(key, r.seed) * unit * 0.2f;
    const float width = unit * (0.55f + 0.4f * Hash(key + 7, r.seed));
    const float height = H * (0.18f + 0.12f * float(2 - layer) + 0.25f * Hash(key + 13, r.seed));
    const float top = ground - height;
    canvas.Rect(x0, top, x0 + width, ground, wall);
    canvas.Rect(x0, top, x0 + width, top + 4, Mix(wall, Hex(0xffffff), 0.25f));
    for (float wy = top + 10; wy + 8 < ground - 6; wy += 16)
      for (float wx = x0 + 6; wx + 8 < x0 + width - 4; wx += 14) {
        const bool lit = Hash(uint32_t(wx * 7 + wy * 13) + key, r.seed) < 0.7f;
        // By day glow is 0 and the panes all look alike; lit and dark ones part only as u goes
        // from 0.5 to 0.7.
        const Rgb pane = Mix(Hex(0x9ab4d8), lit ? Hex(0xffd890) : Hex(0x2a3048), glow);
        canvas.Rect(wx, wy, wx + 7, wy + 9, pane);
      }
  }
}

// The deer stays at 38% of the width and seems to run because the scene scrolls past. Sizes are
// multiplied by s, which is 1 at a height of 360.
void DrawDeer(Canvas& canvas, const Recipe& r, float t, float u) {
  const float H = float(r.height);
  const float x = float(r.width) * 0.38f, ground = H * 0.86f;
  const float s = H / 360.f;
  const float stride = t * 9.f;
  const float bob = std::abs(std::sin(stride)) * 4 * s;
  const Rgb fur = Mix(Hex(0xd98a4a), Hex(0x8a5a6a), Smooth(0.55f, 0.75f, u));
  const Rgb light = Mix(Hex(0xf6e6d2), Hex(0xb8a0b8), Smooth(0.55f, 0.75f, u));
  const float bodyY = ground - 52 * s - bob;
  // Legs: two pairs swinging against each other.
  for (int leg = 0; leg < 4; ++leg) {
    const float hipX = x + (leg < 2 ? 22 : -22) * s;
    // Legs of a pair are half a cycle apart, and the rear pair is a quarter cycle from the front
    // one.
    const float phase = stride + (leg % 2 ? 3.14159f : 0) + (leg < 2 ? 0 : 1.57f);
    const float footX = hipX + std::sin(phase) * 14 * s;
    canvas.Line(hipX, bodyY + 6 * s, footX, ground, 6 * s, Mix(fur, Hex(0x000000), leg % 2 ? 0.15f : 0));
  }
  canvas.Ellipse(x, bodyY, 36 * s, 16 * s, fur);
  canvas.Ellipse(x - 32 * s, bodyY - 4 * s, 8 * s, 8 * s, light);
  // The neck stretches every few seconds, high over the roofs.
  const float pulse = std::pow(std::max(0.f, std::sin(t * 1.1f)), 6.f);
  const float neck = (40 + 130 * pulse) * s;
  const float headX = x + 34 * s + 12 * s * pulse, headY = bodyY - 12 * s - neck;
  canvas.Line(x + 26 * s, bodyY - 6 * s, headX, headY, 9 * s, fur);
  canvas.Ellipse(headX + 6 * s, headY, 12 * s, 8 * s, fur);
  canvas.Ellipse(headX + 16 * s, headY + 2 * s, 4 * s, 3 * s, Hex(0x2a2020));
  canvas.Line(headX - 2 * s, headY - 6 * s, headX - 10 * s, headY - 24 * s, 3 * s, Hex(0xe8d8b0));
  canvas.Line(headX - 7 * s, headY - 16 * s, headX - 18 * s, headY - 20 * s, 3 * s, Hex(0xe8d8b0));
  canvas.Line(headX + 4 * s, headY - 6 * s, headX + 8 * s, headY - 24 * s, 3 * s, Hex(0xe8d8b0));
}

}  // namespace

Recipe ParseRecipe(const std::string& text) {
  // The last two arguments make malformed text throw and let recipes contain comments.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, true, true);
  Recipe recipe;
  recipe.width = json.value("width", recipe.width);
  recipe.height = json.value("height", recipe.height);
  recipe.fps = json.value("fps", recipe.fps);
  recipe.seconds = json.value("seconds", recipe.seconds);
  recipe.seed = json.value("seed", recipe.seed);
  // Theora codes frames in blocks of 16x16 pixels.
  if (recipe.width % 16 || recipe.height % 16 || recipe.fps <= 0 || recipe.seconds <= 0)
    throw std::runtime_error("width and height are multiples of 16; fps and seconds above 0");
  return recipe;
}

Picture DrawFrame(const Recipe& r, int index) {
  Picture picture{r.width, r.height, std::vector<float>(size_t(r.width) * r.height * 3)};
  Canvas canvas(picture);
  const float t = float(index) / float(r.fps), u = t / r.seconds;
  const float W = float(r.width), H = float(r.height);
  const Rgb zenith = Through(u, Hex(0x4f8fe0), Hex(0x6a6ab8), Hex(0x0c1634), Hex(0x241c5a));
  const Rgb horizon = Through(u, Hex(0xcfe4f4), Hex(0xf4a888), Hex(0x2a3a66), Hex(0xc77aa8));
  // The blend passes the horizon colour below 80% of the height, but the road, painted later from
  // 78% down, covers those rows.
  for (int y = 0; y < r.height; ++y)
    canvas.Rect(0, float(y), W, float(y + 1), Mix(zenith, horizon, float(y) / (H * 0.8f)));
  // The sun sets; in the future a pink moon hangs low.
  const float sunY = H * (0.15f + 0.6f * Smooth(0.f, 0.62f, u));
  // Painted before the skyline so that it sinks behind the roofs; it has faded out by u = 0.68.
  canvas.Ellipse(W * 0.72f, sunY, H * 0.07f, H * 0.07f,
                 Mix(Hex(0xfff4d8), Hex(0xff9860), Smooth(0.3f, 0.55f, u)), 1 - Smooth(0.6f, 0.68f, u));
  canvas.Ellipse(W * 0.2f, H * 0.22f, H * 0.05f, H * 0.05f, Hex(0xffb0e0), Smooth(0.8f, 0.9f, u));
  for (int layer = 0; layer < 3; ++layer) DrawSkyline(canvas, r, t, u, layer);
  const float ground = H * 0.78f;
  canvas.Rect(0, ground, W, H, Through(u, Hex(0x8a8a92), Hex(0x7a6a70), Hex(0x2a2a3a), Hex(0x3a2c4a)));
  canvas.Rect(0, ground, W, ground + 5,
              Through(u, Hex(0xd8d0c0), Hex(0xd8b0a0), Hex(0x4a4a5a), Hex(0x6a4a7a)));
  // The dashes repeat every 80 pixels, so wrapping the offset there is not visible. They move at
  // the coins' speed.
  const float dash = std::fmod(t * 160.f, 80.f);
  for (float x = -dash; x < W; x += 80) canvas.Rect(x, H * 0.93f, x + 40, H * 0.94f, Hex(0xf0e6c0));
  // Coins on the road ahead, bouncing as the deer comes.
  for (int coin = 0; coin < 6; ++coin) {
    // Coins wrap over the width plus 50 pixels on either side, so they jump while out of view. At
    // width 640 and t = 12, coin 0 is at 1080 mod 740 - 50 = 290.
    const float x = std::fmod(float(coin) * 150.f - t * 160.f + 3000.f, W + 100.f) - 50.f;
    // Left of 45% of the width a coin rises and fades: at width 640, x = 188 gives a hop of 60 and
    // an alpha of 0.25.
    const float hop = x < W * 0.45f ? std::max(0.f, (W * 0.45f - x)) * 0.6f : 0.f;
    canvas.Ellipse(x, H * 0.88f - 10 - hop, 7 + 2 * std::abs(std::sin(t * 5 + float(coin))), 10,
                   Hex(0xffcc33), std::clamp(1 - hop / 80.f, 0.f, 1.f));
  }
  DrawDeer(canvas, r, t, u);
  // The portal opens on the future.
  const float open = Smooth(0.8f, 0.92f, u);
  // A closed portal has radius 0, which Ellipse would divide by.
  if (open > 0) {
    const float cx = W * 0.78f, cy = H * 0.56f, radius = H * 0.26f * open;
    canvas.Ellipse(cx, cy, radius, radius, Hex(0xb46cff), 0.85f);
    canvas.Ellipse(cx, cy, radius * 0.72f, radius * 0.72f, Hex(0x6a2aa8), 0.9f);
    canvas.Ellipse(cx, cy, radius * 0.35f, radius * 0.35f, Hex(0xf0d8ff), 0.9f);
  }
  const float fade = std::min(Smooth(0.f, 0.6f, t), Smooth(r.seconds, r.seconds - 0.6f, t));
  for (float& channel : picture.rgb) channel *= fade;
  return picture;
}

}  // namespace stagor::reel
