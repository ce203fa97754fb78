// Checks the shipped models for what the game looks up by name, and that variants which swap meshes
// or share clips really share one skeleton.
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/process.h"

namespace stagor {
namespace {

// Loads baked binary glTF files from the program folder and compares the names inside them with
// fixed lists or with each other. A model is parsed on its first request and kept in a static
// cache, so tests that ask for the same name share one parsed copy. The small helpers turn its
// meshes, materials, nodes, clips or skin joints into lists of names, and the tests search or
// compare those lists. Nothing is drawn or played here.
const tinygltf::Model& Shipped(const std::string& name) {
  static std::map<std::string, std::unique_ptr<tinygltf::Model>> cache;
  auto& model = cache[name];
  // Indexing the map has already added an empty pointer for a new name. The model is stored before
  // loading, so a failed load is reported once and later requests get whatever the loader left.
  if (!model) {
    model = std::make_unique<tinygltf::Model>();
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    std::string path = Process::ProgramFolder() + "/baked/models/" + name + ".glb";
    // A fatal assertion cannot be used in a function that returns a value, so a missing file is
    // recorded and the caller's own checks run on.
    EXPECT_TRUE(loader.LoadBinaryFromFile(model.get(), &error, &warning, path)) << path << ": " << error;
  }
  return *model;
}

// Works for any item type with a `name` member. The order is kept, so a position in the result is
// also the index in the source list; the wheel test and the clip comparison rely on that.
template <class T>
std::vector<std::string> Names(const std::vector<T>& items) {
  std::vector<std::string> names;
  for (const auto& item : items) names.push_back(item.name);
  return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A skin lists its joints as node indices, and a vertex refers to a joint by its position in that
// list, so the names come out in skin order, not node order. Only the first skin is read; a model
// without one gives an empty list.
std::vector<std::string> JointNames(const tinygltf::Model& model) {
  std::vector<std::string> names;
  if (model.skins.empty()) return names;
  for (int joint : model.skins[0].joints) names.push_back(model.nodes[joint].name);
  return names;
}

TEST(ShippedModels, TheDeerHasTheMeshesMaterialsBonesAndClipsTheGameFinds) {
  struct Case {
    std::string model;
    std::vector<std::string> meshes, materials, bones, clips;
  };
  std::vector<std::string> skins = {"Deer1", "Deer2", "Deer3", "Deer4", "Deer5", "Deer6"};
  std::vector<Case> cases = {
      {"deer",
       {"Deer", "Spots", "Magic"},
       skins,
       {"Root", "Hips", "Chest", "Neck1", "Neck5", "Head", "Tail"},
       {"Idle", "IDInt", "Pause", "Walk", "Run", "JumpUp", "JumpAir", "JumpLand", "Attack", "Damaged",
        "DamagedLeft", "DamagedRight", "DamagedBack", "GetUp"}},
      {"deer_noneck", {"Deer", "Spots", "Magic"}, skins, {"Neck1", "Head"}, {}},
      {"deer_human",
       {"Deer", "Spots", "Magic"},
       skins,
       {"Root", "Hips", "Head", "Hand.L", "Hand.R"},
       {"Idle",       "Walk",     "Run",        "Sprint",      "Jump",    "Fall",       "Land",
        "Roll",       "HangIdle", "ShimmyLeft", "ShimmyRight", "ClimbUp", "Drop",       "BracedIdle",
        "HopUp",      "JumpBack", "TurnLeft",   "LowerClimb",  "StepUp",  "DropToHang", "LadderUp",
        "LadderDown", "Greet",    "Dance",      "Punch",       "Sword",   "Sit"}},
      {"deer_rope", {"Rope"}, {}, {"Rope"}, {}},
  };
  // An empty list in a case means nothing of that kind is checked. Bones are searched among all
  // nodes, not just the skin's joints.
  for (const Case& c : cases) {
    const tinygltf::Model& model = Shipped(c.model);
    for (const auto& mesh : c.meshes)
      EXPECT_TRUE(Contains(Names(model.meshes), mesh)) << c.model << " " << mesh;
    for (const auto& material : c.materials)
      EXPECT_TRUE(Contains(Names(model.materials), material)) << c.model << " " << material;
    for (const auto& bone : c.bones)
      EXPECT_TRUE(Contains(Names(model.nodes), bone)) << c.model << " " << bone;
    for (const auto& clip : c.clips)
      EXPECT_TRUE(Contains(Names(model.animations), clip)) << c.model << " " << clip;
  }
}

TEST(ShippedModels, VariantsShareOneSkeletonWithinTheDrawLimit) {
  // A mesh swapped into another model's renderer, or a clip played on another model, only works when
  // the joints are the same bones in the same order.
  struct Family {
    std::string base;
    std::vector<std::string> variants;
    bool sharesClips;  // the neckless body only lends its mesh, so it carries no clips
  };
  std::vector<Family> families = {
      {"deer", {"deer_noneck"}, false},
      {"deer_human", {"civilian_a", "civilian_b", "civilian_c", "police"}, true},
  };
  for (const auto& [base, variants, sharesClips] : families) {
    std::vector<std::string> joints = JointNames(Shipped(base));
    // Two models without a skin would give equal empty lists and pass the comparison below, so the
    // base must have joints first.
    ASSERT_FALSE(joints.empty()) << base;
    EXPECT_LE(joints.size(), 64u) << base << " exceeds the bones a skinned draw takes";
    for (const auto& variant : variants) {
      // Comparing whole vectors checks the count and the order as well as the names.
      EXPECT_EQ(JointNames(Shipped(variant)), joints) << variant;
      if (sharesClips) {
        // This compares clip names and their order, not the length or the content of the clips.
        EXPECT_EQ(Names(Shipped(variant).animations), Names(Shipped(base).animations)) << variant;
      }
    }
  }
}

TEST(ShippedModels, VehiclesHaveFourWheelsOnTheirOwnNodes) {
  for (std::string vehicle : {"car_hatchback", "car_sedan", "car_police", "car_van", "truck"}) {
    const tinygltf::Model& model = Shipped(vehicle);
    for (std::string wheel : {"Wheel_FL", "Wheel_FR", "Wheel_BL", "Wheel_BR"}) {
      auto nodes = Names(model.nodes);
      auto found = std::find(nodes.begin(), nodes.end(), wheel);
      // The iterator becomes an index on the next line, so the test has to stop here when the
      // wheel is missing.
      ASSERT_NE(found, nodes.end()) << vehicle << " " << wheel;
      // The loader leaves a node's mesh index at -1 when it has none, so 0 or more means the
      // wheel's geometry hangs on this very node and not on a child.
      EXPECT_GE(model.nodes[found - nodes.begin()].mesh, 0)
          << vehicle << " " << wheel << " carries its wheel";
    }
  }
}

}  // namespace
}  // namespace stagor
