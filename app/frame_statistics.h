#pragma once
// What --stats writes: the work time of each frame since the script's last mark, and the draws and
// triangles of those frames, as their mean and their maximum.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace stagor {

class FrameStatistics {
 public:
  void Add(double workMs, int drawCalls, int64_t triangles);
  int Frames() const { return int(frameMs_.size()); }
  /// frames, frame_ms {median, p99, max}, draw_calls and triangles {mean, max}.
  nlohmann::ordered_json Summary() const;
  /// The summary with the peak resident memory, written to `path`.
  void Write(const std::string& path) const;

 private:
  std::vector<double> frameMs_;
  int64_t drawSum_ = 0, triangleSum_ = 0;
  int drawMax_ = 0;
  int64_t triangleMax_ = 0;
};

}  // namespace stagor
