#pragma once
// The aim ray of the deer body: a fan of forward rays, each a RaycastDraw child of the body, tried in
// order each update. The first usable hit is the stick point of the neck shot and the guns' aim; the
// HUD's target mark glides to it.
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/render_assets.h"
#include "game/framework/update_manager.h"

namespace stagor {

class SceneObject;
class SpriteRenderer;
class Transform;

class RaycastDraw : public UpdateFromEx {
 public:
  static void Describe(Type<RaycastDraw>& type);

  /// Casts the ray; true on a hit, kept in Hit.
  bool RayCheck();

  float startDistance = 1;  // the ray starts this far in front of the object
  float distance = 50;
  int IgnoreLayer = 0;  // layers the ray does not see
  PhysicsHit Hit;
};

class RayController : public UpdateFromEx {
 public:
  static void Describe(Type<RayController>& type);

  /// The looks of the target mark: plain, over something the neck can stick to, over something to grab.
  /// The plain one is put back whenever nothing is in sight.
  struct Marks {
    static void Describe(Type<Marks>& type);
    AssetRef<MaterialAsset> Mark_Normal, Mark_CanStuck, Mark_CanGrab;
    /// Gives the mark this look unless it has it already.
    static void MarkChange(SpriteRenderer* image, const AssetRef<MaterialAsset>& sprite);
  };

  bool IsStickable() const;
  Vec3 StickPosition() const { return stickPosi; }
  Vec3 StickNormal() const { return stickNormal; }
  SceneObject* StickObj() const { return stickObj.Get(); }
  bool CanGrab(SceneObject*) const { return false; }

  void OnStart() override;
  void UpdateMe() override;

  float TargetBackSpeed = 10;  // lerp rate of the mark, per second
  Marks marks;
  int ignoreLayer = 0;
  std::vector<std::string> IgnoreTagList;
  Ref<Transform> toTra;  // the far end of the aim
  /// The target mark, a marker in the world that glides to the stick point; shown only while stickable
  /// in Normal and Ragdoll.
  Ref<SceneObject> TargetMark;
  Vec3 stickPosi{0};
  Vec3 stickNormal{0};
  Ref<SceneObject> stickObj;
  Ref<Transform> raycastDrawsParent;
  std::vector<Ref<RaycastDraw>> RaycastDrawsList;
};

}  // namespace stagor
