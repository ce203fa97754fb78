// bake_sounds RECIPE.sfx OUTPUT.(wav|ogg): renders a synthesised sound effect.
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "tools/bake_sounds/render.h"
#include "tools/sound_io/sound_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: bake_sounds RECIPE.sfx OUTPUT.wav\n");
    return 2;
  }
  try {
    std::ifstream file(argv[1]);
    if (!file) throw std::runtime_error("cannot read the recipe");
    std::stringstream text;
    text << file.rdbuf();
    stagor::sfx::Recipe recipe = stagor::sfx::ParseRecipe(text.str());
    std::vector<float> samples = stagor::sfx::Render(recipe);
    stagor::SoundWriter writer(argv[2], 1, recipe.rate);
    writer.Write(samples);
    writer.Close();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
