// Reading clips and graphs, and refusing malformed ones.
#include <gtest/gtest.h>

#include "engine/anim/animator_graph.h"
#include "engine/core/content.h"
#include "tests/anim_fixture.h"

namespace stagor {
namespace {

// Loads clips and graphs through the asset loader or the graph parser, then checks either the
// parsed fields or the error that refuses them. Valid content comes from model files and a graph
// on disk, while malformed graphs are assembled as JSON text in the test and handed straight to
// the parser. Each refusal must arrive as a ContentError, since callers depend on its message to
// find the bad entry. The last test covers how a layer turns a state name into an index.
TEST(AnimGraph, ClipsComeFromModelsWithTheirExtras) {
  auto nod = std::static_pointer_cast<AnimationClip>(
      Assets::LoadOrThrow(typeid(AnimationClip), "models/creature.gltf#Nod"));
  EXPECT_TRUE(nod->loop);
  EXPECT_FLOAT_EQ(nod->length, 1);
  ASSERT_EQ(nod->events.size(), 1u);
  EXPECT_EQ(nod->events[0].name, "Step");
  EXPECT_FLOAT_EQ(nod->events[0].time, 0.5f);
  ASSERT_TRUE(nod->FindTrack("Neck"));
  auto walk = std::static_pointer_cast<AnimationClip>(
      Assets::LoadOrThrow(typeid(AnimationClip), "models/rig_test.glb#Walk"));
  EXPECT_NEAR(walk->speed, 1.2f, 1e-6f);
  // The part after # selects the clip, so a name the model lacks and a path with no name at all
  // both throw.
  EXPECT_THROW(Assets::LoadOrThrow(typeid(AnimationClip), "models/creature.gltf#Nothing"), ContentError);
  EXPECT_THROW(Assets::LoadOrThrow(typeid(AnimationClip), "models/creature.gltf"), ContentError);
}

TEST(AnimGraph, MalformedGraphsNameTheirFault) {
  const std::string clip = R"("clip": "models/creature.gltf#Nod")";
  // Each argument is the inside of a JSON object or array, so an empty string still gives valid
  // JSON. For example, graph("", two, "") has no parameters, one layer with states A and B, and an
  // empty transition list.
  auto graph = [&](const std::string& parameters, const std::string& states, const std::string& transitions) {
    return R"({"parameters": {)" + parameters + R"(}, "layers": [{"states": {)" + states +
           R"(}, "transitions": [)" + transitions + "]}]}";
  };
  // Both states play a clip that exists, which leaves the parameters or the transition as the only
  // thing to refuse.
  const std::string two = R"("A": {)" + clip + R"(}, "B": {)" + clip + "}";
  struct Case {
    std::string text, fault;
  };
  // Some entries hold two faults and so fix the order of the checks. A blend with an undeclared F
  // and no clips must report the parameter, and only once F is declared does the empty clip list
  // show. Likewise a bad key under "clips" is reported before the empty layer list. The misspelt
  // keys are deliberate.
  const Case cases[] = {
      {graph("", two, R"({"from": "A", "to": "B", "when": [["Go"]]})"), "no parameter \"Go\""},
      {graph(R"("Go": "bool")", two, R"({"from": "A", "to": "C", "when": [["Go"]]})"), "no state \"C\""},
      {graph(R"("Go": "bool")", two, R"({"from": "A", "to": "B"})"), "needs an exit time or conditions"},
      {graph(R"("Go": "bool")", two, R"({"from": "any", "to": "B", "exitTime": 1})"), "from any state needs"},
      {graph(R"("Go": "bool")", two, R"({"from": "A", "to": "B", "when": [["Go", ">", 1]]})"),
       "a bool is tested"},
      {graph(R"("T": "trigger")", two, R"({"from": "A", "to": "B", "when": [["T", "==", 1]]})"),
       "a trigger is tested"},
      {graph(R"("F": "float")", two, R"({"from": "A", "to": "B", "when": [["F", "==", 1]]})"),
       "a float is tested"},
      {graph(R"("F": "vector")", two, ""), "unknown \"vector\""},
      {graph("", R"("A": {"clip": "Missing"})", ""), "no clip \"Missing\""},
      {graph("", R"("A": {"clip": "models/creature.gltf#Gone"})", ""), "no clip named \"Gone\""},
      {graph("", R"("A": {)" + clip + R"(, "speeed": 2})", ""), "unknown key \"speeed\""},
      {graph("", R"("A": {"blend": {"parameter": "F", "clips": []}})", ""), "no parameter \"F\""},
      {graph(R"("F": "float")", R"("A": {"blend": {"parameter": "F", "clips": []}})", ""),
       "a blend needs clips"},
      {graph("", R"("A": {)" + clip + R"(, "behaviours": [{"type": "Animator"}]})", ""),
       "is not a state behaviour"},
      {graph("", R"("A": {)" + clip + R"(, "behaviours": [{"type": "Nope"}]})", ""), "unknown type \"Nope\""},
      {graph("", R"("A": {"clip": "models/creature.gltf#Nod", "blend2d": {}})", ""), "one of \"clip\""},
      {R"({"layers": []})", "at least one layer"},
      {R"({"clips": {"C": {"lenght": 1}}, "layers": []})", "unknown key \"lenght\""},
  };
  for (const Case& c : cases) {
    // EXPECT_THROW would not show the message, so the error is caught by hand. A text that parses
    // is recorded as a failure and the loop goes on to the next case.
    try {
      AnimatorGraph::Parse(c.text, "animators/bad.json");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("animators/bad.json"), std::string::npos) << error.what();
    }
  }
}

TEST(AnimGraph, StatesAreFoundByDottedShortAndLayerNames) {
  testing::RegisterAnimTestTypes();  // its behaviour type
  auto graph = std::static_pointer_cast<AnimatorGraph>(
      Assets::LoadOrThrow(typeid(AnimatorGraph), "animators/test_slider.json"));
  const AnimatorLayer& base = graph->layers.at(0);
  int raise = base.FindState("Act.Raise");
  // Stops here on -1, because the comparisons below would also hold if every lookup failed alike.
  ASSERT_GE(raise, 0);
  EXPECT_EQ(base.FindState("Raise"), raise);
  EXPECT_EQ(base.FindState("Base.Act.Raise"), raise);
  // "Act" is only the leading part of a dotted name and not a state, so it finds nothing.
  EXPECT_EQ(base.FindState("Act"), -1);
  EXPECT_EQ(base.states[size_t(base.defaultState)].name, "Idle");
  EXPECT_EQ(base.transitions.front().from, -1) << "any-state transitions are tried first";
  EXPECT_FLOAT_EQ(graph->layers.at(1).weight, 0);
}

}  // namespace
}  // namespace stagor
