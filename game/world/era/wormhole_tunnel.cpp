#include "game/world/era/wormhole_tunnel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace stagor {

namespace {

constexpr float kCoreSize = 90;          // canvas units across the glowing core at rest
constexpr float kCorePulse = 0.25f;      // share the core swells and shrinks by
constexpr float kRingBorn = 24;          // canvas units across a ring as it leaves the core
constexpr float kStarSize = 4;           // canvas units across a star at the core
constexpr float kGoldenTurn = 2.39996f;  // radians between one star's heading and the next

void Place(ui::Image& image, Vec2 at, Vec2 size, Color color) {
  if (auto* rect = image.GetComponent<ui::RectTransform>()) {
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
  }
  image.cornerRadius = std::min(size.x, size.y) * 0.5f;
  image.color = color;
}

}  // namespace

void WormholeTunnel::Describe(Type<WormholeTunnel>& type) {
  type.Field("ring", &WormholeTunnel::ring)
      .Field("star", &WormholeTunnel::star)
      .Field("backdrop", &WormholeTunnel::backdrop)
      .Field("core", &WormholeTunnel::core)
      .Field("flash", &WormholeTunnel::flash)
      .Field("ringColors", &WormholeTunnel::ringColors)
      .Field("ringCount", &WormholeTunnel::ringCount)
      .Field("starCount", &WormholeTunnel::starCount)
      .Field("ringsPerSecond", &WormholeTunnel::ringsPerSecond)
      .Field("starSpeed", &WormholeTunnel::starSpeed)
      .Field("fadeIn", &WormholeTunnel::fadeIn)
      .Field("flashAt", &WormholeTunnel::flashAt)
      .Field("flashLength", &WormholeTunnel::flashLength);
}

float WormholeTunnel::Progress(float seconds, float ratePerSecond, float offset) {
  float way = seconds * ratePerSecond + offset;
  return way - std::floor(way);
}

void WormholeTunnel::OnCreate() {
  // The authored ring and star are the first of their kind; copies join them under the same parent.
  auto fill = [](SceneObject* first, int count, std::vector<Ref<ui::Image>>& into) {
    if (!first) return;
    Transform* parent = first->GetTransform().Parent();
    into.push_back(first->GetComponent<ui::Image>());
    for (int i = 1; i < count; ++i)
      into.push_back(World::Instantiate(*first, parent).GetComponent<ui::Image>());
  };
  fill(ring.Get(), ringCount, rings_);
  fill(star.Get(), starCount, stars_);
}

void WormholeTunnel::OnEnable() {
  start_ = Time::RealNow();
  OnFrame();
}

void WormholeTunnel::OnFrame() {
  float seconds = Time::RealNow() - start_;
  Vec2 screen(1280, 720);
  if (auto* rect = GetComponent<ui::RectTransform>()) screen = rect->Size();
  float reach = glm::length(screen) * 0.5f;  // from the centre to a corner
  if (backdrop) backdrop->color.a = math::Clamp01(fadeIn > 0 ? seconds / fadeIn : 1);
  Rings(seconds, reach);
  Stars(seconds, reach);
  if (core) {
    float swell = 1 + kCorePulse * std::sin(seconds * 9);
    Place(*core, Vec2(0), Vec2(kCoreSize * swell), core->color);
  }
  if (flash) flash->color.a = math::Clamp01(flashLength > 0 ? (seconds - flashAt) / flashLength : 0);
}

void WormholeTunnel::Rings(float seconds, float reach) {
  int count = int(rings_.size());
  if (count == 0) return;
  // Each ring keeps its colour on its way out; the widest is drawn first so that the narrower show in it.
  std::vector<float> way(count);
  for (int j = 0; j < count; ++j) way[j] = Progress(seconds, ringsPerSecond / count, float(j) / count);
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return way[a] > way[b]; });
  float widest = reach * 2.4f;
  for (int slot = 0; slot < count; ++slot) {
    if (!rings_[slot]) continue;
    int j = order[slot];
    float across = kRingBorn * std::pow(widest / kRingBorn, way[j]);
    Color color = ringColors.empty() ? Color(0.7f, 0.4f, 1, 1) : ringColors[j % ringColors.size()];
    color.a *= math::Clamp01(way[j] * 6);
    Place(*rings_[slot], Vec2(0), Vec2(across), color);
  }
}

void WormholeTunnel::Stars(float seconds, float reach) {
  int count = int(stars_.size());
  for (int m = 0; m < count; ++m) {
    if (!stars_[m]) continue;
    float heading = kGoldenTurn * float(m);
    float speed = starSpeed * (0.7f + 0.6f * float((m * 7) % 10) / 10);
    float way = Progress(seconds, speed, float((m * 13) % count) / count);
    float out = way * way;  // they speed up as they near the viewer
    Vec2 along(std::cos(heading), std::sin(heading));
    // Stretched along the axis nearest their heading, they read as streaks.
    float thick = kStarSize * (1 + out), stretch = 24 * out;
    bool wide = std::abs(along.x) > std::abs(along.y);
    Vec2 size = wide ? Vec2(thick * (1 + stretch * std::abs(along.x)), thick)
                     : Vec2(thick, thick * (1 + stretch * std::abs(along.y)));
    Color color = stars_[m]->color;
    color.a = math::Clamp01(way * 3) * 0.9f;
    Place(*stars_[m], along * (reach * 1.1f * out), size, color);
  }
}

}  // namespace stagor
