// The include graph: the layers point one way (app -> game -> kits -> engine), and the game's folders
// include each other only along the edges listed here. The folders of the first cycle (the player and
// what it drives) are listed as they are; a new folder must join no cycle, so adding an edge is a choice
// made here, in review.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace stagor::testing {
namespace {

namespace fs = std::filesystem;
using Edges = std::map<std::string, std::set<std::string>>;

// Every game-to-game include edge the project allows, by folder below game/.
const Edges kAllowedGameEdges = {
    {"ads", {"framework"}},
    {"arcade_car", {"framework", "vehicles"}},
    {"combat", {"controls", "framework", "npc", "player", "screens", "vehicles", "world"}},
    {"controls", {"ads", "framework", "player", "screens", "vehicles", "world"}},
    {"framework", {}},
    {"minigames", {"controls", "framework", "npc", "screens", "settings"}},
    {"samples", {"combat", "controls", "framework", "player", "screens", "vehicles", "world"}},
    {"npc", {"combat", "controls", "framework", "player", "screens", "vehicles", "world"}},
    {"player", {"ads", "combat", "controls", "framework", "npc", "screens", "settings", "vehicles", "world"}},
    {"screens", {"ads", "controls", "framework", "player", "settings", "world"}},
    {"settings", {"controls", "framework", "player", "screens", "world"}},
    {"vehicles", {"combat", "controls", "framework", "npc", "player", "screens", "world"}},
    {"walkers", {"combat", "controls", "framework", "vehicles"}},
    {"world", {"combat", "controls", "framework", "npc", "player", "screens", "vehicles"}},
};

// The folders that already include each other in a cycle; no other folder may be on one.
const std::set<std::string> kKnownCycle = {"combat",  "controls", "npc",      "player",
                                           "screens", "settings", "vehicles", "world"};

const fs::path kRoot = STAGOR_SOURCE_DIR;

/// Include edges from each folder below `layer`/ to folders of `target`/ (the first path segment).
Edges IncludeEdges(const std::string& layer, const std::string& target) {
  Edges edges;
  const std::regex include("#include \"" + target + "/([a-z_0-9]+)/");
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / layer)) {
    if (!entry.is_regular_file()) continue;
    std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    std::string folder = fs::relative(entry.path(), kRoot / layer).begin()->string();
    if (folder.find('.') != std::string::npos) folder = "";  // a file straight in the layer's folder
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch match;
      if (std::regex_search(line, match, include) && !(layer == target && match[1] == folder))
        edges[folder].insert(match[1]);
    }
  }
  return edges;
}

TEST(IncludeGraph, LayersPointOneWay) {
  const std::vector<std::pair<std::string, std::string>> forbidden = {{"engine", "kits"}, {"engine", "game"},
                                                                      {"engine", "app"},  {"kits", "game"},
                                                                      {"kits", "app"},    {"game", "app"}};
  for (const auto& [layer, target] : forbidden)
    for (const auto& [folder, targets] : IncludeEdges(layer, target))
      for (const std::string& to : targets)
        ADD_FAILURE() << layer << "/" << folder << " includes " << target << "/" << to;
}

TEST(IncludeGraph, GameFoldersIncludeEachOtherOnlyAlongTheAllowedEdgesAndNewOnesJoinNoCycle) {
  for (const auto& [folder, targets] : IncludeEdges("game", "game")) {
    auto allowed = kAllowedGameEdges.find(folder);
    for (const std::string& to : targets)
      if (allowed == kAllowedGameEdges.end() || !allowed->second.count(to))
        ADD_FAILURE() << "game/" << folder << " includes game/" << to
                      << ": an edge that is not allowed (list it in this test if it joins no cycle)";
  }
  // Any folder that can reach itself over the allowed edges must be one of the known cycle.
  for (const auto& [start, ignored] : kAllowedGameEdges) {
    std::set<std::string> seen;
    std::vector<std::string> open(kAllowedGameEdges.at(start).begin(), kAllowedGameEdges.at(start).end());
    while (!open.empty()) {
      std::string at = open.back();
      open.pop_back();
      if (!seen.insert(at).second) continue;
      if (auto next = kAllowedGameEdges.find(at); next != kAllowedGameEdges.end())
        open.insert(open.end(), next->second.begin(), next->second.end());
    }
    if (seen.count(start)) {
      EXPECT_TRUE(kKnownCycle.count(start)) << "game/" << start << " is on a cycle";
    }
  }
}

}  // namespace
}  // namespace stagor::testing
