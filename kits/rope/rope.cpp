/*
 * Draws a rope as a row of stretched mesh pieces between two transforms. OnCreate makes the pieces
 * once; each late frame lays them end to end along the curve from PointAt, with the length read
 * from the RopeCursor.
 */
#include "kits/rope/rope.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/model_asset.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"

namespace stagor {

void RopeCursor::Describe(Type<RopeCursor>& type) {
  type.Field("currentLength", &RopeCursor::currentLength).Method("ChangeLength", &RopeCursor::ChangeLength);
}

void Rope::Describe(Type<Rope>& type) {
  type.Field("start", &Rope::start)
      .Field("end", &Rope::end)
      .Field("mesh", &Rope::mesh)
      .Field("materials", &Rope::materials)
      .Field("segments", &Rope::segments)
      .Field("thickness", &Rope::thickness)
      .Field("sagShare", &Rope::sagShare)
      .Method("SetVisible", &Rope::SetVisible);
}

Vec3 Rope::PointAt(const Vec3& from, const Vec3& to, float length, float sagShare, int i, int count) {
  float t = count > 0 ? float(i) / float(count) : 0;
  Vec3 straight = from + (to - from) * t;
  float gap = glm::length(to - from);
  // Half the root is how deep the middle would hang if the rope ran straight down and up again.
  // Length 5 over a gap of 3 gives 2, so a sagShare of 0.5 lowers the middle by 1 m.
  float slack = length > gap ? std::sqrt(length * length - gap * gap) * 0.5f : 0;
  // A parabola through both ends, deepest in the middle.
  return straight - Vec3(0, slack * sagShare * 4 * t * (1 - t), 0);
}

void Rope::OnCreate() {
  // Read only here: changing segments later does not alter the number of pieces.
  int count = segments < 1 ? 1 : segments;
  for (int i = 0; i < count; ++i) {
    SceneObject& piece = World::CreateObject(Owner().name + " Piece", &GetTransform());
    MeshRenderer* renderer = piece.AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->materials = materials;
    renderer->SetEnabled(visible_);
    pieces_.push_back(renderer);
  }
}

void Rope::SetVisible(bool visible) {
  // Remembered so that pieces made afterwards in OnCreate start out the same way.
  visible_ = visible;
  for (Ref<MeshRenderer>& piece : pieces_)
    if (piece) piece->SetEnabled(visible);
}

void Rope::OnLateFrame() {
  if (!visible_ || !start || !end || pieces_.empty()) return;
  RopeCursor* cursor = GetComponent<RopeCursor>();
  // Without a cursor the length is 0, which draws the rope taut.
  float length = cursor ? cursor->currentLength : 0;
  int count = int(pieces_.size());
  Vec3 from = start->Position(), to = end->Position();
  Vec3 previous = PointAt(from, to, length, sagShare, 0, count);
  for (int i = 0; i < count; ++i) {
    Vec3 next = PointAt(from, to, length, sagShare, i + 1, count);
    if (MeshRenderer* piece = pieces_[size_t(i)].Get()) {
      Transform& transform = piece->GetTransform();
      Vec3 span = next - previous;
      float spanLength = glm::length(span);
      // Coinciding points have no direction, so forward stands in and avoids dividing by zero.
      transform.SetPositionAndRotation(
          previous, math::LookRotation(spanLength > 0 ? span / spanLength : math::kForward));
      transform.SetLocalScale(Vec3(thickness, thickness, spanLength));
    }
    // Advances even past a piece that is gone, so the others keep their places.
    previous = next;
  }
}

}  // namespace stagor
