// The physics test scene played in process: crates fall and settle, a character controller walks over a step
// to its ring, an agent walks round a wall to its ring, two runs agree exactly, and a picture is kept.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/app_services.h"
#include "engine/core/dump.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/controller_component.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/process.h"
#include "engine/render/render_system.h"

namespace stagor::testing {
namespace {

constexpr float kFrame = 1.0f / 60;

/// Walks its character controller straight at `goal`, with gravity, and notes how high it got.
class Walker : public Behaviour {
 public:
  static void Describe(Type<Walker>& type) {
    type.Field("goal", &Walker::goal).Field("speed", &Walker::speed);
  }
  void OnFrame() override {
    auto* controller = GetComponent<CharacterController>();
    Vec3 to = goal->Position() - GetTransform().Position();
    to.y = 0;
    controller->SimpleMove(glm::length(to) > 0.2f ? math::Normalize(to) * speed : Vec3(0));
    highest = std::max(highest, GetTransform().Position().y);
  }
  Ref<Transform> goal;
  float speed = 2;
  float highest = 0;
};

/// Sends its agent to `goal` as soon as the agent stands on a mesh.
class Seeker : public Behaviour {
 public:
  static void Describe(Type<Seeker>& type) { type.Field("goal", &Seeker::goal); }
  void OnFrame() override {
    if (!sent) sent = GetComponent<NavMeshAgent>()->SetDestination(goal->Position());
  }
  Ref<Transform> goal;
  bool sent = false;
};

struct PhysicsPlay : ::testing::Test {
  static void SetUpTestSuite() {
    if (!Types::Find("Test.Walker")) Types::Register<Walker>("Test.Walker");
    if (!Types::Find("Test.Seeker")) Types::Register<Seeker>("Test.Seeker");
  }
  void TearDown() override { World::Reset(); }

  /// Plays the scene for `seconds` and gives every object's position.
  std::vector<Vec3> Play(float seconds, const std::function<void(int frame)>& each = nullptr) {
    World::Reset();
    World::LoadSceneNow("physics_playground");
    int frames = int(seconds / kFrame);
    for (int i = 0; i < frames; ++i) {
      World::Frame(kFrame);
      if (each) each(i);
    }
    std::vector<Vec3> positions;
    for (SceneObject* root : World::Roots()) positions.push_back(root->GetTransform().Position());
    return positions;
  }
  static float Flat(const Vec3& a, const Vec3& b) { return glm::length(Vec3(a.x - b.x, 0, a.z - b.z)); }
};

TEST_F(PhysicsPlay, CratesSettleTheWalkerClimbsAndTheAgentArrives) {
  Play(9);
  for (Rigidbody* crate : World::FindObjectsOfType<Rigidbody>()) {
    Vec3 at = crate->GetTransform().Position();
    EXPECT_GT(at.y, 0.3f) << crate->Owner().name << " fell through";
    EXPECT_LT(at.y, 4) << crate->Owner().name << " never landed";
    EXPECT_LT(glm::length(crate->Velocity()), 0.2f) << crate->Owner().name << " is still moving";
  }
  SceneObject* walker = World::Find("Walker");
  EXPECT_LT(Flat(walker->GetTransform().Position(), World::Find("Walker Goal")->GetTransform().Position()),
            0.3f);
  EXPECT_TRUE(walker->GetComponent<CharacterController>()->IsGrounded());
  EXPECT_GT(walker->GetComponent<Walker>()->highest, 1.2f) << "it went over the step";
  SceneObject* agent = World::Find("Agent");
  EXPECT_LT(Flat(agent->GetTransform().Position(), World::Find("Agent Goal")->GetTransform().Position()),
            0.3f);
  EXPECT_NEAR(agent->GetTransform().Position().y, 0.9f, 0.15f) << "the base offset holds it up";
}

TEST_F(PhysicsPlay, TwoRunsGiveIdenticalDumps) {
  std::vector<Vec3> first = Play(4);
  std::string firstDump = Dump::Write();
  std::vector<Vec3> second = Play(4);
  EXPECT_EQ(Dump::Write(), firstDump);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << World::Roots()[i]->name;
}

TEST_F(PhysicsPlay, KeepsAPictureOfTheSceneInMotion) {
  std::filesystem::path folder = std::filesystem::path(Process::ProgramFolder()) / "test-shots";
  std::filesystem::create_directories(folder);
  std::filesystem::path falling = folder / "physics_playground_falling.png",
                        later = folder / "physics_playground.png";
  std::filesystem::remove(falling);
  std::filesystem::remove(later);
  // Drawn in a process of its own that ends at once: unloading the graphics driver leaves blocks that leak
  // checks would blame on us.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        App::Settings().headless = true;
        App::Settings().scripted = true;
        RenderSystem::Start();
        Play(3.5f, [&](int frame) {
          if (frame == 40) RenderSystem::Get()->Screenshot(falling.string());
        });
        _exit(RenderSystem::Get()->Screenshot(later.string()) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(std::filesystem::exists(falling));
  EXPECT_TRUE(std::filesystem::exists(later));
}

}  // namespace
}  // namespace stagor::testing
