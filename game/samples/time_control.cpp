/*
 * Builds a paused tween sequence and moves it only by jumping to a given time; SetupAction must
 * run before SetTime has anything to move.
 */
#include "game/samples/time_control.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace stagor {

void BaseTimeControl::Describe(Type<BaseTimeControl>& type) {
  type.Method("SetupAction", &BaseTimeControl::SetupAction);
}

void BaseTimeControl::SetTime(double _time) {
  if (m_Sequence) m_Sequence->Goto(float(_time), false);
}

void BaseTimeControl::InitSequence() {
  if (m_Sequence) {
    m_Sequence->Rewind();
    m_Sequence->Kill();
  }
  m_Sequence.emplace(this);
  // Reaching the end must not discard the sequence, or scrubbing back would find nothing.
  m_Sequence->SetAutoKill(false);
  m_Sequence->Pause();
}

void SampleTimeControl::Describe(Type<SampleTimeControl>& type) {
  type.Extends<BaseTimeControl>().Field("twixerTarget", &SampleTimeControl::twixerTarget);
}

void SampleTimeControl::SetupAction() {
  // Comes before the target check, so a missing target still drops the old move.
  InitSequence();
  if (!twixerTarget) {
    Log::Warn("SampleTimeControl: \"{}\" has no move to play", Owner().Path());
    return;
  }
  m_Sequence->Append(
      Tween::LocalMove(&GetTransform(), twixerTarget->ToMovePosision, twixerTarget->ToMoveDuration)
          .SetEase(twixerTarget->EasingType));
}

}  // namespace stagor
