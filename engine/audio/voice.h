#pragma once
// One playing sound: a clip on an OpenAL source. Without a device (or when the device has no voices left)
// the voice is virtual: it keeps time exactly as a heard one would, so game code sees the same states.
#include <memory>

#include "engine/core/math.h"

namespace stagor {

class AlDevice;
class AudioClip;
class ClipStream;

/// What a voice is told on every change. Positions and velocities are in the engine's left-handed frame.
struct VoiceParams {
  float gain = 1;   // linear, with volume and mixer groups already applied
  float pitch = 1;  // playback rate; 0 holds the sound still
  bool spatial = false;
  float rolloff = 1;  // scales the 1/d fall-off: the source's spatial blend
  float minDistance = 1;
  float maxDistance = 500;
  Vec3 position{0};
  Vec3 velocity{0};
};

class Voice {
 public:
  /// `device` may be null for a virtual voice.
  explicit Voice(std::shared_ptr<AlDevice> device);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  /// Starts a clip at `from` seconds with the parameters last applied.
  void Start(std::shared_ptr<const AudioClip> clip, bool loop, double from);
  void Stop();
  void Pause();
  void Resume();
  void SetLoop(bool loop);
  void Apply(const VoiceParams& params);

  /// Playing and not paused.
  bool Playing();
  bool Paused() const { return state_ == State::Paused; }
  /// Seconds into the clip.
  double Time();
  void Seek(double seconds);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

  /// Refills a stream, notices the end of the clip and advances a virtual voice by real seconds.
  void Update(double seconds);

 private:
  enum class State { Stopped, Playing, Paused };
  void Release();
  void Push();
  bool Heard() const { return source_ != 0; }

  std::shared_ptr<AlDevice> device_;
  unsigned source_ = 0;
  std::unique_ptr<ClipStream> stream_;
  std::shared_ptr<const AudioClip> clip_;
  State state_ = State::Stopped;
  bool loop_ = false;
  VoiceParams params_;
  double cursor_ = 0;  // seconds; the clock of a virtual voice
};

}  // namespace stagor
