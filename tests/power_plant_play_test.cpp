// The power plant's yard played in the shipped city: the deer breaks the hamster and knocks the workers off
// both capstans, one source after the other, and the city goes dark only with the last.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class PowerPlantPlay : public ScenePlay {
 protected:
  PowerPlantPlay() : ScenePlay("Main") {}

  // The deer stands at (x, z) facing north and butts every half second, `times` times.
  static std::string Butt(float x, float z, int times) {
    std::string script = "move \"Player/Stagor Root/CharacterController\" " + std::to_string(x) + " 0.2 " +
                         std::to_string(z) + "\nwait 0.3\n";
    for (int i = 0; i < times; ++i) script += "key E tap\nwait 0.5\n";
    return script;
  }
  static const json& Component(const json& dump, const std::string& path, const std::string& type) {
    const json* object = Object(dump, path);
    static const json none = json::object();
    return object && (*object)["components"].contains(type) ? (*object)["components"][type] : none;
  }
  struct City {
    int powerCount;
    float glow;
    bool streetLights, saru, hamsterBroken, westStopped, eastStopped;
  };
  City Read(const std::string& file) {
    json dump = Dump(file);
    float glow = -1;
    for (const json& object : dump["objects"])
      if (object["components"].contains("DayNightCycle"))
        glow = object["components"]["DayNightCycle"]["glowScale"];
    return {
        Component(dump, "Power Plant", "PowerPlant")["powerCount"],
        glow,
        (*Object(dump, "Street Lights"))["active"],
        (*Object(dump, "Power Plant/Saru"))["active"],
        Component(dump, "Power Plant/Hamster Wheel/Wheel/Hamster", "HamsterHasHealthBar").value("HP", 1.0) <=
            0,
        Component(dump, "Power Plant/Mill West/Rotor", "SlaveRotator")["isStoped"],
        Component(dump, "Power Plant/Mill East/Rotor", "SlaveRotator")["isStoped"]};
  }
};

TEST_F(PowerPlantPlay, BreakingTheSourcesOneByOneDarkensTheCityAtTheLast) {
  // The yard's guard is sent off so that the deer meets only the sources. A capstan turns its workers past
  // the deer's antlers: the first is felled where the track passes south of the post; the deer then waits
  // by the west of the track (a worker's body on the ground would take the next blow), once round in twenty
  // seconds with one worker left.
  std::string script = "wait 1\nmove \"Mech Guard\" -60 0.15 120\ncall CityNight.ChangeNight true\n" +
                       Butt(-120, 106.3f, 3) + "wait 5.5\ndump %/hamster.json\n" + Butt(-107, 106.9f, 20) +
                       Butt(-109.3f, 108.7f, 60) + "dump %/east.json\n" + Butt(-133, 106.9f, 20) +
                       Butt(-135.3f, 108.7f, 60) + "dump %/dark.json\n" +
                       "call CityNight.ChangeNight true\ndump %/later.json\n";
  ASSERT_EQ(Play(script), 0);

  City hamster = Read("hamster.json");
  EXPECT_TRUE(hamster.hamsterBroken);
  EXPECT_EQ(hamster.powerCount, 2);
  EXPECT_TRUE(Object(Dump("hamster.json"), "Power Plant/Hamster Wheel/Wheel/Hamster"))
      << "it turns with its wheel";
  EXPECT_EQ(Component(Dump("hamster.json"), "Power Plant/Hamster Wheel/Wheel", "AutoRotate")["RotationSpeed"],
            json::array({0.0, 0.0, 0.0}));

  City east = Read("east.json");
  EXPECT_TRUE(east.eastStopped);
  EXPECT_FALSE(east.westStopped);
  EXPECT_EQ(east.powerCount, 1);
  EXPECT_EQ(east.glow, 1);
  EXPECT_TRUE(east.streetLights) << "the night's lamps burn while one source runs";
  EXPECT_FALSE(east.saru);

  City dark = Read("dark.json");
  EXPECT_TRUE(dark.westStopped);
  EXPECT_EQ(dark.powerCount, 0);
  EXPECT_EQ(dark.glow, 0);
  EXPECT_FALSE(dark.streetLights);
  EXPECT_TRUE(dark.saru);

  City later = Read("later.json");
  EXPECT_FALSE(later.streetLights) << "the city never relights";
  EXPECT_EQ(later.glow, 0);
}

}  // namespace
}  // namespace stagor::testing
