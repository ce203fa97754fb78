/*
 * Finger events between frames change a list of tracks, and BeginFrame turns those tracks into the
 * frame's touches. A lifted track stays until its end has been reported, so no press is lost
 * however short it was. Live queries read the tracks and skip lifted ones, while FindTouch reads
 * the frame's finished list.
 */
#include "engine/input/fingers.h"

#include <algorithm>

namespace stagor {

namespace {
int Group(TouchSource source) {
  switch (source) {
    case TouchSource::Stick:
      return 1;
    case TouchSource::Made:
      return 2;
    default:
      return 0;
  }
}
}  // namespace

FingerSet::Track* FingerSet::Find(int id) {
  for (Track& track : tracks_)
    if (track.id == id) return &track;
  return nullptr;
}

const FingerSet::Track* FingerSet::Find(int id) const { return const_cast<FingerSet*>(this)->Find(id); }

int FingerSet::Press(TouchSource source, Vec2 position, int preferredId) {
  int id = preferredId;
  // A lifted finger holds its id until its end is reported, so one id can't stand for two fingers
  // in a frame. With 1 and 2 taken, the next is 3.
  if (id < 0 || InUse(id))
    for (id = 1; InUse(id);) ++id;
  Track track;
  track.id = id;
  track.source = source;
  track.order = nextOrder_++;
  track.position = track.reported = position;
  tracks_.push_back(track);
  return id;
}

void FingerSet::Move(int id, Vec2 position) {
  // Moves after the lift are ignored, so the final touch keeps the last held position.
  if (Track* track = Find(id); track && !track->lifted) track->position = position;
}

void FingerSet::Lift(int id) {
  if (Track* track = Find(id)) track->lifted = true;
}

void FingerSet::CancelAll() {
  // Fingers already lifted are skipped and still end as Ended.
  for (Track& track : tracks_)
    if (!track.lifted) track.lifted = track.canceled = true;
}

int FingerSet::LiveCount() const {
  return int(std::count_if(tracks_.begin(), tracks_.end(), [](const Track& t) { return !t.lifted; }));
}

bool FingerSet::IsLive(int id) const {
  const Track* track = Find(id);
  return track && !track->lifted;
}

std::optional<Vec2> FingerSet::LivePosition(int id) const {
  const Track* track = Find(id);
  if (!track || track->lifted) return std::nullopt;
  return track->position;
}

void FingerSet::BeginFrame(float realDelta) {
  std::stable_sort(tracks_.begin(), tracks_.end(), [](const Track& a, const Track& b) {
    return Group(a.source) != Group(b.source) ? Group(a.source) < Group(b.source) : a.order < b.order;
  });
  touches_.clear();
  for (Track& track : tracks_) {
    Touch touch;
    touch.fingerId = track.id;
    touch.position = track.position;
    touch.deltaTime = realDelta;
    touch.source = track.source;
    // Pressed and lifted between two frames, a finger shows Began now and Ended in the next frame.
    if (track.unreported) {
      touch.phase = TouchPhase::Began;
      track.unreported = false;
    } else {
      // The delta runs from the last reported position: (10, 5) to (14, 5) gives (4, 0) and Moved.
      touch.deltaPosition = track.position - track.reported;
      if (track.lifted) {
        touch.phase = track.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        track.ended = true;
      } else
        touch.phase = touch.deltaPosition == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    track.reported = track.position;
    touches_.push_back(touch);
  }
  // A finger that lifted within the frame it went down ends one frame later.
  std::erase_if(tracks_, [](const Track& t) { return t.ended; });
}

const Touch* FingerSet::FindTouch(int id) const {
  for (const Touch& touch : touches_)
    if (touch.fingerId == id) return &touch;
  return nullptr;
}

// Drops the fingers without reporting an end for them.
void FingerSet::Clear() {
  tracks_.clear();
  touches_.clear();
}

}  // namespace stagor
