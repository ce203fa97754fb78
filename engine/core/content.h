#pragma once
// Content files: where they are found, and the error that names a file and a place in it.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace stagor {

/// Bad content: an unknown type, field, method, asset or reference, a malformed file, a cycle.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string place, const std::string& message);
  const std::string& File() const { return file_; }
  const std::string& Place() const { return place_; }

 private:
  std::string file_, place_;
};

class Content {
 public:
  /// Folders searched in order for a relative content path (baked output first, then authored files).
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& Roots();
  /// The roots beside the running program: baked/ and content/ (and test ones when asked).
  static void UseRootsBeside(const std::filesystem::path& programFolder, bool withTestContent);
  /// The file for a content path, or nothing.
  static std::optional<std::filesystem::path> Resolve(const std::string& path);
  static bool Exists(const std::string& path) { return Resolve(path).has_value(); }
  /// Reads a whole file; throws ContentError when it is missing or unreadable.
  static std::string ReadText(const std::string& path);
  /// Every content path below a folder with the given ending, sorted (e.g. all templates).
  static std::vector<std::string> List(const std::string& folder, const std::string& ending);
};

/// Layer names of content/layers.json ("Ground" is 29...). Unknown names give -1.
class Layers {
 public:
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  static void Set(int layer, const std::string& name);
  /// Names the layers from the numbered keys of a layers file (content/layers.json); other keys belong
  /// to other modules. Nothing happens when the file does not exist.
  static void Load(const std::string& path = "layers.json");
};

/// The tags content may give objects: "Untagged" and those of the tags.json files in every content root.
/// Without any such file every tag is taken.
class Tags {
 public:
  static bool Known(const std::string& tag);
  /// Reads the lists of every root's file; throws ContentError on a malformed one.
  static void Load(const std::string& path = "tags.json");
};

}  // namespace stagor
