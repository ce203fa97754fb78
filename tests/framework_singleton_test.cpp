// Scene singletons, the observable value and the data assets.
#include <gmock/gmock.h>

#include "engine/core/registration.h"
#include "game/framework/data_assets.h"
#include "game/framework/selectable.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

using ::testing::ElementsAre;

// Counts the runs of Init, which tells a singleton that a lookup found from one that claimed its
// place at creation.
class PlainManager : public SingletonBehaver<PlainManager> {
 public:
  void Init() override { ++inits; }
  int inits = 0;
};

// The variant whose duplicate reports itself in the log under its registered type name.
class NamedManager : public SingletonSerializedBehaver<NamedManager> {};

class Singletons : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The type registry outlives a test while SetUp runs before each one, hence the look before
    // registering.
    if (!Types::Find("Test.PlainManager")) Types::Register<PlainManager>("Test.PlainManager");
    if (!Types::Find("Test.NamedManager")) Types::Register<NamedManager>("Test.NamedManager");
    // Log lines go into the list that Take empties, so a test can compare them like recorded
    // calls.
    Log::SetSink([](LogLevel, const std::string& line) { Calls().push_back(line); });
  }
  void TearDown() override {
    // The sink is removed first, so what the base tear-down logs does not land in the recorded
    // calls.
    Log::SetSink(nullptr);
    FrameworkTest::TearDown();
  }
  template <class T>
  static T* Make(const std::string& name) {
    SceneObject& object = World::CreateObject(name);
    object.AddComponent<Transform>();  // a second component, which goes with a duplicate's object
    return object.AddComponent<T>();
  }
};

TEST_F(Singletons, ADuplicateDestroysItsWholeObject) {
  PlainManager* first = Make<PlainManager>("First");
  PlainManager* second = Make<PlainManager>("Second");
  EXPECT_EQ(PlainManager::Instance(), first);
  // Taken while the duplicate still stands: it is destroyed at the frame, not at creation, and the
  // reference then turns null where a plain pointer would dangle.
  Ref<SceneObject> doomed(&second->Owner());
  Frame();
  EXPECT_FALSE(doomed.Get()) << "with every component on it";
  EXPECT_EQ(PlainManager::Instance(), first);

  Make<NamedManager>("A");
  // Drops the lines logged so far, so that the next Take holds only what making "B" logs.
  Take();
  Make<NamedManager>("B");
  EXPECT_THAT(Take(), ElementsAre("Test.NamedManager is duplicated"));
}

TEST_F(Singletons, AfterItsObjectGoesTheNextLookupSearchesAgain) {
  PlainManager* first = Make<PlainManager>("First");
  EXPECT_EQ(PlainManager::Instance(), first);
  World::Destroy(&first->Owner());
  EXPECT_EQ(PlainManager::Instance(), nullptr) << "doomed counts as gone";
  Frame();
  PlainManager* second = Make<PlainManager>("Second");
  EXPECT_EQ(PlainManager::Instance(), second);
  EXPECT_EQ(second->inits, 0) << "it claimed itself at creation; Init runs only for one a lookup finds";
  // Clears the remembered instance. The next lookup then searches the world, finds the second
  // manager and runs its Init; after another clearing the search finds it again, but Init does not
  // run twice.
  PlainManager::Instance(nullptr);
  EXPECT_EQ(PlainManager::Instance(), second);
  PlainManager::Instance(nullptr);
  PlainManager::Instance();
  EXPECT_EQ(second->inits, 1) << "once per object";
}

TEST_F(Singletons, ObservableValue) {
  enum class State { Normal, Ragdoll };
  Selectable<State> state;
  EXPECT_EQ(state.Value(), State::Normal);
  std::vector<State> seen;
  state.mChanged.Connect(nullptr, [&](State value) {
    seen.push_back(value);
    EXPECT_EQ(state.Value(), value) << "stored before the subscribers run";
  });
  // Value(x) notifies even when the value is the same, so the first Normal is seen. The next call
  // is equal and silent, Ragdoll is seen, and the last call stores Normal without telling anyone.
  state.Value(State::Normal);
  state.SetValueIfNotEqual(State::Normal);
  state.SetValueIfNotEqual(State::Ragdoll);
  state.SetValueWithoutCallback(State::Normal);
  EXPECT_EQ(state.Value(), State::Normal);
  EXPECT_THAT(seen, ElementsAre(State::Normal, State::Ragdoll));

  Selectable<int> counter(5);
  counter.mChanged.Connect(nullptr, [&](int value) {
    if (value == 1) throw std::runtime_error("subscriber failed");
  });
  // The subscriber's exception travels through Value to the caller, after the value was stored.
  EXPECT_THROW(counter.Value(1), std::runtime_error);
  EXPECT_EQ(counter.Value(), 1) << "the value stays stored";
}

TEST_F(Singletons, TheShippedEffectDataCoversEveryEffectType) {
  auto data = Assets::Load<EffectDataScriptable>("data/effect_data.json");
  ASSERT_TRUE(data);
  // Each entry has to stand at the index of its enum number, because the data is looked up as
  // EffectList[size_t(type)], as below for None. A new effect type needs its entry at the matching
  // place and a new count here.
  ASSERT_EQ(data->EffectList.size(), 19u);
  for (size_t i = 0; i < data->EffectList.size(); ++i)
    EXPECT_EQ(int(data->EffectList[i].EffectTYPE), int(i)) << data->EffectList[i].Name;
  const Effect& none = data->EffectList[size_t(EffectType::None)];
  EXPECT_FALSE(none.ParticleObject) << "None shows nothing";
  EXPECT_TRUE(none.SoundEffect.empty());
  auto constants = Assets::Load<ConstantScriptable>("data/constant.json");
  ASSERT_TRUE(constants);
  EXPECT_FALSE(constants->Resolutions.empty());
}

TEST_F(Singletons, DataGettersWithoutAManagerLogAndGiveNothing) {
  EXPECT_EQ(DatassetManager::EffectData(), nullptr);
  // The getter reports the missing manager as one error and returns null; the count is cleared
  // afterwards because that error is expected.
  EXPECT_EQ(Log::ErrorCount(), 1);
  Log::ResetErrors();
}

}  // namespace
}  // namespace stagor::testing
