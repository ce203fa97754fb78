/*
 * Plays named clips by writing their values into transforms in the late frame step. Clips from
 * scene data are built and added on creation, before the start step may play the default one. Play
 * and Stop only change flags and times in the states; OnLateFrame advances time and writes the
 * poses, while Sample writes them without advancing. States run in the order they were added, so
 * when several are enabled a later one overwrites an earlier one on the same property.
 */
#include "engine/anim/legacy_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace stagor {

namespace {

/// Writes one transform property ("m_LocalPosition.z"); false when the name is none of them.
bool WriteTransform(Transform& transform, const std::string& property, float value) {
  const size_t dot = property.rfind('.');
  // The name must end in a dot and one letter: "m_LocalPosition.z" has its dot at 15 and a size of
  // 17, and 'z' - 'x' gives axis 2.
  if (dot == std::string::npos || dot + 2 != property.size()) return false;
  const int axis = property[dot + 1] - 'x';
  if (axis < 0 || axis > 2) return false;
  const std::string base = property.substr(0, dot);
  if (base == "m_LocalPosition" || base == "localPosition") {
    // The setter takes a whole vector, so the other two axes are read first and written back
    // unchanged.
    Vec3 position = transform.LocalPosition();
    position[axis] = value;
    transform.SetLocalPosition(position);
  } else if (base == "m_LocalScale" || base == "localScale") {
    Vec3 scale = transform.LocalScale();
    scale[axis] = value;
    transform.SetLocalScale(scale);
  } else if (base == "localEulerAnglesRaw" || base == "localEulerAngles") {
    Vec3 angles = transform.LocalEulerAngles();
    angles[axis] = value;
    transform.SetLocalEulerAngles(angles);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void LegacyCurve::Describe(Type<LegacyCurve>& type) {
  type.Field("path", &LegacyCurve::path)
      .Field("property", &LegacyCurve::property)
      .Field("curve", &LegacyCurve::curve);
}

void LegacyClip::Describe(Type<LegacyClip>& type) {
  type.Field("name", &LegacyClip::name)
      .Field("length", &LegacyClip::length)
      .Field("loop", &LegacyClip::loop)
      .Field("curves", &LegacyClip::curves);
}

void Animation::Describe(Type<Animation>& type) {
  type.Field("clip", &Animation::clip)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Field("clips", &Animation::clips)
      .Method("Play", &Animation::PlayByName)
      .Method("Stop", &Animation::Stop);
}

std::shared_ptr<AnimationClip> Animation::Build(const LegacyClip& data) {
  auto built = std::make_shared<AnimationClip>();
  built->name = data.name;
  built->loop = data.loop;
  float last = 0;
  for (const LegacyCurve& curve : data.curves) {
    built->properties.push_back({curve.path, "Transform", curve.property, curve.curve});
    if (!curve.curve.keys.empty()) last = std::max(last, curve.curve.keys.back().time);
  }
  built->length = data.length > 0 ? data.length : last;
  return built;
}

void Animation::OnCreate() {
  for (const LegacyClip& data : clips) AddClip(Build(data), data.name);
}

void Animation::OnStart() {
  if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> added, const std::string& name) {
  // A replaced clip keeps its state's time, speed and enabled flag, so a playing state goes on
  // with the new clip.
  if (AnimationState* state = State(name)) {
    state->clip = std::move(added);
    return;
  }
  // Growing the list can move the states, so pointers obtained from State earlier must not be kept
  // across this call.
  states_.push_back({name, std::move(added)});
}

AnimationState* Animation::State(const std::string& name) {
  for (AnimationState& state : states_)
    if (state.name == name) return &state;
  return nullptr;
}

bool Animation::Play(const std::string& name) {
  AnimationState* played = State(name);
  if (!played) {
    Log::Warn("{}: no clip named \"{}\" to play", Path(), name);
    return false;
  }
  for (AnimationState& state : states_)
    if (&state != played && state.enabled) {
      // Stopped states are rewound while the played one keeps its time, so a time set on it before
      // Play is respected.
      state.enabled = false;
      state.time = 0;
    }
  played->enabled = true;
  return true;
}

void Animation::Stop() {
  for (AnimationState& state : states_) {
    state.enabled = false;
    state.time = 0;
  }
}

bool Animation::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(),
                     [](const AnimationState& state) { return state.enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
  return std::any_of(states_.begin(), states_.end(),
                     [&](const AnimationState& state) { return state.enabled && state.name == name; });
}

void Animation::Apply(const AnimationClip& played, float time) {
  for (const PropertyTrack& track : played.properties) {
    Transform* target = track.path.empty() ? &GetTransform() : GetTransform().Find(track.path);
    if (!target) continue;
    WriteTransform(*target, track.field, track.curve.Evaluate(time));
  }
  for (const BoneTrack& track : played.tracks) {
    Transform* bone = GetTransform().FindDeep(track.bone);
    if (!bone) continue;
    // The bone's present pose serves as the rest pose, so parts without keys are written back as
    // they were.
    const BonePose rest{bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()};
    const BonePose pose = AnimationClip::Sample(track, time, rest);
    bone->SetLocalPosition(pose.position);
    bone->SetLocalRotation(pose.rotation);
    bone->SetLocalScale(pose.scale);
  }
}

void Animation::Sample() {
  for (AnimationState& state : states_)
    if (state.enabled && state.clip) Apply(*state.clip, state.time);
}

void Animation::OnLateFrame() {
  const float delta = Time::Delta();
  for (AnimationState& state : states_) {
    if (!state.enabled || !state.clip) continue;
    const float length = state.Length();
    state.time += delta * state.speed;
    if (state.clip->loop && length > 0) {
      // Wraps time into the clip in both directions: with length 2, a time of 5 gives 1, and -0.5
      // gives 1.5 because the length is added before the second fmod. The state's own time is not
      // wrapped and keeps counting.
      Apply(*state.clip, std::fmod(std::fmod(state.time, length) + length, length));
    } else if (state.speed >= 0 ? state.time >= length : state.time <= 0) {
      // The final pose is written before the rewind, since time 0 would show the first frame
      // instead. Playing backwards ends at 0, so such a state needs a time above 0 before it
      // starts, or it ends on its first frame.
      Apply(*state.clip, std::clamp(state.time, 0.0f, length));
      state.enabled = false;
      state.time = 0;
    } else {
      Apply(*state.clip, state.time);
    }
  }
}

}  // namespace stagor
