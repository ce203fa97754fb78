/*
 * Collects per-frame figures and reduces them to a JSON report. Add keeps every work time, since
 * percentiles need them all, but folds draws and triangles into running sums and maxima.
 */
#include "app/frame_statistics.h"

#include <algorithm>
#include <fstream>

#include "engine/platform/process.h"

namespace stagor {

void FrameStatistics::Add(double workMs, int drawCalls, int64_t triangles) {
  frameMs_.push_back(workMs);
  drawSum_ += drawCalls;
  triangleSum_ += triangles;
  drawMax_ = std::max(drawMax_, drawCalls);
  triangleMax_ = std::max(triangleMax_, triangles);
}

nlohmann::ordered_json FrameStatistics::Summary() const {
  std::vector<double> sorted = frameMs_;
  std::sort(sorted.begin(), sorted.end());
  // With four frames the median index is 0.5 * 4 = 2, the third smallest time.
  auto at = [&](double q) {
    return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))];
  };
  // At least 1, so that with no frames the means come out as 0.
  double frames = std::max<double>(1, double(sorted.size()));
  nlohmann::ordered_json json;
  json["frames"] = sorted.size();
  json["frame_ms"] = {{"median", at(0.5)}, {"p99", at(0.99)}, {"max", sorted.empty() ? 0.0 : sorted.back()}};
  json["draw_calls"] = {{"mean", double(drawSum_) / frames}, {"max", drawMax_}};
  json["triangles"] = {{"mean", double(triangleSum_) / frames}, {"max", triangleMax_}};
  return json;
}

void FrameStatistics::Write(const std::string& path) const {
  nlohmann::ordered_json json = Summary();
  json["peak_rss_mb"] = Process::PeakResidentMb();
  std::ofstream(path) << json.dump(1) << "\n";
}

}  // namespace stagor
