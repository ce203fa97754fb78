// The platform bridge: classes that may be absent, static calls recorded for tests, and messages to
// named objects delivered between frames.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"

namespace stagor {

namespace {
// Exercises both directions of the bridge: calls out to platform classes, and messages in to named
// objects. The fixture resets the world and the bridge before each test, so they start from the
// same state. A class can be found only once a recorder is in place, and a queued message reaches
// AdReceiver only when DeliverMessages runs, which adds its text to the list the tests compare.
class AdReceiver : public Behaviour {
 public:
  static void Describe(Type<AdReceiver>& type) {
    type.Method("OnVideoComplete", &AdReceiver::OnVideoComplete);
  }
  void OnVideoComplete(std::string text) { heard.push_back(text); }
  // Static, so a test can read it without holding the component; it outlives a world reset, hence
  // the clear in SetUp.
  static inline std::vector<std::string> heard;
};

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Bridge::Reset();
    // Registration outlasts a single test in the process, so the type is registered only if it
    // isn't found.
    if (!Types::Find("Test.AdReceiver")) Types::Register<AdReceiver>("Test.AdReceiver");
    AdReceiver::heard.clear();
  }
  void TearDown() override { Bridge::Reset(); }
};
}  // namespace

TEST_F(BridgeTest, AbsentClassesGiveNothingAndARecorderNotesEveryCall) {
  EXPECT_FALSE(Bridge::FindClass("com.example.ads.VideoBridge"));
  EXPECT_TRUE(
      std::holds_alternative<std::monostate>(Bridge::CallStatic("com.example.ads.VideoBridge", "Show")));

  auto recorder = Bridge::Record();
  recorder->Answer("com.example.ads.VideoBridge", "IsReady", true);
  std::optional<BridgeHandle> handle = Bridge::FindClass("com.example.ads.VideoBridge");
  ASSERT_TRUE(handle);
  EXPECT_TRUE(handle->Call<bool>("IsReady", {}, false));
  handle->Call("Show", {std::string("slot-7"), int64_t(1103)});
  auto shows = recorder->CallsTo("com.example.ads.VideoBridge", "Show");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].args, (BridgeArgs{std::string("slot-7"), int64_t(1103)}));
  // IsReady and Show make two; neither the FindClass lookups nor the Show sent before recording
  // began count.
  EXPECT_EQ(recorder->Calls().size(), 2u);
}

TEST_F(BridgeTest, MessagesWaitForTheFrameBoundaryAndKeepTheirOrder) {
  World::CreateObject("VideoAds").AddComponent<AdReceiver>();
  std::thread platform([] {
    Bridge::SendMessage("VideoAds", "OnVideoComplete", "first");
    Bridge::SendMessage("Nobody", "OnVideoComplete", "lost");
    Bridge::SendMessage("VideoAds", "OnVideoComplete", "second");
  });
  // Joining first means all three sends have finished, so the count below can't depend on thread
  // timing.
  platform.join();
  EXPECT_TRUE(AdReceiver::heard.empty());
  EXPECT_EQ(Bridge::PendingMessages(), 3u);
  Bridge::DeliverMessages();
  EXPECT_EQ(AdReceiver::heard, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(Bridge::PendingMessages(), 0u);
}

}  // namespace stagor
