#pragma once
// Keeps the deer in sight past the slim things a wall test misses: lamp posts, columns, trees and props
// that stand within a metre of the line from the camera to the player, or right beside the camera, are
// hidden while they do. Whole buildings are left to the wall test; anything under the player's own root
// is never hidden.
#include <vector>

#include "game/framework/update_manager.h"

namespace stagor {

class MeshRenderer;
class SCCameraCoverTransparent;
class Transform;

class CameraClearView : public UpdateFromEx {
 public:
  static void Describe(Type<CameraClearView>& type);
  void OnStart() override;
  void OnDisable() override;
  void UpdateMe() override;

  Ref<Transform> subject;
  std::vector<std::string> layerNames{"Default"};
  float lineRadius = 1;     // metres either side of the line to the player
  float nearRadius = 2;     // metres round the camera
  float subjectGap = 0.6f;  // metres short of the player where the line stops
  float maxSize = 14;       // metres: larger objects (buildings) are left to the wall test

  /// Renderers hidden by this component now.
  const std::vector<Ref<MeshRenderer>>& Hidden() const { return hidden_; }

 private:
  void Restore(const std::vector<Ref<MeshRenderer>>& keep);

  uint32_t mask_ = 0;
  std::vector<Ref<MeshRenderer>> hidden_;
};

}  // namespace stagor
