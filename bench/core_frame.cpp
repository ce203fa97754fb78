// The cost of a frame of the engine core: 10,000 objects without frame hooks beside 200 behaviours
// that have one, and whether a steady frame allocates.
#include <cstdio>

#include "bench/frame_measure.h"
#include "engine/core/dump.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"

namespace stagor {
namespace {
class Spin : public Behaviour {
 public:
  void OnFrame() override {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec3(0, 0, 0.001f));
  }
};
class Idle : public Behaviour {};

}  // namespace
}  // namespace stagor

int main() {
  using namespace stagor;
  RegisterCore();
  Types::Register<Spin>("Bench.Spin");
  Types::Register<Idle>("Bench.Idle");
  double empty = bench::FrameMs(200);
  for (int i = 0; i < 10000; ++i) World::CreateObject("Still").AddComponent<Idle>();
  World::Frame(1.0f / 60);
  double still = bench::FrameMs(200);
  for (int i = 0; i < 200; ++i) World::CreateObject("Moving").AddComponent<Spin>();
  World::Frame(1.0f / 60);
  World::Frame(1.0f / 60);
  long before = bench::allocations;
  double moving = bench::FrameMs(200);
  long allocated = bench::allocations - before;
  std::printf("empty world          %.4f ms/frame\n", empty);
  std::printf("10,000 idle objects  %.4f ms/frame\n", still);
  std::printf("+200 frame hooks     %.4f ms/frame\n", moving);
  std::printf("allocations in 200 steady frames: %ld\n", allocated);
  return 0;
}
