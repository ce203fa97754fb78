/*
 * Draws straight beams that lengthen while they thin, and hands a root's parameters to their
 * parts. BeamLine advances a life fraction each frame and derives length and width from it.
 * BeamCollision casts from its own position and, once the line reaches a surface, writes the
 * clipped length and the stop flag into that line. The GetColor components copy from the hierarchy
 * root once, at start, so later changes to the root's BeamParam do not reach the parts through
 * them.
 */
#include "game/combat/beam_lines.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/scene_view.h"
#include "game/combat/beams.h"

namespace stagor {

namespace {
constexpr float kHalfTurn = 180;

BeamParam* RootParam(const Component& owner) {
  return owner.GetTransform().Root().Owner().GetComponent<BeamParam>();
}

/// The root's parameters, or none with one log line naming the object.
BeamParam* RequiredRootParam(const Component& owner, const char* who) {
  BeamParam* param = RootParam(owner);
  if (!param) Log::Warn("{}: \"{}\" has no BeamParam on its root", who, owner.Owner().Path());
  return param;
}
Vec3 Reflected(const Vec3& direction, const Vec3& normal) { return glm::reflect(direction, normal); }
}  // namespace

void BeamLine::Describe(Type<BeamLine>& type) {
  type.Field("MaxLength", &BeamLine::MaxLength)
      .Field("StartSize", &BeamLine::StartSize)
      .Field("AnimationSpd", &BeamLine::AnimationSpd)
      .Field("BeamColor", &BeamLine::BeamColor)
      .Field("NowAnm", &BeamLine::NowAnm)
      .Field("line", &BeamLine::line)
      .Field("NowLength", &BeamLine::NowLength)
      .Field("bStop", &BeamLine::bStop);
}

void BeamLine::OnStart() {
  line = GetComponent<LineRenderer>();
  if (line) line->color = BeamColor;
  NowAnm = 0;
  NowLength = 0;
  bStop = false;
  Draw();
}

void BeamLine::OnFrame() {
  // Life counts frames, not seconds: at 0.1 a beam lasts about ten frames at any frame rate.
  NowAnm += AnimationSpd;
  if (NowAnm > 1) {
    World::Destroy(&Owner());
    return;
  }
  Draw();
}

void BeamLine::Draw() {
  const float t = std::clamp(NowAnm, 0.0f, 1.0f);
  // With MaxLength 10 and StartSize 1, a life of 0.3 gives length 3 and width 0.7. After a hit the
  // length stays as BeamCollision wrote it, while the thinning goes on.
  if (!bStop) NowLength = math::Lerp(0.0f, MaxLength, t);
  if (!line) return;
  const Transform& self = GetTransform();
  line->worldSpace = true;
  line->width = line->endWidth = math::Lerp(StartSize, 0.0f, t);
  line->points = {self.Position(), self.Position() + self.Forward() * NowLength};
}

void BeamCollision::Describe(Type<BeamCollision>& type) {
  type.Field("Reflect", &BeamCollision::Reflect)
      .Field("BL", &BeamCollision::BL)
      .Field("HitEffect", &BeamCollision::HitEffect)
      .Field("bHit", &BeamCollision::bHit)
      .Field("BP", &BeamCollision::BP);
}

void BeamCollision::OnStart() {
  if (Transform* child = GetTransform().Find("BeamLine")) BL = child->Owner().GetComponent<BeamLine>();
  BP = RootParam(*this);
}

void BeamCollision::OnFrame() {
  // bHit limits a beam to one effect. Without a HitEffect no ray is cast, so the line is not
  // stopped either.
  if (!HitEffect || bHit || !BL) return;
  const Transform& self = GetTransform();
  PhysicsHit hit;
  if (!Physics::Raycast(self.Position(), self.Forward(), hit, kInfinity, BeamMask())) return;
  // A surface beyond the line's tip waits until the growing line reaches it.
  if (hit.distance >= BL->NowLength) return;
  BL->NowLength = hit.distance;
  // Without the flag the next Draw would compute the length from life again and push the line
  // through the surface.
  BL->bStop = true;
  bHit = true;
  // The effect faces along the bounced direction, or else back down the beam by a half turn about
  // the local up axis.
  const Quat turn = Reflect ? math::LookRotation(Reflected(self.Forward(), hit.normal))
                            : self.Rotation() * math::AngleAxis(kHalfTurn, math::kUp);
  SceneObject& effect = World::Instantiate(*HitEffect, self.Position() + self.Forward() * hit.distance, turn);
  if (BP)
    if (auto* param = effect.GetComponent<BeamParam>()) param->SetBeamParam(*BP);
  effect.GetTransform().SetLocalScale(self.LocalScale());
}

void BeamEmitter::Describe(Type<BeamEmitter>& type) {
  type.Field("beam", &BeamEmitter::beam).Field("way", &BeamEmitter::way).Field("rad", &BeamEmitter::rad);
}

void BeamEmitter::OnCreate() {
  // The step is a whole number of degrees; a fan of no beams makes none, and one of more than 360 still
  // steps a degree at a time so that the loop ends.
  if (beam && way > 0) {
    // A way of 4 gives a step of 90 and, from rad 0, beams at 0, 90, 180 and 270 degrees.
    const int step = std::max(1, 360 / way);
    const Transform& self = GetTransform();
    for (; rad < 360; rad += float(step))
      World::Instantiate(*beam, self.Position(), self.Rotation() * math::Euler({rad, 90, 0}));
  }
  World::Destroy(&Owner());
}

void GetColor_BeamLine::Describe(Type<GetColor_BeamLine>&) {}

void GetColor_BeamLine::OnStart() {
  BeamParam* param = RootParam(*this);
  auto* line = GetComponent<BeamLine>();
  if (!param || !line) return;
  line->BeamColor = param->BeamColor;
  line->StartSize = param->Scale * 0.5f;
  line->AnimationSpd = param->AnimationSpd;
  line->MaxLength = param->MaxLength;
  // If BeamLine started first, it has already given the renderer its old colour, so the renderer
  // is recoloured here. Otherwise BeamLine's own start applies the new one.
  if (line->line) line->line->color = param->BeamColor;
}

void GetColor_Flash::Describe(Type<GetColor_Flash>&) {}

void GetColor_Flash::OnStart() {
  BeamParam* param = RequiredRootParam(*this, "GetColor_Flash");
  if (!param) return;
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = param->BeamColor;
  if (auto* light = GetComponent<Light>()) {
    light->color = param->BeamColor;
    // Scales the authored range, so a Scale of 2 doubles it; this must run only once.
    light->range *= param->Scale;
  }
}

void GetColor_Particle::Describe(Type<GetColor_Particle>&) {}

void GetColor_Particle::OnStart() {
  BeamParam* param = RequiredRootParam(*this, "GetColor_Particle");
  if (!param) return;
  if (auto* particles = GetComponent<ParticleSystem>()) {
    particles->startColor = param->BeamColor;
    particles->startSize *= param->Scale;
  }
}

}  // namespace stagor
