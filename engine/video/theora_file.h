#pragma once
// Reads the first Theora stream of an Ogg file frame by frame, as RGBA pixels. Other streams in the
// file (sound) are skipped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stagor {

class TheoraFile {
 public:
  /// Opens and reads the stream's headers. Throws std::runtime_error naming the file.
  explicit TheoraFile(const std::string& path);
  ~TheoraFile();
  TheoraFile(const TheoraFile&) = delete;
  TheoraFile& operator=(const TheoraFile&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  double FramesPerSecond() const { return fps_; }

  /// Decodes the next frame into `rgba` (rows from the top, Width() * Height() * 4 bytes). False at the
  /// end of the stream, or when the rest of the file is damaged.
  bool NextFrame(std::vector<uint8_t>& rgba);
  /// Starts again at the first frame.
  void Rewind();

 private:
  struct Stream;
  void Open();
  bool NextPacket(void* packet);
  bool ReadPage();

  std::string path_;
  std::unique_ptr<Stream> stream_;
  int width_ = 0, height_ = 0;
  double fps_ = 0;
};

}  // namespace stagor
