// Theora videos made here with the encoder: decoding, timing, looping and the end.
#include <gtest/gtest.h>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/video/theora_file.h"
#include "engine/video/video_player.h"

namespace stagor {

namespace {
struct Yuv {
  uint8_t y, cb, cr;
};
constexpr Yuv kRed{81, 90, 240}, kGreen{145, 54, 34}, kBlue{41, 240, 110};
constexpr int kWidth = 64, kHeight = 48;

// Writes a 10 frames-a-second video of one flat colour per frame.
void WriteVideo(const std::filesystem::path& path, const std::vector<Yuv>& frames) {
  th_info info;
  th_info_init(&info);
  info.frame_width = info.pic_width = kWidth;
  info.frame_height = info.pic_height = kHeight;
  info.fps_numerator = 10;
  info.fps_denominator = 1;
  info.aspect_numerator = info.aspect_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = 48;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 7);
  std::ofstream out(path, std::ios::binary);
  ogg_page page;
  auto write = [&](int (*take)(ogg_stream_state*, ogg_page*)) {
    while (take(&stream, &page) > 0) {
      out.write(reinterpret_cast<char*>(page.header), page.header_len);
      out.write(reinterpret_cast<char*>(page.body), page.body_len);
    }
  };
  th_comment comment;
  th_comment_init(&comment);
  ogg_packet packet;
  for (int header = 0; th_encode_flushheader(encoder, &comment, &packet) > 0; ++header) {
    ogg_stream_packetin(&stream, &packet);
    if (header == 0) write(ogg_stream_flush);  // the first header has a page of its own
  }
  write(ogg_stream_flush);
  std::vector<uint8_t> luma(kWidth * kHeight), cb(kWidth * kHeight / 4), cr(kWidth * kHeight / 4);
  for (size_t i = 0; i < frames.size(); ++i) {
    std::fill(luma.begin(), luma.end(), frames[i].y);
    std::fill(cb.begin(), cb.end(), frames[i].cb);
    std::fill(cr.begin(), cr.end(), frames[i].cr);
    th_ycbcr_buffer planes = {{kWidth, kHeight, kWidth, luma.data()},
                              {kWidth / 2, kHeight / 2, kWidth / 2, cb.data()},
                              {kWidth / 2, kHeight / 2, kWidth / 2, cr.data()}};
    th_encode_ycbcr_in(encoder, planes);
    while (th_encode_packetout(encoder, i + 1 == frames.size(), &packet) > 0)
      ogg_stream_packetin(&stream, &packet);
    write(ogg_stream_pageout);
  }
  write(ogg_stream_flush);
  ogg_stream_clear(&stream);
  th_comment_clear(&comment);
  th_encode_free(encoder);
  th_info_clear(&info);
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
