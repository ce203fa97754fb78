#pragma once
// A picture for the UI: a PNG under content/, kept as pixels that the UI's drawer uploads.
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/ui/draw_list.h"

namespace stagor::ui {

class Sprite final : public Asset {
 public:
  explicit Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}
  /// Reads a PNG at a content path. Throws ContentError.
  static std::shared_ptr<Sprite> Load(const std::string& path);
  /// Makes Assets load sprites by path.
  static void RegisterLoader();

  const Texture& GetTexture() const { return *texture_; }
  int Width() const { return texture_->Width(); }
  int Height() const { return texture_->Height(); }

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace stagor::ui
