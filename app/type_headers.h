#pragma once
// Where each described type lives: its header and the document of its topic. The table is written at
// build time from the headers (cmake/type_headers.cmake); `stagor --describe TYPE` and docs/types.md read
// it through the type registry.
#include <string>
#include <vector>

namespace stagor {

class TypeInfo;

/// A class or struct defined in a header, by its unqualified C++ name.
struct TypeHeader {
  const char* className;
  const char* header;
  const char* topic;
};

const std::vector<TypeHeader>& TypeHeaders();

/// The headers defining a registered type, found by its C++ class name (several when the name is defined
/// in more than one header), or none.
std::vector<const TypeHeader*> HeadersOf(const TypeInfo& type);

/// A description of one registered type: its name, header, topic document, base, fields and methods.
std::string DescribeType(const TypeInfo& type);

/// docs/types.md: every registered type in registration order, one table row each.
std::string TypesDocument();

}  // namespace stagor
