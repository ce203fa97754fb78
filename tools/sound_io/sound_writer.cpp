/*
 * Streams float frames through libsndfile into a ".part" file that takes the real name only in
 * Close. The constructor picks the format from the path, Write may then be called repeatedly, and
 * destruction without Close discards the partial file.
 */
#include "tools/sound_io/sound_writer.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <cstdio>
#include <stdexcept>

namespace stagor {

namespace {
// Vorbis quality from 0 to 1: 0.4 is transparent enough for game music at a modest size.
constexpr double kVorbisQuality = 0.4;
}  // namespace

void SoundWriter::Closer::operator()(SNDFILE* file) const { sf_close(file); }

SoundWriter::SoundWriter(const std::string& path, int channels, int sampleRate)
    : path_(path), partPath_(path + ".part"), channels_(channels) {
  // The match is case-sensitive, and any other ending gives WAV.
  bool ogg = path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = channels;
  info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  file_.reset(sf_open(partPath_.c_str(), SFM_WRITE, &info));
  if (!file_) throw std::runtime_error(fmt::format("cannot write {}: {}", path, sf_strerror(nullptr)));
  if (ogg) {
    double quality = kVorbisQuality;
    // Has to be set before the first samples are written.
    sf_command(file_.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  } else {
    // Full-scale floats map to full-scale integers instead of wrapping.
    sf_command(file_.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
  }
}

void SoundWriter::Write(std::span<const float> interleaved) {
  // Counts whole frames: 6 floats in stereo are 3.
  sf_count_t frames = sf_count_t(interleaved.size() / channels_);
  if (sf_writef_float(file_.get(), interleaved.data(), frames) != frames)
    throw std::runtime_error(fmt::format("cannot write {}: {}", path_, sf_strerror(file_.get())));
}

void SoundWriter::Close() {
  if (!file_) return;
  // Releasing the handle first keeps the destructor from closing it again. The rename waits for a
  // successful close, which writes out what is still buffered.
  if (sf_close(file_.release()) != 0 || std::rename(partPath_.c_str(), path_.c_str()) != 0)
    throw std::runtime_error(fmt::format("cannot finish {}", path_));
}

SoundWriter::~SoundWriter() {
  if (!file_) return;
  // Closes before removing, since some platforms refuse to delete an open file.
  file_.reset();
  std::remove(partPath_.c_str());
}

}  // namespace stagor
