/*
 * Reads, writes and decodes pictures through stb, holding pixels as tightly packed RGBA, four
 * bytes each. File functions throw on failure, while Decode returns nothing.
 */
#include "engine/render/image.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <limits>
#include <stdexcept>

namespace stagor {

Color Image::Pixel(int x, int y) const {
  // Outside the picture reads as transparent black. Inside, pixel (1, 2) of a picture 4 wide
  // starts at byte (2 * 4 + 1) * 4 = 36.
  if (x < 0 || y < 0 || x >= width || y >= height) return Color(0);
  const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::SavePng(const std::string& path) const {
  if (width <= 0 || height <= 0 || !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    throw std::runtime_error(fmt::format("{}: cannot write the image", path));
  }
}

Image Image::LoadPng(const std::string& path) {
  Image image;
  int channels = 0;
  uint8_t* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (!pixels) throw std::runtime_error(fmt::format("{}: not a readable image", path));
  // The last argument of stbi_load forces four channels, so the size is width * height * 4
  // whatever `channels` reports.
  image.rgba.assign(pixels, pixels + size_t(image.width) * image.height * 4);
  stbi_image_free(pixels);
  return image;
}

std::optional<Image> Image::Decode(const std::string& bytes, size_t maxPixels) {
  static const std::string kPng("\x89PNG\r\n\x1a\n", 8), kJpeg("\xff\xd8\xff", 3);
  if (!bytes.starts_with(kPng) && !bytes.starts_with(kJpeg)) return std::nullopt;
  // stb takes the length as an int, so a larger buffer could not be passed on whole.
  if (bytes.size() > size_t(std::numeric_limits<int>::max())) return std::nullopt;
  Image image;
  int channels = 0;
  // Only the header is parsed here, so an oversized picture is refused before memory for its
  // pixels is allocated.
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &image.width,
                             &image.height, &channels) ||
      image.width <= 0 || image.height <= 0 || size_t(image.width) * size_t(image.height) > maxPixels)
    return std::nullopt;
  uint8_t* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
                                          &image.width, &image.height, &channels, 4);
  if (!pixels) return std::nullopt;
  image.rgba.assign(pixels, pixels + size_t(image.width) * image.height * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace stagor
