#pragma once
// Levels of detail: which of an item's meshes a view draws, by its distance from the eye. Each level
// holds from its distance on; an item that was drawn at one level keeps it until the distance passes the
// edge by a margin, so that what stands near an edge does not flicker between two levels.
#include <cstdint>
#include <span>

namespace stagor {

/// An item has at most this many levels beyond its authored mesh.
constexpr int kMaxDetailLevels = 3;
/// Share of an edge's distance by which the distance must pass it to change the level.
constexpr float kDetailMargin = 0.05f;

/// The level (0 the authored mesh, k the k-th of `distances`, which rise) for an item `distance` metres
/// from the eye that was drawn at `previous` last time.
int PickDetailLevel(std::span<const float> distances, float distance, int previous);

/// How a pass picks among an item's levels.
enum class LevelPick : uint8_t {
  Remembered,  // by distance with the margin, and remembered for the next frame (the picture's camera)
  ByDistance,  // by distance with the margin, the remembered level unchanged (other cameras, the near
               // shadow box, whose casters then match what the picture shows)
  Coarsest,    // the last level (casters of the far shadow box, whose texels are large)
};

/// The level a pass of that kind draws, given the item's `remembered` level; updates it for Remembered.
int PassDetailLevel(LevelPick pick, std::span<const float> distances, float distance, uint8_t* remembered);

}  // namespace stagor
