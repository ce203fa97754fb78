#pragma once
// Plays an Ogg Theora video over the whole picture, letterboxed, above everything else. It runs on
// real time, so a paused game (time scale 0) does not stop it. Sound is not taken from the file: music
// plays through the audio module.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace stagor {

class Renderer;
class Texture;
class TheoraFile;

class VideoPlayer : public Behaviour {
 public:
  static void Describe(Type<VideoPlayer>& type);

  void Play();
  void Pause();
  /// Stops and goes back to the start; nothing is shown until it plays again.
  void Stop();
  bool IsPlaying() const { return playing_; }
  /// Seconds into the video.
  double CurrentTime() const { return time_; }
  int Width() const;
  int Height() const;
  /// The picture shown now, RGBA rows from the top; empty before the first frame.
  const std::vector<uint8_t>& FramePixels() const { return hasFrame_ ? pixels_ : none_; }

  /// Raised when a video that does not loop reaches its end, and each time a looping one starts over.
  Signal<> loopPointReached;

  /// A content path ("videos/pv.ogv") or a file of the data folder by its full path.
  std::string clip;
  bool playOnAwake = true;
  bool isLooping = false;
  float playbackSpeed = 1;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  VideoPlayer();
  ~VideoPlayer() override;

  /// Draws every playing video (the render module's overlay calls it).
  static void DrawAll(Renderer& renderer);

 private:
  bool Load();
  void Draw(Renderer& renderer);

  std::unique_ptr<TheoraFile> file_;
  std::string loaded_;
  std::vector<uint8_t> pixels_;
  static inline const std::vector<uint8_t> none_;
  bool playing_ = false, hasFrame_ = false, fresh_ = false, started_ = false;
  double time_ = 0;
  int64_t frames_ = 0;  // decoded since the start (of this loop)
  std::unique_ptr<Texture> texture_;
};

}  // namespace stagor
