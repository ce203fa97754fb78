/*
 * Runs one 1/60 s frame on a freshly reset, empty world.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

TEST(CoreSmoke, EmptyWorldRunsAFrame) {
  stagor::World::Reset();
  stagor::World::Frame(1.0f / 60);
  EXPECT_EQ(stagor::World::ObjectCount(), 0u);
}
