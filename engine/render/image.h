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
  /// A PNG or JPEG held in memory; nothing when the bytes are neither, or when the picture has more than
  /// `maxPixels` pixels (read from its header before anything is decoded).
  static std::optional<Image> Decode(const std::string& bytes, size_t maxPixels = kMaxDecodedPixels);
  static constexpr size_t kMaxDecodedPixels = size_t(4096) * 4096;
};

}  // namespace stagor
