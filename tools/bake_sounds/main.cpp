// bake_sounds RECIPE.sfx OUTPUT.(wav|ogg): renders a synthesised sound effect.
#include "tools/bake_sounds/render.h"
#include "tools/recipe_main.h"
#include "tools/sound_io/sound_writer.h"

int main(int argc, char** argv) {
  return stagor::RunRecipeBaker(argc, argv, "bake_sounds RECIPE.sfx OUTPUT.wav",
                                [](const std::string& text, const std::string& output) {
                                  // Parsing and rendering finish before the writer is constructed,
                                  // so a recipe that throws never gets as far as the output.
                                  stagor::sfx::Recipe recipe = stagor::sfx::ParseRecipe(text);
                                  std::vector<float> samples = stagor::sfx::Render(recipe);
                                  // One channel, at the recipe's own rate; any other rate here
                                  // would shift pitch and duration.
                                  stagor::SoundWriter writer(output, 1, recipe.rate);
                                  writer.Write(samples);
                                  writer.Close();
                                });
}
