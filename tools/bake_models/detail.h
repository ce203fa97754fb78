#pragma once
// Coarser versions of a model for drawing from afar, baked from the same recipe: round shapes keep fewer
// sides and bands, bevels go, and parts too small to cover a pixel at the level's distance are left out.
#include <vector>

#include "tools/bake_models/fields.h"
#include "tools/bake_models/model.h"

namespace stagor::bake {

/// How finely a recipe is baked. The defaults are the model as authored.
struct Detail {
  float round = 1;     // share of the sides, bands, segments and smoothing steps of round shapes kept
  bool bevels = true;  // without, a bevelled box or cylinder is baked with sharp edges
  float smallest = 0;  // metres: a part (one copy of a repeated one) smaller than this across is left out

  /// `count` scaled by `round`, at least `minimum` (and never more than it was).
  int Coarser(int count, int minimum) const;
};

/// A coarser level: the model baked at its detail and the distance in metres from which it is drawn.
struct DetailLevel {
  Model model;
  float distance = 0;
};

/// The levels worth keeping beyond the authored model, nearest first: each aims at a share of the
/// authored triangles (about a half from 60 m, a quarter from 100 m, nearer in proportion for a model
/// shorter than 2 m) with the mildest coarsening that reaches it; a level that saves little over the
/// one before is dropped.
std::vector<DetailLevel> BuildDetailLevels(const Json& recipe, const Model& authored);

}  // namespace stagor::bake
