// The --stats summary: frame times by rank, draws and triangles as mean and maximum over the frames.
#include <gtest/gtest.h>

#include "app/frame_statistics.h"

namespace stagor {
namespace {

TEST(FrameStatistics, SummarisesEveryFrameNotTheLast) {
  struct Frame {
    double ms;
    int draws;
    int64_t triangles;
  };
  // A heavy frame in the middle and a light last one: the last frame alone would say 40 draws.
  const Frame frames[] = {{10, 100, 50000}, {12, 160, 90000}, {30, 140, 70000}, {11, 40, 10000}};
  FrameStatistics statistics;
  for (const Frame& frame : frames) statistics.Add(frame.ms, frame.draws, frame.triangles);
  nlohmann::ordered_json json = statistics.Summary();
  EXPECT_EQ(json["frames"], 4);
  EXPECT_DOUBLE_EQ(json["frame_ms"]["median"], 12);
  EXPECT_DOUBLE_EQ(json["frame_ms"]["p99"], 30);
  EXPECT_DOUBLE_EQ(json["frame_ms"]["max"], 30);
  EXPECT_DOUBLE_EQ(json["draw_calls"]["mean"], 110);
  EXPECT_EQ(json["draw_calls"]["max"], 160);
  EXPECT_DOUBLE_EQ(json["triangles"]["mean"], 55000);
  EXPECT_EQ(json["triangles"]["max"], 90000);
}

TEST(FrameStatistics, NoFramesGiveZeros) {
  nlohmann::ordered_json json = FrameStatistics().Summary();
  EXPECT_EQ(json["frames"], 0);
  EXPECT_DOUBLE_EQ(json["frame_ms"]["median"], 0);
  EXPECT_DOUBLE_EQ(json["draw_calls"]["mean"], 0);
  EXPECT_DOUBLE_EQ(json["triangles"]["mean"], 0);
}

}  // namespace
}  // namespace stagor
