/*
 * Wraps a JSON object so that each read checks its type and remembers its key. The typed readers
 * all fetch through Raw, the one place that marks a key as read, while Has only looks. A reader
 * with a fallback uses it just for an absent field; one of the wrong type throws. Callers read all
 * they know and then call Finish, which throws for what is left.
 */
#include "tools/bake_models/fields.h"

#include <fmt/core.h>

namespace stagor::bake {

namespace {
template <int N>
glm::vec<N, float> ReadVector(const Json& value, const std::string& where) {
  // The length must match exactly: a list of four numbers is as wrong for a vec3 as one of two.
  if (!value.is_array() || value.size() != N)
    throw RecipeError(fmt::format("{}: needs {} numbers", where, N));
  glm::vec<N, float> result;
  for (int i = 0; i < N; ++i) {
    if (!value[i].is_number()) throw RecipeError(fmt::format("{}: needs {} numbers", where, N));
    result[i] = value[i].get<float>();
  }
  return result;
}
}  // namespace

glm::vec2 ReadVec2(const Json& value, const std::string& where) { return ReadVector<2>(value, where); }
glm::vec3 ReadVec3(const Json& value, const std::string& where) { return ReadVector<3>(value, where); }

// Keeps a reference, not a copy, so the JSON must outlive this object.
Fields::Fields(const Json& json, std::string where) : json_(json), where_(std::move(where)) {
  if (!json_.is_object()) throw RecipeError(fmt::format("{}: needs an object", where_));
}

bool Fields::Has(std::string_view key) const { return json_.contains(key); }

std::string Fields::Where(std::string_view key) const {
  // An empty key names the object itself. At the top level, where the place is empty, "parts"
  // stays "parts"; inside it, "neck" becomes "parts.neck".
  if (key.empty()) return where_;
  return where_.empty() ? std::string(key) : fmt::format("{}.{}", where_, key);
}

void Fields::Fail(std::string_view key, std::string_view message) const {
  throw RecipeError(fmt::format("{}: {}", Where(key), message));
}

const Json& Fields::Raw(std::string_view key) {
  auto found = json_.find(key);
  // Fail never returns, so the iterator is valid below.
  if (found == json_.end()) Fail(key, "missing");
  used_.emplace(key);
  return *found;
}

float Fields::Number(std::string_view key) {
  const Json& value = Raw(key);
  if (!value.is_number()) Fail(key, "needs a number");
  return value.get<float>();
}

float Fields::Number(std::string_view key, float fallback) { return Has(key) ? Number(key) : fallback; }

int Fields::Integer(std::string_view key, int fallback) {
  if (!Has(key)) return fallback;
  const Json& value = Raw(key);
  // Rejects 2.0 as well as 2.5, since JSON numbers with a decimal point are read as floating
  // point.
  if (!value.is_number_integer()) Fail(key, "needs a whole number");
  return value.get<int>();
}

bool Fields::Flag(std::string_view key, bool fallback) {
  if (!Has(key)) return fallback;
  const Json& value = Raw(key);
  if (!value.is_boolean()) Fail(key, "needs true or false");
  return value.get<bool>();
}

std::string Fields::Text(std::string_view key) {
  const Json& value = Raw(key);
  if (!value.is_string()) Fail(key, "needs a text");
  return value.get<std::string>();
}

std::string Fields::Text(std::string_view key, std::string_view fallback) {
  return Has(key) ? Text(key) : std::string(fallback);
}

glm::vec2 Fields::Vec2(std::string_view key, glm::vec2 fallback) {
  return Has(key) ? ReadVec2(Raw(key), Where(key)) : fallback;
}

glm::vec3 Fields::Vec3(std::string_view key) { return ReadVec3(Raw(key), Where(key)); }

glm::vec3 Fields::Vec3(std::string_view key, glm::vec3 fallback) { return Has(key) ? Vec3(key) : fallback; }

glm::vec3 Fields::Scale(std::string_view key, glm::vec3 fallback) {
  if (!Has(key)) return fallback;
  const Json& value = Raw(key);
  // A plain 2 becomes (2, 2, 2).
  return value.is_number() ? glm::vec3(value.get<float>()) : ReadVec3(value, Where(key));
}

std::vector<std::string> Fields::Texts(std::string_view key) {
  std::vector<std::string> result;
  if (!Has(key)) return result;
  const Json& value = Raw(key);
  // A single text counts as a list of one, so callers handle only lists.
  if (value.is_string()) return {value.get<std::string>()};
  if (!value.is_array()) Fail(key, "needs a text or a list of texts");
  for (const Json& item : value) {
    if (!item.is_string()) Fail(key, "needs a text or a list of texts");
    result.push_back(item.get<std::string>());
  }
  return result;
}

// The result has its own record of read keys. Reading the object marks just its name here, so the
// caller must call Finish on the result to have its fields checked.
Fields Fields::Object(std::string_view key) { return Fields(Raw(key), Where(key)); }

std::vector<std::pair<std::string, const Json*>> Fields::Entries(std::string_view key) {
  std::vector<std::pair<std::string, const Json*>> result;
  if (!Has(key)) return result;
  const Json& value = Raw(key);
  if (!value.is_object()) Fail(key, "needs an object");
  // The pointers lead into the JSON itself and are valid as long as it is. The entries' own
  // contents are not checked here.
  for (auto it = value.begin(); it != value.end(); ++it) result.emplace_back(it.key(), &it.value());
  return result;
}

// Looks at this object's own keys only and throws at the first unread one, so calling it before
// all reads are done rejects good fields.
void Fields::Finish() const {
  for (auto it = json_.begin(); it != json_.end(); ++it) {
    if (!used_.contains(it.key())) Fail(it.key(), "unknown field");
  }
}

}  // namespace stagor::bake
