#pragma once
// Builds the triangles of one graphic in screen pixels: textured quads, rounded rectangles with a
// one-pixel soft edge, and the wedge cut of a radial fill.
#include <vector>

#include "engine/ui/draw_list.h"

namespace stagor::ui {

class MeshBuilder {
 public:
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  /// `uv` is the top left corner and size in texture coordinates (rows from the top).
  void Quad(const Rect& screen, const Rect& uv, const Color& color);
  /// A rounded rectangle filled with the colour; `whiteUv` samples full coverage. A radius of zero
  /// gives square corners, still with soft edges.
  void RoundedRect(const Rect& screen, float radius, const Color& color, const Vec2& whiteUv);
  /// Keeps only the part of the triangles inside the wedge that starts at `startDegrees` (0 is up, 90
  /// right) around `center` and sweeps `fraction` of a turn, clockwise on screen or not.
  void CutWedge(const Vec2& center, float startDegrees, float fraction, bool clockwise);
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

}  // namespace stagor::ui
