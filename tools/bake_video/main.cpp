// bake_video RECIPE.reel OUTPUT.ogv: draws the promo reel and encodes it as Ogg Theora.
#include <fmt/core.h>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/bake_video/reel.h"

namespace {

uint8_t Byte(float v) { return uint8_t(std::clamp(v, 0.f, 255.f)); }

void Encode(const stagor::reel::Recipe& recipe, const char* path) {
  th_info info;
  th_info_init(&info);
  info.frame_width = info.pic_width = uint32_t(recipe.width);
  info.frame_height = info.pic_height = uint32_t(recipe.height);
  info.fps_numerator = uint32_t(recipe.fps);
  info.fps_denominator = 1;
  info.aspect_numerator = info.aspect_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = 40;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  if (!encoder) throw std::runtime_error("the encoder refused the picture size");
  ogg_stream_state stream;
  ogg_stream_init(&stream, int(recipe.seed));
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write the video");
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
  const int w = recipe.width, h = recipe.height;
  std::vector<uint8_t> luma(size_t(w) * h), cb(size_t(w) * h / 4), cr(size_t(w) * h / 4);
  const int frames = int(recipe.seconds * float(recipe.fps));
  for (int i = 0; i < frames; ++i) {
    const stagor::reel::Picture picture = stagor::reel::DrawFrame(recipe, i);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float* p = &picture.rgb[(size_t(y) * w + x) * 3];
        luma[size_t(y) * w + x] = Byte(16 + 65.5f * p[0] + 128.6f * p[1] + 25.0f * p[2]);
      }
    for (int y = 0; y < h / 2; ++y)
      for (int x = 0; x < w / 2; ++x) {
        float r = 0, g = 0, b = 0;
        for (int k = 0; k < 4; ++k) {
          const float* p = &picture.rgb[(size_t(y * 2 + k / 2) * w + x * 2 + k % 2) * 3];
          r += p[0] / 4, g += p[1] / 4, b += p[2] / 4;
        }
        cb[size_t(y) * (w / 2) + x] = Byte(128 - 37.8f * r - 74.2f * g + 112.0f * b);
        cr[size_t(y) * (w / 2) + x] = Byte(128 + 112.0f * r - 93.8f * g - 18.2f * b);
      }
    th_ycbcr_buffer planes = {
        {w, h, w, luma.data()}, {w / 2, h / 2, w / 2, cb.data()}, {w / 2, h / 2, w / 2, cr.data()}};
    th_encode_ycbcr_in(encoder, planes);
    while (th_encode_packetout(encoder, i + 1 == frames, &packet) > 0) ogg_stream_packetin(&stream, &packet);
    write(ogg_stream_pageout);
  }
  write(ogg_stream_flush);
  ogg_stream_clear(&stream);
  th_comment_clear(&comment);
  th_encode_free(encoder);
  th_info_clear(&info);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: bake_video RECIPE.reel OUTPUT.ogv\n");
    return 2;
  }
  try {
    std::ifstream file(argv[1]);
    if (!file) throw std::runtime_error("cannot read the recipe");
    std::stringstream text;
    text << file.rdbuf();
    Encode(stagor::reel::ParseRecipe(text.str()), argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
