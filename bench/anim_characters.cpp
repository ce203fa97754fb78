// The cost of animating characters: 100 copies of the baked test rig, each with an animator walking and
// cross-fading into a wave, at different paces, and whether a steady frame allocates.
#include <cstdio>

#include "bench/frame_measure.h"
#include "engine/anim/animator.h"
#include "engine/core/asset.h"
#include "engine/core/content.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/process.h"
#include "engine/render/model_asset.h"
#include "engine/render/model_instance.h"

namespace stagor {
void RegisterAll();

namespace {
constexpr int kCharacters = 100;

}  // namespace
}  // namespace stagor

int main() {
  using namespace stagor;
  RegisterCore();
  RegisterAll();
  Content::UseRootsBeside(Process::ProgramFolder(), true);
  auto model = Assets::Load<ModelAsset>("models/rig_test.glb");
  auto graph = Assets::Load<AnimatorGraph>("animators/test_crossfade.json");
  if (!model || !graph) {
    std::printf("the baked test rig is missing: build the assets first\n");
    return 1;
  }
  Log::SetQuiet(true);
  // Measured before the first character exists, as the baseline for the figures below.
  double empty = bench::FrameMs(100);
  for (int i = 0; i < kCharacters; ++i) {
    SceneObject& character = World::CreateObject("Character");
    // A grid of ten by ten, 2 units apart: character 37 stands at (14, 0, 6).
    character.GetTransform().SetPosition(Vec3(float(i % 10) * 2, 0, float(i / 10) * 2));
    character.AddComponent<Model>()->model = model;
    character.GetComponent<Model>()->Build();
    auto* animator = character.AddComponent<Animator>();
    // Speeds run from 0.8 to 1.196, so rigs created together do not stay in step and their work is
    // spread over different frames.
    animator->speed = 0.8f + 0.004f * float(i);
    animator->graph = graph;
  }
  // One frame outside the timing, so that work done in the characters' first frame does not count
  // as walking.
  World::Frame(1.0f / 60);
  double walking = bench::FrameMs(60);
  // The mean is over 120 frames, two seconds of game time, so a fade shorter than that is averaged
  // with the frames around it.
  double fading = bench::FrameMs(120);  // every rig fades into its wave in here
  World::Frame(1.0f / 60);
  // Read right before the steady frames and subtracted after them, which leaves setup and fading
  // out. The counter sees calls of operator new; a direct malloc does not raise it.
  long before = bench::allocations;
  double steady = bench::FrameMs(200);
  long allocated = bench::allocations - before;
  // The empty world's time is not taken off the lines below. For the cost of one rig, subtract it
  // and divide by kCharacters: 2.1 ms against 0.1 ms is 0.02 ms a rig.
  std::printf("empty world                      %.4f ms/frame\n", empty);
  std::printf("%d rigs walking                 %.4f ms/frame\n", kCharacters, walking);
  std::printf("%d rigs cross-fading            %.4f ms/frame\n", kCharacters, fading);
  std::printf("%d rigs waving                  %.4f ms/frame\n", kCharacters, steady);
  std::printf("allocations in 200 steady frames: %ld\n", allocated);
  return 0;
}
