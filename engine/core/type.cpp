/*
 * Keeps one process-wide table of described types and enums and answers lookups by C++ type or by
 * name. Adding a type enters it in each index at once. Member lookups, type tests and field walks
 * climb from a type through its bases, and each step finds the base in the same table. A base may
 * therefore be registered after a type that extends it, but must be there before the first climb.
 */
#include "engine/core/type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/core/content.h"

namespace stagor {

namespace {
// `types` owns the descriptions; the other containers hold plain pointers to them. Each one is
// allocated separately, so its address holds when the vectors grow.
struct Registry {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::vector<TypeInfo*> ordered;
  std::map<std::string, TypeInfo*> byName;
  std::map<std::type_index, TypeInfo*> byType;
  struct EnumEntry {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> values;
  };
  std::map<std::type_index, EnumEntry> enums;
};
// Built on the first call, so code that registers during static initialization finds it ready.
Registry& R() {
  static Registry registry;
  return registry;
}
}  // namespace

// The nearest declaration wins: a field of a derived type hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
  for (const TypeInfo* at = this; at; at = at->Base())
    for (const FieldInfo& field : at->fields)
      if (field.name == fieldName) return &field;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& methodName) const {
  for (const TypeInfo* at = this; at; at = at->Base())
    for (const MethodInfo& method : at->methods)
      if (method.name == methodName) return &method;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
  for (const TypeInfo* at = this; at; at = at->Base())
    if (at == other) return true;
  return false;
}

// The base goes first, so when a name is declared twice the derived field is visited last.
// ReadFields and WriteFields depend on that order.
void TypeInfo::ForEachField(const std::function<void(const TypeInfo&, const FieldInfo&)>& visit) const {
  if (const TypeInfo* parent = Base()) parent->ForEachField(visit);
  for (const FieldInfo& field : fields) visit(*this, field);
}

// `void` marks a type without a base. A base that is named but not registered throws, so the chain
// is not silently cut short.
const TypeInfo* TypeInfo::Base() const {
  if (baseType == std::type_index(typeid(void))) return nullptr;
  if (const TypeInfo* found = Types::Find(baseType)) return found;
  int status = 0;
  // The demangled name comes from malloc and must go back through free. It is null on failure, and
  // the raw name is used then.
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(baseType.name(), nullptr, nullptr, &status), std::free);
  throw ContentError("", "",
                     "type " + name + " extends " + (readable ? readable.get() : baseType.name()) +
                         ", which is not registered");
}

void Types::CheckBases() {
  // Called just for the exception Base throws on an unregistered base.
  for (const TypeInfo* type : R().ordered) type->Base();
}

// Adding a known type returns its existing entry and ignores the new name. A taken name throws
// before anything is stored.
TypeInfo& Types::Add(std::type_index type, const std::string& name) {
  Registry& r = R();
  if (auto it = r.byType.find(type); it != r.byType.end()) return *it->second;
  if (r.byName.count(name)) throw ContentError("", "", "two types are registered as " + name);
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->cppType = type;
  info->index = r.ordered.size();
  TypeInfo* raw = info.get();
  r.types.push_back(std::move(info));
  r.ordered.push_back(raw);
  r.byName[name] = raw;
  r.byType[type] = raw;
  return *raw;
}

const TypeInfo* Types::Find(std::type_index type) {
  auto& map = R().byType;
  auto it = map.find(type);
  return it == map.end() ? nullptr : it->second;
}

const TypeInfo* Types::Find(const std::string& name) {
  auto& map = R().byName;
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second;
}

const std::vector<TypeInfo*>& Types::All() { return R().ordered; }

void Types::RegisterEnum(std::type_index type, const std::string& name,
                         std::vector<std::pair<std::string, int64_t>> values) {
  R().enums[type] = {name, std::move(values)};
}

const std::vector<std::pair<std::string, int64_t>>* Types::EnumValues(std::type_index type) {
  auto& enums = R().enums;
  auto it = enums.find(type);
  return it == enums.end() ? nullptr : &it->second.values;
}

std::string Types::EnumName(std::type_index type) {
  auto& enums = R().enums;
  auto it = enums.find(type);
  return it == enums.end() ? "enum" : it->second.name;
}

namespace detail {
void ThrowArgument(const std::string& expected) { throw std::invalid_argument("expected " + expected); }

// A text counts only if all of it is the number: "12" gives 12, but "12px" stops after 2 of 4
// characters and throws.
double NumberArgument(const Argument& argument) {
  if (auto* i = std::get_if<int64_t>(&argument)) return double(*i);
  if (auto* d = std::get_if<double>(&argument)) return *d;
  if (auto* b = std::get_if<bool>(&argument)) return *b ? 1 : 0;
  if (auto* s = std::get_if<std::string>(&argument)) {
    try {
      size_t used = 0;
      double value = std::stod(*s, &used);
      if (used == s->size()) return value;
    } catch (const std::exception&) {
    }
  }
  ThrowArgument("a number");
}
}  // namespace detail

}  // namespace stagor
