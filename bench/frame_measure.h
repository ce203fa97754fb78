#pragma once
// What the frame benchmarks measure: the time of a frame, and the allocations made while frames run.
// Include it in one file of a benchmark program only: it replaces the program's operator new.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/world.h"

namespace stagor::bench {
inline std::atomic<long> allocations{0};

/// The mean time of `frames` frames of 1/60 s, in milliseconds.
inline double FrameMs(int frames) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) World::Frame(1.0f / 60);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}
}  // namespace stagor::bench

void* operator new(size_t size) {
  ++stagor::bench::allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
