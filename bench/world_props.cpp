// The cost of the city's fires and crowd: 30 fires with 10 villagers standing in them (each burning
// step hurts them), and 20 pigeons steering round each other with the log line each writes every step,
// against their targets.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "bench/frame_measure.h"
#include "engine/core/content.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/process.h"
#include "game/framework/update_manager.h"
#include "game/npc/animals/npc_root.h"
#include "game/world/fires/fire.h"
#include "game/world/props/crowd.h"

namespace stagor {
void RegisterAll();

namespace {
constexpr int kFires = 30, kVillagers = 10, kPigeons = 20, kFrames = 600;
constexpr double kFiresTarget = 0.3, kPigeonsTarget = 0.3;  // ms a frame

// Five rows of six fires, 8 m apart. The villagers reuse the same grid formula, so villager 7
// stands at x = 8, z = 8, inside fire 7; changing one formula alone would leave them out of the
// flames.
void Fires() {
  for (int i = 0; i < kFires; ++i) {
    SceneObject& fire = World::CreateObject("Fire");
    fire.GetTransform().SetPosition({float(i % 6) * 8, 0, float(i / 6) * 8});
    fire.AddComponent<SphereCollider>()->isTrigger = true;
    fire.GetComponent<SphereCollider>()->radius = 0.6f;
    fire.AddComponent<Fire>();
    World::CreateObject("Heat", &fire.GetTransform());
  }
  for (int i = 0; i < kVillagers; ++i) {
    SceneObject& villager = World::CreateObject("Villager");
    villager.GetTransform().SetPosition({float(i % 6) * 8, 0.5f, float(i / 6) * 8});
    villager.AddComponent<CapsuleCollider>();
    // There is no floor in this world, so gravity would drop the villagers out of the fires.
    villager.AddComponent<Rigidbody>()->useGravity = false;
    // Life large enough to outlast the run: a villager that died would stop being part of the
    // load.
    villager.AddComponent<NPCRoot>()->life = 1e9f;
  }
}

void Pigeons() {
  for (int i = 0; i < kPigeons; ++i) {
    SceneObject& pigeon = World::CreateObject("Pigeon");
    pigeon.tag = "Crowd";
    // Four rows of five, 1 m apart; with triggers of radius 0.35 they start without touching.
    pigeon.GetTransform().SetPosition({float(i % 5) - 2, 0, float(i / 5) - 2});
    auto* body = pigeon.AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    pigeon.AddComponent<SphereCollider>()->isTrigger = true;
    pigeon.GetComponent<SphereCollider>()->radius = 0.35f;
    pigeon.AddComponent<SearchOther>();
  }
}

/// The frame cost that `build` adds to an empty world, with the game's output going nowhere.
double Added(void (*build)()) {
  World::Reset();
  // Both managers exist before the baseline is taken, so their idle cost is in both measurements
  // and cancels out.
  World::CreateObject("Loop").AddComponent<UpdateManager>();
  FireManager::instance = World::CreateObject("Fire Manager").AddComponent<FireManager>();
  World::Frame(1.0f / 60);
  int kept = dup(1), nowhere = open("/dev/null", O_WRONLY);
  // Flushed before the switch, so that text printed earlier still reaches the real output.
  std::fflush(stdout);
  dup2(nowhere, 1);
  double empty = bench::FrameMs(kFrames);
  build();
  World::Frame(1.0f / 60);
  double full = bench::FrameMs(kFrames);
  // Flushed while descriptor 1 still points to /dev/null; text left in the buffer would otherwise
  // appear on the real output once it is restored.
  std::fflush(stdout);
  dup2(kept, 1);
  close(nowhere);
  close(kept);
  return full - empty;
}
}  // namespace
}  // namespace stagor

int main() {
  using namespace stagor;
  RegisterCore();
  RegisterAll();
  Content::UseRootsBeside(Process::ProgramFolder(), true);
  double fires = Added(Fires), pigeons = Added(Pigeons);
  std::printf("%d fires holding %d villagers     %.4f ms/frame (target %.1f) %s\n", kFires, kVillagers, fires,
              kFiresTarget, fires <= kFiresTarget ? "met" : "MISSED");
  std::printf("%d pigeons with their log lines  %.4f ms/frame (target %.1f) %s\n", kPigeons, pigeons,
              kPigeonsTarget, pigeons <= kPigeonsTarget ? "met" : "MISSED");
  World::Reset();
  // A missed target shows only in the printed lines; the exit code is 0 either way.
  return 0;
}
