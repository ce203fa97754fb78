/*
 * Evaluates keyed bone tracks at a moment in time and decides which component types a clip event
 * reaches. A sampled pose starts as the rest pose, and each part that has keys is then replaced by
 * a value taken from the keys around the time.
 */
#include "engine/anim/clip.h"

#include <algorithm>

#include "engine/core/type.h"

namespace stagor {

namespace {
template <class V>
V Between(const V& a, const V& b, float s) {
  return a + (b - a) * s;
}
template <>
Quat Between(const Quat& a, const Quat& b, float s) {
  return glm::slerp(a, b, s);
}
}  // namespace

template <class V>
V Keys<V>::Sample(float time) const {
  // Needs at least one key. Past either end the end value holds, which also leaves a key on both
  // sides for the search below: with times 0, 1, 3 and time 2, next is 2, before is 1 and s is
  // 0.5.
  if (time <= times.front()) return values.front();
  if (time >= times.back()) return values.back();
  size_t next = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  size_t before = next - 1;
  if (step) return values[before];
  float span = times[next] - times[before];
  float s = span > 0 ? (time - times[before]) / span : 1;
  return Between(values[before], values[next], s);
}
template struct Keys<Vec3>;
template struct Keys<Quat>;

const BoneTrack* AnimationClip::FindTrack(const std::string& bone) const {
  for (const BoneTrack& track : tracks)
    if (track.bone == bone) return &track;
  return nullptr;
}

BonePose AnimationClip::Sample(const BoneTrack& track, float time, const BonePose& rest) {
  BonePose pose = rest;
  if (!track.position.Empty()) pose.position = track.position.Sample(time);
  if (!track.rotation.Empty()) pose.rotation = track.rotation.Sample(time);
  if (!track.scale.Empty()) pose.scale = track.scale.Sample(time);
  return pose;
}

const MethodInfo* ClipEvent::Receiver(const TypeInfo& type) const {
  auto dot = name.rfind('.');
  if (dot == std::string::npos) return type.FindMethod(name);
  const TypeInfo* wanted = Types::Find(name.substr(0, dot));
  // A type name that Types does not find ends in null too.
  return wanted && type.IsA(wanted) ? type.FindMethod(name.substr(dot + 1)) : nullptr;
}

}  // namespace stagor
