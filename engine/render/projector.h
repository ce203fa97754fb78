#pragma once
// A projector: an oriented box in front of its object that darkens the faces within it, turned toward
// it, with a soft round blob (a shadow under a character). Layers in `ignoreLayers` receive nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_types.h"

namespace stagor {

class Projector : public Component {
 public:
  static void Describe(Type<Projector>& type);
  void OnEnable() override;
  void OnDisable() override;

  float orthographicSize = 1;  // half the blob's width, metres
  float nearClipPlane = 0.1f, farClipPlane = 5;
  int ignoreLayers = 0;  // one bit per layer
  Color color{0, 0, 0, 0.5f};

  ProjectorView View() const;
  static const std::vector<Projector*>& All();
};

}  // namespace stagor
