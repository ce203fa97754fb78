// The ad layer against the desktop's stand-in network: rewarded videos watched and skipped, the
// configuration walk, the ad-point rules and subscriptions that end with their owner.
#include <gtest/gtest.h>

#include "engine/core/app_services.h"
#include "engine/core/random.h"
#include "engine/core/registration.h"
#include "engine/platform/bridge.h"
#include "engine/platform/desktop_ads.h"
#include "game/ads/ad_hub.h"
#include "game/ads/ad_mgr_helper.h"
#include "game/ads/xm_adapters.h"
#include "game/framework/config_client.h"
#include "game/framework/run_forever.h"
#include "game/player/d_input_manager.h"
#include "game/player/head_controller.h"
#include "tests/framework_fixture.h"

namespace stagor {

/// Counts the completions it hears.
class RewardCounter : public Behaviour {
 public:
  // The component passes itself as the owner, which is what ties the connection to its lifetime.
  // Calling this twice makes two connections, so one raise then counts two completions.
  void Subscribe(ADMgr& hub) { hub.OnADComplete.Connect(this, &RewardCounter::OnComplete); }
  void OnComplete(EADSDKType, const std::string&) {
    ++completions;
    // Sampled inside the callback, because by the time Pass returns the cover is down in either
    // order. Only the latest completion is kept.
    coveredAtCompletion = App::Cover().active;
  }
  int completions = 0;
  bool coveredAtCompletion = false;
};

namespace {

constexpr const char* kVideoOnly = R"({"XMVideoADMgr": {"SetAPPKEY": "1", "SetPOSID": "2"}})";

class Ads : public testing::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // SetUp runs for each test, so the type is registered only when an earlier test has not done
    // so already.
    if (!Types::Find("Test.RewardCounter")) Types::Register<RewardCounter>("Test.RewardCounter");
    Bridge::Reset();
    DesktopAds::Reset();
    // Comes after both resets, so that neither can undo it.
    DesktopAds::ProvideBridge();
    // The hub keeps part of its state in statics, such as mHasInitSDK and mAdMgrDic, which outlive
    // its scene object. They are cleared before the new hub is made and again in TearDown.
    ADMgr::Forget();
    SceneObject& root = World::CreateObject("ADSystem");
    root.AddComponent<ADSystem>();
    hub = World::CreateObject("ADMgr", &root.GetTransform()).AddComponent<ADMgr>();
    World::CreateObject("ADMgrListener", &root.GetTransform()).AddComponent<ADMgrListener>();
    counter = World::CreateObject("Window").AddComponent<RewardCounter>();
    Frame();
  }
  void TearDown() override {
    DesktopAds::Reset();
    Bridge::Reset();
    ADMgr::Forget();
    FrameworkTest::TearDown();
  }
  // Real time passes on the stand-in; its answers arrive with the next frame.
  void Pass(float seconds) {
    DesktopAds::Tick(seconds);
    Bridge::DeliverMessages();
    Frame();
  }
  ADMgr* hub = nullptr;
  RewardCounter* counter = nullptr;
};

TEST_F(Ads, ARewardedVideoCanBeWatchedTwiceAndEachCompletionReachesTheSubscriberOnce) {
  hub->InitSDK(kVideoOnly);
  ASSERT_TRUE(ADMgr::mHasInitSDK);
  counter->Subscribe(*hub);
  EXPECT_FALSE(AdMgrHelper::ShowReward()) << "nothing is loaded yet: it only asks for a video";
  // No test code calls LoadAD here: the refused ShowReward above started this load. The extra 0.1
  // s puts the wait clearly past the load time.
  Pass(DesktopAds::kLoadSeconds + 0.1f);
  for (int watch = 1; watch <= 2; ++watch) {
    ASSERT_TRUE(AdMgrHelper::ShowReward()) << "watch " << watch;
    EXPECT_TRUE(App::FramesHeld());
    EXPECT_FALSE(XMVideoADMgr::Instance()->HasCached()) << "showing uses the video up at once";
    Pass(DesktopAds::kVideoSeconds + 0.1f);
    EXPECT_FALSE(App::Cover().active);
    // Comparing with the round number catches a lost completion as well as a doubled one: after
    // the second watch the count must be exactly 2.
    EXPECT_EQ(counter->completions, watch);
    EXPECT_FALSE(counter->coveredAtCompletion) << "the cover goes before the completion";
    Pass(DesktopAds::kLoadSeconds + 0.1f);  // the hub's reload after the completion
  }
}

TEST_F(Ads, ASkippedVideoGrantsNothingAndStaysLoaded) {
  hub->InitSDK(kVideoOnly);
  counter->Subscribe(*hub);
  hub->LoadAD(int(EADSDKType::XMADVideo));
  Pass(DesktopAds::kLoadSeconds + 0.1f);
  ASSERT_TRUE(AdMgrHelper::ShowReward());
  // Stops part way through the video, so the press below is a skip and not the close of a finished
  // one.
  Pass(1);
  DesktopAds::PressControl();
  Pass(0.1f);
  EXPECT_FALSE(App::Cover().active);
  EXPECT_EQ(counter->completions, 0);
  // In the watched case HasCached turns false on showing. After a skip it must read true, so the
  // same video can be offered again.
  EXPECT_TRUE(XMVideoADMgr::Instance()->HasCached());
}

TEST_F(Ads, ASubscriptionEndsWithItsOwner) {
  hub->InitSDK(kVideoOnly);
  counter->Subscribe(*hub);
  // The second subscription is deliberate: equal connections are not merged, and both must end
  // with the one owner.
  counter->Subscribe(*hub);
  hub->TriggerADComplete(EADSDKType::XMADVideo, "ADVideoComplete");
  EXPECT_EQ(counter->completions, 2) << "each subscription runs once per raise";
  // Destroyed at once, so the owner is already gone when the next raise comes. From here on
  // counter points to a destroyed component, which is why the test reads only the error count.
  World::DestroyImmediate(&counter->Owner());
  hub->TriggerADComplete(EADSDKType::XMADVideo, "ADVideoComplete");  // must not reach the destroyed window
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Ads, TheWalkRegistersAdaptersInDocumentOrderAndCreatesNothingElse) {
  hub->InitSDK(R"({"version": "1", "SoundManager": {"Volume": "3"},
                   "XMInterstitialADMgr": {"SetPOSID": 77}, "XMVideoADMgr": {"SetAPPKEY": "a"}})");
  // Neither the plain "version" text nor SoundManager adds an entry; only the two adapters do, in
  // the order of their keys.
  EXPECT_EQ(hub->mAllADType, (std::vector<int>{1102, 1103}));
  EXPECT_EQ(World::Find("SoundManager"), nullptr) << "only adapter classes may be named";
  EXPECT_EQ(XMInterstitialADMgr::Instance()->VIDEO_POSID, "77") << "a number reaches the setter as text";
  EXPECT_EQ(hub->GetADStyle(1101), EADStyle::RewardVideo) << "the answer for an unregistered type";

  // Forget deals with the statics, but mAllADType belongs to this same hub and would still hold
  // 1102 and 1103, so it is emptied by hand.
  ADMgr::Forget();
  hub->mAllADType.clear();
  // Setter names are matched with their case: SetPosId is not SetPOSID. The banner before it is
  // registered, the native adapter throws, and the key after it is never reached.
  EXPECT_THROW(hub->InitSDK(R"({"XMBannerADMgr": {"SetPOSID": "5"}, "XMNativeADMgr": {"SetPosId": "6"},
                                "XMKaiPingADMgr": {}})"),
               std::runtime_error);
  EXPECT_EQ(hub->mAllADType, (std::vector<int>{1101})) << "the walk stops at a misspelt setter";
  EXPECT_FALSE(ADMgr::mHasInitSDK);
}

TEST_F(Ads, NativeVariantsShareTypesAndTheLaterKeyHoldsTheRegistry) {
  auto recorder = Bridge::Record();
  hub->InitSDK(R"({"XMNative1Mgr": {}, "XMNativeADMgr1": {}, "XMNative3Mgr": {"SetPOSID": "77"}})");
  // The first two keys name different classes that share type 1105. The list takes an entry for
  // each key, while the registry has one place per type, so the second class replaces the first
  // there.
  EXPECT_EQ(hub->mAllADType, (std::vector<int>{1105, 1105, 1107}));
  EXPECT_EQ(ADMgr::mAdMgrDic.at(EADSDKType::XMADNative1).Adapter(), XMNativeADMgr1::Instance());
  EXPECT_EQ(XMNative3Mgr::Instance()->Owner().name, "XMNativeADMgr")
      << "it answers at the native adapter's name";
  hub->LoadAD(1107, "UUID", true);
  auto loads = recorder->CallsTo(DesktopAds::kBridgeClass, "LoadNativeAd");
  ASSERT_EQ(loads.size(), 1u);
  // The first argument is the 77 given in the configuration, not the "UUID" passed to LoadAD.
  EXPECT_EQ(std::get<std::string>(loads[0].args.at(0)), "77");
  EXPECT_EQ(XMNative3Mgr::Instance()->m_WhenLoadFailTimes, 5) << "its loads never count down the budget";
}

TEST_F(Ads, AdPointRulesPickTheirPlacementOrLoadNothing) {
  auto record = std::make_shared<ConfigDyncmicClient>();
  // Each slot from 1 to 18 carries its own number, so the placement seen on the bridge tells which
  // index was picked.
  for (int i = 1; i <= 18; ++i) record->AdPos[size_t(i)] = "pos" + std::to_string(i);
  ConfigDyncmicClient::ins(record);
  RunForever* runner = World::CreateObject("RunForever").AddComponent<RunForever>();
  auto recorder = Bridge::Record();
  hub->InitSDK(R"({"XMBannerADMgr": {}, "XMInterstitialADMgr": {}, "XMNativeADMgr": {}})");
  const std::string zeros = "0,0,0,0,0,0,0,0";
  // A rule has three parts split by semicolons, for banner, interstitial and native, each a
  // chance, a # and its weights. The 2 + 8 + 8 weights map onto slots 1 to 18 in order: a 100 on
  // the eighth interstitial weight gives 2 + 8, so pos10, and the first native weight gives pos11.
  // Banner weights of 0,0 under a chance of 100 fall to the second placement, pos2.
  struct Case {
    std::string rule;
    std::string call, pos;  // empty call: nothing is loaded
  } cases[] = {
      {"100#100,0;0#" + zeros + ";0#" + zeros, "LoadBannerAd", "pos1"},
      // Read only as far as the draw reaches: the short parts the banner never needs are no fault.
      {"100#100,0;0#0;0#0", "LoadBannerAd", "pos1"},
      {"100#0,0;0#" + zeros + ";0#" + zeros, "LoadBannerAd", "pos2"},
      {"-1#0,0;100#0,0,0,0,0,0,0,100;0#" + zeros, "LoadInter", "pos10"},
      {"-1#0,0;0#" + zeros + ";100#100,0,0,0,0,0,0,0", "LoadNewNativeAD", "pos11"},
      {"-1#0,0;0#" + zeros + ";0#" + zeros, "", ""},  // the shipped rule of the busiest points
      {"", "", ""},
      {"50#oops;0#1;0#1", "", ""},
      {"100#100", "", ""},
      // Weights that would wrap a 32-bit sum past the draw pick nothing.
      {"-1#0,0;100#-2147483648,-1,0,0,0,0,0,0;0#" + zeros, "", ""},
  };
  for (const Case& c : cases) {
    runner->AdPoint[3] = c.rule;
    // The choice is drawn at random, so each rule is tried twenty times. The rules are chosen so
    // that the outcome is the same for every draw.
    for (int draw = 0; draw < 20; ++draw) {
      size_t before = recorder->Calls().size();
      AdMgrHelper::ShowAD(3);
      auto calls = recorder->Calls();
      if (c.call.empty()) {
        EXPECT_EQ(calls.size(), before) << c.rule;
        continue;
      }
      // Exactly one more call: a rule that picks a banner must not go on to load an interstitial
      // or a native ad too.
      ASSERT_EQ(calls.size(), before + 1) << c.rule;
      EXPECT_EQ(calls.back().method, c.call) << c.rule;
      EXPECT_EQ(std::get<std::string>(calls.back().args.at(0)), c.pos) << c.rule;
    }
  }
  size_t before = recorder->Calls().size();
  AdMgrHelper::ShowAD(0);
  AdMgrHelper::ShowAD(17);
  EXPECT_EQ(recorder->Calls().size(), before);
  Log::ResetErrors();
}

TEST_F(Ads, GoingLimpAndTheOnScreenJumpPassTheirAdPoints) {
  auto record = std::make_shared<ConfigDyncmicClient>();
  for (int i = 1; i <= 18; ++i) record->AdPos[size_t(i)] = "pos" + std::to_string(i);
  ConfigDyncmicClient::ins(record);
  RunForever* runner = World::CreateObject("RunForever").AddComponent<RunForever>();
  auto recorder = Bridge::Record();
  hub->InitSDK(R"({"XMBannerADMgr": {}})");
  runner->AdPoint[2] = "100#100,0;0#0;0#0";  // a banner on the first placement
  runner->AdPoint[6] = "100#0,0;0#0;0#0";    // one on the second
  // Filters by method, so other bridge calls do not disturb the count. The recorder is not emptied
  // between steps, so the list grows and earlier placements stay in front.
  auto banners = [&] {
    std::vector<std::string> places;
    for (const auto& call : recorder->Calls())
      if (call.method == "LoadBannerAd") places.push_back(std::get<std::string>(call.args.at(0)));
    return places;
  };
  World::CreateObject("Head").AddComponent<HeadController>()->ActivateRagDoll(false);
  EXPECT_EQ(banners(), std::vector<std::string>{"pos1"}) << "ad point 2";
  // A fresh head is used, so the ragdoll state of the first one cannot be what keeps the ad point
  // from passing.
  World::CreateObject("Head").AddComponent<HeadController>()->ActivateRagDoll(true);
  EXPECT_EQ(banners().size(), 1u) << "a dead creature passes no ad point";
  World::CreateObject("Jump").AddComponent<GameBtn>()->JumpDown();
  EXPECT_EQ(banners(), (std::vector<std::string>{"pos1", "pos2"})) << "ad point 6";
  Log::ResetErrors();
}

TEST_F(Ads, BannerAndFullScreenFollowTheirOrdersAndOnlyXMCanShowHere) {
  auto record = std::make_shared<ConfigDyncmicClient>();
  // The argument of ShowBanner is a position in this list: 0 has its adapter registered, 1 is a
  // network without one, 2 names no network, and 7 lies past the end.
  record->OrderADBanner = {"XM", "Meta", "Nope"};
  ConfigDyncmicClient::ins(record);
  auto recorder = Bridge::Record();
  hub->InitSDK(R"({"XMBannerADMgr": {}, "XMInterstitialADMgr": {}})");
  // Calling back() on an empty list is undefined, so no calls yet reads as an empty string.
  auto lastCall = [&] { return recorder->Calls().empty() ? std::string() : recorder->Calls().back().method; };
  EXPECT_TRUE(AdMgrHelper::ShowBanner(0));
  EXPECT_EQ(lastCall(), "LoadBannerAd");
  EXPECT_FALSE(AdMgrHelper::ShowBanner(1)) << "a network without its adapter only asks for a load";
  EXPECT_FALSE(AdMgrHelper::ShowBanner(2));
  EXPECT_FALSE(AdMgrHelper::ShowBanner(7)) << "no such entry";
  EXPECT_FALSE(AdMgrHelper::ShowFullScreen(0)) << "an empty order";
  // The client holds this same record, so edits made after ins take effect at the next call.
  record->OrderADFullScreen = {"XM"};
  EXPECT_FALSE(AdMgrHelper::ShowFullScreen(0)) << "nothing cached: it asks for an interstitial";
  EXPECT_EQ(lastCall(), "LoadInter");
  record->EnableADBanner = false;
  // Entry 0 succeeded above; only the switch has changed since.
  EXPECT_FALSE(AdMgrHelper::ShowBanner(0));
  Log::ResetErrors();
  // The installed record outlives the test, so a fresh one replaces it and the edited orders go no
  // further.
  ConfigDyncmicClient::ins(std::make_shared<ConfigDyncmicClient>());
}

}  // namespace
}  // namespace stagor

namespace stagor {
namespace {

TEST_F(Ads, ACopyThatSharesItsNetworksCallsStillHearsItsOwnCallbacks) {
  hub->InitSDK(R"({"XMInterstitialADMgr2": {}})");
  std::vector<EADSDKType> loaded;
  // No component owns this connection, so no destroyed owner ends it.
  hub->OnADLoadOk.Connect(nullptr,
                          [&loaded](EADSDKType type, const std::string&) { loaded.push_back(type); });
  hub->LoadAD(int(EADSDKType::XMADInter2));
  Pass(DesktopAds::kLoadSeconds + 0.1f);
  // One entry of the copy's own type: an answer credited to the adapter whose calls it shares
  // would show another type here.
  EXPECT_EQ(loaded, (std::vector<EADSDKType>{EADSDKType::XMADInter2}));
  EXPECT_TRUE(hub->ShowADByADType(int(EADSDKType::XMADInter2)));
  EXPECT_TRUE(App::Cover().full) << "the interstitial covers the window";
  // For an interstitial the control closes the ad, and the cover must go with it.
  DesktopAds::PressControl();
  Pass(0.1f);
  EXPECT_FALSE(App::Cover().active);
}

}  // namespace
}  // namespace stagor
