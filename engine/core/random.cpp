/*
 * Produces the engine's random stream: Next advances one shared 64-bit state, so the order of
 * calls decides which numbers each caller gets.
 */
#include "engine/core/random.h"

namespace stagor {
namespace {
uint64_t state = 0x9E3779B97F4A7C15ull;
}

void Random::Seed(uint64_t seed) { state = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }

uint64_t Random::Next() {
  // splitmix64: small, fast and good enough for gameplay.
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Random::Value() { return float(Next() >> 40) / float(1ull << 24); }

float Random::Range(float min, float max) {
  // Dividing by 2^24 - 1 lets the largest 24-bit draw reach max, while Value divides by 2^24 and
  // stays below 1.
  return min + (max - min) * float(Next() >> 40) / float((1ull << 24) - 1);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return min + int(Next() % uint64_t(max - min));
}

}  // namespace stagor
