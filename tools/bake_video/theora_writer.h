#pragma once
// Writes an Ogg Theora video frame by frame from 4:2:0 planes; the promo reel's baker and the video tests
// both make their videos with it.
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace stagor::reel {

class TheoraWriter {
 public:
  /// Throws std::runtime_error when the encoder refuses the size or the file cannot be written.
  TheoraWriter(const std::string& path, int width, int height, int fps, int quality, int serial)
      : width_(width), height_(height), out_(path, std::ios::binary) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = uint32_t(width);
    info.frame_height = info.pic_height = uint32_t(height);
    info.fps_numerator = uint32_t(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = quality;
    encoder_ = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!encoder_) throw std::runtime_error("the encoder refused the picture size");
    if (!out_) {
      th_encode_free(encoder_);
      throw std::runtime_error("cannot write the video");
    }
    ogg_stream_init(&stream_, serial);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    for (int header = 0; th_encode_flushheader(encoder_, &comment, &packet) > 0; ++header) {
      ogg_stream_packetin(&stream_, &packet);
      if (header == 0) Write(ogg_stream_flush);  // the first header has a page of its own
    }
    Write(ogg_stream_flush);
    th_comment_clear(&comment);
  }
  ~TheoraWriter() {
    Write(ogg_stream_flush);
    ogg_stream_clear(&stream_);
    th_encode_free(encoder_);
  }
  TheoraWriter(const TheoraWriter&) = delete;
  TheoraWriter& operator=(const TheoraWriter&) = delete;

  /// One frame: full-size luma, half-size chroma planes; `last` ends the stream.
  void Frame(uint8_t* luma, uint8_t* cb, uint8_t* cr, bool last) {
    int w = width_, h = height_;
    th_ycbcr_buffer planes = {{w, h, w, luma}, {w / 2, h / 2, w / 2, cb}, {w / 2, h / 2, w / 2, cr}};
    th_encode_ycbcr_in(encoder_, planes);
    ogg_packet packet;
    while (th_encode_packetout(encoder_, last, &packet) > 0) ogg_stream_packetin(&stream_, &packet);
    Write(ogg_stream_pageout);
  }

 private:
  void Write(int (*take)(ogg_stream_state*, ogg_page*)) {
    ogg_page page;
    while (take(&stream_, &page) > 0) {
      out_.write(reinterpret_cast<char*>(page.header), page.header_len);
      out_.write(reinterpret_cast<char*>(page.body), page.body_len);
    }
  }

  int width_, height_;
  std::ofstream out_;
  th_enc_ctx* encoder_ = nullptr;
  ogg_stream_state stream_;
};

}  // namespace stagor::reel
