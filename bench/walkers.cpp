// The cost of the legged walkers: 20 six-legged walkers (the baked model, a ground ray and a two-bone
// solve per leg each step, the bones bent each frame) walking over a floor among 3,000 static boxes; and
// 50 townspeople on the procedural biped rig, against the same 50 playing their standing clip alone.
#include <chrono>
#include <cstdio>

#include "bench/frame_measure.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_graph.h"
#include "engine/core/asset.h"
#include "engine/core/content.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/process.h"
#include "engine/render/model_asset.h"
#include "engine/render/model_instance.h"
#include "game/walkers/rigwell_biped.h"
#include "kits/walker/walker_body.h"

namespace stagor {
void RegisterAll();

namespace {
constexpr int kWalkers = 20;
constexpr int kBoxes = 3000;
constexpr int kBipeds = 50;
constexpr int kFrames = 300;
constexpr float kStepsPerFrame = (1.0f / 60) / Time::kFixedDelta;
// The order goes down one side and back up the other, so that the parity of the index puts each
// leg in the opposite group to its neighbours: L1, L3 and R2 fall in group 0, L2, R3 and R1 in
// group 1. Reordering the names would change the groups.
const char* kLegs[] = {"L1", "L2", "L3", "R3", "R2", "R1"};

// Lays the floor with its top at height 0 (centre -0.5, thickness 1) and the boxes on it in rows
// of 60, 3 m apart: box 61 lands at x = -87, z = 43. The boxes start at z = 40, clear of the
// walkers and bipeds, which start at z = 22 or less.
void Boxes() {
  SceneObject& floor = World::CreateObject("Floor");
  floor.layer = 29;
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>()->size = {400, 1, 400};
  for (int i = 0; i < kBoxes; ++i) {
    SceneObject& box = World::CreateObject("Box");
    box.GetTransform().SetPosition({float(i % 60) * 3 - 90, 0.5f, float(i / 60) * 3 + 40});
    box.AddComponent<BoxCollider>()->size = Vec3(1);
  }
}

std::vector<WalkerBody*> Walkers(const std::shared_ptr<ModelAsset>& model) {
  std::vector<WalkerBody*> walkers;
  for (int i = 0; i < kWalkers; ++i) {
    SceneObject& walker = World::CreateObject("Walker");
    // Layer 13 is left out of groundMask below, which holds bits 0 and 29, so that mask does not
    // select the walkers' own boxes as ground.
    walker.layer = 13;
    walker.GetTransform().SetPosition({float(i % 5) * 8 - 16, 2, float(i / 5) * 8 - 30});
    walker.AddComponent<Rigidbody>()->mass = 40;
    walker.AddComponent<BoxCollider>()->size = {2.2f, 0.85f, 1.3f};
    SceneObject& shape = World::CreateObject("Model", &walker.GetTransform());
    shape.GetTransform().SetLocalPosition({0, -2, 0});
    shape.AddComponent<Model>()->model = model;
    shape.GetComponent<Model>()->Build();
    auto* body = walker.AddComponent<WalkerBody>();
    body->groundMask = (1u << 0) | (1u << 29);
    for (int leg = 0; leg < 6; ++leg) {
      WalkerLeg record;
      record.upper = std::string("Thigh_") + kLegs[leg];
      record.lower = std::string("Shin_") + kLegs[leg];
      record.foot = std::string("Foot_") + kLegs[leg];
      record.group = leg % 2;
      body->core.legs.push_back(record);
    }
    walkers.push_back(body);
  }
  return walkers;
}

/// 50 townspeople walking along +x by 1.4 m/s, each with its standing clip and, when `rigged`, the rig.
std::vector<SceneObject*> Bipeds(const std::shared_ptr<ModelAsset>& model,
                                 const std::shared_ptr<AnimatorGraph>& graph, bool rigged) {
  std::vector<SceneObject*> bipeds;
  for (int i = 0; i < kBipeds; ++i) {
    SceneObject& biped = World::CreateObject("Biped");
    biped.GetTransform().SetPosition({float(i % 10) * 2 - 10, 0, float(i / 10) * 3 + 10});
    biped.AddComponent<Model>()->model = model;
    biped.GetComponent<Model>()->Build();
    biped.AddComponent<Animator>()->graph = graph;
    // Both runs share the grid and the walk, so the rig is the one thing that differs and the two
    // times can be subtracted.
    if (rigged) {
      auto* rig = biped.AddComponent<RigwellBiped>();
      rig->groundLayer = (1u << 0) | (1u << 29);
      rig->hip_hi = 0.9f;
      rig->foot_up = 0.08f;
      rig->step_distance = 0.42f;
    }
    bipeds.push_back(&biped);
  }
  return bipeds;
}

// Mean wall time of a frame in ms; moving the objects is timed too, in both runs alike. `frames`
// must be above zero, since it divides the total.
double StrollMs(const std::vector<SceneObject*>& bipeds, int frames) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    for (SceneObject* biped : bipeds)
      biped->GetTransform().SetPosition(biped->GetTransform().Position() + Vec3(1.4f / 60, 0, 0));
    World::Frame(1.0f / 60);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

/// Frames with every walker's target a step ahead of it (1 m at a gain of 2: walking at 2 m/s).
double WalkMs(const std::vector<WalkerBody*>& walkers, int frames) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    // Set anew from the current position before each frame, so the target stays ahead and the
    // walkers do not arrive and stop.
    for (WalkerBody* body : walkers) body->targetPosition = body->GetTransform().Position() + Vec3(1, 0, 0);
    World::Frame(1.0f / 60);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}
}  // namespace
}  // namespace stagor

int main() {
  using namespace stagor;
  RegisterCore();
  RegisterAll();
  Content::UseRootsBeside(Process::ProgramFolder(), true);
  auto model = Assets::Load<ModelAsset>("models/walker_six.glb");
  auto person = Assets::Load<ModelAsset>("models/civilian_a.glb");
  auto graph = Assets::Load<AnimatorGraph>("animators/rigwell_biped.json");
  if (!model || !person || !graph) {
    std::printf("the baked walker is missing: build the assets first\n");
    return 1;
  }
  Log::SetQuiet(true);
  Boxes();
  // An untimed frame, so that the first handling of 3,000 new colliders does not count in the
  // baseline.
  World::Frame(1.0f / 60);
  double empty = bench::FrameMs(kFrames);
  std::vector<WalkerBody*> walkers = Walkers(model);
  WalkMs(walkers, 60);  // settle and start walking
  double walking = WalkMs(walkers, kFrames);
  int planted = 0;
  for (WalkerBody* body : walkers) planted += body->core.PlantedCount();
  // The cost of the boxes alone is taken off and the rest shared out by walker and step: 1.0 ms
  // walking and 0.2 ms empty leave 0.8, or 0.04 a walker, and at 0.83 steps a frame 0.048 ms a
  // step.
  double each = (walking - empty) / kWalkers / kStepsPerFrame;
  // The walkers must be gone before the bipeds are timed; the floor and boxes stay for both biped
  // runs.
  for (WalkerBody* body : walkers) World::DestroyImmediate(&body->Owner());
  std::vector<SceneObject*> plain = Bipeds(person, graph, false);
  StrollMs(plain, 30);
  double clips = StrollMs(plain, kFrames);
  for (SceneObject* biped : plain) World::DestroyImmediate(biped);
  std::vector<SceneObject*> rigged = Bipeds(person, graph, true);
  StrollMs(rigged, 30);
  double rig = StrollMs(rigged, kFrames);
  // Per frame, not per step: 3.0 ms rigged against 2.2 ms plain would give 0.8 / 50 = 0.016 ms.
  double perBiped = (rig - clips) / kBipeds;
  std::printf("%d static boxes                   %.4f ms/frame\n", kBoxes, empty);
  std::printf("%d six-legged walkers walking     %.4f ms/frame\n", kWalkers, walking);
  std::printf("per walker and fixed step        %.4f ms (bound 0.05; steps and bones together)\n", each);
  std::printf("feet planted at the end          %d of %d\n", planted, kWalkers * 6);
  std::printf("%d bipeds on their clips          %.4f ms/frame\n", kBipeds, clips);
  std::printf("%d bipeds on the rig              %.4f ms/frame\n", kBipeds, rig);
  std::printf("per rigged biped above its clips %.4f ms (bound 0.02)\n", perBiped);
  // Both bounds decide the exit code; the count of planted feet is only printed.
  return each <= 0.05 && perBiped <= 0.02 ? 0 : 1;
}
