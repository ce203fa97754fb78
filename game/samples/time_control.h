#pragma once
// Driving a tween sequence from the timeline: a control clip hands its local time to a component, which
// jumps its sequence there without playing it, so that the sequence scrubs with the timeline.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/timeline/control_track.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "game/vehicles/visual_props.h"

namespace stagor {

class BaseTimeControl : public Behaviour, public ITimeControl {
 public:
  static void Describe(Type<BaseTimeControl>& type);
  std::optional<Sequence> m_Sequence;

  void OnControlTimeStart() override {}
  void OnControlTimeStop() override {}
  /// Jumps the sequence to `_time` seconds and leaves it paused there; nothing without a sequence.
  void SetTime(double _time) override;
  /// Builds the sequence; nothing in the base.
  virtual void SetupAction() {}
  /// The sequence is built when the component starts, and again whenever its settings are validated.
  void OnStart() override { SetupAction(); }

 protected:
  /// Rewinds and kills the old sequence (its object returns to where it started), then makes a new one.
  void InitSequence();
};

class SampleTimeControl : public BaseTimeControl {
 public:
  static void Describe(Type<SampleTimeControl>& type);
  Ref<TwixerTarget> twixerTarget;
  void SetupAction() override;
};

}  // namespace stagor
