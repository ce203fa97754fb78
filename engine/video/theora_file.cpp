/*
 * Turns file bytes into pictures in steps: chunks read from disk become Ogg pages, the pages feed
 * one logical stream, and that stream yields packets which the Theora decoder turns into RGBA
 * rows. Open has to succeed before frames can be read, because it parses the headers, creates the
 * decoder and holds back the first frame's packet. The reading state lives in one Stream object,
 * so going back to the start means replacing that object.
 */
#include "engine/video/theora_file.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace stagor {

namespace {
constexpr size_t kReadBytes = 16 * 1024;

uint8_t Clamp(int value) { return uint8_t(std::clamp(value, 0, 255)); }
}  // namespace

struct TheoraFile::Stream {
  std::ifstream in;
  ogg_sync_state sync{};
  ogg_stream_state stream{};
  bool streamOpen = false;
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  ogg_packet pending{};
  bool hasPending = false;

  Stream() {
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
  }
  // The decoder and setup stay null, and streamOpen false, until Open gets that far, so an
  // exception halfway through frees just what exists.
  ~Stream() {
    if (decoder) th_decode_free(decoder);
    if (setup) th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    if (streamOpen) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  }
};

TheoraFile::TheoraFile(const std::string& path) : path_(path) { Open(); }
TheoraFile::~TheoraFile() = default;

bool TheoraFile::ReadPage() {
  Stream& s = *stream_;
  ogg_page page;
  // A result of 0 asks for more bytes and -1 reports bytes skipped to regain sync; both read on
  // until a whole page comes out.
  while (ogg_sync_pageout(&s.sync, &page) != 1) {
    char* buffer = ogg_sync_buffer(&s.sync, long(kReadBytes));
    s.in.read(buffer, std::streamsize(kReadBytes));
    std::streamsize got = s.in.gcount();
    if (got <= 0) return false;
    ogg_sync_wrote(&s.sync, long(got));
  }
  if (!s.streamOpen) {
    if (!ogg_page_bos(&page)) return true;  // before any stream begins: nothing to take
    ogg_stream_init(&s.stream, ogg_page_serialno(&page));
    s.streamOpen = true;
  }
  ogg_stream_pagein(&s.stream, &page);  // pages of other streams are refused, which skips them
  return true;
}

bool TheoraFile::NextPacket(void* packet) {
  Stream& s = *stream_;
  auto* out = static_cast<ogg_packet*>(packet);
  if (s.hasPending) {
    *out = s.pending;
    s.hasPending = false;
    return true;
  }
  // Packets already assembled are used up before another page is read, since one page can hold
  // several.
  while (!s.streamOpen || ogg_stream_packetout(&s.stream, out) != 1)
    if (!ReadPage()) return false;
  return true;
}

void TheoraFile::Open() {
  stream_ = std::make_unique<Stream>();
  Stream& s = *stream_;
  s.in.open(path_, std::ios::binary);
  if (!s.in) throw std::runtime_error(path_ + ": cannot be read");
  // The first stream that begins must be Theora; its three headers come first.
  ogg_packet packet;
  while (true) {
    if (!NextPacket(&packet)) throw std::runtime_error(path_ + ": no Theora video in the file");
    int result = th_decode_headerin(&s.info, &s.comment, &s.setup, &packet);
    // A positive result means a header was taken. Three headers make three passes; the fourth
    // packet gives 0, which marks the first frame.
    if (result > 0) continue;
    if (result < 0) throw std::runtime_error(path_ + ": not a Theora video");
    s.pending = packet;  // the first frame; its data lives in the stream until the next read
    s.hasPending = true;
    break;
  }
  s.decoder = th_decode_alloc(&s.info, s.setup);
  if (!s.decoder) throw std::runtime_error(path_ + ": the video's headers are damaged");
  width_ = int(s.info.pic_width);
  height_ = int(s.info.pic_height);
  fps_ = s.info.fps_denominator ? double(s.info.fps_numerator) / s.info.fps_denominator : 25.0;
}

// This can throw as the constructor does, because the file is opened again.
void TheoraFile::Rewind() { Open(); }

bool TheoraFile::NextFrame(std::vector<uint8_t>& rgba) {
  Stream& s = *stream_;
  ogg_packet packet;
  int result = 0;
  do {
    if (!NextPacket(&packet)) return false;
    ogg_int64_t granule = 0;
    // TH_DUPFRAME repeats the previous picture but still counts as a frame, which keeps the timing
    // right. Packets the decoder refuses are skipped.
    result = th_decode_packetin(s.decoder, &packet, &granule);
  } while (result != 0 && result != TH_DUPFRAME);
  th_ycbcr_buffer planes;
  if (th_decode_ycbcr_out(s.decoder, planes) != 0) return false;
  int shiftX = s.info.pixel_fmt == TH_PF_444 ? 0 : 1;
  int shiftY = s.info.pixel_fmt == TH_PF_420 ? 1 : 0;
  rgba.resize(size_t(width_) * size_t(height_) * 4);
  // BT.601 studio range, as Theora stores it.
  for (int y = 0; y < height_; ++y) {
    // The visible picture is a window inside the coded frame, so its offset is added before the
    // chroma shift.
    int py = y + int(s.info.pic_y);
    const uint8_t* luma = planes[0].data + py * planes[0].stride + s.info.pic_x;
    const uint8_t* cb = planes[1].data + (py >> shiftY) * planes[1].stride;
    const uint8_t* cr = planes[2].data + (py >> shiftY) * planes[2].stride;
    uint8_t* out = rgba.data() + size_t(y) * size_t(width_) * 4;
    for (int x = 0; x < width_; ++x) {
      int px = (x + int(s.info.pic_x)) >> shiftX;
      // Fixed point with 8 fraction bits, where adding 128 rounds. Luma 235 with neutral chroma
      // gives 298 * 219 + 128 = 65390, and shifted by 8 that is 255.
      int c = 298 * (luma[x] - 16), d = cb[px] - 128, e = cr[px] - 128;
      out[x * 4 + 0] = Clamp((c + 409 * e + 128) >> 8);
      out[x * 4 + 1] = Clamp((c - 100 * d - 208 * e + 128) >> 8);
      out[x * 4 + 2] = Clamp((c + 516 * d + 128) >> 8);
      out[x * 4 + 3] = 255;
    }
  }
  return true;
}

}  // namespace stagor
