#pragma once
// A rope hung between two transforms and drawn by the LineRenderer on its object. Its length comes from
// a RopeCursor on the same object: slack rope sags, and a rope shorter than the gap is drawn taut.
//
//   {"type": "Rope", "start": "../Neck", "end": "../Head", "segments": 12}, {"type": "RopeCursor"},
//   {"type": "LineRenderer", "width": 0.16}
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class LineRenderer;
class Transform;

class RopeCursor : public Component {
 public:
  static void Describe(Type<RopeCursor>& type);
  void ChangeLength(float length) { currentLength = length < 0 ? 0 : length; }
  float currentLength = 0;  // metres
};

class Rope : public Behaviour {
 public:
  static void Describe(Type<Rope>& type);

  Ref<Transform> start, end;
  int segments = 12;
  float sagShare = 0.5f;  // how much of the slack hangs down, 0..1
  /// The drawing: the LineRenderer on this object.
  LineRenderer* Renderer() const;
  /// Where point i of `count` lies for the given ends and length (also for tests).
  static Vec3 PointAt(const Vec3& from, const Vec3& to, float length, float sagShare, int i, int count);

  void OnLateFrame() override;
};

}  // namespace stagor
