#pragma once
// A rope hung between two transforms, drawn as a chain of segments of one mesh (a cord one metre long
// along +Z). Its length comes from the RopeCursor on the same object: slack rope sags, and a rope
// shorter than the gap is drawn taut.
//
//   {"type": "Rope", "start": "../Neck", "end": "../Head", "mesh": "models/rope.glb#Rope", "segments": 8},
//   {"type": "RopeCursor"}
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class MaterialAsset;
class MeshAsset;
class MeshRenderer;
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
  AssetRef<MeshAsset> mesh;
  std::vector<AssetRef<MaterialAsset>> materials;
  int segments = 8;
  float thickness = 1;    // scale across the cord
  float sagShare = 0.5f;  // how much of the slack hangs down, 0..1

  void SetVisible(bool visible);
  bool Visible() const { return visible_; }
  /// Where point i of `count` lies for the given ends and length.
  static Vec3 PointAt(const Vec3& from, const Vec3& to, float length, float sagShare, int i, int count);

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  std::vector<Ref<MeshRenderer>> pieces_;
  bool visible_ = true;
};

}  // namespace stagor
