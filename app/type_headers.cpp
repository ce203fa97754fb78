/*
 * Joins the type registry with the TypeHeaders table on the unqualified C++ class name and renders
 * the result as text. HeadersOf makes the join, DescribeType writes the entry of one type, and
 * TypesDocument writes a Markdown table of the whole registry. Both texts take their header and
 * topic cells from the same two helpers, so a type without a table row shows "-" in either.
 */
#include "app/type_headers.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "engine/core/type.h"

namespace stagor {

namespace {

/// The unqualified class name of a C++ type: "stagor::Kit::Rope<int>" gives "Rope".
std::string ClassName(std::type_index type) {
  int status = 0;
  // The demangler returns a buffer from malloc, hence std::free as the deleter. It returns null on
  // failure, and the mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  std::string name = readable ? readable.get() : type.name();
  // Template arguments go first, since they may hold "::" themselves: from "a::B<c::D>" the search
  // below would otherwise give "D>". Without a "<", find returns npos and the whole name stays.
  name = name.substr(0, name.find('<'));
  if (size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : separator) + part;
  return out;
}

std::string HeaderList(const TypeInfo& type) {
  std::vector<std::string> headers;
  for (const TypeHeader* row : HeadersOf(type)) headers.push_back(row->header);
  return headers.empty() ? "-" : Joined(headers, ", ");
}

// When several headers define the name, the topic is that of the first row in table order, while
// HeaderList names all of them.
std::string TopicOf(const TypeInfo& type) {
  std::vector<const TypeHeader*> rows = HeadersOf(type);
  return rows.empty() ? "-" : rows.front()->topic;
}

}  // namespace

std::vector<const TypeHeader*> HeadersOf(const TypeInfo& type) {
  std::string name = ClassName(type.cppType);
  std::vector<const TypeHeader*> found;
  // Rows are compared by class name alone, without the namespace, so classes of the same name in
  // different namespaces all match.
  for (const TypeHeader& row : TypeHeaders())
    if (name == row.className) found.push_back(&row);
  return found;
}

std::string DescribeType(const TypeInfo& type) {
  std::string out =
      fmt::format("{}\n  header: {}\n  topic: {}\n", type.name, HeaderList(type), TopicOf(type));
  if (const TypeInfo* base = type.Base()) out += fmt::format("  extends: {}\n", base->name);
  out += "  fields:\n";
  // The owner is told apart by address: a field gets ", from BASE" when the TypeInfo that declares
  // it is not the one described.
  type.ForEachField([&](const TypeInfo& owner, const FieldInfo& field) {
    out += fmt::format("    {} ({}){}\n", field.name, field.type->name,
                       &owner == &type ? "" : fmt::format(", from {}", owner.name));
  });
  out += "  methods:\n";
  // Walks from the type up through its bases, so its own methods come first; a name registered at
  // two levels is listed twice.
  for (const TypeInfo* at = &type; at; at = at->Base())
    for (const MethodInfo& method : at->methods)
      out += fmt::format("    {}({})\n", method.name, method.parameter ? method.parameter->name : "");
  return out;
}

std::string TypesDocument() {
  // This wording is part of the generated document, so changing it means writing the committed
  // copy again.
  std::string out =
      "# Types\n\nEvery type that scenes, templates and scripts can name, in registration order: its header, "
      "its fields\n(a base type's first) and the document of its topic. A test writes this file from the "
      "type registry\nand fails when the committed copy differs; `stagor --describe TYPE` prints one entry "
      "with the fields'\nkinds and the methods.\n\n| type | header | fields | topic |\n|---|---|---|---|\n";
  for (const TypeInfo* type : Types::All()) {
    std::vector<std::string> fields;
    type->ForEachField(
        [&](const TypeInfo&, const FieldInfo& field) { fields.push_back("`" + field.name + "`"); });
    out += fmt::format("| `{}` | {} | {} | {} |\n", type->name, HeaderList(*type),
                       fields.empty() ? "-" : Joined(fields, ", "), TopicOf(*type));
  }
  return out;
}

}  // namespace stagor
