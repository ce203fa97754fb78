#pragma once
// The engine's random numbers: one seeded generator, so that a seed gives the same run.
#include <cstdint>

namespace stagor {

class Random {
 public:
  static void Seed(uint64_t seed);
  /// 0 <= value < 1.
  static float Value();
  /// min <= value <= max for floats; min <= value < max for ints.
  static float Range(float min, float max);
  static int Range(int min, int max);
  static bool Chance(float probability) { return Value() < probability; }
  static uint64_t Next();
};

}  // namespace stagor
