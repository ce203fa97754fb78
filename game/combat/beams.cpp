/*
 * Draws laser beams with their hit and muzzle effects and the streaks around them. On each update
 * VeskBeam reads its BeamParam, records its aim and casts along the grown segments until one hits.
 * It then pushes width, colour and hit state to the line, the flash, VeskBeamHit and
 * ShotParticleEmitter, which it found on itself and its children. Those parts animate in their own
 * frame callbacks. The owner ends a beam by setting bEnd, after which the beam fades and destroys
 * itself.
 */
#include "game/combat/beams.h"

#include <algorithm>
#include <cmath>

#include "engine/core/content.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"

namespace stagor {

namespace {

template <class T>
T* ChildComponent(const Component& owner, const char* name) {
  Transform* child = owner.GetTransform().Find(name);
  return child ? child->Owner().GetComponent<T>() : nullptr;
}

}  // namespace

uint32_t BeamMask() {
  uint32_t mask = ~(1u << 2);
  // The layer bit is cleared only when the name resolves, since a negative index must not be used
  // as a shift count.
  if (int noBeam = Layers::NameToLayer("NoBeamHit"); noBeam >= 0) mask &= ~(1u << noBeam);
  return mask;
}

void BeamParam::Describe(Type<BeamParam>& type) {
  type.Field("BeamColor", &BeamParam::BeamColor)
      .Field("AnimationSpd", &BeamParam::AnimationSpd)
      .Field("Scale", &BeamParam::Scale)
      .Field("MaxLength", &BeamParam::MaxLength)
      .Field("bEnd", &BeamParam::bEnd)
      .Field("bVesk", &BeamParam::bVesk);
}

void BeamParam::SetBeamParam(const BeamParam& param) {
  BeamColor = param.BeamColor;
  AnimationSpd = param.AnimationSpd;
  Scale = param.Scale;
  MaxLength = param.MaxLength;
}

void BeamParam::OnStart() {
  BeamParam* root = GetTransform().Root().Owner().GetComponent<BeamParam>();
  // On the root itself the lookup returns this component, so there is nothing to copy.
  if (root && root != this) SetBeamParam(*root);
}

void VeskBeamHit::Describe(Type<VeskBeamHit>& type) {
  type.Field("ParticleA", &VeskBeamHit::ParticleA)
      .Field("ParticleB", &VeskBeamHit::ParticleB)
      .Field("HitFlash", &VeskBeamHit::HitFlash)
      .Field("PatA_rate", &VeskBeamHit::PatA_rate)
      .Field("PatB_rate", &VeskBeamHit::PatB_rate)
      .Field("PatA", &VeskBeamHit::PatA)
      .Field("PatB", &VeskBeamHit::PatB)
      .Field("col", &VeskBeamHit::col);
}

// Runs once, from OnStart or the first SetViewPat, whichever comes first. The flag is set at the
// top because SetViewPat calls back into Find. The authored rates must be read before
// SetViewPat(false) zeroes them, as they are what it later restores.
void VeskBeamHit::Find() {
  if (found_) return;
  found_ = true;
  auto child = [this](const char* name) -> SceneObject* {
    Transform* found = GetTransform().Find(name);
    return found ? &found->Owner() : nullptr;
  };
  ParticleA = child("VeskParticleA");
  ParticleB = child("VeskParticleB");
  HitFlash = child("BeamFlash");
  PatA = ParticleA ? ParticleA->GetComponent<ParticleSystem>() : nullptr;
  PatB = ParticleB ? ParticleB->GetComponent<ParticleSystem>() : nullptr;
  if (PatA) PatA_rate = PatA->rateOverTime;
  if (PatB) PatB_rate = PatB->rateOverTime;
  SetViewPat(false);
}

void VeskBeamHit::OnStart() { Find(); }

void VeskBeamHit::SetViewPat(bool view) {
  Find();
  if (PatA) PatA->rateOverTime = view ? PatA_rate : 0;
  if (PatB) PatB->rateOverTime = view ? PatB_rate : 0;
  if (HitFlash && HitFlash->ActiveSelf() != view) HitFlash->SetActive(view);
}

void VeskBeamHit::OnFrame() {
  for (ParticleSystem* system : {PatA.Get(), PatB.Get()})
    if (system) system->startColor = col;
  if (HitFlash)
    if (auto* sprite = HitFlash->GetComponent<SpriteRenderer>()) sprite->color = col * 1.5f;
}

void VeskBeam::Describe(Type<VeskBeam>& type) {
  type.Field("SHP_Emitter", &VeskBeam::SHP_Emitter)
      .Field("NowLength", &VeskBeam::NowLength)
      .Field("MaxLength", &VeskBeam::MaxLength)
      .Field("AddLength", &VeskBeam::AddLength)
      .Field("Width", &VeskBeam::Width)
      .Field("LR", &VeskBeam::LR)
      .Field("LRSize", &VeskBeam::LRSize)
      .Field("HitObj", &VeskBeam::HitObj)
      .Field("NowLengthGlobal", &VeskBeam::NowLengthGlobal)
      .Field("BP", &VeskBeam::BP)
      .Field("HitObjSize", &VeskBeam::HitObjSize)
      .Field("Flash", &VeskBeam::Flash)
      .Field("FlashSize", &VeskBeam::FlashSize);
}

void VeskBeam::OnStart() { Start(); }

// Reached from OnStart and from every UpdateMe, so an update may come before the start. The guard
// keeps later calls from resetting the length and the aim history.
void VeskBeam::Start() {
  if (started_) return;
  started_ = true;
  BP = GetComponent<BeamParam>();
  NowLength = 0;
  LRSize = kSegments;
  LR = GetComponent<LineRenderer>();
  HitObj = ChildComponent<VeskBeamHit>(*this, "VeskBeamHit");
  if (HitObj) HitObjSize = HitObj->GetTransform().LocalScale();
  SHP_Emitter = ChildComponent<ShotParticleEmitter>(*this, "ShotParticle_Emitter");
  if (Transform* flash = GetTransform().Find("BeamFlash")) {
    Flash = &flash->Owner();
    FlashSize = flash->LocalScale().x;
  }
  // Filling the whole history with the current aim makes a new beam start out straight.
  F_Vec.fill(GetTransform().Forward());
}

void VeskBeam::UpdateMe() {
  Start();
  if (!BP) return;
  Transform& self = GetTransform();
  // 1. Fading out once the owner has ended the beam.
  if (BP->bEnd) {
    BP->Scale *= kFade;
    if (SHP_Emitter) SHP_Emitter->ShotPower = 0;
    // From a Width of 10 it takes 66 updates to fall below 0.01. The drawn width fades faster,
    // because it is Width times the Scale that shrinks alongside it.
    Width *= kFade;
    if (Width < kGoneWidth && !doomed_) {
      // The test above stays true on later updates, so this flag keeps the delayed destroy from
      // being requested again.
      doomed_ = true;
      World::Destroy(&Owner(), kGoneDelay);
    }
  } else if (SHP_Emitter) {
    SHP_Emitter->ShotPower = 1;
  }
  // 2-3. Growth, width, colour and length.
  NowLength = std::min(1.0f, NowLength + AddLength);
  MaxLength = BP->MaxLength;
  // 4. The aim history: segment k follows the aim of k updates ago.
  for (int k = kSegments - 1; k >= 1; --k) F_Vec[k] = F_Vec[k - 1];
  // The newest aim enters after the shift, so entry 1 holds the previous update's aim and a
  // turning beam bends along its length.
  F_Vec[0] = self.Forward();
  F_Vec[kSegments] = F_Vec[kSegments - 1];
  // 5. The points of the polyline.
  const float c = MaxLength / kSegments;
  std::array<Vec3, kSegments> points;
  points[0] = self.Position();
  // Each point starts where the previous segment ends. With MaxLength 100 a segment is 6.25 long.
  for (int k = 1; k < kSegments; ++k) points[k] = points[k - 1] + F_Vec[k - 1] * c;
  // 6. The first surface along the grown part stops the beam.
  hit_ = false;
  NowLengthGlobal = NowLength * kSegments;
  if (Width >= kGoneWidth) {
    const uint32_t mask = BeamMask();
    for (int j = 0; j < kSegments; ++j) {
      // NowLengthGlobal counts grown segments. At a NowLength of 0.35 it is 5.6, so segments 0 to
      // 4 are cast in full, segment 5 over 0.6 of its length, and segment 6 ends the loop.
      const float f = std::min(1.0f, NowLengthGlobal - float(j));
      if (f <= 0) break;
      PhysicsHit hit;
      if (!Physics::Raycast(points[j], F_Vec[j], hit, c * f, mask)) continue;
      hit_ = true;
      // A hit 3 into segment 2, with segments of 6.25 and MaxLength 100, gives 15.5 / 100 = 0.155.
      // The next update grows from this value, so when the obstacle goes the beam extends step by
      // step and does not jump to full length.
      NowLength = (c * float(j) + hit.distance) / MaxLength;
      if (HitObj) {
        HitObj->GetTransform().SetPosition(hit.point);
        HitObj->GetTransform().SetRotation(self.Rotation() * math::AngleAxis(180, math::kUp));
      }
      break;
    }
  }
  // The line is drawn as far as the beam reaches.
  if (LR) {
    const float width = Width * BP->Scale;
    LR->width = width;
    LR->endWidth = width;
    LR->color = BP->BeamColor;
    LR->worldSpace = true;
    LR->points.clear();
    float left = NowLength * MaxLength;
    LR->points.push_back(points[0]);
    // Spends the remaining length segment by segment: 15.5 is drawn as steps of 6.25, 6.25 and 3,
    // so the line ends at the hit.
    for (int k = 0; k + 1 < kSegments && left > 0; ++k) {
      const float step = std::min(c, left);
      LR->points.push_back(LR->points.back() + F_Vec[k] * step);
      left -= step;
    }
  }
  // 7-9. The muzzle flash, the hit flash and the colours.
  if (Flash)
    if (auto* wiggle = Flash->GetComponent<ScaleWiggle>()) wiggle->DefScale = Vec3(FlashSize * Width * 5);
  if (HitObj) {
    // The hit effect goes off as soon as the beam is ended, although rays are still cast while it
    // fades.
    HitObj->SetViewPat(hit_ && !BP->bEnd);
    HitObj->col = BP->BeamColor * 2.0f;
  }
  if (Flash)
    if (auto* sprite = Flash->GetComponent<SpriteRenderer>()) sprite->color = BP->BeamColor * 2.0f;
  if (SHP_Emitter) SHP_Emitter->col = BP->BeamColor * 2.0f;
}

void BM_WaveEffect::Describe(Type<BM_WaveEffect>& type) {
  type.Field("InSize", &BM_WaveEffect::InSize)
      .Field("OutSize", &BM_WaveEffect::OutSize)
      .Field("Height", &BM_WaveEffect::Height);
}

std::vector<Vec3> BM_WaveEffect::RingVertices() const {
  constexpr int n = kVertices;
  std::vector<Vec3> vertices(n);
  const float inner = OutSize * std::clamp(InSize, 0.0f, 1.0f);
  for (int k = 0; k < n / 2; ++k) {
    // The angle step is π/8, so k = 4 is a quarter turn and the 32 pairs go round twice.
    const float angle = 2.0f * float(k) / float(n) * 4.0f * float(M_PI);
    vertices[2 * k] = {std::cos(angle) * inner, 0, std::sin(angle) * inner};
    vertices[2 * k + 1] = {std::cos(angle) * OutSize, Height, std::sin(angle) * OutSize};
  }
  return vertices;
}

void BM_WaveEffect::OnFrame() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer) return;
  // The mesh is rebuilt each frame because BeamWave changes the two sizes while it plays.
  auto mesh = std::make_shared<MeshAsset>();
  mesh->name = "WaveRing";
  mesh->data.positions = RingVertices();
  const uint32_t pairs = kVertices / 2;
  for (uint32_t k = 0; k < pairs; ++k) {
    // Even indices are inner vertices and odd ones outer. The modulo joins the last pair to the
    // first: for k = 31, a is 62 and b is 0, which closes the ring.
    const uint32_t a = 2 * k, b = 2 * ((k + 1) % pairs);
    for (uint32_t index : {a, b, a + 1, b, b + 1, a + 1}) mesh->data.indices.push_back(index);
  }
  renderer->mesh = mesh;
}

void BeamWave::Describe(Type<BeamWave>& type) {
  type.Field("col", &BeamWave::col)
      .Field("RotateSpd", &BeamWave::RotateSpd)
      .Field("AnmSpd", &BeamWave::AnmSpd)
      .Field("AnmTime", &BeamWave::AnmTime)
      .Field("MaxScale", &BeamWave::MaxScale)
      .Field("DefOutSize", &BeamWave::DefOutSize);
}

void BeamWave::SetColor(const Color& color) {
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->tint = color;
}

void BeamWave::OnStart() {
  if (auto* wave = GetComponent<BM_WaveEffect>()) {
    // The authored size is kept here because OnFrame overwrites OutSize with the animated one.
    DefOutSize = wave->OutSize;
    wave->InSize = 0;
  }
  GetTransform().Rotate({0, Random::Range(0.0f, 360.0f), 0});
  SetColor({0, 0, 0, 1});
}

void BeamWave::OnFrame() {
  // Life runs on game time, so an AnmSpd of 2 lasts half a second, while the turn below is a fixed
  // step per frame.
  AnmTime += Time::Delta() * AnmSpd;
  GetTransform().Rotate({0, RotateSpd, 0});
  const float t = std::clamp(AnmTime, 0.0f, 1.0f);
  if (auto* wave = GetComponent<BM_WaveEffect>()) {
    // Both sizes shoot out early and then settle. At t = 0.1 InSize is about 0.57 and the outer
    // radius about 0.61 of its final value. InSize is a fraction of the outer radius, so the band
    // narrows to nothing at t = 1.
    wave->InSize = 1 - std::pow(1 - t, 8.0f);
    wave->OutSize = (MaxScale + DefOutSize) * (1 - std::pow(1 - t, 9.0f));
  }
  SetColor(col);
  if (AnmTime > 1) World::Destroy(&Owner());
}

void ShotParticleEmitter::Describe(Type<ShotParticleEmitter>& type) {
  type.Field("ShotParticle", &ShotParticleEmitter::ShotParticle)
      .Field("ShotPower", &ShotParticleEmitter::ShotPower)
      .Field("Disturbance", &ShotParticleEmitter::Disturbance)
      .Field("Rld", &ShotParticleEmitter::Rld)
      .Field("RldTime", &ShotParticleEmitter::RldTime)
      .Field("col", &ShotParticleEmitter::col);
}

void ShotParticleEmitter::OnFrame() {
  Rld -= 1;
  // Rld counts frames. With a RldTime of 2 it passes 1 and 0 and fires at -1, which is every third
  // frame. It keeps falling while the power is 0, so a burst can follow at once when power
  // returns.
  if (Rld >= 0 || ShotPower == 0 || !ShotParticle) return;
  Rld = RldTime;
  Transform& self = GetTransform();
  const float half = Disturbance / 2;
  // The loop includes 0, so a ShotPower of 1 releases two streaks.
  for (float b = ShotPower; b >= 0; b -= 1) {
    const Quat spread = math::AngleAxis(Random::Range(-half, half), self.Right()) *
                        math::AngleAxis(Random::Range(-half, half), self.Up());
    SceneObject& streak = World::Instantiate(*ShotParticle, Vec3(0), spread * self.Rotation());
    if (auto* line = streak.GetComponent<LineRenderer>()) line->color = col;
    streak.GetTransform().SetParent(self.Parent());
  }
}

void ShotParticle_Scale::Describe(Type<ShotParticle_Scale>& type) {
  type.Field("LR", &ShotParticle_Scale::LR)
      .Field("width", &ShotParticle_Scale::width)
      .Field("length", &ShotParticle_Scale::length)
      .Field("time", &ShotParticle_Scale::time)
      .Field("forwad", &ShotParticle_Scale::forwad);
}

void ShotParticle_Scale::OnStart() {
  if (!LR) LR = GetComponent<LineRenderer>();
  width = 1;
  length = 0;
  time = 0;
  forwad = GetTransform().Forward();
  Draw();
}

void ShotParticle_Scale::OnFrame() { Draw(); }

void ShotParticle_Scale::Draw() {
  Transform* parent = GetTransform().Parent();
  if (LR && parent) {
    // The line starts at the parent's position, and the stored direction is turned by the parent's
    // current rotation, so a streak follows a beam that moves or turns.
    const Vec3 direction = parent->Rotation() * forwad;
    const Vec3 from = parent->Position();
    LR->worldSpace = true;
    LR->points = {from, from + direction * parent->LocalScale().z * length};
    LR->width = LR->endWidth = parent->LocalScale().x * width;
  }
  // Values advance after drawing, so the first draw has zero length. Thinning speeds up with time:
  // at 0.5 a step removes a quarter of the remaining width.
  width = math::Lerp(width, 0.0f, time * time);
  length += 0.1125f;
  time += 0.05f;
}

void ScaleWiggle::Describe(Type<ScaleWiggle>& type) {
  type.Field("MaxWiggle", &ScaleWiggle::MaxWiggle)
      .Field("WiggleSpd", &ScaleWiggle::WiggleSpd)
      .Field("DefScale", &ScaleWiggle::DefScale)
      .Field("TgtScale", &ScaleWiggle::TgtScale)
      .Field("PrevScale", &ScaleWiggle::PrevScale)
      .Field("TgtTime", &ScaleWiggle::TgtTime);
}

void ScaleWiggle::OnStart() {
  DefScale = TgtScale = PrevScale = GetTransform().LocalScale();
  // A finished timer makes the first frame pick a target.
  TgtTime = 1;
}

void ScaleWiggle::OnFrame() {
  if (TgtTime >= 1) {
    TgtTime = 0;
    // DefScale is read only here, so a base that VeskBeam changes takes effect at the next pick.
    // With a WiggleSpd of 0.5 a pick comes every third frame.
    TgtScale = DefScale * (1 + Random::Value() * MaxWiggle / 2);
    // Starting from the current scale avoids a jump when the target changes.
    PrevScale = GetTransform().LocalScale();
  } else {
    TgtTime += WiggleSpd;
  }
  GetTransform().SetLocalScale(math::Lerp(PrevScale, TgtScale, std::min(TgtTime, 1.0f)));
}

}  // namespace stagor
