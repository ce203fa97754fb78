// The ground slam and the coins and stars played through the script driver.
#include <gtest/gtest.h>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

// Plays the slam, the coins and stars and the effect gallery from scripts, then checks the dumps
// written along the way. The two click scripts are joined into longer ones; each holds the button
// for 0.05 s, and that time counts in all the sums below. The slam and the star burst run on after
// the click that starts them, so the waits are chosen to put a dump before, during or after a
// given phase. Changing a wait moves every later dump in the same script.
const char* const kLeftClick = "mouse left down\nwait 0.05\nmouse left up\n";
const char* const kRightClick = "mouse right down\nwait 0.05\nmouse right up\n";

class GroundSlamPlay : public ScenePlay {
 protected:
  GroundSlamPlay() : ScenePlay("Ground Slam") {}
  // An object that is not in the dump counts as inactive, so a check for false holds for a hidden
  // object and for a removed one alike.
  static bool Active(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* object = Object(dump, path);
    return object && (*object)["active"].get<bool>();
  }
  static float Intensity(const nlohmann::json& dump) {
    return (*Object(dump, "Slam Light"))["components"]["Light"]["intensity"].get<float>();
  }
};

TEST_F(GroundSlamPlay, TheLightFadesFromTwoToZeroOverASecondAfterTheImpactAndTheCubeGoes) {
  // The click lands 0.05 s after the script's first frame; the impact comes 0.9 s later.
  ASSERT_EQ(
      Play(std::string("wait 0.3\ndump %/idle.json\n") + kLeftClick + "wait 0.3\ndump %/charging.json\n" +
           "wait 1.05\ndump %/fading.json\nwait 1\ndump %/after.json\n"),
      0);
  const nlohmann::json idle = Dump("idle.json");
  EXPECT_FALSE(Active(idle, "Slam Cube/Charge FX"));
  EXPECT_FALSE(Active(idle, "Slam FX"));
  const nlohmann::json charging = Dump("charging.json");
  EXPECT_TRUE(Active(charging, "Slam Cube/Charge FX"));
  EXPECT_FALSE(Active(charging, "Slam FX")) << "the impact waits 0.9 s";
  // This dump comes 0.05 + 0.3 + 1.05 = 1.4 s after the press, so 0.5 s after the impact at 0.9 s.
  // Falling from 2 to 0 in one second, the light is then at 2 - 2 × 0.5 = 1; the tolerance of 0.1
  // allows for 0.05 s, or three frames.
  const nlohmann::json fading = Dump("fading.json");
  EXPECT_TRUE(Active(fading, "Slam FX"));
  EXPECT_NEAR(Intensity(fading), 1.0f, 0.1f) << "half way down, half a second after the impact";
  EXPECT_FALSE(Active(fading, "Slam Cube")) << "the cube fades out in 25 steps and is hidden";
  const nlohmann::json after = Dump("after.json");
  EXPECT_EQ(Intensity(after), 0.0f);
  EXPECT_EQ((*Object(after, "Ground Slam"))["components"]["GroundSlam"]["t"].get<float>(), 0.0f)
      << "the fade time starts over";
}

// The right click comes 0.35 s after the left one, well before the impact at 0.9 s. The last dump
// is about 2 s after the first press, when the fade that began with the impact has run its full
// second.
TEST_F(GroundSlamPlay, AResetDuringASlamBringsTheCubeBackButTheRunningSlamStillEnds) {
  ASSERT_EQ(Play(std::string("wait 0.2\n") + kLeftClick + "wait 0.3\n" + kRightClick +
                 "wait 0.1\ndump %/reset.json\nwait 1.5\ndump %/after.json\n"),
            0);
  const nlohmann::json reset = Dump("reset.json");
  EXPECT_TRUE(Active(reset, "Slam Cube"));
  EXPECT_FALSE(Active(reset, "Slam Cube/Charge FX")) << "the reset hides the charge";
  const nlohmann::json after = Dump("after.json");
  EXPECT_TRUE(Active(after, "Slam FX")) << "the slam started before the reset still struck";
  EXPECT_FALSE(Active(after, "Slam Cube"));
  EXPECT_EQ(Intensity(after), 0.0f);
}

class CoinsAndStarsPlay : public ScenePlay {
 protected:
  CoinsAndStarsPlay() : ScenePlay("Coins And Stars") {}
};

TEST_F(CoinsAndStarsPlay, ASecondClickWithinThreeSecondsIsIgnoredAndCoinsBurstAlongside) {
  ASSERT_EQ(Play(std::string("wait 0.2\n") + kLeftClick + "wait 1\n" + kLeftClick + kRightClick +
                 "wait 0.2\ndump %/both.json\nwait 2\ndump %/stars_over.json\n"),
            0);
  // Gathers the script's two flags and the active state of the two effect objects, so that a flag
  // set without its effect, or the reverse, fails the comparison.
  auto state = [this](const std::string& file) {
    const nlohmann::json dump = Dump(file);
    const nlohmann::json& demo = (*Object(dump, "Coins And Stars"))["components"]["Magic_Coins_And_Stars"];
    return std::tuple{demo["starsActive"].get<bool>(), demo["coinsActive"].get<bool>(),
                      (*Object(dump, "Stars FX"))["active"].get<bool>(),
                      (*Object(dump, "Coin FX"))["active"].get<bool>()};
  };
  EXPECT_EQ(state("both.json"), std::tuple(true, true, true, true));
  // 3.3 s after the first click: had the second click started a burst, the stars would last until 4.3 s.
  EXPECT_EQ(state("stars_over.json"), std::tuple(false, true, false, true));
}

}  // namespace
}  // namespace stagor::testing

namespace stagor::testing {
namespace {

class EffectGalleryPlay : public ScenePlay {
 protected:
  EffectGalleryPlay() : ScenePlay("Effect Gallery") {}
};

TEST_F(EffectGalleryPlay, TheSprayCountsItsHitsTheBrowserWrapsAndTheStandStopsAtItsLimit) {
  std::string script = "wait 1\ndump %/early.json\nclick \"Gallery UI/Prev\"\ndump %/last.json\n";
  // Four steps bring the stand from -1.25 to 0.75; the fifth would reach 1.25 and is cut to 1.
  for (int i = 0; i < 5; ++i) script += "click \"Gallery UI/Up\"\n";
  script += "click \"Gallery UI/Next\"\nwait 1\ndump %/later.json\n";
  ASSERT_EQ(Play(script, "1280x720"), 0);
  auto hits = [](const nlohmann::json& dump) {
    return (*Object(dump, "Sprayer"))["components"]["particleCollisionCount"]["hit"].get<int>();
  };
  const nlohmann::json early = Dump("early.json"), later = Dump("later.json");
  EXPECT_GT(hits(early), 0);
  EXPECT_GT(hits(later), hits(early)) << "the count rises";
  // Label and count come from the same dump, so the text can be compared exactly although the
  // number of hits is not known beforehand.
  EXPECT_EQ((*Object(later, "Gallery UI/Hits"))["components"]["Text"]["text"].get<std::string>(),
            std::to_string(hits(later)) + " HITS!");
  const nlohmann::json last = Dump("last.json");
  EXPECT_EQ((*Object(last, "Effect Browser"))["components"]["toggleControlSingle"]["count"].get<int>(), 4);
  EXPECT_EQ((*Object(last, "Gallery UI/Effect Name"))["components"]["Text"]["text"].get<std::string>(),
            "Twinkles (SceneObject)");
  // Next on the last entry, 4, goes back to 0, and the stand must show the first effect and hide
  // the last.
  EXPECT_EQ((*Object(later, "Effect Browser"))["components"]["toggleControlSingle"]["count"].get<int>(), 0);
  EXPECT_TRUE((*Object(later, "Stand/Effects/Fire"))["active"].get<bool>());
  EXPECT_FALSE((*Object(later, "Stand/Effects/Twinkles"))["active"].get<bool>());
  EXPECT_NEAR((*Object(later, "Stand"))["position"][1].get<float>(), 1.0f, 1e-4)
      << "five steps of 0.5 up from -1.25 stop at the limit";
}

}  // namespace
}  // namespace stagor::testing
