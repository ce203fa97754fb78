// docs/types.md is written from the type registry; a committed copy that differs fails, so that the
// document always says where each type lives.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/type_headers.h"
#include "engine/core/type.h"

namespace stagor::testing {
namespace {

// Compares the generated type document with the file in the source tree and rewrites that file
// when they differ, so a failing run leaves the current text behind. Names and rows with the
// "Test." prefix are left out, because types registered by other tests must not change the result.
// Read gives an empty string for a file it cannot open.
std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TypesDocument, EveryGameTypeHasItsHeaderAndTheCommittedDocumentIsCurrent) {
  std::vector<std::string> homeless;
  for (const TypeInfo* type : Types::All())
    if (type->name.rfind("Test.", 0) != 0 && HeadersOf(*type).empty()) homeless.push_back(type->name);
  // The message is built only on failure, so front() is not called on an empty vector.
  EXPECT_TRUE(homeless.empty()) << "types whose header was not found, first: " << homeless.front();

  const std::string path = std::string(STAGOR_SOURCE_DIR) + "/docs/types.md";
  std::string written;
  for (const std::string& line : [] {
         std::vector<std::string> lines;
         std::istringstream in(TypesDocument());
         for (std::string row; std::getline(in, row);)
           if (row.find("`Test.") == std::string::npos) lines.push_back(row);  // the tests' own types
         return lines;
       }())
    written += line + "\n";
  std::string committed = Read(path);
  if (committed != written) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // FAIL returns.
    std::ofstream(path) << written;
    FAIL() << "docs/types.md was stale and has been written anew: commit it";
  }
}

TEST(TypesDocument, ADescriptionNamesHeaderTopicBaseFieldsAndMethods) {
  const TypeInfo* graph = Types::Find("StateGraph");
  ASSERT_NE(graph, nullptr);
  std::string text = DescribeType(*graph);
  // The opening brackets keep a longer name with the same start from matching.
  for (const char* part : {"StateGraph\n", "header: kits/state_graph/state_graph.h",
                           "topic: docs/formats/state_graph.md", "anyState (", "JumpTo("})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
}

}  // namespace
}  // namespace stagor::testing
