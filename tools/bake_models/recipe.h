#pragma once
// Reads a recipe and the shared files it includes. `"include": "file"` or a list of files, relative to
// the including file: each is read (with its own includes) and merged in order, then the file's own
// fields are laid over them as a merge patch: objects merge field by field, null removes a field and
// anything else replaces it. So a variant can include its base and drop a part with `"neck": null`.
#include <filesystem>
#include <vector>

#include "tools/bake_models/fields.h"

namespace stagor::bake {

struct Recipe {
  Json document;
  /// Every file read, the recipe itself first: what the baked model depends on.
  std::vector<std::filesystem::path> files;
};

/// Throws RecipeError naming the file for unreadable or malformed files and include cycles.
Recipe LoadRecipe(const std::filesystem::path& path);

/// Writes a make rule "output: file file ..." that build tools read to re-bake when an include changes.
void WriteDepfile(const std::filesystem::path& depfile, const std::filesystem::path& output,
                  const std::vector<std::filesystem::path>& files);

}  // namespace stagor::bake
