#include "engine/render/detail_levels.h"

#include <algorithm>

namespace stagor {

int PickDetailLevel(std::span<const float> distances, float distance, int previous) {
  int level = 0;
  for (int k = 0; k < int(distances.size()); ++k) {
    // The edge into level k + 1: a coarser item stays coarse until it comes nearer than the edge less the
    // margin; a finer one waits until it is farther than the edge and the margin.
    float edge = distances[size_t(k)] * (k < previous ? 1 - kDetailMargin : 1 + kDetailMargin);
    if (distance >= edge) level = k + 1;
  }
  return level;
}

int PassDetailLevel(LevelPick pick, std::span<const float> distances, float distance, uint8_t* remembered) {
  int last = int(distances.size());
  int previous = remembered ? std::min<int>(*remembered, last) : 0;
  switch (pick) {
    case LevelPick::Remembered: {
      int level = PickDetailLevel(distances, distance, previous);
      if (remembered) *remembered = uint8_t(level);
      return level;
    }
    case LevelPick::ByDistance:
      return PickDetailLevel(distances, distance, previous);
    case LevelPick::Coarsest:
      return last;
  }
  return 0;
}

}  // namespace stagor
