/*
 * Finds the clip under the current time and tells the target's time controls when that changes. A
 * move straight from one clip to another stops the first before starting the second, and the start
 * comes before the first time sent.
 */
#include "engine/timeline/control_track.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace stagor {

void ControlClip::Describe(Type<ControlClip>& type) {
  type.Field("start", &ControlClip::start).Field("end", &ControlClip::end);
}

void ControlTrack::Describe(Type<ControlTrack>& type) {
  type.Field("target", &ControlTrack::target).Field("clips", &ControlTrack::clips);
}

std::vector<ITimeControl*> ControlTrack::Controls() const {
  std::vector<ITimeControl*> controls;
  if (SceneObject* object = target.Get())
    for (const auto& component : object->Components())
      if (auto* control = dynamic_cast<ITimeControl*>(component.get())) controls.push_back(control);
  return controls;
}

float ControlTrack::End() const {
  float end = 0;
  for (const ControlClip& clip : clips) end = std::max(end, clip.end);
  return end;
}

void ControlTrack::Evaluate(float now) {
  int at = -1;
  // The end is exclusive and a later clip wins an overlap: with clips 0..2 and 2..4, time 2 runs
  // the second.
  for (size_t i = 0; i < clips.size(); ++i)
    if (now >= clips[i].start && now < clips[i].end) at = int(i);
  if (at != running) {
    Stop();
    running = at;
    if (at >= 0)
      for (ITimeControl* control : Controls()) control->OnControlTimeStart();
  }
  if (at >= 0)
    for (ITimeControl* control : Controls()) control->SetTime(double(now - clips[size_t(at)].start));
}

void ControlTrack::Stop() {
  if (running < 0) return;
  // Cleared before the hooks run, so a hook that calls Stop() again returns at once.
  running = -1;
  for (ITimeControl* control : Controls()) control->OnControlTimeStop();
}

}  // namespace stagor
