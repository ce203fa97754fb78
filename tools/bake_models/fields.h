#pragma once
// Strict reading of recipe objects: every field read is remembered, and Finish() rejects the rest, so
// that a misspelt field is an error that names its place instead of a silent default.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace stagor::bake {

using Json = nlohmann::ordered_json;

/// A recipe fault; the message names the place, e.g. "parts.neck.rings[2].size: needs 2 numbers".
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Fields {
 public:
  /// `where` names the object in messages. A non-object is an error at once.
  Fields(const Json& json, std::string where);

  bool Has(std::string_view key) const;
  const std::string& Where() const { return where_; }
  std::string Where(std::string_view key) const;
  [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

  float Number(std::string_view key);
  float Number(std::string_view key, float fallback);
  int Integer(std::string_view key, int fallback);
  bool Flag(std::string_view key, bool fallback);
  std::string Text(std::string_view key);
  std::string Text(std::string_view key, std::string_view fallback);
  glm::vec2 Vec2(std::string_view key, glm::vec2 fallback);
  glm::vec3 Vec3(std::string_view key);
  glm::vec3 Vec3(std::string_view key, glm::vec3 fallback);
  /// A vector, or one number for all three components (scales).
  glm::vec3 Scale(std::string_view key, glm::vec3 fallback);
  /// One text or an array of texts.
  std::vector<std::string> Texts(std::string_view key);
  /// The raw value, marked as read; the key must exist.
  const Json& Raw(std::string_view key);
  Fields Object(std::string_view key);
  /// The entries of an object field in authored order, each as (name, value); none when absent.
  std::vector<std::pair<std::string, const Json*>> Entries(std::string_view key);

  /// Throws for any field that was never read.
  void Finish() const;

 private:
  const Json& json_;
  std::string where_;
  std::set<std::string, std::less<>> used_;
};

/// Reads a fixed-size array of numbers; `where` names it in messages.
glm::vec2 ReadVec2(const Json& value, const std::string& where);
glm::vec3 ReadVec3(const Json& value, const std::string& where);

}  // namespace stagor::bake
