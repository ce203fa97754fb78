#pragma once
// Pixels on the CPU: what a screenshot reads back, and PNG files.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace stagor {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top

  Color Pixel(int x, int y) const;
  /// Throws std::runtime_error naming the file when it cannot be written.
  void SavePng(const std::string& path) const;
  static Image LoadPng(const std::string& path);
  /// A PNG or JPEG held in memory; nothing when the bytes are not an image.
  static std::optional<Image> Decode(const std::string& bytes);
};

}  // namespace stagor
