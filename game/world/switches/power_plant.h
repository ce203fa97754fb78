#pragma once
// The city's power plant and the wheels that feed it. Each running source keeps its cables powered; cut
// one and its cables go dead, cut the last and the town's windows, lamps and signs go dark for good and
// what the light kept hidden shows itself.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_assets.h"
#include "game/framework/singleton.h"
#include "game/framework/update_manager.h"

namespace stagor {

class MeshRenderer;
class Transform;

class PowerPlant : public SingletonBehaver<PowerPlant> {
 public:
  static void Describe(Type<PowerPlant>& type);

  int powerCount = 3;                // sources still running
  AssetRef<MaterialAsset> CableOFF;  // a dead cable
  AssetRef<MaterialAsset> Building;  // glows while the town has power (its feed lines)
  Ref<SceneObject> Saru;             // hidden while the power is on

  void OnCreate() override;
  void OnDestroy() override;
  /// One source is cut: its cables go dead; the cut that takes the count from 1 to 0 darkens the city.
  void OFF(const std::vector<Ref<MeshRenderer>>& meshRenderers);
  void LightUp();
  void LightDown();

  /// True once the scene's plant has lost its last source.
  static bool IsDark();

 private:
  void Glow(float share);
  Color litEmission_{0, 0, 0, 1};  // the feed lines' glow as authored, put back when the scene ends
  bool dark_ = false;
  bool claimed_ = false;  // the scene's plant, not a duplicate on its way out
};

/// A wheel turned by the enemies who push it (the children of `SlaveParent`), faster the more there are.
/// When the last one has let go it stops for good and cuts the cables it fed.
class SlaveRotator : public UpdateFromEx {
 public:
  static void Describe(Type<SlaveRotator>& type);

  Vec3 RotationSpeed{0};  // degrees a second per pusher, about the world axes
  Vec3 CurrentSpeed{0};
  Ref<Transform> SlaveParent;
  bool isStoped = false;
  std::vector<Ref<MeshRenderer>> Cables;

  void OnStart() override;
  void UpdateMe() override;
};

}  // namespace stagor
