#pragma once
// Blowing an object apart: the object is hidden and chunks in its own colours fly out of the space its
// meshes filled, tumble, bounce on the ground and shrink away. An object carries `Explodable` to say it
// may be blown apart; `ExplodableOption` tunes one object.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class MeshRenderer;

/// Marks an object that may be blown apart; subclasses add what breaking means.
class Explodable : public Behaviour {
 public:
  static void Describe(Type<Explodable>&) {}
};

/// Per-object choices for the break.
class ExplodableOption : public Behaviour {
 public:
  static void Describe(Type<ExplodableOption>& type);
  /// Texture rectangle (x, y, width, height) of the cut faces; (1, 1, 1, 1) takes the piece's own colour.
  Vec4 crossSection{1, 1, 1, 1};
  int pieces = 10;  // chunks for each mesh of the object
};

/// One flying chunk: shrinks away at the end of its life.
class ShatterFragment : public Behaviour {
 public:
  static void Describe(Type<ShatterFragment>& type);
  void OnFrame() override;
  void OnDestroy() override;

  float lifetime = 3;  // seconds of game time before it shrinks
  float shrinkTime = 0.6f;
  float age = 0;
  Vec3 startScale{1};
  static int Live() { return live_; }

 private:
  friend class Shatter;
  static inline int live_ = 0;
};

class Shatter {
 public:
  /// Hides `object` and throws its chunks outward from its centre.
  static void Explode(SceneObject& object);

  static constexpr int kMaxFragments = 160;  // live chunks in the whole world; more are not made
  static constexpr int kDebrisLayer = 13;
  static constexpr float kMinPiece = 0.18f, kMaxPiece = 1.4f;  // metres
  static constexpr float kMinSpeed = 3, kMaxSpeed = 8;         // metres per second outward

 private:
  static void ExplodeRenderer(MeshRenderer& renderer, int pieces);
};

}  // namespace stagor
