#include "kits/rope/rope.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/effect_renderers.h"

namespace stagor {

void RopeCursor::Describe(Type<RopeCursor>& type) {
  type.Field("currentLength", &RopeCursor::currentLength).Method("ChangeLength", &RopeCursor::ChangeLength);
}

void Rope::Describe(Type<Rope>& type) {
  type.Field("start", &Rope::start)
      .Field("end", &Rope::end)
      .Field("segments", &Rope::segments)
      .Field("sagShare", &Rope::sagShare);
}

LineRenderer* Rope::Renderer() const { return GetComponent<LineRenderer>(); }

Vec3 Rope::PointAt(const Vec3& from, const Vec3& to, float length, float sagShare, int i, int count) {
  float t = count > 0 ? float(i) / float(count) : 0;
  Vec3 straight = from + (to - from) * t;
  float gap = math::Length(to - from);
  float slack = length > gap ? std::sqrt(length * length - gap * gap) * 0.5f : 0;
  // A parabola through both ends, deepest in the middle.
  return straight - Vec3(0, slack * sagShare * 4 * t * (1 - t), 0);
}

void Rope::OnLateFrame() {
  LineRenderer* line = Renderer();
  if (!line || !line->Enabled() || !start || !end) return;
  RopeCursor* cursor = GetComponent<RopeCursor>();
  float length = cursor ? cursor->currentLength : 0;
  int count = segments < 1 ? 1 : segments;
  line->worldSpace = true;
  line->points.resize(size_t(count) + 1);
  for (int i = 0; i <= count; ++i)
    line->points[size_t(i)] = PointAt(start->Position(), end->Position(), length, sagShare, i, count);
}

}  // namespace stagor
