/*
 * Finds content files under an ordered list of root folders, reads and lists them, and keeps the
 * layer-name and tag tables filled from such files. The shared state sits in function-local
 * statics, so the roots have to be set before a lookup or load can find anything. Reading goes
 * through Resolve, where the first root that holds the file wins. Listing and tag loading merge
 * what the roots hold instead.
 */
#include "engine/core/content.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/content_json.h"

namespace stagor {

// Joins file, place and message with ": ", leaving out an empty part with its separator. The base
// class is initialised before the members, so the text is built before the parameters are moved
// from.
ContentError::ContentError(std::string file, std::string place, const std::string& message)
    : std::runtime_error((file.empty() ? "" : file + ": ") + (place.empty() ? "" : place + ": ") + message),
      file_(std::move(file)),
      place_(std::move(place)) {}

namespace {
std::vector<std::filesystem::path>& RootList() {
  static std::vector<std::filesystem::path> roots;
  return roots;
}
// The index is the layer number. An empty string marks a layer without a name, as for 3 and for 5
// to 31 at the start.
std::array<std::string, 32>& LayerNames() {
  static std::array<std::string, 32> names{"Default", "Civil", "Trigger", "", "Water"};
  return names;
}
// No value means that no tags file was read and every tag passes. An empty set is different: it
// admits only "Untagged".
std::optional<std::set<std::string>>& TagTable() {
  static std::optional<std::set<std::string>> tags;
  return tags;
}
}  // namespace

void Content::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }
const std::vector<std::filesystem::path>& Content::Roots() { return RootList(); }

// Order is priority here: the test folders go in first, so a test file hides the ordinary file of
// the same path, and baked/ hides content/. The previous root list is replaced.
void Content::UseRootsBeside(const std::filesystem::path& folder, bool withTestContent) {
  std::vector<std::filesystem::path> roots;
  if (withTestContent) {
    roots.push_back(folder / "test-baked");
    roots.push_back(folder / "test-content");
  }
  roots.push_back(folder / "baked");
  roots.push_back(folder / "content");
  SetRoots(std::move(roots));
}

std::optional<std::filesystem::path> Content::Resolve(const std::string& path) {
  // Content paths never climb out of their roots.
  std::filesystem::path relative(path);
  // Joining an absolute path to a root would discard the root, so it is refused before the search.
  if (relative.is_absolute()) return std::nullopt;
  // Compares whole path parts: "a/../b" is refused, while a file named "a..b" is allowed.
  for (auto& part : relative)
    if (part == "..") return std::nullopt;
  for (auto& root : RootList()) {
    auto candidate = root / relative;
    // With an error code, a path that cannot be examined counts as not found and the search goes
    // on to the next root.
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::string Content::ReadText(const std::string& path) {
  auto file = Resolve(path);
  if (!file) throw ContentError(path, "", "no such content file");
  std::ifstream in(*file, std::ios::binary);
  if (!in) throw ContentError(path, "", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Content::List(const std::string& folder, const std::string& ending) {
  std::vector<std::string> found;
  for (auto& root : RootList()) {
    std::error_code error;
    auto base = root / folder;
    if (!std::filesystem::is_directory(base, error)) continue;
    for (auto& entry : std::filesystem::recursive_directory_iterator(base, error)) {
      if (!entry.is_regular_file()) continue;
      // The path is relative to the root, not to `folder`, so a result can be passed straight to
      // Resolve. Forward slashes make the same file under two roots give equal strings.
      std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
      // The length test comes first because the unsigned subtraction would wrap for a path shorter
      // than the ending.
      if (relative.size() >= ending.size() &&
          relative.compare(relative.size() - ending.size(), ending.size(), ending) == 0)
        found.push_back(relative);
    }
  }
  // unique only drops neighbouring duplicates, so the sort has to come first. A path present in
  // both baked/ and content/ is then listed once.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

int Layers::NameToLayer(const std::string& name) {
  auto& names = LayerNames();
  // Unnamed layers are skipped, otherwise an empty name would match layer 3. If two layers share a
  // name, the lowest number is returned.
  for (int i = 0; i < 32; ++i)
    if (!names[size_t(i)].empty() && names[size_t(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  return layer >= 0 && layer < 32 ? LayerNames()[size_t(layer)] : std::string();
}

// Layers the file does not mention keep their present names.
void Layers::Load(const std::string& path) {
  if (!Content::Exists(path)) return;
  Json layers = ReadJsonFile(path);
  for (auto& [number, name] : layers.items())
    if (!number.empty() && std::isdigit(static_cast<unsigned char>(number[0])))
      Set(std::stoi(number), name.get<std::string>());
}

// Numbers outside 0..31 are ignored without an error.
void Layers::Set(int layer, const std::string& name) {
  if (layer >= 0 && layer < 32) LayerNames()[size_t(layer)] = name;
}

bool Tags::Known(const std::string& tag) {
  // The test for a missing table must precede the lookup, which dereferences it.
  return tag == "Untagged" || !TagTable() || TagTable()->count(tag) > 0;
}

void Tags::Load(const std::string& path) {
  TagTable().reset();
  for (const std::filesystem::path& root : Content::Roots()) {
    std::filesystem::path file = root / path;
    std::ifstream in(file);
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    Json tags = ParseJson(text.str(), file.string());
    if (!tags.is_object() || !tags.contains("tags") || !tags["tags"].is_array())
      throw ContentError(file.string(), "", "a tags file holds {\"tags\": [names]}");
    // The table is created only after a file passes the shape check. A file with an empty list
    // still creates it, and from then on unlisted tags are unknown.
    if (!TagTable()) TagTable().emplace();
    for (const Json& tag : tags["tags"]) {
      if (!tag.is_string()) throw ContentError(file.string(), "tags", "a tag is a text");
      TagTable()->insert(tag.get<std::string>());
    }
  }
}

}  // namespace stagor
