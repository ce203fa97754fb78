/*
 * Small independent components turn touches, keys, elapsed time and random draws into changes of
 * transforms, materials and meshes. Start hooks read what later hooks build on, such as the
 * outline's first width, the lamp's glow and the shrink step. Work that lasts many frames either
 * repeats in a frame hook or waits in a routine, as the spawner and the shrinking cells do.
 * Missing scene references end the work early, in places with a warning.
 */
#include "game/samples/touch_lab.h"

#include <algorithm>
#include <cmath>

#include "engine/core/hsv.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_table.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers.h"
#include "game/controls/button_panel.h"
#include "game/samples/sample_materials.h"

namespace stagor {

namespace {

/// How much two fingers came together this frame: their distance a frame ago less their distance now.
float Pinch(const Touch& a, const Touch& b) {
  // Positive while the fingers close and negative while they spread: 300 apart a frame ago and 280
  // now gives 20. Taking each touch's delta from its position restores where it was, so no state
  // is needed between frames.
  const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  return before - glm::distance(a.position, b.position);
}

/// A mesh of its own, drawn from the same data and materials as `source`.
std::shared_ptr<MeshAsset> CopyOf(const MeshAsset& source) {
  // ApplyFace puts its coordinates into such a copy, so the source asset and other boxes made from
  // it keep theirs.
  auto copy = std::make_shared<MeshAsset>();
  copy->data = source.data;
  copy->materials = source.materials;
  copy->defaultMaterials = source.defaultMaterials;
  copy->name = source.name;
  copy->bindPoses = source.bindPoses;
  copy->boneBounds = source.boneBounds;
  return copy;
}

}  // namespace

// ---- Touch movers -----------------------------------------------------------------------------------

template <class T>
void DescribeSensitivities(Type<T>& type) {
  type.Field("sensitivityX", &T::sensitivityX)
      .Field("sensitivityY", &T::sensitivityY)
      .Field("sensitivityZ", &T::sensitivityZ);
}

void PinchMove2::Describe(Type<PinchMove2>& type) { DescribeSensitivities(type); }
void PinchMove3::Describe(Type<PinchMove3>& type) { DescribeSensitivities(type); }
void TouchRotate::Describe(Type<TouchRotate>& type) { DescribeSensitivities(type); }

/// With exactly `fingers` touches, moves `object` along `sensitivity` by the pinch of the first touch and
/// the one at `other`, keeping the two touches.
void PinchAlong(Transform& object, int fingers, int other, const Vec3& sensitivity, Touch& zero,
                Touch& second) {
  // The count must match exactly, so one more finger landing stops the move, and a two-finger and
  // a three-finger mover on one object do not both act.
  if (Input::TouchCount() != fingers) return;
  zero = Input::GetTouch(0);
  second = Input::GetTouch(other);
  object.SetLocalPosition(object.LocalPosition() + Pinch(zero, second) * sensitivity);
}

void PinchMove2::OnFrame() {
  PinchAlong(GetTransform(), 2, 1, {sensitivityX, sensitivityY, sensitivityZ}, touchZero, touchOne);
}

// Index 2 is the third finger; the middle one counts towards the three but does not steer.
void PinchMove3::OnFrame() {
  PinchAlong(GetTransform(), 3, 2, {sensitivityX, sensitivityY, sensitivityZ}, touchZero, touchOne);
}

void PinchVerticalTranslation::Describe(Type<PinchVerticalTranslation>& type) {
  type.Field("sensitivity", &PinchVerticalTranslation::sensitivity);
}

// With a sensitivity of 0.5, a pinch of 10 lifts by 5, a pinch of 40 gives 20 and is cut to 8, and
// a spread of 10 gives -5 and still lifts by 1.2. The height changed is the world's, not the local
// one.
void PinchVerticalTranslation::OnFrame() {
  if (Input::TouchCount() != 3) return;
  touchZero = Input::GetTouch(0);
  touchOne = Input::GetTouch(1);
  touchTwo = Input::GetTouch(2);
  // The lift is clamped from below too, so three resting fingers still raise it by the least step.
  const float lift = std::clamp(Pinch(touchZero, touchTwo) * sensitivity, kMinLift, kMaxLift);
  Vec3 position = GetTransform().Position();
  position.y += lift;
  GetTransform().SetPosition(position);
}

void TouchRotate::OnFrame() {
  if (Input::TouchCount() != 1) return;
  touchZero = Input::GetTouch(0);
  // The finger's distance from the origin of the touch coordinates a frame ago, not the length of
  // its drag, so a resting finger keeps turning the object. One resting at (300, 400) gives 500,
  // and a sensitivity of 0.01 adds 5 to that angle each frame.
  const float m = glm::length(touchZero.position - touchZero.deltaPosition);
  GetTransform().SetLocalEulerAngles(GetTransform().LocalEulerAngles() +
                                     Vec3(m * sensitivityX, m * sensitivityY, m * sensitivityZ));
}

void RainGUI::Describe(Type<RainGUI>& type) { type.Field("currentTime", &RainGUI::currentTime); }

void RainGUI::OnGUI() {
  Gui::Label({15, 30, 120, 35}, "Time");
  currentTime = Gui::HorizontalSlider({50, 37, 120, 15}, currentTime, 0.02f, 1);
  // Set on every GUI pass, so a scale set elsewhere lasts only until the next one.
  Time::SetScale(currentTime);
}

void FlyFollower::Describe(Type<FlyFollower>& type) {
  type.Field("target", &FlyFollower::target)
      .Field("speed", &FlyFollower::speed)
      .Field("distance", &FlyFollower::distance);
}

void FlyFollower::OnFixedStep() {
  if (!target) return;
  const Vec3 at = GetTransform().Position(), goal = target->Position();
  // The step is a share of the gap that is left, so the follower slows as it nears: a speed of 5
  // and a time step of 0.02 s cover a tenth of it.
  if (glm::distance(at, goal) > distance)
    GetTransform().SetPosition(math::Lerp(at, goal, Time::Delta() * speed));
}

// ---- The spawner and its cells ----------------------------------------------------------------------

void ObjectInstance::Describe(Type<ObjectInstance>& type) {
  type.Field("stencil", &ObjectInstance::stencil)
      .Field("Repeating", &ObjectInstance::Repeating)
      .Field("RepeatTime", &ObjectInstance::RepeatTime)
      .Field("StartTime", &ObjectInstance::StartTime)
      .Field("DestroyTimeDelay", &ObjectInstance::DestroyTimeDelay)
      .Method("RepeatInstance", &ObjectInstance::RepeatInstance);
}

void ObjectInstance::OnStart() {
  if (Repeating) StartRoutine(Repeat());
}

// Invoked by name, as a repeated invocation would; a repeat time of zero or less invokes it once.
Routine ObjectInstance::Repeat() {
  co_await Seconds(StartTime);
  do {
    // The string must stay the same as the name given in Describe; renaming one alone breaks the
    // call.
    InvokeMethod(*this, "RepeatInstance", {});
    if (RepeatTime <= 0) break;
    co_await Seconds(RepeatTime);
  } while (true);
}

void ObjectInstance::RepeatInstance() {
  if (!stencil) {
    Log::Warn("ObjectInstance: \"{}\" has no stencil to copy", Owner().Path());
    return;
  }
  // The rotation whose four parts are all zero is read as no turn at all.
  SceneObject& copy = World::Instantiate(*stencil, GetTransform().Position(), Quat(1, 0, 0, 0));
  World::Destroy(&copy, DestroyTimeDelay);
}

void CellExplosion::Describe(Type<CellExplosion>& type) {
  type.Field("minForce", &CellExplosion::minForce)
      .Field("maxForce", &CellExplosion::maxForce)
      .Field("radious", &CellExplosion::radious)
      .Field("timer", &CellExplosion::timer)
      .Field("size", &CellExplosion::size);
}

// The step must be set before the routines start, since Shrink ends at once on a zero step. A
// timer of 2 gives 0.005 a frame, which takes a cell of scale 0.6 to nothing in about 120 frames;
// a larger cell takes longer in proportion.
void CellExplosion::OnStart() {
  // Without a time to shrink over, the cells keep their size.
  size = timer > 0 ? 0.01f / timer : 0;
  for (Transform* child : GetTransform().Children()) {
    auto* body = child->Owner().GetComponent<Rigidbody>();
    if (!body) continue;
    body->AddExplosionForce(Random::Range(minForce, maxForce), child->Position(), radious);
    StartRoutine(Shrink(child));
  }
}

// Stops at zero scale rather than turning the cell inside out.
Routine CellExplosion::Shrink(Ref<Transform> cell) {
  // The cell may be gone after a wait, so it is tested on every turn. Each axis stops at zero by
  // itself, so a flat cell loses its thin side first and the loop ends with the longest.
  while (size > 0 && cell) {
    const Vec3 scale = glm::max(cell->LocalScale() - Vec3(size), Vec3(0));
    cell->SetLocalScale(scale);
    if (scale == Vec3(0)) break;
    co_await NextFrame();
  }
}

// ---- Lamps, the flashing figure ---------------------------------------------------------------------

void LightFlicker::Describe(Type<LightFlicker>& type) {
  type.Field("emissive", &LightFlicker::emissive)
      .Field("savedEmissive", &LightFlicker::savedEmissive)
      .Field("flickPercent", &LightFlicker::flickPercent)
      .Field("renderer", &LightFlicker::renderer);
}

void LightFlicker::OnStart() {
  renderer = GetComponent<MeshRenderer>();
  if (!renderer) return;
  for (Material* material : OwnMaterials(*renderer))
    if (material->Has("_Emission")) savedEmissive = material->GetFloat("_Emission");
}

void LightFlicker::UpdateMe() {
  if (!renderer) return;
  for (Material* material : OwnMaterials(*renderer)) {
    if (!material->Has("_Emission")) continue;
    emissive = material->GetFloat("_Emission");
    // Each material draws for itself, and at 0.99 about one call in a hundred flips it. With a
    // saved glow of 2, a material at 2 goes to 0 and one at 0 goes back to 2.
    if (Random::Value() > flickPercent)
      material->SetFloat("_Emission", emissive != savedEmissive ? savedEmissive : 0);
  }
}

void GamingFlash::Describe(Type<GamingFlash>& type) {
  type.Field("material", &GamingFlash::material)
      .Field("interval", &GamingFlash::interval)
      .Field("lastFlash", &GamingFlash::lastFlash)
      .Field("started", &GamingFlash::started);
}

void GamingFlash::OnFrame() {
  if (!material) return;
  // Nothing changes until the first attack. The frame of that attack only puts the material on;
  // colours start on a later frame.
  if (!started) {
    if (!ButtonPanelManngers::Flag(&ButtonPanelManngers::IsAttack) && !Input::GetMouseButtonDown(0)) return;
    started = true;
    // The figure's skin is on the mesh object its model made below it.
    if (auto* skin = GetComponentInChildren<SkinnedMeshRenderer>())
      skin->SetMaterial(0, material->material);
    else
      Log::Warn("GamingFlash: \"{}\" has no skinned figure to dress", Owner().Path());
    return;
  }
  if (Time::Now() - lastFlash > interval) {
    lastFlash = Time::Now();
    // Written to the asset's own material rather than through the renderer. Hue and brightness are
    // drawn at random while saturation stays full.
    material->material->SetColor("_Color", RandomHsv({0, 1}, {1, 1}, {0, 1}));
  }
}

// ---- Crates -----------------------------------------------------------------------------------------

void UV::Describe(Type<UV>& type) { type.Field("index", &UV::index).Field("position", &UV::position); }

// An index outside the list makes at throw, and a negative one becomes a huge size_t and throws as
// well.
UV::UV(int index, const std::vector<Vec2>& uvs) : index(index), position(uvs.at(size_t(index))) {}

void MasterCube::Face::Describe(Type<Face>& type) {
  type.Field("side", &Face::side)
      .Field("offset", &Face::offset)
      .Field("scale", &Face::scale)
      .Field("rotation", &Face::rotation)
      .Field("uvs", &Face::uvs);
}

void MasterCube::Describe(Type<MasterCube>& type) {
  type.Field("mesh", &MasterCube::mesh)
      .Field("front", &MasterCube::front)
      .Field("back", &MasterCube::back)
      .Field("right", &MasterCube::right)
      .Field("left", &MasterCube::left)
      .Field("top", &MasterCube::top)
      .Field("bottom", &MasterCube::bottom)
      .Field("offset", &MasterCube::offset)
      .Field("scale", &MasterCube::scale)
      .Field("rotation", &MasterCube::rotation)
      .Field("oldScale", &MasterCube::oldScale);
}

void MasterCube::OnStart() {
  // Later faces win: an index listed by both the front and the bottom ends with the bottom's
  // coordinates.
  for (const Face* face : {&front, &back, &right, &left, &top, &bottom}) ApplyFace(*face);
}

void MasterCube::ApplyFace(const Face& face) {
  auto* filter = GetComponent<MeshRenderer>();
  if (!filter) {
    Log::Warn("MasterCube: \"{}\" has no renderer", Owner().Path());
    return;
  }
  const Vec3 size = GetTransform().LocalScale();
  // Each face takes the two box sides it spans. A box of 2 by 3 by 4 gives (2, 3) for front and
  // back, (4, 3) for left and right and (2, 4) for top and bottom. With no offset or turn and
  // scales of 1, the front's (1, 1) becomes (2, 3).
  const Vec2 factor = face.side == FaceSide::Left || face.side == FaceSide::Right   ? Vec2(size.z, size.y)
                      : face.side == FaceSide::Top || face.side == FaceSide::Bottom ? Vec2(size.x, size.z)
                                                                                    : Vec2(size.x, size.y);
  if (!filter->mesh && mesh) filter->mesh = CopyOf(*mesh);
  if (!filter->mesh || !mesh) return;
  // Each face starts from what the faces before it left, so the six add up on the last copy.
  std::vector<Vec2> uv = filter->mesh->data.uvs;
  const Vec2 divisor = face.scale * scale;
  const float turn = glm::radians(rotation + face.rotation);
  for (const UV& entry : face.uvs) {
    // An index outside the mesh's coordinates, or a zero scale, leaves the entry as it is.
    if (entry.index < 0 || size_t(entry.index) >= mesh->data.uvs.size() || size_t(entry.index) >= uv.size() ||
        divisor.x == 0 || divisor.y == 0)
      continue;
    // Read from the source mesh, not the renderer's, so mapping a face again does not scale it
    // twice. The turn comes last and goes round the coordinates' origin.
    const Vec2 s = mesh->data.uvs[size_t(entry.index)];
    const Vec2 p = factor * (s + face.offset + offset) / divisor;
    uv[size_t(entry.index)] = {p.x * std::cos(turn) - p.y * std::sin(turn),
                               p.x * std::sin(turn) + p.y * std::cos(turn)};
  }
  auto copy = CopyOf(*mesh);
  copy->data.uvs = uv;
  filter->mesh = copy;
}

// ---- The outline, the effect switch -----------------------------------------------------------------

void DistanceScaling::Describe(Type<DistanceScaling>& type) {
  type.Field("renderObject", &DistanceScaling::renderObject)
      .Field("minDistance", &DistanceScaling::minDistance)
      .Field("maxDistance", &DistanceScaling::maxDistance)
      .Field("scalingAmount", &DistanceScaling::scalingAmount)
      .Field("initialSize", &DistanceScaling::initialSize)
      .Field("normalizedDistance", &DistanceScaling::normalizedDistance)
      .Field("scaledAmount", &DistanceScaling::scaledAmount)
      .Field("scaledSize", &DistanceScaling::scaledSize)
      .Field("dist", &DistanceScaling::dist);
}

namespace {
Material* OutlineOf(const Ref<SceneObject>& object) {
  auto* renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
  return renderer ? renderer->OwnMaterial(0) : nullptr;
}
}  // namespace

void DistanceScaling::OnStart() {
  if (Material* outline = OutlineOf(renderObject))
    initialSize = outline->GetFloat("_LineSize");
  else
    Log::Warn("DistanceScaling: \"{}\" has no outline to scale", Owner().Path());
}

void DistanceScaling::OnFrame() {
  Material* outline = OutlineOf(renderObject);
  // A zero greatest distance would divide by nothing: the outline keeps its size.
  if (!outline || maxDistance == 0) return;
  dist = glm::distance(GetTransform().Position(), renderObject->GetTransform().Position());
  // The share has no upper limit, and the width is worked from the first one each frame, so
  // nothing builds up. With distances of 5 and 20, an amount of 0.1 and a first width of 0.02,
  // being 4 away keeps 0.02, 10 away gives 0.07 and 40 away gives 0.22.
  normalizedDistance = dist < minDistance ? 0 : dist / maxDistance;
  scaledAmount = scalingAmount * normalizedDistance;
  scaledSize = initialSize + scaledAmount;
  outline->SetFloat("_LineSize", scaledSize);
}

void EffectButtonLoop::Describe(Type<EffectButtonLoop>& type) {
  type.Field("button", &EffectButtonLoop::button)
      .Field("myToggle", &EffectButtonLoop::myToggle)
      .Field("ps", &EffectButtonLoop::ps)
      .Method("offOnButton", &EffectButtonLoop::offOnButton);
}

void EffectButtonLoop::OnStart() {
  // The reference is replaced by what GetComponent finds on the same object. Emission then starts
  // off, whatever the toggle shows.
  ps = ps ? ps->Owner().GetComponent<ParticleSystem>() : nullptr;
  if (ps)
    ps->emissionEnabled = false;
  else
    Log::Warn("EffectButtonLoop: \"{}\" has no particle system", Owner().Path());
}

void EffectButtonLoop::OnFrame() {
  // A name that names no key is never pressed.
  if (!button.empty() && myToggle && KeyCodeFromName(button) != 0 && Input::GetKeyDown(button))
    myToggle->SetIsOn(!myToggle->isOn);
}

// The key only flips the toggle; emission follows when this runs and reads it.
void EffectButtonLoop::offOnButton() {
  if (ps && myToggle) ps->emissionEnabled = myToggle->isOn;
}

}  // namespace stagor
