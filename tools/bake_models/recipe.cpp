/*
 * Loads a JSON recipe recursively, laying each file over the merged result of its includes, and
 * writes the files read as a make rule. Two lists travel through the recursion: the stack of files
 * whose includes are being loaded, which exposes cycles, and the list of files met so far.
 */
#include "tools/bake_models/recipe.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace stagor::bake {

namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeError(fmt::format("{}: cannot be read", path.string()));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Json Load(const fs::path& path, std::vector<fs::path>& stack, std::vector<fs::path>& files) {
  // One canonical spelling lets the searches below match a file reached by different relative
  // paths. The weak form accepts a missing file, which ReadText then reports.
  fs::path file = fs::weakly_canonical(path);
  if (std::find(stack.begin(), stack.end(), file) != stack.end())
    throw RecipeError(fmt::format("{}: includes itself", file.string()));
  // A file included from two branches is no cycle: it is loaded and merged again but listed once.
  if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  Json own;
  try {
    own = Json::parse(ReadText(file), nullptr, true, true);
  } catch (const Json::parse_error& error) {
    throw RecipeError(fmt::format("{}: {}", file.string(), error.what()));
  }
  if (!own.is_object()) throw RecipeError(fmt::format("{}: needs an object", file.string()));

  Json merged = Json::object();
  if (auto include = own.find("include"); include != own.end()) {
    std::vector<std::string> names;
    if (include->is_string()) {
      names.push_back(include->get<std::string>());
    } else if (include->is_array() && std::all_of(include->begin(), include->end(),
                                                  [](const Json& item) { return item.is_string(); })) {
      names = include->get<std::vector<std::string>>();
    } else {
      throw RecipeError(fmt::format("{}: include needs a file name or a list of them", file.string()));
    }
    own.erase("include");
    stack.push_back(file);
    // Later includes win over earlier ones.
    for (const std::string& name : names) merged.merge_patch(Load(file.parent_path() / name, stack, files));
    stack.pop_back();
  }
  // With {"a": 1, "b": 2} included, an own {"b": null} leaves {"a": 1}. Without includes the patch
  // falls on an empty object, so null fields vanish there too.
  merged.merge_patch(own);
  return merged;
}

std::string Escaped(const fs::path& path) {
  std::string result;
  for (char c : path.string()) {
    if (c == ' ' || c == '#' || c == '\\') result += '\\';
    if (c == '$') result += '$';
    result += c;
  }
  return result;
}
}  // namespace

Recipe LoadRecipe(const fs::path& path) {
  Recipe recipe;
  std::vector<fs::path> stack;
  recipe.document = Load(path, stack, recipe.files);
  return recipe;
}

void WriteDepfile(const fs::path& depfile, const fs::path& output, const std::vector<fs::path>& files) {
  std::string rule = Escaped(output) + ":";
  for (const fs::path& file : files) rule += " " + Escaped(file);
  std::ofstream out(depfile, std::ios::binary | std::ios::trunc);
  out << rule << "\n";
  // A failed open also leaves the stream in a failed state, so this test covers it.
  if (!out) throw RecipeError(fmt::format("{}: cannot be written", depfile.string()));
}

}  // namespace stagor::bake
