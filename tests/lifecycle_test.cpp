// The life-cycle contract: hook order, deferred destruction, dead references, cloning with remapped
// references, strict content, routines under pause and deactivation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/test_recorder.h"

namespace stagor::testing {
namespace {

using ::testing::ElementsAre;

// Recorder components write "label:hook" lines to one shared journal. Take empties it, so each
// check sees only what happened since the last Take.
class LifeCycle : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    World::Reset();
    Journal().clear();
    // Tests compare the error count with fixed numbers, so it has to start from zero.
    Log::ResetErrors();
  }
  void TearDown() override {
    World::Reset();
    Log::ResetErrors();
  }
  // Null both when the path finds no object and when the object has no Recorder.
  static Recorder* Find(const std::string& path) {
    SceneObject* object = World::Find(path);
    return object ? object->GetComponent<Recorder>() : nullptr;
  }
  static std::vector<std::string> Take() {
    auto taken = Journal();
    Journal().clear();
    return taken;
  }
};

TEST_F(LifeCycle, LoadWakesInAuthoredOrderThenStartsBeforeTheFirstFrame) {
  std::vector<std::string> announced;
  World::SceneLoaded().Connect(nullptr, [&](const SceneInfo& info, LoadMode) {
    announced.push_back(info.name);
    // Goes into the same journal as the hooks, which shows its place among them: after the last
    // wake.
    Journal().push_back("loaded");
  });
  World::LoadSceneNow("lifecycle");
  auto woke = Take();
  // Guards the range of five taken below.
  ASSERT_GE(woke.size(), 5u);
  EXPECT_THAT(std::vector(woke.begin(), woke.begin() + 5),
              ElementsAre("a:create", "a:enable", "b:create", "b:enable", "pair:create"));
  EXPECT_EQ(woke.back(), "loaded");
  EXPECT_EQ(std::count(woke.begin(), woke.end(), "c:create"), 0) << "an inactive object does not wake";

  World::Frame(1.0f / 60);
  auto frame = Take();
  EXPECT_THAT(std::vector(frame.begin(), frame.begin() + 2), ElementsAre("a:start", "b:start"));
  auto firstFrame = std::find(frame.begin(), frame.end(), "a:frame");
  // base() of the reverse match points one past the last "child:start". If that entry is at index
  // 4, this is 5, and "a:frame" may stand at 5 or later.
  auto lastStart = std::find(frame.rbegin(), frame.rend(), "child:start").base();
  EXPECT_LE(lastStart - frame.begin(), firstFrame - frame.begin())
      << "every start runs before any frame hook";

  // Create and enable run inside SetActive itself; no frame passes before the check.
  World::Find("A")->GetTransform().Find("C")->Owner().SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("c:create", "c:enable"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndDisablesFirst) {
  World::LoadSceneNow("lifecycle");
  World::Frame(1.0f / 60);
  Recorder* b = Find("A/B");
  ASSERT_TRUE(b);
  Ref<Recorder> ref(b);
  Take();
  // Only marks the object. Until the frame ends Get still returns it, while Alive already says no.
  World::Destroy(&b->Owner());
  EXPECT_TRUE(ref.Get()) << "still there until the end of the frame";
  EXPECT_FALSE(Alive(ref)) << "but no longer counts as live";
  World::Frame(1.0f / 60);
  auto frame = Take();
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "b:frame"), 0)
      << "a doomed component takes no more updates";
  auto disable = std::find(frame.begin(), frame.end(), "b:disable");
  auto destroy = std::find(frame.begin(), frame.end(), "b:destroy");
  ASSERT_NE(disable, frame.end());
  EXPECT_LT(disable, destroy);
  EXPECT_FALSE(ref.Get());
  // Using a dead reference throws instead of touching freed memory.
  EXPECT_THROW(ref->Note("x"), DeadReference);
  // A's partner was B: the field now reads as absent rather than dangling.
  EXPECT_FALSE(Find("A")->partner);
}

TEST_F(LifeCycle, AHookThatThrowsIsLoggedAndTheOthersGoOn) {
  World::LoadSceneNow("lifecycle");
  World::Frame(1.0f / 60);
  // A wakes before B, so B's entry in the same frame shows that the remaining hooks still ran
  // after the throw.
  Find("A")->throwInFrame = true;
  Take();
  World::Frame(1.0f / 60);
  auto frame = Take();
  EXPECT_EQ(Log::ErrorCount(), 1);
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "b:frame"), 1);
}

TEST_F(LifeCycle, CopiesReferToTheirOwnParts) {
  World::LoadSceneNow("lifecycle");
  Recorder* pair = Find("Pair");
  ASSERT_TRUE(pair);
  ASSERT_TRUE(pair->partner);
  EXPECT_EQ(&pair->partner->Owner(), &World::Find("Pair")->GetTransform().Find("Child")->Owner());
  EXPECT_EQ(pair->label, "pair") << "the placement's override applies to its root";
  // Rows place copies with numbered names and positions.
  ASSERT_TRUE(World::Find("Row (2)"));
  EXPECT_FLOAT_EQ(World::Find("Row (2)")->GetTransform().Position().x, 4);
  // A live object cloned twice: each copy's reference points into that copy.
  SceneObject& one = World::Instantiate(*World::Find("Pair"));
  // Cloned from the first copy, not from the original, so references already remapped once must be
  // remapped again.
  SceneObject& two = World::Instantiate(one);
  for (SceneObject* copy : {&one, &two}) {
    Recorder* root = copy->GetComponent<Recorder>();
    EXPECT_EQ(&root->partner->Owner(), &copy->GetTransform().Find("Child")->Owner());
  }
  // A reference out of the copied subtree keeps its target.
  Recorder* b = Find("A/B");
  // B's partner is B itself, so the copy's partner must be the copy.
  SceneObject& bCopy = World::Instantiate(b->Owner());
  EXPECT_EQ(bCopy.GetComponent<Recorder>()->partner.Get(), bCopy.GetComponent<Recorder>())
      << "'.' was itself";
  // A's partner is its own child B, inside the copied subtree, so the copy must point at its own
  // B.
  Recorder* a = Find("A");
  SceneObject& aCopy = World::Instantiate(a->Owner());
  EXPECT_EQ(&aCopy.GetComponent<Recorder>()->partner->Owner(), &aCopy.GetTransform().Find("B")->Owner());
}

// The object dies while AddComponent is still at work on it. Afterwards only the Ref may be asked
// about it, since the plain reference is dead.
TEST_F(LifeCycle, ImmediateDestructionInsideTheOwnCreateHook) {
  class SelfDestruct : public Behaviour {
   public:
    void OnCreate() override { World::DestroyImmediate(&Owner()); }
  };
  if (!Types::Find("Test.SelfDestruct")) Types::Register<SelfDestruct>("Test.SelfDestruct");
  size_t before = World::ObjectCount();
  SceneObject& object = World::CreateObject("Doomed");
  Ref<SceneObject> ref(&object);
  object.AddComponent<SelfDestruct>();
  EXPECT_FALSE(ref.Get());
  EXPECT_EQ(World::ObjectCount(), before);
  // A further frame would log an error if a start or update of the dead component were still
  // queued and failed.
  World::Frame(1.0f / 60);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(LifeCycle, BadContentNamesTheFileAndThePlace) {
  struct Case {
    const char* scene;
    const char* expected;
  };
  for (const Case& c :
       {Case{"bad_field", "scenes/bad_field.json: X (Test.Recorder).lable: Test.Recorder has no field lable"},
        Case{"bad_loop", "includes itself"}, Case{"bad_ref", "no object at \"Nowhere/Else\""},
        Case{"no_such_scene", "there is no scene"}}) {
    try {
      World::LoadSceneNow(c.scene);
      ADD_FAILURE() << c.scene << " loaded";
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.expected)) << c.scene;
    }
    // A load that fails partway must take back what it built. SetUp emptied the world, so zero is
    // the right count after every case.
    EXPECT_EQ(World::ObjectCount(), 0u) << c.scene << " left objects behind";
  }
}

// Never ends by itself and keeps a reference to the counter, which therefore has to outlive the
// routine.
Routine CountTicks(int& ticks, bool real) {
  while (true) {
    if (real)
      co_await RealSeconds(0.5f);
    else
      co_await Seconds(0.5f);
    ++ticks;
  }
}

TEST_F(LifeCycle, RoutinesStopWithThePauseAndEndWithDeactivation) {
  World::LoadSceneNow("lifecycle");
  Recorder* a = Find("A");
  int game = 0, real = 0;
  a->StartRoutine(CountTicks(game, false));
  a->StartRoutine(CountTicks(real, true));
  // 60 frames make one second, so a wait of 0.5 s ends twice. The loop takes far less on the
  // clock, so real seconds too are counted from the time handed to World::Frame.
  for (int i = 0; i < 60; ++i) World::Frame(1.0f / 60);
  EXPECT_EQ(game, 2);
  EXPECT_EQ(real, 2);
  Time::SetScale(0);
  for (int i = 0; i < 60; ++i) World::Frame(1.0f / 60);
  EXPECT_EQ(game, 2) << "game time stands still at scale 0";
  EXPECT_EQ(real, 4) << "real time goes on";
  Time::SetScale(1);
  a->SetEnabled(false);
  // Half a second: one more tick of game time, from 2 to 3.
  for (int i = 0; i < 30; ++i) World::Frame(1.0f / 60);
  EXPECT_EQ(game, 3) << "a routine survives its behaviour being disabled";
  a->Owner().SetActive(false);
  for (int i = 0; i < 60; ++i) World::Frame(1.0f / 60);
  EXPECT_EQ(game, 3) << "and ends when its object is deactivated";
  // Both routines must be gone, the real-time one included.
  EXPECT_EQ(World::RoutineCount(), 0u);
}

Routine Inner(std::vector<std::string>& steps) {
  steps.push_back("inner begins");
  co_await NextFrame();
  steps.push_back("inner ends");
}

Routine Outer(std::vector<std::string>& steps) {
  steps.push_back("outer begins");
  // Runs Inner at once up to its own wait. When Inner ends, Outer goes on in that same frame.
  co_await Inner(steps);
  steps.push_back("outer goes on");
  co_await EndOfFrame();
  steps.push_back("end of frame");
}

TEST_F(LifeCycle, ARoutineRunsAtOnceToItsFirstWaitAndAwaitsAnother) {
  World::LoadSceneNow("lifecycle");
  std::vector<std::string> steps;
  Find("A")->StartRoutine(Outer(steps));
  EXPECT_THAT(steps, ElementsAre("outer begins", "inner begins"));
  // One frame is enough for everything left: it ends NextFrame, returns to Outer and then reaches
  // EndOfFrame.
  World::Frame(1.0f / 60);
  EXPECT_THAT(steps,
              ElementsAre("outer begins", "inner begins", "inner ends", "outer goes on", "end of frame"));
}

TEST_F(LifeCycle, SignalsKeepOrderAllowDuplicatesAndEndWithTheirOwner) {
  World::LoadSceneNow("lifecycle");
  Recorder* a = Find("A");
  Recorder* b = Find("A/B");
  Signal<std::string> signal;
  signal.Connect(a, &Recorder::Note);
  signal.Connect(b, &Recorder::Note);
  signal.Connect(a, &Recorder::Note);
  Take();
  signal.Raise("1");
  EXPECT_THAT(Take(), ElementsAre("a:1", "b:1", "a:1"));
  // Removes one connection, the earliest match: a, b, a becomes b, a. Removing the last would have
  // left a, b.
  signal.Disconnect(a, &Recorder::Note);
  signal.Raise("2");
  EXPECT_THAT(Take(), ElementsAre("b:2", "a:2"));
  // B is never disconnected; its death alone has to end the connection.
  World::DestroyImmediate(&b->Owner());
  // Drops the entries that B's own destruction wrote.
  Take();
  signal.Raise("3");
  EXPECT_THAT(Take(), ElementsAre("a:3"));
}

}  // namespace
}  // namespace stagor::testing
