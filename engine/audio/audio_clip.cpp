/*
 * Fills a clip by one of two routes: decoding a sound file, or taking over samples already in
 * memory. Samples are interleaved, so a frame holds one sample per channel.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_file.h"

namespace stagor {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string& error) {
  SoundFile file;
  if (!file.Open(path, error)) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = path;
  clip->channels_ = file.Channels();
  clip->sampleRate_ = file.SampleRate();
  clip->frames_ = file.Frames();
  clip->streamed_ = clip->Length() > kStreamAboveSeconds;
  // The length comes from the frame count and rate set above, so a long file returns before
  // anything is decoded and its samples stay empty.
  if (clip->streamed_) return clip;
  clip->samples_.resize(size_t(clip->frames_) * clip->channels_);
  int64_t read = file.Read(clip->samples_.data(), clip->frames_);
  if (read <= 0) {
    error = fmt::format("cannot decode sound {}", path);
    return nullptr;
  }
  // Some encoders promise more frames than they deliver; keep what was really there.
  clip->frames_ = read;
  clip->samples_.resize(size_t(read) * clip->channels_);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples,
                                                  int channels, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->channels_ = channels;
  clip->sampleRate_ = sampleRate;
  // Six stereo samples make 3 frames; channels must not be zero.
  clip->frames_ = int64_t(samples.size()) / channels;
  clip->samples_ = std::move(samples);
  return clip;
}

}  // namespace stagor
