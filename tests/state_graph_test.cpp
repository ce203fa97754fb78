// State graphs: entering and leaving states, jumps by name, moves from inside a begin with the loop
// guard, parameters, and the general behaviours on a walkable floor.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/collider_components.h"
#include "kits/state_graph/agent_controller.h"
#include "kits/state_graph/graph_behaviours.h"
#include "kits/state_graph/state_graph.h"

namespace stagor::testing {
namespace {

// Builds small state graphs out of scene objects, steps the world by fixed frames and checks which
// state is current and which callbacks ran. A recording behaviour appends its calls to one shared
// list, so the order across several states can be compared as a whole. The base fixture resets the
// world around each test and hangs states under one graph object; the derived one adds a floor, a
// navigation mesh and a walking agent that carries the graph itself. Links between states are set
// before the first frame, which is when the graph enters its first state.
constexpr float kFrame = 1.0f / 60;

// The list lives as long as the process, so the fixture has to clear it before each test.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

/// Writes each step it takes; moves to `onBegin` from inside its begin when set.
class Recorder : public GraphBehaviour {
 public:
  Ref<GraphState> onBegin;
  void OnGraphStart() override { Calls().push_back(Owner().name + ":start"); }
  void OnStateBegin() override {
    Calls().push_back(Owner().name + ":begin");
    // The begin is logged before the move, so a state that hands over at once still shows its
    // begin ahead of its end. With `onBegin` unset the state simply stays.
    Transition(onBegin);
  }
  void OnStateUpdate() override { Calls().push_back(Owner().name + ":update"); }
  void OnStateEnd() override { Calls().push_back(Owner().name + ":end"); }
};

struct StateGraphs : ::testing::Test {
  void SetUp() override {
    World::Reset();
    Calls().clear();
    // Type registration is process-wide while this runs for each test, so a second registration is
    // avoided.
    if (!Types::Find("Test.Recorder")) Types::Register<Recorder>("Test.Recorder");
  }
  void TearDown() override { World::Reset(); }

  // Creates the graph on first use, unless a derived fixture has already set `graph_`; states then
  // go under that object instead.
  StateGraph& Graph() {
    if (!graph_) graph_ = World::CreateObject("Brain").AddComponent<StateGraph>();
    return *graph_;
  }
  // States are children of the graph's object, and the order in which a test creates them decides
  // which one is entered first.
  SceneObject& State(const std::string& name) {
    SceneObject& object = World::CreateObject(name, &Graph().GetTransform());
    object.AddComponent<GraphState>();
    return object;
  }
  Recorder& RecordedState(const std::string& name) { return *State(name).AddComponent<Recorder>(); }
  StateGraph* graph_ = nullptr;
};

TEST_F(StateGraphs, StartsInTheFirstStateUpdatesItAndEndsItOnAJump) {
  RecordedState("Idle");
  RecordedState("Run");
  World::Frame(kFrame);
  EXPECT_EQ(Graph().CurrentName(), "Idle");
  EXPECT_TRUE(Graph().JumpTo("Run"));
  EXPECT_FALSE(Graph().JumpTo("Nowhere"));
  World::Frame(kFrame);
  // All states get their start call before the first one begins, and that state is also updated in
  // the same frame. The failed jump leaves no entry.
  std::vector<std::string> expected{"Idle:start", "Run:start", "Idle:begin", "Idle:update",
                                    "Idle:end",   "Run:begin", "Run:update"};
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(Graph().CurrentName(), "Run");
}

TEST_F(StateGraphs, AMoveInsideABeginSkipsTheStatesLaterBehavioursAndGoesOn) {
  Recorder& hub = RecordedState("Hub");
  SceneObject& hubObject = hub.Owner();
  // This second recorder sits on the same object after the first, whose begin has already moved
  // the graph on by the time its turn would come.
  auto* skipped = hubObject.AddComponent<Recorder>();
  Recorder& target = RecordedState("Target");
  hub.onBegin = target.Owner().GetComponent<GraphState>();
  (void)skipped;
  World::Frame(kFrame);
  EXPECT_EQ(Graph().CurrentName(), "Target");
  std::vector<std::string> expected{"Hub:start", "Hub:start",    "Target:start", "Hub:begin",
                                    "Hub:end",   "Target:begin", "Target:update"};
  EXPECT_EQ(Calls(), expected);  // the second Hub behaviour never began, so it never ends
}

TEST_F(StateGraphs, ALoopOfMovesStopsAtTheGuardAndTheGraphStaysUsable) {
  Recorder& a = RecordedState("A");
  Recorder& b = RecordedState("B");
  a.onBegin = b.Owner().GetComponent<GraphState>();
  b.onBegin = a.Owner().GetComponent<GraphState>();
  RecordedState("C");
  std::vector<std::string> warnings;
  // The sink captures a local list by reference, so it must be removed before the test returns.
  Log::SetSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Warning) warnings.push_back(line);
  });
  World::Frame(kFrame);
  Log::SetSink(nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  // A and B send the graph to each other without end, so the number of begins shows exactly where
  // the guard cut the chain.
  long begins = std::count_if(Calls().begin(), Calls().end(), [](auto& c) { return c.ends_with(":begin"); });
  EXPECT_EQ(begins, StateGraph::kMaxChain);
  EXPECT_TRUE(Graph().JumpTo("C"));
  EXPECT_EQ(Graph().CurrentName(), "C");
}

TEST_F(StateGraphs, ParametersDriveTheDeathTestAndFlexibleFlags) {
  auto* test = State("Alive").AddComponent<DeathTransition>();
  test->_Dead = State("Dead").GetComponent<GraphState>();
  Graph().SetFloat("HP", 3);
  World::Frame(kFrame);
  EXPECT_EQ(Graph().CurrentName(), "Alive");
  // The flag is not changed between the two reads; the second one sees the graph's parameter of
  // that name, so the lookup happens at each call.
  GraphBool flag{false, "Lit"};
  EXPECT_FALSE(flag.Get(&Graph()));
  Graph().SetBool("Lit", true);
  EXPECT_TRUE(flag.Get(&Graph()));
  EXPECT_TRUE((GraphBool{true, ""}.Get(&Graph())));
  Graph().SetFloat("HP", 0);
  World::Frame(kFrame);
  EXPECT_EQ(Graph().CurrentName(), "Dead");
}

TEST_F(StateGraphs, AnAnyStateLinkLeavesEveryStateButTheCurrentAndThoseThatOptOut) {
  SceneObject& any = State("Any State");
  auto* death = any.AddComponent<DeathTransition>();
  // The any-state is created first, yet Walk becomes the first state, because this assignment
  // takes it out of the choice.
  Graph().anyState = any.GetComponent<GraphState>();
  RecordedState("Walk");
  RecordedState("Run");
  Recorder& dead = RecordedState("Dead");
  SceneObject& gone = State("Gone");
  death->_Dead = dead.Owner().GetComponent<GraphState>();
  dead.onBegin = gone.GetComponent<GraphState>();  // the dead state hands over at once
  gone.GetComponent<GraphState>()->fromAnyState = false;
  Graph().SetFloat("HP", 5);
  World::Frame(kFrame);
  EXPECT_EQ(Graph().CurrentName(), "Walk") << "the any-state is never the first state";
  EXPECT_TRUE(Graph().JumpTo("Run"));
  World::Frame(kFrame);
  EXPECT_EQ(Graph().CurrentName(), "Run");
  Graph().SetFloat("HP", 0);
  // Cleared here so that the list holds just the frame in which death strikes.
  Calls().clear();
  World::Frame(kFrame);
  EXPECT_EQ(Graph().CurrentName(), "Gone") << "death left Run, and Dead's own move to Gone went through";
  // One frame carries the graph from Run through Dead to Gone. Gone has no recorder, so it adds no
  // entry.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Run:end", "Dead:begin", "Dead:end"}));
  // The health is still 0 in these frames, so the death test keeps holding and only the opt-out
  // keeps the graph in Gone.
  for (int frame = 0; frame < 5; ++frame) World::Frame(kFrame);
  EXPECT_EQ(Graph().CurrentName(), "Gone") << "a state that opts out is never left by the any-state";
  // Without the opt-out the any-state does not re-enter the state it is already in.
  gone.GetComponent<GraphState>()->fromAnyState = true;
  // Dead must stop handing over, or the graph would leave it again before the re-entry could be
  // tested.
  dead.onBegin = nullptr;
  EXPECT_TRUE(Graph().JumpTo("Dead"));
  Calls().clear();
  for (int frame = 0; frame < 3; ++frame) World::Frame(kFrame);
  EXPECT_EQ(Graph().CurrentName(), "Dead");
  // A re-entry would show up as an end and a begin between the updates.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Dead:update", "Dead:update", "Dead:update"}));
}

TEST_F(StateGraphs, WaitAndDisableComponentRestoreOnlyWhenAsked) {
  SceneObject& lamp = World::CreateObject("Lamp");
  // The collider is just a component that can be switched off; its shape plays no part.
  auto* light = lamp.AddComponent<BoxCollider>();
  SceneObject& waiting = State("Waiting");
  auto* wait = waiting.AddComponent<StateWait>();
  wait->seconds = 0.5f;
  auto* off = waiting.AddComponent<DisableComponent>();
  off->component = light;
  off->enableOnEnd = true;
  wait->_Next = State("After").GetComponent<GraphState>();
  World::Frame(kFrame);
  EXPECT_FALSE(light->Enabled());
  // With the first frame this makes 21 frames, or 0.35 s, short of the 0.5 s wait; the next 20
  // bring it to about 0.68 s.
  for (int i = 0; i < 20; ++i) World::Frame(kFrame);
  EXPECT_EQ(Graph().CurrentName(), "Waiting");
  for (int i = 0; i < 20; ++i) World::Frame(kFrame);
  EXPECT_EQ(Graph().CurrentName(), "After");
  EXPECT_TRUE(light->Enabled());
}

TEST_F(StateGraphs, DestroyTargetRemovesTheBodyWithItsChildren) {
  SceneObject& body = World::CreateObject("Body");
  // These references turn false once their object is destroyed, which lets the test ask after the
  // body and limb at the end; the plain `body` reference must not be used by then.
  Ref<SceneObject> limb = &World::CreateObject("Limb");
  limb->GetTransform().SetParent(&body.GetTransform());
  Ref<SceneObject> bodyRef = &body;
  SceneObject& waiting = State("Waiting");
  auto* wait = waiting.AddComponent<StateWait>();
  wait->seconds = 0.1f;
  SceneObject& gone = State("Gone");
  gone.AddComponent<DestroyTarget>()->target = &body;
  wait->_Next = gone.GetComponent<GraphState>();
  World::Frame(kFrame);
  EXPECT_TRUE(bodyRef);
  // Eleven frames in all are about 0.18 s, past the 0.1 s wait.
  for (int i = 0; i < 10; ++i) World::Frame(kFrame);
  EXPECT_FALSE(bodyRef);
  EXPECT_FALSE(limb) << "its children go with it";
}

/// A character with an agent on a 40 m floor, its graph on the same object.
struct AgentGraphs : StateGraphs {
  // The base set-up comes first because it resets the world and would wipe anything built before
  // it.
  void SetUp() override {
    StateGraphs::SetUp();
    SceneObject& floor = World::CreateObject("Floor");
    // The box is 1 m high and centred half a metre down, so its top lies at height 0, where the
    // walker starts.
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    auto* box = floor.AddComponent<BoxCollider>();
    box->size = {40, 1, 40};
    box->SetEnabled(false);
    box->SetEnabled(true);
    // A fatal failure during set-up keeps the test body from running, so no agent test goes on
    // without a navigation mesh.
    ASSERT_TRUE(World::CreateObject("Navigation").AddComponent<NavMeshSurface>()->Build());
    SceneObject& walker = World::CreateObject("Walker");
    agent_ = walker.AddComponent<NavMeshAgent>();
    walker.AddComponent<AgentController>();
    // Setting the graph here makes the inherited helpers hang their states under the walker.
    graph_ = walker.AddComponent<StateGraph>();
    danger_ = &World::CreateObject("Danger");
    danger_->tag = "Danger";
    // This is about 25 m from the nearest patrol corner, well outside the 8 m at which the
    // patrol's watch reacts.
    danger_->GetTransform().SetPosition({0, 0, 30});
  }
  Vec3 At() const { return agent_->GetTransform().Position(); }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) World::Frame(kFrame);
  }
  NavMeshAgent* agent_ = nullptr;
  SceneObject* danger_ = nullptr;
};

TEST_F(AgentGraphs, PatrolWalksItsRoundAndFleesWhenTheDangerComesNear) {
  SceneObject& walk = State("Walk");
  auto* patrol = walk.AddComponent<AgentPatrol>();
  patrol->points = {{5, 0, 5}, {-5, 0, 5}, {-5, 0, -5}, {5, 0, -5}};
  patrol->speed = 3;
  auto* watch = walk.AddComponent<DistanceTransition>();
  watch->target.tag = "Danger";
  watch->distance = 8;
  SceneObject& flee = State("Flee");
  auto* run = flee.AddComponent<AgentFlee>();
  run->from.tag = "Danger";
  // The safe distance is larger than the watch's 8 m, so the graph does not fall straight back
  // into fleeing when it returns to the walk.
  run->safeDistance = 12;
  run->speed = 5;
  watch->_Near = flee.GetComponent<GraphState>();
  run->_Safe = walk.GetComponent<GraphState>();
  // At 3 m/s this covers at most 18 m: enough for the 7.1 m to the first corner, but far short of
  // the 37 m after which the next point would be 0 again.
  Run(6);
  EXPECT_EQ(Graph().CurrentName(), "Walk");
  EXPECT_NE(patrol->NextPoint(), 0);  // it reached the first corner and went on
  danger_->GetTransform().SetPosition(At() + Vec3(3, 0, 0));
  Run(0.1f);
  EXPECT_EQ(Graph().CurrentName(), "Flee");
  Vec3 threat = danger_->GetTransform().Position();
  float fled = 0;
  // The loop stops as soon as the graph leaves Flee, so `fled` holds the distance in the very
  // frame that counted as safe. From 3 m to 12 m at 5 m/s takes about 2 s of the 6 allowed.
  for (float t = 0; t < 6 && Graph().CurrentName() == "Flee"; t += kFrame) {
    World::Frame(kFrame);
    fled = glm::length(At() - threat);
  }
  EXPECT_EQ(Graph().CurrentName(), "Walk");
  EXPECT_GT(fled, 12.0f);
}

TEST_F(AgentGraphs, FollowStopsShortOfTheTargetAndLookAtTurnsToIt) {
  danger_->GetTransform().SetPosition({10, 0, 0});
  SceneObject& follow = State("Follow");
  auto* after = follow.AddComponent<AgentFollow>();
  // This target is given as a transform and the one below by tag, so both ways of naming it are
  // used.
  after->target.transform = &danger_->GetTransform();
  after->stoppingDistance = 2;
  follow.AddComponent<LookAtTarget>()->target.tag = "Danger";
  Run(6);
  float distance = glm::length(At() - danger_->GetTransform().Position());
  EXPECT_LT(distance, 2.6f);
  EXPECT_GT(distance, 1.0f);
  // The target lies along x, so a forward x above 0.95 means facing it to within about 18 degrees.
  EXPECT_GT(agent_->GetTransform().Forward().x, 0.95f);
}

TEST_F(StateGraphs, ATargetByTagFindsTheTaggedObjectAgainWhenTheOneItHadIsGone) {
  SceneObject& first = World::CreateObject("First");
  SceneObject& second = World::CreateObject("Second");
  first.tag = second.tag = "Danger";
  // The target keeps what it found between calls, so the steps below have to run in this order on
  // the same object.
  GraphTarget target;
  target.tag = "Danger";
  EXPECT_EQ(target.Get(&Graph()), &first.GetTransform());
  first.SetActive(false);
  EXPECT_EQ(target.Get(&Graph()), &second.GetTransform()) << "an inactive object is not found";
  first.SetActive(true);
  second.tag = "Calm";
  EXPECT_EQ(target.Get(&Graph()), &first.GetTransform()) << "the kept one lost its tag";
  World::DestroyImmediate(&first);
  // The second object is still tagged Calm, so with the first destroyed no match is left.
  EXPECT_EQ(target.Get(&Graph()), nullptr);
}

}  // namespace
}  // namespace stagor::testing
