#pragma once
// A sequence plays tweens one after another or together, as one tween: it can loop, be delayed, run
// unscaled and be killed or completed like any. A tween put into a sequence is driven by it from then on.
//
//   Sequence s(this);
//   s.Append(Tween::LocalY(lid, 1, 0.2f)).Join(Tween::Scale(lid, 1.2f, 0.2f)).AppendInterval(0.5f)
//       .AppendCallback([this] { Pop(); });
//   s.SetLoops(2, LoopType::Yoyo);
#include <functional>

#include "engine/tween/tween.h"

namespace stagor {

class Sequence : public Tween {
 public:
  /// An empty sequence owned by `owner`; it starts at the next update like any tween.
  explicit Sequence(const Object* owner);

  /// After everything so far.
  Sequence& Append(Tween tween);
  /// At the same start as the last appended or joined tween.
  Sequence& Join(Tween tween);
  /// At `seconds` from the sequence's start.
  Sequence& Insert(float seconds, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> call);
  /// Length of one pass, in seconds.
  float Length() const;
};

}  // namespace stagor
