/*
 * Opens a sound in stages, from cheap file checks to libsndfile's header and then the format
 * limits, and afterwards serves frames from a moving read position. The channel count, rate and
 * length are stored only once every check has passed.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <filesystem>

namespace stagor {

// Defined here so that the header can do with a forward declaration of SNDFILE.
void SoundFile::Closer::operator()(SNDFILE* file) const { sf_close(file); }

bool SoundFile::Open(const std::string& path, std::string& error) {
  // Only a regular file of a sane size: opening a pipe would wait for ever.
  std::error_code failed;
  auto status = std::filesystem::status(path, failed);
  if (failed || !std::filesystem::is_regular_file(status)) {
    error = fmt::format("sound {} is not a readable file", path);
    return false;
  }
  // A size that cannot be read is refused as well, with the same message.
  if (std::filesystem::file_size(path, failed) > kMaxFileBytes || failed) {
    error = fmt::format("sound {} is larger than {} bytes", path, kMaxFileBytes);
    return false;
  }
  SF_INFO info{};
  file_.reset(sf_open(path.c_str(), SFM_READ, &info));
  if (!file_) {
    // There is no handle after a failed open, so the null argument asks for the library's last
    // open error.
    error = fmt::format("cannot read sound {}: {}", path, sf_strerror(nullptr));
    return false;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate < kMinRate || info.samplerate > kMaxRate ||
      info.frames <= 0 || info.frames > int64_t(kMaxSeconds) * info.samplerate) {
    error = fmt::format(
        "sound {} must have one or two channels, {} to {} samples a second and up to {} s (has {} channels, "
        "{} "
        "a second, {} frames)",
        path, kMinRate, kMaxRate, kMaxSeconds, info.channels, info.samplerate,
        static_cast<long long>(info.frames));
    file_.reset();
    return false;
  }
  channels_ = info.channels;
  sampleRate_ = info.samplerate;
  frames_ = info.frames;
  // Float sources are scaled to the full 16-bit range instead of being clipped.
  sf_command(file_.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  return true;
}

// Counts are in frames, not samples: 100 stereo frames fill 200 values. Fewer than asked for means
// the end of the file or a read error.
int64_t SoundFile::Read(int16_t* out, int64_t frames) {
  if (!file_ || frames <= 0) return 0;
  return sf_readf_short(file_.get(), out, frames);
}

bool SoundFile::Seek(int64_t frame) { return file_ && sf_seek(file_.get(), frame, SEEK_SET) == frame; }

}  // namespace stagor
