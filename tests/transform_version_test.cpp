// A transform's version and world pose follow every change above it, however many come between reads.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace stagor {
namespace {

TEST(TransformVersion, MovesWithEveryChangeAboveAndNeverComesBack) {
  World::Reset();
  Transform& top = World::CreateObject("Top").GetTransform();
  Transform& middle = World::CreateObject("Middle", &top).GetTransform();
  Transform& leaf = World::CreateObject("Leaf", &middle).GetTransform();
  Transform& other = World::CreateObject("Other").GetTransform();
  std::set<uint64_t> seen{leaf.Version()};
  auto changed = [&](const char* what) {
    EXPECT_TRUE(seen.insert(leaf.Version()).second) << what << ": the leaf's version did not move";
  };
  // Two moves of the top with no read between: the leaf is dirty after the first already.
  top.SetPosition(Vec3(1, 0, 0));
  changed("the top moved");
  top.SetPosition(Vec3(2, 0, 0));
  changed("the top moved again before any read");
  EXPECT_EQ(leaf.Position(), Vec3(2, 0, 0));
  middle.SetLocalRotation(math::Euler(0, 90, 0));
  changed("the middle turned");
  leaf.SetLocalPosition(Vec3(0, 0, 1));
  changed("the leaf moved");
  EXPECT_NEAR(leaf.Position().x, 3, 1e-5f);
  // Under a fresh parent with fewer changes of its own, and back.
  leaf.SetParent(&other, false);
  changed("the leaf went under another parent");
  EXPECT_NEAR(leaf.Position().z, 1, 1e-5f);
  leaf.SetParent(&middle);
  changed("the leaf came back");
  other.SetPosition(Vec3(5, 0, 0));
  EXPECT_EQ(seen.count(leaf.Version()), 1u) << "a former parent's move reached the leaf";
  World::Reset();
}

}  // namespace
}  // namespace stagor
