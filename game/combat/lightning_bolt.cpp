/*
 * Redraws a jagged bolt late in each frame and fits a box collider to it. OnEnable restarts the
 * growth and the knee countdown; LateUpdateMe then renews the random strays when due, lengthens
 * the bolt, passes the line from Points to the renderer and stretches the volume over the same
 * run. Speed, scale and colour come from a BeamParam on the same object, if there is one.
 */
#include "game/combat/lightning_bolt.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/material.h"
#include "game/combat/beams.h"

namespace stagor {

namespace {
// The same crawl and reach as the thick beam's line, so both read as one family.
constexpr float kScrollPerFrame = -0.05f * 10;
constexpr float kLengthLead = 0.02f;
}  // namespace

void LightningBolt::Describe(Type<LightningBolt>& type) {
  type.Field("end", &LightningBolt::end)
      .Field("volume", &LightningBolt::volume)
      .Field("segments", &LightningBolt::segments)
      .Field("jitter", &LightningBolt::jitter)
      .Field("width", &LightningBolt::width)
      .Field("volumeWidth", &LightningBolt::volumeWidth)
      .Field("rekneeFrames", &LightningBolt::rekneeFrames)
      .Field("AddLength", &LightningBolt::AddLength)
      .Field("NowLength", &LightningBolt::NowLength);
}

void LightningBolt::OnEnable() {
  UpdateFromEx::OnEnable();
  NowLength = 0;
  // The countdown is at or below zero on the next update, so a bolt just shown gets fresh knees in
  // its first frame.
  framesToReknee_ = 0;
}

std::vector<Vec3> LightningBolt::Points(const Vec3& from, const Vec3& to) const {
  const int count = std::max(1, segments);
  const Vec3 along = to - from;
  const Vec3 forward = math::Normalize(along);
  Vec3 side = math::Normalize(glm::cross(forward, math::kUp));
  // A vertical bolt is parallel to up, so the cross product gives no side direction and a fixed
  // one stands in.
  if (side == Vec3(0)) side = math::kRight;
  const Vec3 up = glm::cross(side, forward);
  std::vector<Vec3> points;
  points.reserve(size_t(count) + 1);
  for (int k = 0; k <= count; ++k) {
    Vec3 at = from + along * (float(k) / float(count));
    // Ten segments give eleven points, of which 0 and 10 stay on the ends. The size test leaves
    // knees without a stray on the straight line, as when segments is raised between two renewals.
    if (k > 0 && k < count && size_t(k) < offsets_.size())
      at += side * offsets_[size_t(k)].x + up * offsets_[size_t(k)].y;
    points.push_back(at);
  }
  return points;
}

void LightningBolt::LateUpdateMe() {
  if (!end) return;
  BeamParam* param = GetComponent<BeamParam>();
  const float speed = param ? param->AnimationSpd : 0.1f;
  const float scale = param ? param->Scale : 1.0f;
  // With rekneeFrames at 2, the frame after a renewal counts down to 1 and keeps the knees; the
  // one after that reaches 0 and draws new ones.
  if (--framesToReknee_ <= 0) {
    framesToReknee_ = std::max(1, rekneeFrames);
    offsets_.assign(size_t(std::max(1, segments)) + 1, Vec3(0));
    for (Vec3& offset : offsets_)
      offset = Vec3(Random::Range(-jitter, jitter), Random::Range(-jitter, jitter), 0);
  }
  // Growth goes by frames, not seconds: at 0.1 the bolt needs ten frames for its full run.
  NowLength = std::min(1.0f, NowLength + AddLength);
  const Vec3 from = GetTransform().Position();
  const Vec3 to = end->Position();
  if (LineRenderer* line = GetComponent<LineRenderer>()) {
    line->worldSpace = true;
    line->points = Points(from, to);
    line->width = line->endWidth = width * scale;
    if (param) line->color = param->BeamColor;
    Material& material = line->OwnMaterial();
    // The frame count is wrapped so that the scroll offset stays small enough for a float to hold
    // its fine steps.
    material.SetFloat("_AddTex", float(Time::FrameCount() % 100000) * kScrollPerFrame * speed);
    material.SetFloat("_BeamLength", NowLength + kLengthLead);
  }
  // The hit volume reaches as far as the drawn bolt.
  if (volume) {
    const float length = glm::length(to - from) * std::min(1.0f, NowLength + kLengthLead);
    Transform& box = volume->GetTransform();
    box.SetPosition(from);
    // With both ends at one point there is no direction to look along, so the last rotation stays.
    if (to != from) box.SetRotation(math::LookRotation(math::Normalize(to - from)));
    // The collider's sizes are in its object's space and the gun is scaled on the body.
    const float unit = std::max(box.LossyScale().x, 1e-4f);
    // Centred half the length ahead, so the box begins at the muzzle. For a 4 m bolt at scale 2
    // the local centre is 1 and the local depth 2, which is 2 m and 4 m in the world. One scale,
    // x, serves all axes.
    volume->center = Vec3(0, 0, length * 0.5f / unit);
    volume->size = Vec3(volumeWidth, volumeWidth, std::max(length, 0.01f)) / unit;
  }
}

}  // namespace stagor
