// bake_models RECIPE OUTPUT: bakes a model recipe into binary glTF and writes OUTPUT.d, a make rule
// naming every file the recipe read. See README.md beside this file for the recipe format.
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "tools/bake_models/build.h"
#include "tools/bake_models/glb_writer.h"
#include "tools/bake_models/recipe.h"

int main(int argc, char** argv) {
  using namespace stagor::bake;
  if (argc != 3) {
    fmt::print(stderr, "usage: bake_models RECIPE OUTPUT\n");
    return 2;
  }
  std::filesystem::path recipePath = argv[1], output = argv[2];
  try {
    Recipe recipe = LoadRecipe(recipePath);
    Model model;
    std::vector<DetailLevel> levels;
    try {
      model = BuildModel(recipe.document);
      levels = BuildDetailLevels(recipe.document, model);
    } catch (const RecipeError& error) {
      throw RecipeError(fmt::format("{}: {}", recipePath.string(), error.what()));
    }
    WriteGlb(model, levels, output);
    std::filesystem::path depfile = output;
    depfile += ".d";
    WriteDepfile(depfile, output, recipe.files);
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake_models: {}\n", error.what());
    return 1;
  }
  return 0;
}
