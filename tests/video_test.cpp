// Theora videos made here with the encoder: decoding, timing, looping and the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/video/theora_file.h"
#include "engine/video/video_player.h"
#include "tools/bake_video/theora_writer.h"

namespace stagor {

namespace {
struct Yuv {
  uint8_t y, cb, cr;
};
constexpr Yuv kRed{81, 90, 240}, kGreen{145, 54, 34}, kBlue{41, 240, 110};
constexpr int kWidth = 64, kHeight = 48;

// Writes a 10 frames-a-second video of one flat colour per frame.
void WriteVideo(const std::filesystem::path& path, const std::vector<Yuv>& frames) {
  reel::TheoraWriter writer(path.string(), kWidth, kHeight, 10, 48, 7);
  std::vector<uint8_t> luma(kWidth * kHeight), cb(kWidth * kHeight / 4), cr(kWidth * kHeight / 4);
  for (size_t i = 0; i < frames.size(); ++i) {
    std::fill(luma.begin(), luma.end(), frames[i].y);
    std::fill(cb.begin(), cb.end(), frames[i].cb);
    std::fill(cr.begin(), cr.end(), frames[i].cr);
    writer.Frame(luma.data(), cb.data(), cr.data(), i + 1 == frames.size());
  }
}

// The colour in the middle of a frame, as a dominant channel: 'r', 'g' or 'b'.
char Dominant(const std::vector<uint8_t>& rgba) {
  if (rgba.empty()) return '-';
  const uint8_t* p = &rgba[(size_t(kHeight / 2) * kWidth + kWidth / 2) * 4];
  return p[0] > 150 && p[1] < 100   ? 'r'
         : p[1] > 150 && p[0] < 100 ? 'g'
         : p[2] > 150 && p[1] < 100 ? 'b'
                                    : '?';
}

class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    path = std::filesystem::temp_directory_path() / ("stagor-video-" + std::to_string(getpid()) + ".ogv");
    WriteVideo(path, {kRed, kGreen, kBlue, kRed});
  }
  void TearDown() override {
    World::Reset();
    std::filesystem::remove(path);
  }
  VideoPlayer& MakePlayer(bool loop) {
    auto* player = World::CreateObject("Screen").AddComponent<VideoPlayer>();
    player->playOnAwake = false;
    player->isLooping = loop;
    player->clip = path.string();
    player->loopPointReached.Connect(nullptr, [this] { ++ends; });
    return *player;
  }
  // The dominant colour after each of `frames` frames of 1/30 s.
  static std::string Watch(const VideoPlayer& player, int frames) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      World::Frame(1.0f / 30);
      seen += Dominant(player.FramePixels());
    }
    return seen;
  }
  std::filesystem::path path;
  int ends = 0;
};
}  // namespace

TEST_F(VideoTest, DecodesEveryFrameInOrder) {
  TheoraFile file(path.string());
  EXPECT_EQ(file.Width(), kWidth);
  EXPECT_EQ(file.Height(), kHeight);
  EXPECT_DOUBLE_EQ(file.FramesPerSecond(), 10);
  std::vector<uint8_t> rgba;
  std::string seen;
  while (file.NextFrame(rgba)) seen += Dominant(rgba);
  EXPECT_EQ(seen, "rgbr");
  file.Rewind();
  ASSERT_TRUE(file.NextFrame(rgba));
  EXPECT_EQ(Dominant(rgba), 'r');

  std::ofstream(path, std::ios::binary) << "OggS but not really a video";
  EXPECT_THROW(TheoraFile(path.string()), std::runtime_error);
  EXPECT_THROW(TheoraFile("/nonexistent/video.ogv"), std::runtime_error);
}

TEST_F(VideoTest, PlaysOnRealTimeAndStopsAtTheEnd) {
  VideoPlayer& player = MakePlayer(false);
  player.Play();
  Time::SetScale(0);  // paused games still show their video
  // Three frames of 1/30 s per video frame; the last frame ends the video.
  EXPECT_EQ(Watch(player, 12), "rrgggbbbrrr-");
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(ends, 1);
  Time::SetScale(1);
}

TEST_F(VideoTest, LoopsAndPausesWhereItIs) {
  VideoPlayer& player = MakePlayer(true);
  player.Play();
  EXPECT_EQ(Watch(player, 14), "rrgggbbbrrrrrr");
  EXPECT_EQ(ends, 1);
  player.Pause();
  EXPECT_EQ(Watch(player, 6), "rrrrrr");
  player.Play();
  EXPECT_EQ(Watch(player, 2), "gg");
  EXPECT_TRUE(player.IsPlaying());
}

}  // namespace stagor
