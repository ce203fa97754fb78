// Every network's adapters against recording bridges and a recording package: for each adapter, what a
// configured start, a load, a show and the network's callbacks send to the platform, write to the log and
// raise on the hub, in order. The expectations are the networks' own texts, typed out.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "game/ads/ad_adapter.h"
#include "game/ads/ad_hub.h"
#include "game/ads/ad_mgr_helper.h"
#include "game/ads/package_adapters.h"
#include "game/framework/config_client.h"
#include "tests/ads_transcript.h"
#include "tests/framework_fixture.h"

namespace stagor {
namespace {

using testing::RecordingNetwork;
using testing::RecordingPackage;

// Drives ad adapters through the hub with scripted actions and compares what came of it, line by
// line, with a typed-out list. The recording bridges, the recording package and the log sink all
// write to one transcript, so the order between a platform call, a log line and a hub event is
// checked too. Bridge, package and hub keep static state, which the fixture clears before and
// after a test. An adapter exists only once a configuration or a registration by number has made
// it, so a test starts there and then loads, shows or calls back. The transcript table stands
// last, after the tests of single rules.
constexpr const char* kBridges[] = {"com.qel.xiaomiad.XiaoMiADBridge",
                                    "com.lorvat.gdtsdkbridge.GDTADBridge",
                                    "com.qel.adunion.AdUnionBridge",
                                    "com.qel.csjsdk.CSJAdBridge",
                                    "com.qel.metaad.MetaAdBridge",
                                    "com.marrowfen.lgsdkbridge.LGSdkBridge",
                                    "com.adbridge.ironsourceadbridge.IronSourceAdBridge"};

// Builds the same small world for a test: an ADSystem root with the hub and its listener below it,
// and a recording bridge for each name in kBridges. SetUp and TearDown can be run again in the
// middle of a test, which the table test and the refusing-setter test rely on to give each of
// their cases a fresh world.
class AdNetworks : public testing::FrameworkTest {
 protected:
  // The order matters: static state is cleared first, the recording bridges and the package are
  // provided before any adapter can ask for them, the hub objects come next, and the log sink goes
  // in last.
  void SetUp() override {
    FrameworkTest::SetUp();
    // These three registries are static and outlive a fixture object, so they are emptied here as
    // well as in TearDown. An adapter left from an earlier test would otherwise still be found
    // under its number.
    Bridge::Reset();
    AdPackage::Reset();
    ADMgr::Forget();
    for (const char* name : kBridges) {
      // The same object is kept here and handed to Bridge, so a test that sets answers or throws
      // on its copy changes what the adapter gets back. A new one is made on each SetUp, so an
      // answer given in one case is gone in the next.
      networks[name] = std::make_shared<RecordingNetwork>(name, transcript);
      Bridge::Provide(name, networks[name]);
    }
    package = std::make_shared<RecordingPackage>(transcript);
    // Provided before any configuration is walked, because the Facebook adapters already call the
    // package at their start: their transcripts open with "package.Initialize()".
    AdPackage::Provide(package);
    // The hub and the listener are made as children of this object, so it has to exist first and
    // its transform is passed to both.
    SceneObject& root = World::CreateObject("ADSystem");
    root.AddComponent<ADSystem>();
    hub = World::CreateObject("ADMgr", &root.GetTransform()).AddComponent<ADMgr>();
    listener = World::CreateObject("ADMgrListener", &root.GetTransform()).AddComponent<ADMgrListener>();
    // One frame runs before the sink is set, so whatever these objects log while they are made and
    // in their first frame stays out of the transcripts. Moving the sink above this line could put
    // extra lines at the head of the record.
    Frame();
    // Log lines go into the transcript the bridges write to, not into a list of their own. That is
    // how a case can state that "I: XMVideoADMgr loadAd" comes before
    // "XiaoMiADBridge.LoadReward(8629)".
    Log::SetSink([this](LogLevel level, const std::string& line) {
      // The level becomes a prefix of the text: an error e0 is kept as "E: e0". Every level other
      // than Error and Warning turns into "I: ", so the transcript can't tell those levels apart.
      transcript.Add((level == LogLevel::Error ? "E: " : level == LogLevel::Warning ? "W: " : "I: ") + line);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it is taken out before anything else. Left in
    // place, a line logged after the test would be written into a transcript that no longer
    // exists.
    Log::SetSink(nullptr);
    Bridge::Reset();
    AdPackage::Reset();
    ADMgr::Forget();
    // The base goes last, in the reverse of SetUp, so the ad state is already cleared when the
    // framework takes its own part down.
    FrameworkTest::TearDown();
  }

  // Looks an adapter up by number in the hub's static dictionary. The result is null when nothing
  // is registered under the number or when the entry is no AdAdapter. Act uses the result without
  // a check, so a case has to walk the configuration before its first answer, cb or reloads.
  AdAdapter* Adapter(int type) {
    auto found = ADMgr::mAdMgrDic.find(EADSDKType(type));
    return found == ADMgr::mAdMgrDic.end() ? nullptr : dynamic_cast<AdAdapter*>(found->second.Adapter());
  }

  // Runs one action of a case; see the cases for the forms.
  void Act(const std::string& className, int type, const std::string& action) {
    // An action is split into a verb, one word as its name, and the rest of the line as text. "cb
    // RewardAdLoadError e1" gives cb, RewardAdLoadError and e1; "walk" gives a verb and two empty
    // strings.
    std::istringstream words(action);
    std::string verb, name, text;
    words >> verb >> name;
    // Leading blanks are skipped and the rest is taken whole, so a text may hold spaces. When
    // nothing follows the name the read fails and text stays empty, which is what a callback
    // without an argument then receives.
    std::getline(words >> std::ws, text);
    if (verb == "walk") {
      // The class name becomes the single key of a JSON object with an empty entry: XMVideoADMgr
      // gives {"XMVideoADMgr": {}}. The adapter thus starts with its built-in ids, and those are
      // the ids the expected lines show.
      hub->InitSDK("{\"" + className + "\": {}}");
    } else if (verb == "load") {
      // The third argument is true for "load counted" and false for a plain load. The count shows
      // in MetaAdFullscreenMgr: five counted loads log Times:5 down to Times:1, and the plain load
      // after them leaves no line at all.
      hub->LoadAD(type, "u7", name == "counted");
    } else if (verb == "show") {
      // The show runs while the argument is being built, before Add is entered. Its bridge calls
      // and log lines therefore stand ahead of "show: true" or "show: false" in the transcript.
      transcript.Add(std::string("show: ") + (hub->ShowADByADType(type) ? "true" : "false"));
    } else if (verb == "close") {
      hub->ADForceClose(type);
    } else if (verb == "answer") {
      // The bridge is found through the adapter's own profile, so a case names just the method.
      // ADUnionVideoADMgr shows the effect: its first show finds nothing cached, loads again and
      // ends in "show: false"; after the answer the second show calls adShowVideoAd and ends in
      // "show: true". For an adapter whose bridge class is not in kBridges, at() throws.
      networks.at(Adapter(type)->Profile().bridgeClass)->answers[name] = true;
    } else if (verb == "cb") {
      // The message is addressed by the name of the adapter's scene object, the way the platform
      // side would send it. A callback that an adapter passes over silently is still a useful
      // action, because any line it did write would break the comparison.
      Bridge::SendMessage(Adapter(type)->Owner().name, name, text);
      // Messages are delivered at once, so all that a callback sets off is recorded before the
      // next action begins.
      Bridge::DeliverMessages();
    } else if (verb == "notice") {
      // Turns the word in a case into the enum value. A word that is not in the map makes at()
      // throw, so a misspelt notice fails the test and isn't skipped.
      static const std::map<std::string, AdNotice> notices = {
          {"Loaded", AdNotice::Loaded},         {"Failed", AdNotice::Failed},
          {"Impression", AdNotice::Impression}, {"Clicked", AdNotice::Clicked},
          {"Closed", AdNotice::Closed},         {"ActivityDestroyed", AdNotice::ActivityDestroyed}};
      package->last->Notify(notices.at(name), text);
      // The notice goes to the object the package created last, so a load must have come first.
      // That object can change between two notices: in FBInterstitial, Closed leads to a
      // completion that disposes the old object and creates a new one, and the next Loaded goes to
      // the new one.
      AdPackage::DeliverNotices();
    } else if (verb == "reloads") {
      // Changes what later load failures do and stays on for the rest of the case. In
      // GDTRewardADMgr the failure e1 before it writes just "I: e1"; the failure e2 after it first
      // calls loadRewardAd again, then raises OnADLoadFail, then writes "I: e2".
      Adapter(type)->m_WhenLoadFailIsReload = true;
    } else if (verb == "rewards") {
      // Writes the listener's count into the transcript at this point of the case, since the count
      // itself leaves no line. MetaAdVideoADMgr asks twice: 1 after a completed view is closed,
      // and still 1 after a second close with no completion before it.
      transcript.Add("rewards: " + std::to_string(listener->PendingRewards()));
    } else {
      // Fails the test and returns from Act alone, so the remaining actions of the case still run.
      // The macro needs a function that returns void.
      FAIL() << "no action " << action;
    }
  }

  // Shared by the bridges, the package and the log sink. Take hands over the lines and empties it,
  // so each check covers what happened since the take before. It belongs to the fixture and
  // survives a repeated SetUp with its lines.
  testing::Transcript transcript;
  // Keyed by the Java class name of the bridge, the same string an adapter's profile carries.
  std::map<std::string, std::shared_ptr<RecordingNetwork>> networks;
  // Its member last is the ad object created most recently; a test that needs an older object has
  // to keep its own pointer before the next load.
  std::shared_ptr<RecordingPackage> package;
  // This and the listener point at components of the current world. SetUp sets both anew, so a
  // copy taken before a repeated SetUp must not be used after it.
  ADMgr* hub = nullptr;
  ADMgrListener* listener = nullptr;
};

// One row of the table: which adapter to make, what to do to it, and all that may be recorded
// meanwhile.
struct TranscriptCase {
  // Used as the configuration key, and so it picks the class to create. Two rows may share a
  // number but not a meaning: MetaAdInterstitialADMgr and MetaAdInterstitialMgr are both filed
  // under 801.
  const char* className;
  // The number under which the walk files the adapter, cast to EADSDKType for lookups. If it
  // doesn't match the class, Adapter returns null and the case can't go on.
  int type;
  // Run in order on one adapter in one world, so state carries over from action to action: an
  // answer stays true, reloads stays on and a completion is remembered.
  std::vector<std::string> actions;
  // Compared whole, so a missing, additional or swapped line fails the case. MetaAdFullscreenMgr
  // relies on this for its loaded and click callbacks, which are to leave no line between "E:
  // -/---初始化失败--e0" and the OnADShow event.
  std::vector<std::string> expected;
};

// Declared ahead so that the long table can stand at the end. The definition reopens the unnamed
// namespace of the same source file, which makes it the same function.
std::vector<TranscriptCase> Cases();
}  // namespace
}  // namespace stagor

namespace stagor {
namespace {

// Plays every row of the table in a world of its own and compares the transcript as a whole.
// Mismatches don't end the loop, so one run reports all the rows that differ.
TEST_F(AdNetworks, EveryAdapterSendsItsNetworksCallsLinesAndEventsInOrder) {
  // The recorded lines contain values and log texts of a debug build, such as "enableDebug(true,
  // true)". Another build would differ in nearly every row, so the test is skipped there.
  if (!AdAdapter::DebugBuild()) GTEST_SKIP() << "the transcripts are those of a debug build";
  for (const TranscriptCase& c : Cases()) {
    SCOPED_TRACE(c.className);
    // Balanced with the framework's own calls: gtest has already run SetUp once, each turn closes
    // that world and opens another, and gtest's final TearDown closes the last one. Without the
    // pair, an adapter or answer from one row would reach the next.
    TearDown();
    SetUp();
    transcript.Take();  // what the previous case's objects said as they went
    for (const std::string& action : c.actions) Act(c.className, c.type, action);
    // Taken into a variable because Take empties the transcript, and the lines are needed both for
    // the comparison and for the printout.
    std::vector<std::string> actual = transcript.Take();
    EXPECT_EQ(actual, c.expected);
    // With this environment variable set, the actual lines of each row are printed, whether they
    // matched or not. It helps when an adapter's behaviour is changed on purpose and its row has
    // to be typed again.
    if (getenv("STAGOR_PRINT_TRANSCRIPTS")) {
      printf("---- %s\n", c.className);
      for (auto& line : actual) printf("%s\n", line.c_str());
    }
  }
}

// Matches a whole line with its level prefix, not a part of one. In a negative check this cuts
// both ways: the same text logged as "W: " would count as not said.
bool Said(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Two walks on one hub. The first mixes names that are no adapters with a good entry and a bad
// nested key; the second has an entry whose nested keys are accepted.
TEST_F(AdNetworks, TheConfigurationMakesOnlyAdapterClassesAndCallsOnlyTheirSetters) {
  // The keys are met in order. SoundManager and AdAdapter are passed over without making an
  // object, XMBannerADMgr is registered as 1101, and the nested RewardAdLoadError then throws,
  // since it is a callback of XMVideoADMgr and not one of its setters.
  EXPECT_THROW(hub->InitSDK(R"({"SoundManager": {}, "AdAdapter": {}, "XMBannerADMgr": {},
                               "XMVideoADMgr": {"RewardAdLoadError": "from the server"}})"),
               std::runtime_error);
  std::vector<std::string> said = transcript.Take();
  EXPECT_FALSE(Said(said, "I: 广告加载失败原因from the server")) << "a callback is no setting";
  EXPECT_EQ(World::Find("SoundManager"), nullptr);
  EXPECT_EQ(World::Find("AdAdapter"), nullptr);
  EXPECT_EQ(hub->mAllADType, (std::vector<int>{1101})) << "a bad nested key still stops the walk";
  // The exception leaves the walk before the hub counts as started, although one adapter is
  // already registered by then.
  EXPECT_FALSE(ADMgr::mHasInitSDK);

  // The same hub is used again, so the dictionary and the list of numbers are both emptied first.
  // Otherwise 1101 from the broken walk would still be on record.
  ADMgr::Forget();
  hub->mAllADType.clear();
  // ADLoadNew is given a number, not a string, and starts a load during the walk itself. The
  // load's log line is therefore expected although the test never calls LoadAD.
  hub->InitSDK(R"({"XMVideoADMgr": {"SetAPPKEY": "k1", "ADLoadNew": 77}})");
  said = transcript.Take();
  EXPECT_TRUE(Said(said, "I: XMVideoADMgr loadAd"))
      << "the load with a placement id is listed (it runs before the start)";
  EXPECT_TRUE(ADMgr::mHasInitSDK);
}

// These adapters take no SetPOSID from the configuration and throw a logic_error, unlike the
// unknown nested key in the test above, which gives a runtime_error.
TEST_F(AdNetworks, ARefusingSetterStopsTheWalkAndAnEmptyEntryRegisters) {
  struct Refusing {
    const char* className;
    int type;
  };
  // The number beside each class is what the second, empty entry must register.
  for (Refusing c : {Refusing{"IronSourceVideoADMgr", 602}, Refusing{"IronSourceInterstitialADMgr", 601},
                     Refusing{"FBReward", 301}, Refusing{"GADBanner", 103}}) {
    SCOPED_TRACE(c.className);
    // A fresh world for each class, because the checks ask whether objects exist by name and
    // XMVideoADMgr must not be left from an earlier turn.
    TearDown();
    SetUp();
    std::string name = c.className;
    // The refusing class stands between two good ones, which shows where the walk stops: the
    // banner before it is registered as 1101, its own object exists without being listed, and the
    // video after it is not even created.
    EXPECT_THROW(
        hub->InitSDK(R"({"XMBannerADMgr": {}, ")" + name + R"(": {"SetPOSID": "1"}, "XMVideoADMgr": {}})"),
        std::logic_error);
    EXPECT_EQ(hub->mAllADType, (std::vector<int>{1101}));
    EXPECT_NE(World::Find(name), nullptr) << "its object stays, unstarted";
    EXPECT_EQ(World::Find("XMVideoADMgr"), nullptr) << "later keys are never read";
    // The object from the failed walk is still in the world when the second walk runs, so this
    // also shows that such a leftover doesn't keep the class from registering later.
    ADMgr::Forget();
    hub->mAllADType.clear();
    // Without the setter the same class registers normally; for FBReward the list is then exactly
    // {301}.
    hub->InitSDK(R"({")" + name + R"(": {}})");
    EXPECT_EQ(hub->mAllADType, (std::vector<int>{c.type}));
  }
}

// A completion reloads the next ad before it tells the game. The test makes that reload throw and
// checks that the game's handler and the reward bookkeeping still get their turn.
TEST_F(AdNetworks, ALoadErrorInsideACompletionLosesNoReward) {
  hub->InitSDK(R"({"CSJRewardADMgr": {"SetAPPKEY": "a", "SetPOSID": "p"}})");
  // Set after the walk, so the start is undisturbed and loadAd on this bridge throws with this
  // text from here on.
  networks.at("com.qel.csjsdk.CSJAdBridge")->throws["loadAd"] = "no network";
  int granted = 0;
  // Counts how often the completion event reaches a handler outside the adapter, which stands in
  // for the game.
  hub->OnADComplete.Connect(nullptr, [&granted](EADSDKType, const std::string&) { ++granted; });
  Log::ResetErrors();
  // Drops the lines of the start, so the search below looks at the completion alone.
  transcript.Take();
  Bridge::SendMessage("CSJRewardADMgr", "TTADVideoComplete", "");
  Bridge::DeliverMessages();
  EXPECT_EQ(granted, 1) << "the game's handler still runs";
  // The failed reload must leave a trace: it is caught, logged as an error with the adapter's type
  // name and the bridge's text, and goes no further.
  EXPECT_TRUE(Said(transcript.Take(), "E: ADMgr reload of CSJReward failed: no network"));
  // The listener counts a reward on a close that follows a completion. A count of 1 here proves
  // that the completion was noted although its reload failed.
  Bridge::SendMessage("CSJRewardADMgr", "TTADVideoClose", "");
  Bridge::DeliverMessages();
  EXPECT_EQ(listener->PendingRewards(), 1u) << "the completion was marked";
  // The catch belongs to the completion path alone. A caller who asks for a load directly still
  // gets the exception and has to deal with it.
  EXPECT_THROW(hub->LoadAD(401, "u", false), std::runtime_error) << "elsewhere the error still passes";
}

// A second load replaces the package object of the first. The test checks that the adapter forgets
// the old object's loaded state and that late notices from it change nothing.
TEST_F(AdNetworks, APackageObjectThatWasReplacedSaysNothingAndANewLoadIsNotLoaded) {
  hub->InitSDK(R"({"FBReward": {}})");
  auto* reward = dynamic_cast<AdAdapter*>(ADMgr::mAdMgrDic.at(EADSDKType::FBReward).Adapter());
  hub->LoadAD(301, "u", false);
  // Keeps the first object alive after the adapter lets go of it; package->last will point to the
  // second one once the next load has run.
  std::shared_ptr<RecordingPackage::Unit> first = package->last;
  first->Notify(AdNotice::Loaded);
  AdPackage::DeliverNotices();
  // Has to hold for the rest to mean anything: if nothing was cached before the second load, the
  // later check for an empty cache would pass for the wrong reason.
  ASSERT_TRUE(reward->HasCached());
  hub->LoadAD(301, "u", false);
  EXPECT_TRUE(first->Disposed()) << "the old video is given up";
  EXPECT_FALSE(reward->HasCached()) << "the new one has not loaded";
  // Both kinds of late notice are tried: Loaded could mark the unloaded new video as cached, and
  // Closed could complete a view and so grant a reward nobody earned.
  first->Notify(AdNotice::Loaded);
  first->Notify(AdNotice::Closed);
  AdPackage::DeliverNotices();
  EXPECT_FALSE(reward->HasCached());
  EXPECT_FALSE(reward->m_IsCompleted) << "a disposed object's close is no completion";
}

// The adapter compares the platform's orientation with the one it remembers, and moves the banner
// when they differ. The test changes the remembered value, so no real rotation is needed.
TEST_F(AdNetworks, ARotatedScreenShowsTheBannerViewAtTheTop) {
  hub->InitSDK(R"({"FBBanner": {}})");
  auto* banner = dynamic_cast<FBBanner*>(ADMgr::mAdMgrDic.at(EADSDKType::FBBanner).Adapter());
  // Called before any load, when there is no banner view yet. This must pass without an error; its
  // lines are dropped by the take further down.
  banner->OnLayoutSizeChanged();
  hub->LoadAD(303, "u", false);
  package->last->Notify(AdNotice::Loaded);
  AdPackage::DeliverNotices();
  transcript.Take();
  banner->OnLayoutSizeChanged();
  EXPECT_TRUE(transcript.Take().empty()) << "the same orientation shows nothing";
  // Sets the remembered orientation to the opposite of the current one. With Portrait on the
  // platform, Landscape is stored, and the next layout change looks like a rotation.
  banner->currentScreenOrientation = AdPackage::Orientation() == ScreenOrientation::Portrait
                                         ? ScreenOrientation::Landscape
                                         : ScreenOrientation::Portrait;
  banner->OnLayoutSizeChanged();
  // A single move to the top edge and no show event: the ordinary show in the FBBanner row uses
  // "unit.ShowAt(100)" and raises OnADShow.
  EXPECT_EQ(transcript.Take(), (std::vector<std::string>{"unit.ShowAtEdge(top)"}));
  // The new orientation has to be stored, or each later layout change would move the banner again.
  EXPECT_EQ(banner->currentScreenOrientation, AdPackage::Orientation());
  EXPECT_TRUE(banner->HasCached()) << "a rotation is no show";
}

// Registering by number is a second way in beside the configuration, with a key that differs: the
// adapter is filed under ADUnionInter while it reports ADUnionInterstitial itself. A lookup by its
// own type would miss it; the table's row, which goes through the walk, finds the same class under
// 1003.
TEST_F(AdNetworks, RegistrationByNumberFilesTheAdUnionInterstitialUnder501) {
  hub->InitSDKByType(501);
  // Stops the test here if the entry is missing, since at() on the next line would throw.
  ASSERT_EQ(ADMgr::mAdMgrDic.count(EADSDKType::ADUnionInter), 1u);
  EXPECT_EQ(ADMgr::mAdMgrDic.at(EADSDKType::ADUnionInter).Adapter()->SDKType(),
            EADSDKType::ADUnionInterstitial);
  // FBReward can be made through the configuration but not by its number: this path just logs that
  // it is another SDK.
  hub->InitSDKByType(301);
  EXPECT_TRUE(Said(transcript.Take(), "I: other ad sdk"));
  // Neither call adds to the list of numbers, not even 501, which did register. That list is
  // filled by the configuration walk.
  EXPECT_TRUE(hub->mAllADType.empty());
}

// Goes through the helper the game calls, where the argument is an index into the configured order
// of networks and not an adapter number.
TEST_F(AdNetworks, TheBannerAndFullScreenRequestsShowThroughTheirNetworksAdapters) {
  auto record = std::make_shared<ConfigDyncmicClient>();
  // Index 0 means CSJ and index 1 means GDT for banners; for full-screen ads index 0 means Meta.
  record->OrderADBanner = {"CSJ", "GDT"};
  record->OrderADFullScreen = {"Meta"};
  ConfigDyncmicClient::ins(record);
  // GDT is left out on purpose although it stands in the banner order, so that ShowBanner(1) meets
  // a network with no configured adapter.
  hub->InitSDK(R"({"CSJBannerADMgr": {"SetPOSID": "b1"}, "MetaAdFullscreenMgr": {"SetPOSID": "f1"}})");
  // Lets the CSJ banner count as cached, so the helper goes straight to the show. The Meta bridge
  // gets no such answer, and that makes the full-screen request take the other path.
  networks.at("com.qel.csjsdk.CSJAdBridge")->answers["hasBannerCachedFinished"] = true;
  transcript.Take();
  EXPECT_TRUE(AdMgrHelper::ShowBanner(0));
  EXPECT_EQ(transcript.Take(),
            (std::vector<std::string>{"CSJAdBridge.hasBannerCachedFinished()", "CSJAdBridge.showBanner()",
                                      "CSJAdBridge.showBanner()"}))
      << "a CSJ banner that showed is shown a second time";
  EXPECT_FALSE(AdMgrHelper::ShowBanner(1)) << "an unconfigured GDT banner is made bare and only asked for";
  EXPECT_TRUE(transcript.Take().empty());
  // Two rounds are recorded. The helper asks whether an ad is cached, gets no, and loads f1; it
  // then calls show regardless, and show logs its line, asks again and loads f1 once more. The
  // result is false because nothing was put on screen.
  EXPECT_FALSE(AdMgrHelper::ShowFullScreen(0));
  EXPECT_EQ(transcript.Take(), (std::vector<std::string>{
                                   "MetaAdBridge.hasFullAdCachedFinished()", "MetaAdBridge.adLoadFullAd(f1)",
                                   "I: MetaAdFullscreenMgr loadAd", "MetaAdBridge.hasFullAdCachedFinished()",
                                   "MetaAdBridge.adLoadFullAd(f1)"}))
      << "nothing cached: a load, and the show is made anyway";
  // The configuration record is shared beyond this fixture, so an empty one is put in its place;
  // these network orders would otherwise reach later tests.
  ConfigDyncmicClient::ins(std::make_shared<ConfigDyncmicClient>());
}

}  // namespace
}  // namespace stagor

namespace stagor {
namespace {

// The actions: walk (the configuration names the adapter with an empty entry), load (the hub's LoadAD with
// the user "u7"; "load counted" counts it), show (the hub's show by type, its answer noted), answer M (the
// bridge's M answers true from now on), cb NAME [TEXT] (the bridge calls back), notice NAME [TEXT] (the
// package's last object notifies), close (the hub's forced close), rewards (the listener's waiting
// requests).
std::vector<TranscriptCase> Cases() {
  // Rows differ where the networks do, most of all in rewards. CSJRewardADMgr completes and then
  // closes, so one request waits: "rewards: 1". FBInterstitial raises its close before its
  // completion, so the first view gives "rewards: 0"; the mark it leaves is found by the close of
  // the second view, which gives "rewards: 1". GDTRewardADMgr ends with 0 even after completion
  // and close. When an adapter changes, run the row, read the new order against the actions, and
  // keep such differences unless they were meant to go.
  return {
      {"XMVideoADMgr",
       1103,
       {"walk", "load", "answer hasVideoCache", "show", "cb RewardAdLoadOk", "reloads",
        "cb RewardAdLoadError e1"},
       {"XiaoMiADBridge.Init(GameActivity, 7581, Tarnwick)", "I: XMVideoADMgr loadAd",
        "XiaoMiADBridge.LoadReward(8629)", "I: XMVideoADMgr ADShow", "XiaoMiADBridge.hasVideoCache()",
        "XiaoMiADBridge.ShowRewardAd()", "show: true", "I: OnADLoadOk:XMADVideo Msg:ADVIDEO_LOAD_SUCCESS",
        "I: from android/ios, OnADLoadOk", "I: 广告加载失败原因e1", "I: XMVideoADMgr loadAd",
        "XiaoMiADBridge.LoadReward(8629)", "I: OnADLoadFail:XMADVideo Msg:ADVideoLoadFail", "I: e1"}},
      {"XMInterstitialADMgr",
       1102,
       {"walk", "cb InterLoadOk", "reloads", "cb InterLoadError e1"},
       {"XiaoMiADBridge.Init(GameActivity, 7581, Tarnwick)",
        "I: OnADLoadOk:XMADInter Msg:ADVIDEO_LOAD_SUCCESS", "I: from android/ios, OnADLoadOk",
        "I: InterLoadError广告加载失败:e1", "I: XMInterstitialADMgr LoadInter",
        "XiaoMiADBridge.LoadInter(9573, true)", "I: OnADLoadFail:XMADInter Msg:ADVideoLoadFail", "I: e1"}},
      {"XMNativeADMgr1",
       1105,
       {"walk", "cb LoadOk", "reloads", "cb LoadError e1"},
       {"XiaoMiADBridge.Init(GameActivity, 7581, Tarnwick)",
        "I: OnADLoadOk:XMADNative1 Msg:ADVIDEO_LOAD_SUCCESS", "I: from android/ios, OnADLoadOk",
        "I: LoadError广告加载失败:e1", "I: XMNativeADMgr1 LoadNativeAd", "XiaoMiADBridge.LoadNativeAd(9573)",
        "I: OnADLoadFail:XMADNative1 Msg:ADVideoLoadFail", "I: e1"}},
      {"GDTRewardADMgr",
       701,
       {"walk", "load counted", "show", "cb OnADShow", "cb OnADComplete", "cb OnADClose", "rewards",
        "cb OnADLoadFail e1", "reloads", "cb OnADLoadFail e2", "cb OnADLoadOk", "cb OnADClicked", "close"},
       {"GDTADBridge.enableDebug(true, true)",
        "GDTADBridge.bind(GameActivity, 4736089213, TEST)",
        "GDTADBridge.loadRewardAd(6317709584602753, u7)",
        "GDTADBridge.showRewardAd()",
        "show: true",
        "I: from android/ios, OnADShow",
        "I: OnADShow:GDTReward Msg:",
        "I: from android/ios, OnADComplete",
        "GDTADBridge.loadRewardAd(6317709584602753, UUID)",
        "I: OnADComplete:GDTReward Msg:",
        "I: from android/ios, OnADClose",
        "I: OnADClose:GDTReward Msg:ADVIDEO_CLOSE",
        "rewards: 0",
        "I: e1",
        "GDTADBridge.loadRewardAd(6317709584602753, UUID)",
        "I: OnADLoadFail:GDTReward Msg:e2",
        "I: e2",
        "I: OnADLoadOk:GDTReward Msg:ADVIDEO_LOAD_SUCCESS",
        "I: from android/ios, OnADLoadOk",
        "I: from android/ios, OnADClicked"}},
      {"GDTBannerADMgr",
       703,
       {"walk", "load", "show", "close"},
       {"GDTADBridge.enableDebug(true, true)", "GDTADBridge.bind(GameActivity, 4736089213, TEST)",
        "GDTADBridge.loadBanner(7193664215739261)", "GDTADBridge.showBanner()", "show: true",
        "GDTADBridge.closeBanner()"}},
      {"GDTInterADMgr",
       702,
       {"walk", "load", "show", "close"},
       {"GDTADBridge.enableDebug(true, true)", "GDTADBridge.bind(GameActivity, 4736089213, TEST)",
        "GDTADBridge.loadInter(7193661753904472)", "GDTADBridge.showInter()", "show: true"}},
      {"ADUnionBannerADMgr",
       503,
       {"walk", "load counted", "show", "cb OnADShow", "cb OnADComplete", "cb OnADClose", "rewards",
        "cb OnADLoadFail e1", "cb OnADLoadOk", "cb OnADClicked"},
       {"AdUnionBridge.enableDebug(true, true)", "AdUnionBridge.bind(GameActivity, 7581)",
        "I: ADUnionBannerADMgr loadAd", "AdUnionBridge.adLoadBanner(5172)", "I: Adunion adShowBanner",
        "AdUnionBridge.adShowBanner()", "show: true", "I: from android/ios, OnADShow",
        "I: OnADShow:ADUnionBanner Msg:ADVIDEO_SHOW", "I: from android/ios, OnADComplete",
        "I: ADUnionBannerADMgr loadAd", "AdUnionBridge.adLoadBanner(5172)",
        "I: OnADComplete:ADUnionBanner Msg:ADVideoComplete", "I: from android/ios, OnADClose", "rewards: 0",
        "I: e1", "I: OnADLoadOk:ADUnionBanner Msg:ADVIDEO_LOAD_SUCCESS", "I: from android/ios, OnADLoadOk",
        "I: from android/ios, OnADClicked"}},
      {"ADUnionInterstitialADMgr",
       1003,
       {"walk", "load", "show", "answer hasInterstitialCachedFinished", "show", "cb AdUnionInitResult e0",
        "cb AdInterstitialLoaded m1", "cb AdInterstitialShow s", "cb AdInterstitialClick c",
        "cb AdInterstitialComplete d", "cb AdInterstitialClosed", "rewards", "cb AdInterstitialShowFail f",
        "cb AdInterstitialLoadFailed e1"},
       {"AdUnionBridge.enableDebug(true, true)",
        "AdUnionBridge.bind(GameActivity, 7581)",
        "I: ADUnionInterstitialADMgr loadAd",
        "AdUnionBridge.adLoadInterstitialAd(9573)",
        "I: Adunion adShowInterstitialAd",
        "AdUnionBridge.hasInterstitialCachedFinished()",
        "I: ADUnionInterstitialADMgr loadAd",
        "AdUnionBridge.adLoadInterstitialAd(9573)",
        "show: false",
        "I: Adunion adShowInterstitialAd",
        "AdUnionBridge.hasInterstitialCachedFinished()",
        "AdUnionBridge.adShowInterstitialAd()",
        "show: true",
        "E: e0",
        "I: from android/ios, ADUnion FullADLoadOk:m1",
        "I: from android/ios, ADUnion FullADVideoShow",
        "I: OnADShow:ADUnionInterstitial Msg:ADVIDEO_SHOW",
        "I: from android/ios, ADUnion FullADVideoClicked",
        "I: from android/ios, ADUnion FullADVideoComplete",
        "I: ADUnionInterstitialADMgr loadAd",
        "AdUnionBridge.adLoadInterstitialAd(9573)",
        "I: OnADComplete:ADUnionInterstitial Msg:ADVideoComplete",
        "I: from android/ios, ADUnion FullADVideoClose",
        "I: OnADClose:ADUnionInterstitial Msg:ADVIDEO_CLOSE",
        "rewards: 1"}},
      {"ADUnionVideoADMgr",
       502,
       {"walk", "load", "show", "answer hasVideoAdCachedFinished", "show", "cb AdUnionInitResult e0",
        "cb AdUnionVideoAdLoaded m1", "cb AdUnionVideoAdShow s", "cb AdUnionVideoAdClick c",
        "cb AdUnionVideoAdComplete d", "cb AdUnionVideoAdClosed", "rewards", "cb AdUnionVideoAdShowFail f",
        "cb AdUnionVideoAdFailed e1"},
       {"AdUnionBridge.enableDebug(true, true)",
        "AdUnionBridge.bind(GameActivity, 7581)",
        "I: ADUnionVideoADMgr loadAd",
        "AdUnionBridge.adLoadVideoAd(8629)",
        "I: ADUnionVideoADMgr loadAd",
        "AdUnionBridge.hasVideoAdCachedFinished()",
        "I: ADUnionVideoADMgr loadAd",
        "AdUnionBridge.adLoadVideoAd(8629)",
        "show: false",
        "I: ADUnionVideoADMgr loadAd",
        "AdUnionBridge.hasVideoAdCachedFinished()",
        "AdUnionBridge.adShowVideoAd()",
        "show: true",
        "E: e0",
        "I: from android/ios, ADUnion Reward LoadOk Msg:m1",
        "I: from android/ios, ADUnion Reward VideoShow",
        "I: OnADShow:ADUnionVideo Msg:ADVIDEO_SHOW",
        "I: from android/ios, ADUnion Reward VideoClicked",
        "I: from android/ios, ADUnion Reward VideoComplete",
        "I: ADUnionVideoADMgr loadAd",
        "AdUnionBridge.adLoadVideoAd(8629)",
        "I: OnADComplete:ADUnionVideo Msg:ADVideoComplete",
        "I: from android/ios, ADUnion ADVideoClose",
        "I: OnADClose:ADUnionVideo Msg:ADVIDEO_CLOSE",
        "rewards: 1"}},
      {"CSJBannerADMgr",
       403,
       {"walk", "load counted", "show", "cb OnADShow", "cb OnADComplete", "cb OnADClose", "rewards",
        "cb OnADLoadFail e1", "cb OnADLoadOk", "cb OnADClicked", "close"},
       {"CSJAdBridge.enableDebug(true, true)", "CSJAdBridge.bind(GameActivity, , Fellmoor)",
        "I: ADLoad Times:5 Name:CSJBannerADMgr", "CSJAdBridge.loadBanner()", "CSJAdBridge.showBanner()",
        "show: true", "I: from android/ios, OnADShow",
        "I: OnADShow:CSJBanner Msg:", "I: from android/ios, OnADComplete", "CSJAdBridge.loadBanner()",
        "I: OnADComplete:CSJBanner Msg:", "I: from android/ios, OnADClose",
        "I: OnADClose:CSJBanner Msg:ADVIDEO_CLOSE", "rewards: 0", "I: e1",
        "I: OnADLoadOk:CSJBanner Msg:ADVIDEO_LOAD_SUCCESS", "I: from android/ios, OnADLoadOk",
        "I: from android/ios, OnADClicked", "CSJAdBridge.closeBanner()"}},
      {"CSJFullscreenADMgr",
       402,
       {"walk", "load", "answer showFullScreenAd", "show", "cb TTFullADVideoShow", "cb TTFullADVideoSkip",
        "cb TTFullADVideoClose", "rewards", "cb TTFullADLoadFail e1", "cb TTFullADLoadOk",
        "cb TTFullADVideoClicked"},
       {"CSJAdBridge.enableDebug(true, true)", "CSJAdBridge.bind(GameActivity, , Fellmoor)",
        "CSJAdBridge.loadFullScreenAd(, 2)", "CSJAdBridge.showFullScreenAd()", "I: True", "show: true",
        "I: from android/ios, TTFullADVideoShow", "I: OnADShow:CSJFullscreen Msg:ADVIDEO_SHOW",
        "I: from android/ios, TTFullADVideoSkip", "I: from android/ios, TTFullADVideoComplete",
        "CSJAdBridge.loadFullScreenAd(, 2)", "I: OnADComplete:CSJFullscreen Msg:ADVideoComplete",
        "I: from android/ios, TTFullADVideoClose", "I: OnADClose:CSJFullscreen Msg:ADVIDEO_CLOSE",
        "rewards: 1", "I: from android/ios, TTFullADLoadOk", "I: from android/ios, TTFullADVideoClicked"}},
      {"CSJInterstitialADMgr",
       404,
       {"walk", "load", "show", "cb TTInterADVideoShow", "cb TTInterADVideoComplete", "cb OnADClose",
        "rewards", "cb TTInterADLoadFail e1", "cb OnADLoadOk", "cb TTInterADVideoClicked"},
       {"CSJAdBridge.enableDebug(true, true)", "CSJAdBridge.bind(GameActivity, , Fellmoor)",
        "CSJAdBridge.loadInteraction()", "CSJAdBridge.showInteractionAd()", "show: false",
        "I: from android/ios, TTInteractionShowed", "I: OnADShow:CSJInterstitial Msg:",
        "I: from android/ios, TTInterADVideoComplete", "CSJAdBridge.loadInteraction()",
        "I: OnADComplete:CSJInterstitial Msg:ADVideoComplete", "I: from android/ios, TTInteractionClosed",
        "I: OnADClose:CSJInterstitial Msg:ADVIDEO_CLOSE", "rewards: 0",
        "I: OnADLoadOk:CSJInterstitial Msg:ADVIDEO_LOAD_SUCCESS", "I: from android/ios, OnADLoadOk"}},
      {"CSJNewInterstitialADMgr",
       405,
       {"walk", "load", "show", "cb TTNewInterADVideoShow", "cb TTNewInterADVideoComplete",
        "cb TTNewInterADVideoClose", "rewards", "cb TTNewInterADLoadOk", "cb TTNewInterADVideoSkip",
        "cb TTNewInterADVideoClicked"},
       {"CSJAdBridge.enableDebug(true, true)",
        "CSJAdBridge.bind(GameActivity, , Fellmoor)",
        "CSJAdBridge.loadNewInteraction(, 2)",
        "CSJAdBridge.showNewInteractionAd()",
        "I: False",
        "show: false",
        "I: from android/ios, TTNewInterADVideoShow",
        "I: OnADShow:CSJNewInterstitial Msg:ADVIDEO_SHOW",
        "I: from android/ios, TTNewInterADVideoComplete",
        "CSJAdBridge.loadNewInteraction(, 2)",
        "I: OnADComplete:CSJNewInterstitial Msg:ADVideoComplete",
        "I: from android/ios, TTNewInterADVideoClose",
        "I: OnADClose:CSJNewInterstitial Msg:ADVIDEO_CLOSE",
        "rewards: 1",
        "I: from android/ios, TTNewInterADLoadOk",
        "I: from android/ios, TTNewInterADVideoSkip",
        "I: from android/ios, TTNewInterADVideoComplete",
        "CSJAdBridge.loadNewInteraction(, 2)",
        "I: OnADComplete:CSJNewInterstitial Msg:ADVideoComplete",
        "I: from android/ios, TTNewInterADVideoClicked"}},
      {"CSJRewardADMgr",
       401,
       {"walk", "load", "answer showAd", "show", "cb TTADVideoShow", "cb TTADVideoComplete",
        "cb TTADVideoClose", "rewards", "cb TTADLoadFail e1", "cb TTADLoadOk", "cb TTADClicked",
        "cb TTADVideoSkip"},
       {"CSJAdBridge.enableDebug(true, true)",
        "CSJAdBridge.bind(GameActivity, , Dapplequay)",
        "I: CSJRewardADMgr：ADLoad1!",
        "CSJAdBridge.loadAd(, 2, u7)",
        "I: CSJRewardADMgr：ADLoad2!",
        "CSJAdBridge.showAd()",
        "show: true",
        "I: from android/ios, TTADVideoShow",
        "I: from android/ios, TTADVideoShow",
        "I: OnADShow:CSJReward Msg:ADVIDEO_SHOW",
        "I: from android/ios, TTADVideoComplete",
        "I: CSJRewardADMgr：ADLoad1!",
        "CSJAdBridge.loadAd(, 2, UUID)",
        "I: CSJRewardADMgr：ADLoad2!",
        "I: OnADComplete:CSJReward Msg:ADVideoComplete",
        "I: from android/ios, TTADVideoClose",
        "I: OnADClose:CSJReward Msg:ADVIDEO_CLOSE",
        "rewards: 1",
        "I: e1",
        "I: from android/ios, TTADLoadOk",
        "I: 加载完成hasCachedFinished = true",
        "I: from android/ios, TTADClicked",
        "I: from android/ios, TTADVideoSkip",
        "I: from android/ios, TTADVideoComplete",
        "I: CSJRewardADMgr：ADLoad1!",
        "CSJAdBridge.loadAd(, 2, UUID)",
        "I: CSJRewardADMgr：ADLoad2!",
        "I: OnADComplete:CSJReward Msg:ADVideoComplete"}},
      {"MetaAdBannerMgr",
       803,
       {"walk", "load", "show", "answer hasBannerAdCachedFinished", "show", "cb MetaBannerAdInitResult e0",
        "cb MetaAdBannerLoaded m1", "cb MetaAdBannerAdShow s", "cb MetaAdBannerAdClick c",
        "cb MetaAdBannerAdClosed", "cb MetaAdBannerAdFailed e1"},
       {"MetaAdBridge.enableDebug(true, true)",
        "MetaAdBridge.bind(GameActivity, 7581)",
        "I: MetaAdBannerMgr loadAd",
        "MetaAdBridge.adLoadBannerAd()",
        "I: MetaAdBannerMgr loadAd",
        "MetaAdBridge.hasBannerAdCachedFinished()",
        "I: MetaAdBannerMgr loadAd",
        "MetaAdBridge.adLoadBannerAd()",
        "show: false",
        "I: MetaAdBannerMgr loadAd",
        "MetaAdBridge.hasBannerAdCachedFinished()",
        "MetaAdBridge.adShowBannerAd()",
        "show: true",
        "E: -/---初始化失败--e0",
        "I: from android/ios, MetaAd Banner LoadOk Msg:m1",
        "I: from android/ios, MetaAd Banner VideoShow",
        "I: OnADShow:MetaAdBanner Msg:ADVIDEO_SHOW",
        "I: from android/ios, MetaAd Banner VideoClicked",
        "I: from android/ios, MetaAd Banner AdClosed",
        "I: OnADClose:MetaAdBanner Msg:ADVIDEO_CLOSE"}},
      {"MetaAdFullscreenMgr",
       804,
       {"walk", "load counted", "load counted", "load counted", "load counted", "load counted", "load",
        "cb MetaFullAdInitResult e0", "cb MetaAdFullAdLoaded m1", "cb MetaAdFullAdShow s",
        "cb MetaAdFullAdClick c", "cb MetaAdFullAdSkip", "cb MetaAdFullAdClosed", "rewards",
        "cb MetaAdFullAdFailed e1"},
       {"MetaAdBridge.enableDebug(true, true)", "MetaAdBridge.bind(GameActivity, 7581)",
        "I: ADLoad Times:5 Name:MetaAdFullscreenMgr", "MetaAdBridge.adLoadFullAd()",
        "I: ADLoad Times:4 Name:MetaAdFullscreenMgr", "MetaAdBridge.adLoadFullAd()",
        "I: ADLoad Times:3 Name:MetaAdFullscreenMgr", "MetaAdBridge.adLoadFullAd()",
        "I: ADLoad Times:2 Name:MetaAdFullscreenMgr", "MetaAdBridge.adLoadFullAd()",
        "I: ADLoad Times:1 Name:MetaAdFullscreenMgr", "MetaAdBridge.adLoadFullAd()", "E: -/---初始化失败--e0",
        "I: OnADShow:MetaAdFull Msg:ADVIDEO_SHOW", "I: OnADSkiped:MetaAdFull Msg:ADVIDEO_SKIP",
        "I: from android/ios, MetaAd FullAdClosed", "I: OnADClose:MetaAdFull Msg:ADVIDEO_CLOSE",
        "rewards: 0"}},
      {"MetaAdInterstitialADMgr",
       801,
       {"walk", "load", "cb MetaInterstitialAdInitResult e0", "cb MetaAdInterstitialLoaded m1",
        "cb MetaAdInterstitialAdShow s", "cb MetaAdInterstitialAdClick c", "cb MetaAdInterstitialAdClosed",
        "cb MetaAdInterstitialAdFailed e1"},
       {"MetaAdBridge.enableDebug(true, true)", "MetaAdBridge.bind(GameActivity, 7581)",
        "I: MetaAdInterstitialMgr loadAd", "MetaAdBridge.adLoadInterstitialAd()", "E: -/---初始化失败--e0",
        "I: from android/ios, MetaAd Interstitial LoadOk Msg:m1",
        "I: from android/ios, MetaAd Interstitial VideoShow", "I: OnADShow:MetaAdInter Msg:ADVIDEO_SHOW",
        "I: from android/ios, MetaAd Interstitial VideoClicked",
        "I: from android/ios, MetaAd InterstitialAdClosed", "I: OnADClose:MetaAdInter Msg:ADVIDEO_CLOSE"}},
      {"MetaAdInterstitialMgr",
       801,
       {"walk", "load"},
       {"MetaAdBridge.enableDebug(true, true)", "MetaAdBridge.bind(GameActivity, 7581)",
        "I: MetaAdInterstitialMgr loadAd", "MetaAdBridge.adLoadInterstitialAd()"}},
      {"MetaAdVideoADMgr",
       802,
       {"walk", "load", "answer hasVideoAdCachedFinished", "show", "cb MetaAdInitResult e0",
        "cb MetaAdVideoAdLoaded m1", "cb MetaAdVideoAdShow s", "cb MetaAdVideoAdClick c",
        "cb MetaAdVideoAdComplete d", "cb MetaAdVideoAdClosed", "rewards", "cb MetaAdVideoAdClosed",
        "rewards", "cb MetaAdVideoAdShowFail f", "cb MetaAdVideoAdFailed e1"},
       {"MetaAdBridge.enableDebug(true, true)",
        "MetaAdBridge.bind(GameActivity, 7581)",
        "MetaAdBridge.adLoadVideoAd(8629)",
        "I: MetaAdVideoADMgr loadAd",
        "MetaAdBridge.hasVideoAdCachedFinished()",
        "MetaAdBridge.adShowVideoAd()",
        "show: true",
        "E: e0",
        "I: from android/ios, MetaAd Reward LoadOk Msg:m1",
        "I: from android/ios, MetaAd Reward VideoShow",
        "I: OnADShow:MetaAdVideo Msg:ADVIDEO_SHOW",
        "I: from android/ios, MetaAd Reward VideoClicked",
        "I: from android/ios, MetaAd Reward VideoComplete",
        "MetaAdBridge.adLoadVideoAd(8629)",
        "I: OnADComplete:MetaAdVideo Msg:ADVideoComplete",
        "I: from android/ios, MetaAd ADVideoClose",
        "I: OnADClose:MetaAdVideo Msg:ADVIDEO_CLOSE",
        "rewards: 1",
        "I: from android/ios, MetaAd ADVideoClose",
        "I: OnADClose:MetaAdVideo Msg:ADVIDEO_CLOSE",
        "rewards: 1"}},
      {"LGRewardADMgr",
       201,
       {"walk", "load counted", "show", "cb OnADShow", "cb OnADSkiped", "cb OnADClose", "rewards",
        "cb OnADLoadFail e1", "cb OnADLoadOk", "cb OnADClicked", "cb OnADComplete"},
       {"LGSdkBridge.enableDebug(true, true)",
        "LGSdkBridge.bind(GameActivity, "
        "Qm7TzkP2LwVb9XcRh4NsYd8GfKe3JqUa6MtBo1WyHr5ZiCv0SlEn2DgXp7FuOk4AjTw9RbMs6LcYe8VqNz3IhGx1UdKf5PaWt0Bm"
        "Cy7JoSr2QeHv4ZlXn9DkGu6FbLi3TwAp8MsEc1Rj, Dapplequay)",
        "I: LGRewardADMgr ADLoad:",
        "LGSdkBridge.loadVideoAd(418207716, 2, u7)",
        "I: LG Reward ADShow:",
        "LGSdkBridge.showVideoAd()",
        "show: false",
        "I: from android/ios, OnADShow",
        "I: OnADShow:LGReward Msg:ADVIDEO_SHOW",
        "I: from android/ios, OnADSkiped",
        "I: from android/ios, OnADComplete",
        "I: LGRewardADMgr ADLoad:",
        "LGSdkBridge.loadVideoAd(418207716, 2, UUID)",
        "I: OnADComplete:LGReward Msg:ADVideoComplete",
        "I: from android/ios, OnADClose",
        "I: OnADClose:LGReward Msg:ADVIDEO_CLOSE",
        "rewards: 1",
        "I: e1",
        "I: OnADLoadOk:LGReward Msg:ADVIDEO_LOAD_SUCCESS",
        "I: from android/ios, OnADLoadOk",
        "I: from android/ios, OnADClicked",
        "I: from android/ios, OnADComplete",
        "I: LGRewardADMgr ADLoad:",
        "LGSdkBridge.loadVideoAd(418207716, 2, UUID)",
        "I: OnADComplete:LGReward Msg:ADVideoComplete"}},
      {"LGFullscreenADMgr",
       202,
       {"walk", "load", "answer showFullScreenAd", "show"},
       {"LGSdkBridge.enableDebug(true, true)",
        "LGSdkBridge.bind(GameActivity, "
        "Qm7TzkP2LwVb9XcRh4NsYd8GfKe3JqUa6MtBo1WyHr5ZiCv0SlEn2DgXp7FuOk4AjTw9RbMs6LcYe8VqNz3IhGx1UdKf5PaWt0Bm"
        "Cy7JoSr2QeHv4ZlXn9DkGu6FbLi3TwAp8MsEc1Rj, Dapplequay)",
        "I: LGFullscreenADMgr ADLoad:", "LGSdkBridge.loadFullScreenAd(418207751, 2)", "I: LG Full ADShow",
        "LGSdkBridge.showFullScreenAd()", "show: true"}},
      {"IronSourceInterstitialADMgr",
       601,
       {"walk", "load", "answer adShowInterstitialAd", "show", "cb onInterstitialAdOpened",
        "cb onInterstitialAdShowSucceeded", "cb onInterstitialAdClosed", "rewards",
        "cb onInterstitialAdLoadFailed e1", "cb onInterstitialAdReady", "cb onInterstitialAdClicked"},
       {"IronSourceAdBridge.enableDebug(true, true)",
        "IronSourceAdBridge.bind(GameActivity, 7e1f0d62, wfrl008)",
        "IronSourceAdBridge.AdloadInterstitialAd()", "IronSourceAdBridge.adShowInterstitialAd()",
        "show: true", "I: from android/ios, onInterstitialAdOpened",
        "I: OnADShow:IronSourceInterstitial Msg:ADVIDEO_SHOW",
        "I: from android/ios, onInterstitialAdShowSucceeded", "IronSourceAdBridge.AdloadInterstitialAd()",
        "I: OnADComplete:IronSourceInterstitial Msg:ADVideoComplete",
        "I: from android/ios, onInterstitialAdClosed",
        "I: OnADClose:IronSourceInterstitial Msg:ADVIDEO_CLOSE", "rewards: 1",
        "I: from android/ios, onInterstitialAdLoadFailed, error msg:e1",
        "I: from android/ios, onInterstitialAdReady", "I: from android/ios, onInterstitialAdClicked"}},
      {"IronSourceVideoADMgr",
       602,
       {"walk", "load", "show", "cb onRewardedVideoAdOpened", "cb onRewardedVideoAdRewarded",
        "cb onRewardedVideoAdShowFailed f", "cb onRewardedVideoAdClosed", "rewards",
        "cb onRewardedVideoAdLoaded", "cb onRewardedVideoAdClicked"},
       {"IronSourceAdBridge.enableDebug(true, true)",
        "IronSourceAdBridge.bind(GameActivity, 7e1f0d62, wfrl008)", "IronSourceAdBridge.AdLoadVideoAd()",
        "IronSourceAdBridge.adShowVideoAd()", "show: false", "I: from android/ios, onRewardedVideoAdOpened",
        "I: OnADShow:IronSourceVideo Msg:ADVIDEO_SHOW", "I: from android/ios, onRewardedVideoAdRewarded",
        "IronSourceAdBridge.AdLoadVideoAd()", "I: OnADComplete:IronSourceVideo Msg:ADVideoComplete",
        "I: from android/ios, onRewardedVideoAdShowFailed", "I: from android/ios, onRewardedVideoAdClosed",
        "I: OnADClose:IronSourceVideo Msg:ADVIDEO_CLOSE", "rewards: 1",
        "I: from android/ios, onRewardedVideoAdLoaded", "I: from android/ios, onRewardedVideoAdClicked"}},
      {"GADBanner",
       103,
       {"walk", "load", "show", "cb OnADLoadFail e1", "reloads", "cb OnADLoadFail e2", "cb OnADLoadOk",
        "show", "cb OnADShow", "cb OnADClicked"},
       {"show: false", "I: e1", "I: OnADLoadFail:GADBanner Msg:ADVIDEO_LOAD_FAIL:e2", "I: e2",
        "I: OnADLoadOk:GADBanner Msg:ADVIDEO_LOAD_SUCCESS", "I: from android/ios, OnADLoadOk", "show: true",
        "I: from android/ios, OnADShow", "I: OnADShow:GADBanner Msg:ADVIDEO_SHOW",
        "I: from android/ios, OnADClicked"}},
      {"GADInterstitial",
       102,
       {"walk", "cb OnADLoadOk", "show", "cb OnADVideoSkiped", "cb OnADClose", "rewards"},
       {"I: from android/ios, OnADLoadOk", "show: true", "I: from android/ios, OnADVideoSkiped",
        "I: from android/ios, OnADComplete", "I: OnADComplete:GADInterstitial Msg:ADVideoComplete",
        "I: from android/ios, OnADClose", "I: OnADClose:GADInterstitial Msg:ADVIDEO_CLOSE", "rewards: 1"}},
      {"GADReward",
       101,
       {"walk", "cb OnADLoadOk", "cb OnADVideoSkiped", "cb OnADClose", "rewards", "cb OnADLoadFail e1"},
       {"I: OnADLoadOk:GADReward Msg:ADVIDEO_LOAD_SUCCESS", "I: from android/ios, OnADLoadOk",
        "I: from android/ios, OnADVideoSkiped", "I: from android/ios, OnADComplete",
        "I: OnADComplete:GADReward Msg:ADVideoComplete", "I: from android/ios, OnADClose",
        "I: OnADClose:GADReward Msg:ADVIDEO_CLOSE", "rewards: 1", "I: e1"}},
      {"FBBanner",
       303,
       {"walk", "show", "load", "notice Loaded", "show", "notice Impression", "notice Clicked",
        "notice Failed e1", "load"},
       {"package.Initialize()", "show: false",
        "package.Create(BannerView, 517263804912375_624091738205146, 50)", "unit.Load()",
        "I: OnADLoadOk:FBBanner Msg:ADVIDEO_LOAD_SUCCESS", "I: from android/ios, OnADLoadOk",
        "I: Banner loaded and is valid.", "I: from android/ios, OnADShow",
        "I: OnADShow:FBBanner Msg:ADVIDEO_SHOW", "unit.ShowAt(100)", "show: true",
        "I: Banner logged impression.", "I: from android/ios, OnADClicked", "I: Banner clicked.", "I: e1",
        "I: Banner failed to load with error: e1", "unit.Dispose()",
        "package.Create(BannerView, 517263804912375_624091738205146, 50)", "unit.Load()"}},
      {"FBInterstitial",
       302,
       {"walk", "load", "notice Loaded", "show", "notice Impression", "notice Clicked", "notice Closed",
        "rewards", "notice ActivityDestroyed", "notice Loaded", "show", "notice Closed", "rewards"},
       {"package.Initialize()",
        "package.Create(Interstitial, 517263804912375_624091377452810, 0)",
        "unit.Load()",
        "I: Interstitial ad loaded.",
        "I: OnADLoadOk:FBInterstitial Msg:ADVIDEO_LOAD_SUCCESS",
        "I: from android/ios, OnADLoadOk",
        "unit.Show()",
        "I: from android/ios, OnADShow",
        "I: OnADShow:FBInterstitial Msg:ADVIDEO_SHOW",
        "show: true",
        "I: Interstitial ad logged impression.",
        "I: Interstitial ad clicked.",
        "I: from android/ios, OnADClicked",
        "I: Interstitial ad did close.",
        "unit.Dispose()",
        "I: from android/ios, OnADClose",
        "I: OnADClose:FBInterstitial Msg:ADVIDEO_CLOSE",
        "I: from android/ios, OnADComplete",
        "unit.Dispose()",
        "package.Create(Interstitial, 517263804912375_624091377452810, 0)",
        "unit.Load()",
        "I: OnADComplete:FBInterstitial Msg:ADVideoComplete",
        "rewards: 0",
        "I: Interstitial ad loaded.",
        "I: OnADLoadOk:FBInterstitial Msg:ADVIDEO_LOAD_SUCCESS",
        "I: from android/ios, OnADLoadOk",
        "unit.Show()",
        "I: from android/ios, OnADShow",
        "I: OnADShow:FBInterstitial Msg:ADVIDEO_SHOW",
        "show: true",
        "I: Interstitial ad did close.",
        "unit.Dispose()",
        "I: from android/ios, OnADClose",
        "I: OnADClose:FBInterstitial Msg:ADVIDEO_CLOSE",
        "I: from android/ios, OnADComplete",
        "unit.Dispose()",
        "package.Create(Interstitial, 517263804912375_624091377452810, 0)",
        "unit.Load()",
        "I: OnADComplete:FBInterstitial Msg:ADVideoComplete",
        "rewards: 1"}},
      {"FBReward",
       301,
       {"walk", "load", "notice Failed e1", "notice Loaded", "show", "notice ActivityDestroyed", "load",
        "notice Loaded", "show", "notice Closed", "rewards"},
       {"package.Initialize()",
        "package.Create(RewardedVideo, 341849688403627_996942602860235, 0)",
        "unit.Load()",
        "I: RewardedVideo ad failed to load with error: e1",
        "I: e1",
        "I: RewardedVideo ad loaded.",
        "I: from android/ios, OnADLoadOk",
        "unit.Show()",
        "I: from android/ios, OnADShow",
        "I: OnADShow:FBReward Msg:ADVIDEO_SHOW",
        "show: true",
        "I: Rewarded video activity destroyed without being closed first.",
        "I: Game should resume. User should not get a reward.",
        "unit.Dispose()",
        "package.Create(RewardedVideo, 341849688403627_996942602860235, 0)",
        "unit.Load()",
        "I: RewardedVideo ad loaded.",
        "I: from android/ios, OnADLoadOk",
        "unit.Show()",
        "I: from android/ios, OnADShow",
        "I: OnADShow:FBReward Msg:ADVIDEO_SHOW",
        "show: true",
        "I: Rewarded video ad did close.",
        "unit.Dispose()",
        "I: from android/ios, OnADClose",
        "I: OnADClose:FBReward Msg:ADVIDEO_CLOSE",
        "I: from android/ios, OnADComplete",
        "unit.Dispose()",
        "package.Create(RewardedVideo, 341849688403627_996942602860235, 0)",
        "unit.Load()",
        "I: OnADComplete:FBReward Msg:ADVideoComplete",
        "rewards: 0"}},
  };
}

}  // namespace
}  // namespace stagor
