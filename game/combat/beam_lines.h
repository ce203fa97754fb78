#pragma once
// The simple beams: a straight line that grows and thins away (`BeamLine`), a ray on its parent that stops
// the line at the first surface and drops a hit effect there (`BeamCollision`), a spawner that fans beams
// round its forward axis (`BeamEmitter`), and three small components that hand the root's `BeamParam` to
// the parts of a beam template. Like the other beams they are visuals only and deal no damage.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class BeamParam;
class LineRenderer;
class SceneObject;

class BeamLine : public Behaviour {
 public:
  static void Describe(Type<BeamLine>& type);
  float MaxLength = 1;
  float StartSize = 1;
  float AnimationSpd = 0.1f;  // life fraction per frame
  Color BeamColor{1};
  float NowAnm = 0;  // life fraction, 0..1
  Ref<LineRenderer> line;
  float NowLength = 0;  // metres drawn now
  bool bStop = false;   // set by a collision: the length stays

  void OnStart() override;
  void OnFrame() override;

 private:
  void Draw();
};

class BeamCollision : public Behaviour {
 public:
  static void Describe(Type<BeamCollision>& type);
  bool Reflect = false;
  Ref<BeamLine> BL;
  Ref<SceneObject> HitEffect;  // template
  bool bHit = false;
  Ref<BeamParam> BP;

  void OnStart() override;
  void OnFrame() override;
};

class BeamEmitter : public Behaviour {
 public:
  static void Describe(Type<BeamEmitter>& type);
  Ref<SceneObject> beam;  // template
  int way = 1;            // beams in the fan
  float rad = 0;          // degrees of the first beam

  void OnCreate() override;
};

class GetColor_BeamLine : public Behaviour {
 public:
  static void Describe(Type<GetColor_BeamLine>& type);
  void OnStart() override;
};

class GetColor_Flash : public Behaviour {
 public:
  static void Describe(Type<GetColor_Flash>& type);
  void OnStart() override;
};

class GetColor_Particle : public Behaviour {
 public:
  static void Describe(Type<GetColor_Particle>& type);
  void OnStart() override;
};

}  // namespace stagor
