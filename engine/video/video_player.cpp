/*
 * Decodes video against a clock and shows the result on the render overlay. Play opens the clip,
 * enters the player in a shared list and decodes the first frame; OnFrame then advances the time
 * and decodes until the frame count has caught up. DrawAll walks the list, and pixels go to the
 * texture when a new frame is marked fresh. Pausing keeps the picture and position, while stopping
 * leaves the list and rewinds.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/video/theora_file.h"

namespace stagor {

namespace {
// A long stall skips ahead rather than decoding every frame it missed in one go.
constexpr int kMostFramesPerUpdate = 4;

// The entries are plain pointers that own nothing, so a player must leave the list before it dies;
// the destructor sees to that.
std::vector<VideoPlayer*>& Players() {
  static std::vector<VideoPlayer*> players;
  return players;
}
}  // namespace

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Field("clip", &VideoPlayer::clip)
      .Field("playOnAwake", &VideoPlayer::playOnAwake)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() { std::erase(Players(), this); }

int VideoPlayer::Width() const { return file_ ? file_->Width() : 0; }
int VideoPlayer::Height() const { return file_ ? file_->Height() : 0; }

bool VideoPlayer::Load() {
  // An unchanged clip keeps its open file, so Play after Pause goes on from the same place. After
  // a failure file_ is empty, and the next Play tries again.
  if (file_ && loaded_ == clip) return true;
  file_.reset();
  loaded_ = clip;
  std::optional<std::filesystem::path> path = Content::Resolve(clip);
  if (!path && std::filesystem::path(clip).is_absolute() && std::filesystem::exists(clip)) path = clip;
  if (!path) {
    Log::Warn("{}: there is no video \"{}\"", Path(), clip);
    return false;
  }
  try {
    file_ = std::make_unique<TheoraFile>(path->string());
  } catch (const std::exception& error) {
    Log::Warn("{}: {}", Path(), error.what());
    return false;
  }
  frames_ = 0;
  time_ = 0;
  hasFrame_ = false;
  return true;
}

void VideoPlayer::Play() {
  if (!Load()) return;
  playing_ = true;
  if (std::find(Players().begin(), Players().end(), this) == Players().end()) Players().push_back(this);
  // The first frame counts as 1, so at 25 frames per second the next is due at 0.04 s. A resumed
  // video has hasFrame_ set and skips this.
  if (!hasFrame_ && file_->NextFrame(pixels_)) hasFrame_ = fresh_ = true, frames_ = 1;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  playing_ = false;
  hasFrame_ = false;
  time_ = 0;
  frames_ = 0;
  if (file_) file_->Rewind();
  std::erase(Players(), this);
}

// The first start waits for OnStart, so that code that adds the player can set its clip first.
void VideoPlayer::OnStart() {
  started_ = true;
  if (playOnAwake) Play();
}

void VideoPlayer::OnEnable() {
  if (started_ && playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnFrame() {
  if (!playing_ || !file_) return;
  time_ += double(Time::RealDelta()) * playbackSpeed;
  double frameSeconds = 1.0 / file_->FramesPerSecond();
  // Frame n is due at n * frameSeconds. At 25 frames per second with frames_ 3 and time_ 0.13,
  // 0.12 is due and decoded, then 0.16 ends the loop.
  for (int decoded = 0; double(frames_) * frameSeconds <= time_;) {
    if (decoded == kMostFramesPerUpdate) {
      time_ = double(frames_) * frameSeconds;  // drop the time it could not catch up with
      break;
    }
    if (file_->NextFrame(pixels_)) {
      ++frames_, ++decoded;
      fresh_ = true;
      continue;
    }
    // The end: the frame before it stays until the video starts over or stops.
    if (!isLooping) {
      // Stopping comes before the signal, so a listener that calls Play starts from the rewound
      // file.
      Stop();
      loopPointReached.Raise();
      return;
    }
    file_->Rewind();
    // The overshoot carries into the next loop: 100 frames of 0.04 s with time_ at 4.01 leave
    // 0.01.
    time_ = std::max(0.0, time_ - double(frames_) * frameSeconds);
    frames_ = 0;
    loopPointReached.Raise();
    if (!file_->NextFrame(pixels_)) return Stop();
    frames_ = 1;
    fresh_ = true;
  }
}

void VideoPlayer::Draw(Renderer& renderer) {
  if (!hasFrame_ || !IsActiveAndEnabled()) return;
  int width = file_->Width(), height = file_->Height();
  if (!texture_ || texture_->Width() != width || texture_->Height() != height) {
    texture_ = std::make_unique<Texture>(width, height, TextureFormat::Rgba8, pixels_);
    fresh_ = false;
  } else if (fresh_) {
    texture_->Update(0, 0, width, height, pixels_);
    fresh_ = false;
  }
  float screenW = float(renderer.RenderWidth()), screenH = float(renderer.RenderHeight());
  // The smaller ratio fits the whole picture: 1280x720 on a 1920x1200 screen scales by 1.5 to
  // 1920x1080, leaving bars of 60 above and below.
  float scale = std::min(screenW / float(width), screenH / float(height));
  float w = float(width) * scale, h = float(height) * scale;
  renderer.Overlay().Rect({0, 0, screenW, screenH}, Color(0, 0, 0, 1));
  renderer.Overlay().Rect({(screenW - w) / 2, (screenH - h) / 2, w, h}, Color(1), texture_.get());
}

void VideoPlayer::DrawAll(Renderer& renderer) {
  // Walking a copy keeps the loop valid if the list changes meanwhile.
  for (VideoPlayer* player : std::vector(Players())) player->Draw(renderer);
}

}  // namespace stagor
