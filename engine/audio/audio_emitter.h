#pragma once
// A place that sounds come from: a clip of its own (play, pause, seek, loop) and any number of overlapping
// one-shots, all at its position, pitch and volume and routed through one mixer group.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/voice.h"

namespace stagor {

class AudioClip;
class AudioEngine;

class AudioEmitter {
 public:
  /// One-shots beyond this many on one emitter cut the oldest.
  static constexpr int kMaxOneShots = 16;

  explicit AudioEmitter(AudioEngine& engine);
  ~AudioEmitter();
  AudioEmitter(const AudioEmitter&) = delete;
  AudioEmitter& operator=(const AudioEmitter&) = delete;

  /// Changing the clip stops the one that plays.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  /// Linear, 0..1.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  /// Playback rate: 2 is an octave up and twice as fast.
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }
  /// 0 plays flat (no position, no distance); 1 fully positional. Between, the distance fall-off is scaled.
  void SetSpatialBlend(float blend);
  float SpatialBlend() const { return spatialBlend_; }
  /// Metres: full level within `min`, falling as min/d beyond it and held from `max` on.
  void SetDistances(float min, float max);
  float MinDistance() const { return minDistance_; }
  float MaxDistance() const { return maxDistance_; }
  /// The mixer group, by name; empty goes straight to the listener.
  void SetGroup(std::string group);
  const std::string& Group() const { return group_; }
  /// World position and velocity (metres, metres per second) for positional sound and doppler.
  void SetPosition(const Vec3& position);
  void SetVelocity(const Vec3& velocity);
  const Vec3& Position() const { return position_; }

  /// Starts the clip from the start, or from the time set while it was stopped.
  void Play();
  /// Stops the clip and every one-shot.
  void Stop();
  /// Holds the clip and the one-shots where they are.
  void Pause();
  void UnPause();
  /// Plays a clip once, over whatever else this emitter plays, at `volumeScale` times its volume.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

  /// True while the clip or a one-shot is heard (not while paused).
  bool IsPlaying();
  /// Seconds into the clip.
  double Time();
  void SetTime(double seconds);
  int OneShotCount() const { return int(oneShots_.size()); }

  /// What this emitter sounds now, for the listener's spectrum: each playing clip at its time.
  struct Heard {
    std::shared_ptr<const AudioClip> clip;
    double time = 0;  // seconds into the clip
    bool loop = false;
    VoiceParams params;
  };
  void Sounding(std::vector<Heard>& out);

  /// Called by the engine: advances the voices and lets finished one-shots go.
  void Update(double seconds);
  /// Called by the engine when a level of the mixer changes, and when it shuts down (engine gone).
  void Refresh();
  void Detach();

 private:
  struct OneShot {
    std::unique_ptr<Voice> voice;
    float scale;
  };
  VoiceParams Params(float scale) const;
  std::unique_ptr<Voice> NewVoice() const;

  AudioEngine* engine_;
  std::shared_ptr<const AudioClip> clip_;
  std::unique_ptr<Voice> main_;
  std::vector<OneShot> oneShots_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  float spatialBlend_ = 0;
  float minDistance_ = 1;
  float maxDistance_ = 500;
  std::string group_;
  int groupIndex_ = -1;
  Vec3 position_{0};
  Vec3 velocity_{0};
  double startAt_ = 0;  // where Play starts, set while stopped
  bool paused_ = false;
};

}  // namespace stagor
