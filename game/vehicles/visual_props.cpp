/*
 * Drives how objects look from live inputs: the clock, the camera's distance, the stick and the
 * player's speed. The components are independent of one another; those that need the player's
 * state go through StagorManager and do without it when it is absent. The fading mesh and the
 * zebra skin look up what they need in OnStart and write to a material in UpdateMe, so their start
 * must come first. The raccoon's body swap and the rope's lengths change on calls from outside
 * instead, and the swap on mounting finishes a second after its call.
 */
#include "game/vehicles/visual_props.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/material.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "engine/ui/image.h"
#include "game/player/body_movement.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"
#include "kits/rope/rope.h"

namespace stagor {

// ---- HyperCubeProjector ------------------------------------------------------------------------------

void HyperCubeProjector::Describe(Type<HyperCubeProjector>& type) {
  type.Field("k", &HyperCubeProjector::k)
      .Field("cameraRay", &HyperCubeProjector::cameraRay)
      .Field("cubePosition", &HyperCubeProjector::cubePosition)
      .Field("Lines", &HyperCubeProjector::Lines);
}

std::array<Vec4, HyperCubeProjector::kVertexCount> HyperCubeProjector::Corners() {
  std::array<Vec4, kVertexCount> corners;
  for (int i = 0; i < kVertexCount; ++i) {
    // A set bit gives -1: i = 5 is binary 0101, so bits 2 and 0 are set and the corner is (1, -1,
    // 1, -1). Two corners share an edge exactly when their numbers differ in one bit, which is
    // what Edges builds on.
    auto sign = [i](int bit) { return (i >> bit) & 1 ? -1.f : 1.f; };
    corners[i] = Vec4(sign(3), sign(2), sign(1), sign(0));
  }
  return corners;
}

const std::array<std::pair<int, int>, HyperCubeProjector::kEdgeCount>& HyperCubeProjector::Edges() {
  // Built once, on the first call, so the returned reference stays valid. Each of the four axes
  // gives 8 edges, which fills the 32 places exactly; a change to one loop must keep that sum, or
  // n runs past the array or leaves empty pairs.
  static const std::array<std::pair<int, int>, kEdgeCount> edges = [] {
    std::array<std::pair<int, int>, kEdgeCount> list;
    int n = 0;
    // Across x, then y (in both halves), then z (in each quarter), then w.
    for (int i = 0; i < 8; ++i) list[n++] = {i, i + 8};
    // Adding 4 flips the y bit: base 8 with i = 1 joins 9 (1001) and 13 (1101).
    for (int base : {0, 8})
      for (int i = 0; i < 4; ++i) list[n++] = {base + i, base + i + 4};
    for (int base : {0, 4, 8, 12})
      for (int i = 0; i < 2; ++i) list[n++] = {base + i, base + i + 2};
    for (int i = 0; i < 16; i += 2) list[n++] = {i, i + 1};
    return list;
  }();
  return edges;
}

void HyperCubeProjector::Project(float angle, const Vec3& origin) {
  float c = std::cos(angle), s = std::sin(angle);
  float nn = glm::dot(cameraRay, cameraRay);
  for (int i = 0; i < kVertexCount; ++i) {
    const Vec4& u = v[i];
    // Turns the stored corner, never the last result, so no rounding error builds up over time.
    // The shift comes after the turn, so the cube spins about its own centre.
    Vec4 p = Vec4(c * u.x - s * u.w, u.y, u.z, s * u.x + c * u.w) + cubePosition;
    float along = glm::dot(cameraRay, p);
    // Scales the point along its line through the 4D origin until its dot product with cameraRay
    // is nn * k; w is then dropped. With the defaults at angle 0, corner 0 becomes (5, 1, 1, 1),
    // along is 6 and the scale is 2 * 16 / 6, about 5.33, so x lands near 26.7 from origin. A
    // point at right angles to the ray has no such scale and falls on origin.
    float scale = along != 0 ? nn * k / along : 0;
    vertices[i] = Vec3(p.x, p.y, p.z) * scale + origin;
  }
}

void HyperCubeProjector::OnFrame() {
  // The clock itself is the angle, so the turn does not depend on the frame rate.
  Project(Time::RealNow(), GetTransform().Position());
  if (Lines.empty()) return;
  for (const auto& [a, b] : Edges()) {
    if (currentIndex >= int(Lines.size())) currentIndex = 0;
    if (LineRenderer* line = Lines[currentIndex].Get()) line->points = {vertices[a], vertices[b]};
    currentIndex = (currentIndex + 1) % kEdgeCount;
  }
}

// ---- TransparentShaderController ------------------------------------------------------------------------

void TransparentShaderController::Describe(Type<TransparentShaderController>& type) {
  type.Field("smeshRenderer", &TransparentShaderController::smeshRenderer)
      .Field("tStartDistance", &TransparentShaderController::tStartDistance);
}

Color TransparentShaderController::ColorAt(float distance) const {
  // Also covers a start distance of 0 or less, where the mesh never fades. Below the start alpha
  // falls linearly: 0.25 away with a start of 1 gives alpha 0.25.
  if (distance >= tStartDistance) return Color(1);
  return Color(1, 1, 1, tStartDistance > 0 ? distance / tStartDistance : 0);
}

void TransparentShaderController::OnStart() {
  // The main camera is looked up only here; if there is none at this point, UpdateMe leaves the
  // mesh as it is.
  if (Camera* camera = Camera::Main()) camTransform = &camera->GetTransform();
  // A model makes its skinned meshes when it loads, so scene data may leave the renderer to be found here.
  if (!smeshRenderer) smeshRenderer = Owner().GetComponentInChildren<SkinnedMeshRenderer>();
}

void TransparentShaderController::UpdateMe() {
  SkinnedMeshRenderer* renderer = smeshRenderer.Get();
  Transform* camera = camTransform.Get();
  if (!renderer || !camera) return;
  Material* material = renderer->OwnMaterial();
  if (!material) return;
  Color color = ColorAt(glm::distance(GetTransform().Position(), camera->Position()));
  material->SetColor("_Color", color);
  // An opaque material ignores its alpha: blend only while the mesh is faded, so that it sorts and writes
  // depth as before once it is whole again.
  std::vector<std::string> defines = material->Defines();
  auto blended = std::find(defines.begin(), defines.end(), "BLENDED");
  // Each branch runs only when the list disagrees with the alpha, so the defines are rewritten on
  // crossing the start distance, not every frame, and the entry is not added twice.
  if (color.a < 1 && blended == defines.end()) {
    defines.push_back("BLENDED");
    material->SetDefines(defines);
  } else if (color.a >= 1 && blended != defines.end()) {
    defines.erase(blended);
    material->SetDefines(defines);
  }
}

// ---- ZebraSkin --------------------------------------------------------------------------------------

void ZebraSkin::Describe(Type<ZebraSkin>& type) {
  type.Field("loopOffset", &ZebraSkin::loopOffset)
      .Field("speed", &ZebraSkin::speed)
      .Field("currentOffset", &ZebraSkin::currentOffset)
      .Field("skin", &ZebraSkin::skin);
}

// Samples the stick at the moment of the call, so it has to be called again for the speed to
// follow the stick. Full forward gives -0.1 per second, full back 0.1.
void ZebraSkin::SpeedChange_Run() { speed = StagorManager::MoveInput().y * kRunSpeedScale; }

void ZebraSkin::SpeedChange_Normal() { speed = kNormalSpeed; }

void ZebraSkin::Advance(float dt) {
  currentOffset += dt * speed;
  // Wrapping jumps to the opposite end and drops the overshoot. At the normal speed an offset of 0
  // goes just below 0, jumps to 0.35 and takes about 70 seconds to come down again.
  if (currentOffset > loopOffset) currentOffset = 0;
  if (currentOffset < 0) currentOffset = loopOffset;
}

void ZebraSkin::OnStart() {
  auto* renderer = GetComponent<SkinnedMeshRenderer>();
  if (!renderer) renderer = Owner().GetComponentInChildren<SkinnedMeshRenderer>();
  // The clone keeps the scrolling offset out of the shared material asset. It must be set before
  // OwnMaterial is asked below, so that mat_ is the striped material.
  if (renderer && skin) renderer->SetMaterial(0, skin->material->Clone());
  // A plain pointer taken once, so the renderer has to keep this material for as long as UpdateMe
  // runs.
  mat_ = renderer ? renderer->OwnMaterial() : nullptr;
  if (!mat_) Log::Warn("{}: no skinned mesh for the zebra skin", Owner().name);
}

void ZebraSkin::UpdateMe() {
  Advance(Time::Delta());
  if (!mat_) return;
  Vec4 st = mat_->GetVector("_MainTex_ST", Vec4(1, 1, 0, 0));
  // Keeps the tiling in x and y, puts the scroll offset in z and sets w to 0.
  mat_->SetVector("_MainTex_ST", Vec4(st.x, st.y, currentOffset, 0));
}

// ---- RoboSpeedMeter ---------------------------------------------------------------------------------

void RoboSpeedMeter::Describe(Type<RoboSpeedMeter>& type) {
  type.Field("speedMeter", &RoboSpeedMeter::speedMeter).Field("maxSpeed", &RoboSpeedMeter::maxSpeed);
}

void RoboSpeedMeter::UpdateMe() {
  ui::Image* gauge = speedMeter.Get();
  StagorManager* hub = StagorManager::Instance();
  SpeedEffect* speed = hub ? hub->SpeedEffectScript.Get() : nullptr;
  // A maxSpeed of 0 or less would make the division meaningless, so the gauge then keeps its last
  // fill. With the default 30, a speed of 15 fills half.
  if (!gauge || !speed || maxSpeed <= 0) return;
  gauge->fillAmount = glm::length(speed->DeerSpeed()) / maxSpeed;
}

// ---- Fly --------------------------------------------------------------------------------------------

void Fly::OnStart() {
  if (auto* animator = GetComponent<Animator>()) animator->SetBool("isFlying", true);
}

// ---- RaccoonRoll --------------------------------------------------------------------------------------

void RaccoonRoll::Describe(Type<RaccoonRoll>& type) {
  type.Field("humanTransform", &RaccoonRoll::humanTransform)
      .Field("humanAnimator", &RaccoonRoll::humanAnimator)
      .Method("Mounted", &RaccoonRoll::Mounted)
      .Method("DisMounted", &RaccoonRoll::DisMounted);
}

void RaccoonRoll::OnFrame() {
  if (Animator* animator = humanAnimator.Get())
    animator->SetFloat("Walk", std::abs(Input::GetAxis("Horizontal") + Input::GetAxis("Vertical")));
}

// Returns at once; the swap itself runs in the routine a second later.
void RaccoonRoll::Mounted() { StartRoutine(ShowLater()); }

Routine RaccoonRoll::ShowLater() {
  co_await Seconds(1);
  // The hub is looked up after the wait, since it may have changed during that second. Hiding the
  // old meshes and showing the new body then follow without another wait, so there is no gap
  // between them.
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->DMeshScript)
    hub->DMeshScript->AllMeshHide();
  ShowChildren(true);
}

void RaccoonRoll::DisMounted() {
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->DMeshScript)
    hub->DMeshScript->SkinChange(true);
  ShowChildren(false);
}

void RaccoonRoll::ShowChildren(bool shown) {
  Transform* body = humanTransform.Get();
  if (!body) return;
  // Switches the children only; the object of humanTransform keeps its own active state.
  for (Transform* child : body->Children()) child->Owner().SetActive(shown);
}

// ---- RopeLengthChanger ----------------------------------------------------------------------------------

void RopeLengthChanger::Describe(Type<RopeLengthChanger>& type) {
  type.Field("Lengths", &RopeLengthChanger::Lengths)
      .Method("ChnageDistance", &RopeLengthChanger::ChnageDistance)
      .Method("ChnageDistance_Short", &RopeLengthChanger::ChnageDistance_Short)
      .Method("ChnageDistance_Middle", &RopeLengthChanger::ChnageDistance_Middle)
      .Method("ChnageDistance_Long", &RopeLengthChanger::ChnageDistance_Long)
      .Method("MeshOn", &RopeLengthChanger::MeshOn)
      .Method("MeshOff", &RopeLengthChanger::MeshOff);
}

void RopeLengthChanger::OnCreate() { cursor_ = GetComponent<RopeCursor>(); }

void RopeLengthChanger::ChnageDistance(float d) {
  // Logged before the cursor test, so the line appears even when there is no cursor and the rope
  // stays as it is.
  Log::Info("長さを変えるよ{}", d);
  if (RopeCursor* cursor = cursor_.Get()) cursor->ChangeLength(d);
}

void RopeLengthChanger::ChangeTo(size_t index) {
  // A list shorter than the three lengths is scene data gone wrong: say so rather than read past it.
  if (index >= Lengths.size()) {
    Log::Warn("{}: no rope length {}", Owner().name, index);
    return;
  }
  ChnageDistance(Lengths[index]);
}

// The order of Lengths is fixed by these three calls: short, middle, long. The values themselves
// are not compared.
void RopeLengthChanger::ChnageDistance_Short() { ChangeTo(0); }
void RopeLengthChanger::ChnageDistance_Middle() { ChangeTo(1); }
void RopeLengthChanger::ChnageDistance_Long() { ChangeTo(2); }

void RopeLengthChanger::MeshOn() {
  // Changes only whether this object's mesh is drawn; the rope's length is left alone.
  if (auto* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(true);
}

void RopeLengthChanger::MeshOff() {
  if (auto* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

// ---- TwixerTarget -------------------------------------------------------------------------------------

void TwixerTarget::Describe(Type<TwixerTarget>& type) {
  type.Field("ToMovePosision", &TwixerTarget::ToMovePosision)
      .Field("ToMoveDuration", &TwixerTarget::ToMoveDuration)
      .Field("EasingType", &TwixerTarget::EasingType);
}

}  // namespace stagor
