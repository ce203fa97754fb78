#pragma once
// Draws the UI's list into the renderer's overlay, keeping a GPU copy of each UI texture (glyph pages,
// sprites) that is updated where it changed.
#include <map>
#include <memory>

#include "engine/ui/draw_list.h"

namespace stagor {
class Renderer;
class Texture;
}  // namespace stagor

namespace stagor::ui {

class UiOverlay {
 public:
  /// Joins the render system's drawing, when there is one (at start-up).
  static void Install();
  UiOverlay();
  ~UiOverlay();

  void Draw(const DrawList& list, Renderer& renderer);

 private:
  const stagor::Texture& Upload(const Texture& texture);
  struct Copy {
    std::unique_ptr<stagor::Texture> gpu;
    uint64_t version = 0;
  };
  std::map<uint64_t, Copy> copies_;
};

}  // namespace stagor::ui
