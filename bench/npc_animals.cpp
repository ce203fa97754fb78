// The cost of the park's animals: 100 wandering rabbits (agents, standing ragdolls, balance, brains and
// animators, on a walkable floor) per animal and frame, and one decision among 200 registered animals.
#include <chrono>
#include <cstdio>

#include "bench/frame_measure.h"
#include "engine/core/content.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/collider_components.h"
#include "engine/platform/process.h"
#include "game/framework/update_manager.h"
#include "game/npc/animals/wander_script.h"

namespace stagor {
void RegisterAll();
}  // namespace stagor

int main() {
  using namespace stagor;
  RegisterCore();
  RegisterAll();
  Content::UseRootsBeside(Process::ProgramFolder(), true);
  Layers::Load();
  Tags::Load();
  Log::SetQuiet(true);
  World::CreateObject("Managers").AddComponent<UpdateManager>();
  SceneObject& floor = World::CreateObject("Floor");
  floor.layer = 29;
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  // The box is 1 high and its object sits at -0.5, so the top of the floor is at height 0, where
  // the animals are placed. It reaches from -80 to 80 in x and z.
  floor.AddComponent<BoxCollider>()->size = {160, 1, 160};
  World::Frame(1.0f / 60);
  // Without a mesh the agents would have nothing to walk on and the timings would mean nothing, so
  // the program stops here.
  if (!World::CreateObject("Navigation").AddComponent<NavMeshSurface>()->Build()) {
    std::printf("no navigation mesh\n");
    return 1;
  }
  const SceneObject& rabbit = TemplateLibrary::Get("npc/animals/rabbit_wild");
  // Ten animals a row, starting at -40. The first hundred, at spacing 8, fill -40 to 32 both ways;
  // numbers 100 to 199, at spacing 4, take x from -40 to -4 and z from 0 to 36, still on the
  // floor.
  auto place = [&](int i, float spacing) {
    World::Instantiate(rabbit, Vec3(float(i % 10) * spacing - 40, 0, float(i / 10) * spacing - 40),
                       Quat(1, 0, 0, 0));
  };
  // Taken with the manager, floor and navigation mesh in place, so subtracting it below leaves the
  // cost the animals add.
  double empty = bench::FrameMs(60);
  for (int i = 0; i < 100; ++i) place(i, 8);
  for (int i = 0; i < 120; ++i) World::Frame(1.0f / 60);  // first decisions, walks under way
  double hundred = bench::FrameMs(600);
  // Times 1000 turns milliseconds into microseconds, and 100 is the number of animals: 2.1 ms
  // against 0.1 ms empty gives 20 us.
  std::printf("100 wandering animals: %.1f us per animal and frame (%.3f ms a frame, empty %.3f)\n",
              (hundred - empty) * 1000 / 100, hundred, empty);

  for (int i = 100; i < 200; ++i) place(i, 4);
  World::Frame(1.0f / 60);
  // front() needs a non-empty list, which the animals placed above provide. The same animal makes
  // every decision, so the figure holds for its surroundings.
  Fauncraft::WanderScript* one = Fauncraft::WanderScript::AllAnimals().front().Get();
  constexpr int kDecisions = 2000;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kDecisions; ++i) {
    // Clears the animal's routines before each decision, so that none pile up over the 2000
    // rounds; the time of this call is part of the result. No frame runs in the loop, so the world
    // does not advance between decisions.
    one->StopAllRoutines();
    one->DecideNextState(false, false);
  }
  double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
              kDecisions;
  std::printf("one decision among %zu animals: %.1f us\n", Fauncraft::WanderScript::AllAnimals().size(), us);
  return 0;
}
