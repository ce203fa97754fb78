// The cost of a frame of the engine core: 10,000 objects without frame hooks beside 200 behaviours
// that have one, and whether a steady frame allocates.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/core/dump.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace stagor {
namespace {
class Spin : public Behaviour {
 public:
  void OnFrame() override {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec3(0, 0, 0.001f));
  }
};
class Idle : public Behaviour {};

double FrameMs(int frames) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) World::Frame(1.0f / 60);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}
}  // namespace
}  // namespace stagor

int main() {
  using namespace stagor;
  RegisterCore();
  Types::Register<Spin>("Bench.Spin");
  Types::Register<Idle>("Bench.Idle");
  double empty = FrameMs(200);
  for (int i = 0; i < 10000; ++i) World::CreateObject("Still").AddComponent<Idle>();
  World::Frame(1.0f / 60);
  double still = FrameMs(200);
  for (int i = 0; i < 200; ++i) World::CreateObject("Moving").AddComponent<Spin>();
  World::Frame(1.0f / 60);
  World::Frame(1.0f / 60);
  long before = allocations;
  double moving = FrameMs(200);
  long allocated = allocations - before;
  std::printf("empty world          %.4f ms/frame\n", empty);
  std::printf("10,000 idle objects  %.4f ms/frame\n", still);
  std::printf("+200 frame hooks     %.4f ms/frame\n", moving);
  std::printf("allocations in 200 steady frames: %ld\n", allocated);
  return 0;
}
