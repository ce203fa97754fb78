/*
 * Loads a PNG from a content path into a Sprite, and registers that loader with Assets.
 */
#include "engine/ui/sprite.h"

#include "engine/core/content.h"
#include "engine/render/image.h"

namespace stagor::ui {

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
  auto file = Content::Resolve(path);
  if (!file) throw ContentError(path, "", "there is no such picture");
  stagor::Image image;
  // Decoding errors derived from std::exception are rethrown as ContentError, so they reach the
  // caller in the same form as a missing file, with the content path attached.
  try {
    image = stagor::Image::LoadPng(file->string());
  } catch (const std::exception& error) {
    throw ContentError(path, "", error.what());
  }
  auto sprite =
      std::make_shared<Sprite>(std::make_shared<Texture>(image.width, image.height, std::move(image.rgba)));
  sprite->SetPath(path);
  return sprite;
}

void Sprite::RegisterLoader() {
  Assets::RegisterLoader<Sprite>(
      [](const std::string& path) -> std::shared_ptr<Asset> { return Load(path); });
}

}  // namespace stagor::ui
