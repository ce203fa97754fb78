/*
 * Plays tracks on one clock, time_, and writes each moment onto the bound scene objects. Play
 * captures the starting state through Begin, OnFrame advances the clock and hands the stretch from
 * the previous time to the new one to Evaluate, and Stop puts the captured state back through
 * Restore. Activation, transform keys, fades and lights depend only on the current time, so a seek
 * can show a moment without playing up to it; markers depend on the stretch. Begin has to come
 * before the first Evaluate, because light tracks are skipped until their values are saved.
 */
#include "engine/timeline/director.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/scene_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace stagor {

namespace {
constexpr int kCoverSortOrder = 1000;  // above every canvas of the game

float Smooth(float t) { return t * t * (3 - 2 * t); }

// The end is exclusive, so at t = 1 the clips 0..1 and 1..2 yield only the second. Where clips
// overlap, the first in the list wins. The result points into the vector and lasts only while the
// vector is unchanged.
template <class Clip>
const Clip* ClipAt(const std::vector<Clip>& clips, float t) {
  for (const Clip& clip : clips)
    if (t >= clip.start && t < clip.end) return &clip;
  return nullptr;
}

template <class Clip>
void Extend(float& end, const std::vector<Clip>& clips) {
  for (const Clip& clip : clips) end = std::max(end, clip.end);
}
}  // namespace

// The quoted names are the keys content writes. Run-time fields such as wasActive and lastClip are
// left out of these lists, because Begin sets them.
void TimelineClip::Describe(Type<TimelineClip>& type) {
  type.Field("start", &TimelineClip::start).Field("end", &TimelineClip::end);
}

void ActivationTrack::Describe(Type<ActivationTrack>& type) {
  type.Field("target", &ActivationTrack::target)
      .Field("clips", &ActivationTrack::clips)
      .Field("postPlayback", &ActivationTrack::postPlayback);
}

void TimelineAnimationClip::Describe(Type<TimelineAnimationClip>& type) {
  type.Field("start", &TimelineAnimationClip::start)
      .Field("end", &TimelineAnimationClip::end)
      .Field("state", &TimelineAnimationClip::state)
      .Field("crossFade", &TimelineAnimationClip::crossFade);
}

void TransformKey::Describe(Type<TransformKey>& type) {
  type.Field("time", &TransformKey::time)
      .Field("position", &TransformKey::position)
      .Field("rotation", &TransformKey::rotation);
}

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
  type.Field("animator", &AnimationTrack::animator)
      .Field("clips", &AnimationTrack::clips)
      .Field("transform", &AnimationTrack::transform)
      .Field("keys", &AnimationTrack::keys);
}

void FadeClip::Describe(Type<FadeClip>& type) {
  type.Field("start", &FadeClip::start)
      .Field("end", &FadeClip::end)
      .Field("color", &FadeClip::color)
      .Field("from", &FadeClip::from)
      .Field("to", &FadeClip::to);
}

void FadeTrack::Describe(Type<FadeTrack>& type) { type.Field("clips", &FadeTrack::clips); }

void TimeDilationClip::Describe(Type<TimeDilationClip>& type) {
  type.Field("start", &TimeDilationClip::start)
      .Field("end", &TimeDilationClip::end)
      .Field("timeScale", &TimeDilationClip::timeScale);
}

void TimeDilationTrack::Describe(Type<TimeDilationTrack>& type) {
  type.Field("clips", &TimeDilationTrack::clips);
}

void LightControlBehaviour::Describe(Type<LightControlBehaviour>& type) {
  type.Field("start", &LightControlBehaviour::start)
      .Field("end", &LightControlBehaviour::end)
      .Field("easeIn", &LightControlBehaviour::easeIn)
      .Field("easeOut", &LightControlBehaviour::easeOut)
      .Field("color", &LightControlBehaviour::color)
      .Field("intensity", &LightControlBehaviour::intensity)
      .Field("bounceIntensity", &LightControlBehaviour::bounceIntensity)
      .Field("range", &LightControlBehaviour::range);
}

void LightControlTrack::Describe(Type<LightControlTrack>& type) {
  type.Field("light", &LightControlTrack::light).Field("clips", &LightControlTrack::clips);
}

void SignalMarker::Describe(Type<SignalMarker>& type) {
  type.Field("time", &SignalMarker::time).Field("events", &SignalMarker::events);
}

void SignalTrack::Describe(Type<SignalTrack>& type) { type.Field("markers", &SignalTrack::markers); }

void PlayableDirector::Describe(Type<PlayableDirector>& type) {
  type.Field("playOnAwake", &PlayableDirector::playOnAwake)
      .Field("timeUpdateMode", &PlayableDirector::timeUpdateMode)
      .Field("extrapolationMode", &PlayableDirector::extrapolationMode)
      .Field("duration", &PlayableDirector::duration)
      .Field("activationTracks", &PlayableDirector::activationTracks)
      .Field("animationTracks", &PlayableDirector::animationTracks)
      .Field("fadeTracks", &PlayableDirector::fadeTracks)
      .Field("timeDilationTracks", &PlayableDirector::timeDilationTracks)
      .Field("lightTracks", &PlayableDirector::lightTracks)
      .Field("signalTracks", &PlayableDirector::signalTracks)
      .Field("controlTracks", &PlayableDirector::controlTracks)
      .Field("onStopped", &PlayableDirector::onStopped)
      .Method("Play", &PlayableDirector::Play)
      .Method("Pause", &PlayableDirector::Pause)
      .Method("Resume", &PlayableDirector::Resume)
      .Method("Stop", &PlayableDirector::Stop)
      .Method("SetTime", &PlayableDirector::SetTime);
}

float PlayableDirector::Duration() const {
  // An authored length wins even when it is shorter than the tracks. Zero or a negative value
  // means measuring: clips ending at 4, a key at 5 and a marker at 6 give 6.
  if (duration > 0) return duration;
  float end = 0;
  for (const ActivationTrack& track : activationTracks) Extend(end, track.clips);
  for (const AnimationTrack& track : animationTracks) {
    Extend(end, track.clips);
    for (const TransformKey& key : track.keys) end = std::max(end, key.time);
  }
  for (const FadeTrack& track : fadeTracks) Extend(end, track.clips);
  for (const TimeDilationTrack& track : timeDilationTracks) Extend(end, track.clips);
  for (const LightControlTrack& track : lightTracks) Extend(end, track.clips);
  for (const SignalTrack& track : signalTracks)
    for (const SignalMarker& marker : track.markers) end = std::max(end, marker.time);
  for (const ControlTrack& track : controlTracks) end = std::max(end, track.End());
  return end;
}

void PlayableDirector::OnEnable() {
  // OnDisable stops playback, so enabling the component again starts the sequence from the
  // beginning rather than continuing it.
  if (playOnAwake && state_ == PlayState::Stopped) Play();
}

void PlayableDirector::OnDisable() { Stop(); }

void PlayableDirector::OnDestroy() {
  Stop();
  if (SceneObject* cover = cover_.Get()) World::Destroy(cover);
}

void PlayableDirector::Play() {
  if (state_ == PlayState::Playing) return;
  // A paused director continues without Begin, which would rewind the clock and record the
  // sequence's own changes as the state to restore.
  if (state_ == PlayState::Paused) {
    state_ = PlayState::Playing;
    return;
  }
  Begin();
  // Set before Evaluate, so that a marker at 0 can call Pause or Stop and have it take effect.
  state_ = PlayState::Playing;
  // Whatever lies at the very start is shown, and markers at 0 fire, before the first frame advances.
  Evaluate(-1, 0, true);
}

// Only the clock halts: a time scale, fade or light blend in force stays applied while paused.
void PlayableDirector::Pause() {
  if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
  if (state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::Begin() {
  time_ = 0;
  for (ActivationTrack& track : activationTracks)
    if (SceneObject* target = track.target.Get()) track.wasActive = target->ActiveSelf();
  for (AnimationTrack& track : animationTracks) track.lastClip = -1;
  for (LightControlTrack& track : lightTracks)
    if (Light* light = track.light.Get()) {
      track.saved = true;
      track.savedColor = light->color;
      track.savedIntensity = light->intensity;
      track.savedRange = light->range;
    }
}

void PlayableDirector::SetTime(float seconds) {
  float end = Duration();
  // NaN would pass through std::clamp unchanged and spoil the clock, so a value that is not finite
  // is refused before any state changes.
  if (!std::isfinite(seconds)) {
    Log::Error("{}: a director's time must be a number", Owner().name);
    return;
  }
  if (state_ == PlayState::Stopped) Begin();
  time_ = std::clamp(seconds, 0.0f, end);
  Evaluate(time_, time_, false);
}

void PlayableDirector::OnFrame() {
  if (state_ != PlayState::Playing) return;
  float dt = timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Time::RealDelta() : Time::Delta();
  float previous = time_;
  float end = Duration();
  time_ += dt;
  if (time_ < end) {
    Evaluate(previous, time_, true);
    return;
  }
  switch (extrapolationMode) {
    case DirectorWrapMode::None:
      time_ = end;
      Evaluate(previous, end, true);
      Stop();
      break;
    case DirectorWrapMode::Hold:
      // The state stays Playing. Later frames evaluate the stretch from end to end, which is
      // empty, so markers do not fire again.
      time_ = end;
      Evaluate(previous, end, true);
      break;
    case DirectorWrapMode::Loop:
      // With end 4, previous 3.9 and a step of 0.3 the clock reads 4.2: this call fires markers
      // after 3.9 up to 4, the clock wraps to 0.2, and the second call fires those from 0 up to
      // 0.2. Its start of -1 lets a marker at exactly 0 fire on each pass.
      Evaluate(previous, end, true);
      time_ = end > 0 ? std::fmod(time_, end) : 0;
      for (AnimationTrack& track : animationTracks) track.lastClip = -1;
      Evaluate(-1, time_, true);
      break;
  }
}

void PlayableDirector::Evaluate(float previous, float now, bool fireSignals) {
  for (ActivationTrack& track : activationTracks) {
    SceneObject* target = track.target.Get();
    if (!target) continue;
    bool active = ClipAt(track.clips, now) != nullptr;
    if (target->ActiveSelf() != active) target->SetActive(active);
  }
  for (AnimationTrack& track : animationTracks) {
    if (Animator* animator = track.animator.Get()) {
      int index = -1;
      for (size_t i = 0; i < track.clips.size(); ++i)
        if (now >= track.clips[i].start && now < track.clips[i].end) index = int(i);
      // A state is started once on entering a clip; doing it each frame would keep restarting it.
      // In a gap lastClip becomes -1, so entering the same clip again starts it anew. Where clips
      // overlap, the one listed last wins.
      if (index >= 0 && index != track.lastClip) {
        const TimelineAnimationClip& clip = track.clips[size_t(index)];
        if (clip.crossFade > 0)
          animator->CrossFade(clip.state, clip.crossFade);
        else
          animator->Play(clip.state);
      }
      track.lastClip = index;
    }
    Transform* t = track.transform.Get();
    if (!t || track.keys.empty()) continue;
    const std::vector<TransformKey>& keys = track.keys;
    if (now <= keys.front().time) {
      t->SetPositionAndRotation(keys.front().position, math::Euler(keys.front().rotation));
    } else if (now >= keys.back().time) {
      t->SetPositionAndRotation(keys.back().position, math::Euler(keys.back().rotation));
    } else {
      // Keys must be in rising time. The checks above leave now between the first and last key, so
      // the search stops inside the list. For keys at 0 and 2 and now 0.5, the linear share 0.25
      // is eased to 0.15625.
      size_t i = 1;
      while (i < keys.size() && keys[i].time < now) ++i;
      const TransformKey& a = keys[i - 1];
      const TransformKey& b = keys[i];
      float share = b.time > a.time ? Smooth((now - a.time) / (b.time - a.time)) : 1;
      t->SetPositionAndRotation(math::Lerp(a.position, b.position, share),
                                glm::slerp(math::Euler(a.rotation), math::Euler(b.rotation), share));
    }
  }
  EvaluateFade(now);
  const TimeDilationClip* dilation = nullptr;
  for (const TimeDilationTrack& track : timeDilationTracks)
    if (const TimeDilationClip* clip = ClipAt(track.clips, now)) dilation = clip;
  if (dilation) {
    // The scale is saved only on entering dilation. Going from a clip at 0.2 straight into one at
    // 0.5 must not save 0.2, or the game would stay slow after the last clip.
    if (!dilating_) scaleBefore_ = Time::Scale();
    dilating_ = true;
    Time::SetScale(dilation->timeScale);
  } else if (dilating_) {
    dilating_ = false;
    Time::SetScale(scaleBefore_);
  }
  EvaluateLights(now);
  for (ControlTrack& track : controlTracks) track.Evaluate(now);
  if (!fireSignals) return;
  // Signals go last, so that handlers see this moment already applied. The stretch excludes
  // previous and includes now: a marker at 1 fires on the frame from 0.9 to 1 and not again on the
  // one from 1 to 1.1.
  for (SignalTrack& track : signalTracks)
    for (SignalMarker& marker : track.markers)
      if (marker.time > previous && marker.time <= now) marker.events.Invoke();
}

// The cover is built on first need and kept for later fades; if the reference no longer yields an
// object, a new one is made.
ui::Image* PlayableDirector::Cover() {
  if (SceneObject* cover = cover_.Get()) return cover->GetComponent<ui::Image>();
  SceneObject& cover = World::CreateObject(Owner().name + " Fade");
  auto* canvas = cover.AddComponent<ui::Canvas>();
  canvas->sortOrder = kCoverSortOrder;
  auto* rect = cover.AddComponent<ui::RectTransform>();
  rect->anchorMin = Vec2(0);
  rect->anchorMax = Vec2(1);
  rect->sizeDelta = Vec2(0);
  auto* image = cover.AddComponent<ui::Image>();
  image->raycastTarget = false;
  cover_ = &cover;
  return image;
}

void PlayableDirector::EvaluateFade(float t) {
  const FadeClip* clip = nullptr;
  for (const FadeTrack& track : fadeTracks)
    if (const FadeClip* found = ClipAt(track.clips, t)) clip = found;
  if (!clip) {
    if (SceneObject* cover = cover_.Get(); cover && cover->ActiveSelf()) cover->SetActive(false);
    return;
  }
  ui::Image* image = Cover();
  // A fade from 1 to 0 over 0..0.5 gives 0.75 at t = 0.125, which then multiplies the colour's own
  // alpha. The floor on the divisor bounds the share for extremely short clips.
  float alpha =
      math::Lerp(clip->from, clip->to, (t - clip->start) / std::max(clip->end - clip->start, 1e-4f));
  image->color = Color(clip->color.r, clip->color.g, clip->color.b, clip->color.a * alpha);
  if (!cover_->ActiveSelf()) cover_->SetActive(true);
}

void PlayableDirector::EvaluateLights(float t) {
  for (LightControlTrack& track : lightTracks) {
    Light* light = track.light.Get();
    if (!light || !track.saved) continue;
    float weight = 0;
    Color color{0, 0, 0, 0};
    float intensity = 0, range = 0;
    for (const LightControlBehaviour& clip : track.clips) {
      if (t < clip.start || t >= clip.end) continue;
      float w = 1;
      if (clip.easeIn > 0) w = std::min(w, (t - clip.start) / clip.easeIn);
      if (clip.easeOut > 0) w = std::min(w, (clip.end - t) / clip.easeOut);
      w = math::Clamp01(w);
      weight += w;
      color = color + clip.color * w;
      intensity += clip.intensity * w;
      range += clip.range * w;
    }
    // Overlapping clips beyond full weight are averaged: intensities 2 and 4 at weights 1 and 0.5
    // sum to 4, and 4 / 1.5 gives about 2.67.
    if (weight > 1) {
      color = color * (1 / weight);
      intensity /= weight;
      range /= weight;
      weight = 1;
    }
    // What the clips leave uncovered comes from the saved light: at weight 0.25, an intensity of 2
    // over a saved 1 gives 0.5 + 0.75 = 1.25. With no clip in force the light is back at its saved
    // values.
    float rest = 1 - weight;
    light->color = color + track.savedColor * rest;
    light->intensity = intensity + track.savedIntensity * rest;
    light->range = range + track.savedRange * rest;
  }
}

// Undoes the changes to activity, time scale, cover and lights. Animator states and keyed
// transforms are not put back; they stay as last evaluated.
void PlayableDirector::Restore() {
  for (ActivationTrack& track : activationTracks) {
    SceneObject* target = track.target.Get();
    if (!target) continue;
    switch (track.postPlayback) {
      case ActivationPostPlayback::Revert:
        target->SetActive(track.wasActive);
        break;
      case ActivationPostPlayback::Active:
        target->SetActive(true);
        break;
      case ActivationPostPlayback::Inactive:
        target->SetActive(false);
        break;
      case ActivationPostPlayback::LeaveAsIs:
        break;
    }
  }
  if (dilating_) {
    dilating_ = false;
    Time::SetScale(scaleBefore_);
  }
  if (SceneObject* cover = cover_.Get()) cover->SetActive(false);
  for (ControlTrack& track : controlTracks) track.Stop();
  for (LightControlTrack& track : lightTracks)
    if (Light* light = track.light.Get(); light && track.saved) {
      light->color = track.savedColor;
      light->intensity = track.savedIntensity;
      light->range = track.savedRange;
    }
}

void PlayableDirector::Stop() {
  if (state_ == PlayState::Stopped) return;
  // Marked stopped first, so a listener calling Stop returns at once and one calling Play begins a
  // fresh run. Listeners are told after Restore and see the restored scene.
  state_ = PlayState::Stopped;
  Restore();
  onStopped.Invoke();
  stopped.Raise(*this);
}

}  // namespace stagor
