// The missile and beam ranges played through the script driver.
#include <gtest/gtest.h>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

// Plays whole scenes from text scripts of keys, clicks, touches and waits, and judges them by the
// state they write out. A fixture names its scene; Play runs the script and returns 0 on success,
// and each dump line in it saves the scene as JSON at that moment. The checks run only after the
// script has ended, so whatever a test wants to see has to be dumped while it is true. Object
// finds an entry by its full path, which for a child includes its parents; counting by a bare name
// therefore finds root objects only.
int CountNamed(const nlohmann::json& dump, const std::string& name) {
  int count = 0;
  for (const nlohmann::json& object : dump["objects"])
    if (object["path"] == name) ++count;
  return count;
}

class MissileRangePlay : public ScenePlay {
 protected:
  MissileRangePlay() : ScenePlay("Missile Range") {}
};

// The choice goes 0, 7 (Q), 0 (E), 1, 2 (E twice), and the left click then fires template 2, the
// burst. The first burst dump comes about 0.15 s after the press, while the emitter still exists;
// the second is 1.2 s later, past its one second of life.
TEST_F(MissileRangePlay, TheChoiceWrapsBothWaysAndTheBurstReleasesTwentyMissilesThenGoes) {
  ASSERT_EQ(
      Play("wait 0.2\nkey Q tap\nwait 0.1\ndump %/last.json\nkey E tap\nwait 0.1\ndump %/first.json\n"
           "key E tap\nwait 0.1\nkey E tap\nwait 0.1\nmouse left down\nwait 0.05\nmouse left up\nwait 0.1\n"
           "dump %/burst.json\nwait 1.2\ndump %/gone.json\n"),
      0);
  auto select = [](const nlohmann::json& dump) {
    return (*Object(dump, "Emitter"))["components"]["DemoEmitter"]["select"].get<int>();
  };
  EXPECT_EQ(select(Dump("last.json")), 7) << "Q on the first template picks the eighth";
  EXPECT_EQ(select(Dump("first.json")), 0) << "E on the eighth picks the first";
  const nlohmann::json burst = Dump("burst.json");
  EXPECT_EQ(select(burst), 2);
  EXPECT_EQ(CountNamed(burst, "RandomMoveFollowMissile"), 20);
  EXPECT_EQ(CountNamed(burst, "MultiMissileEmitter"), 1);
  EXPECT_EQ(CountNamed(Dump("gone.json"), "MultiMissileEmitter"), 0) << "the burst emitter goes after 1 s";
}

TEST_F(MissileRangePlay, TheHomingMissileFindsTheTaggedDroneAndEveryMissileIsGoneWithinTenSeconds) {
  ASSERT_EQ(
      Play("wait 0.2\nkey L tap\nwait 0.3\ndump %/flying.json\nmouse left down\nwait 0.05\nmouse left up\n"
           "wait 10.5\ndump %/after.json\n"),
      0);
  // The dump is kept in a variable because the pointer found in it is used after this statement.
  const nlohmann::json flying = Dump("flying.json");
  const nlohmann::json* missile = Object(flying, "Smart Missile");
  ASSERT_NE(missile, nullptr);
  EXPECT_FALSE((*missile)["components"]["SmartMissile3D2"]["m_target"].is_null());
  // The homing missile is about 10.85 s old by now and the one fired by the click about 10.55 s,
  // so both are past ten seconds.
  const nlohmann::json after = Dump("after.json");
  EXPECT_EQ(Object(after, "Smart Missile"), nullptr);
  EXPECT_EQ(Object(after, "Rocket"), nullptr);
}

TEST_F(MissileRangePlay, HoldingTheAttackControlFiresOneMissilePerFrame) {
  // The attack control sits bottom right; held for half a second, it fires every frame (and the press
  // itself, being the left button, fires one more).
  ASSERT_EQ(Play("wait 0.2\npointer 1030 640\nmouse left down\nwait 0.5\ndump %/held.json\nmouse left up\n",
                 "1280x720"),
            0);
  const int rockets = CountNamed(Dump("held.json"), "Rocket");
  // Half a second is 30 frames, and the press adds one more, which makes 31. The bounds leave a
  // little room for the frames at either end of the hold.
  EXPECT_GE(rockets, 29);
  EXPECT_LE(rockets, 32);
}

class BeamRangePlay : public ScenePlay {
 protected:
  BeamRangePlay() : ScenePlay("Beam Range") {}
};

TEST_F(BeamRangePlay, TheHeldBeamFollowsTheShooterUntilReleasedAndTheSlidersAndPadReachTheirTargets) {
  ASSERT_EQ(Play("wait 0.3\nmouse right down\nwait 0.6\ndump %/held.json\nmouse right up\nwait 0.1\n"
                 "dump %/released.json\nclick \"Cart Pad/Right\"\nclick \"Cart Pad/Right\"\nwait 0.5\n"
                 "dump %/moving.json\nclick \"Cart Pad/Stop\"\nwait 0.2\ndump %/stopped.json\n",
                 "1280x720"),
            0);
  const nlohmann::json held = Dump("held.json");
  const nlohmann::json* beam = Object(held, "Shooter/Held Beam");
  ASSERT_NE(beam, nullptr) << "a bVesk beam is kept under its shooter while held";
  EXPECT_FALSE((*beam)["components"]["BeamParam"]["bEnd"].get<bool>());
  const nlohmann::json releasedDump = Dump("released.json");
  const nlohmann::json* released = Object(releasedDump, "Shooter/Held Beam");
  // Letting go does not remove the beam at once: 0.1 s later it is still under the shooter, with
  // its end flag set.
  ASSERT_NE(released, nullptr);
  EXPECT_TRUE((*released)["components"]["BeamParam"]["bEnd"].get<bool>());
  auto velocity = [](const nlohmann::json& dump) {
    return (*Object(dump, "Cart"))["components"]["DemoMove3D"]["velocity"];
  };
  // The cart needs time to reach a new target speed, hence the 0.5 s wait and the small tolerance.
  // After Stop the speed must be exactly zero.
  EXPECT_NEAR(velocity(Dump("moving.json"))[0].get<float>(), 1.0f, 1e-4) << "two steps of 0.5 to the right";
  EXPECT_EQ(velocity(Dump("stopped.json"))[0].get<float>(), 0.0f);
}

}  // namespace
}  // namespace stagor::testing

namespace stagor::testing {
namespace {

class TurretRangePlay : public ScenePlay {
 protected:
  TurretRangePlay() : ScenePlay("Turret Range") {}
};

// Counts the bullets in flight from either turret. A bullet object can be in the dump while
// inactive, so its path alone is not enough and the active flag decides.
int LiveBullets(const nlohmann::json& dump) {
  int count = 0;
  for (const nlohmann::json& object : dump["objects"])
    if ((object["path"] == "Red Turret/b/bullet" || object["path"] == "Blue Turret/b/bullet") &&
        object["active"])
      ++count;
  return count;
}

TEST_F(TurretRangePlay, TheFirstStopDoesNotShootLaterOnesDoAndAnEmptiedTurretRefills) {
  std::string script = "wait 0.6\ndump %/first.json\n";
  // Twelve dumps 0.25 s apart cover three seconds, since a single one could fall between two
  // shots. The same bullet may be counted in several dumps; the test needs only a sum above zero.
  for (int i = 0; i < 12; ++i) script += "wait 0.25\ndump %/later" + std::to_string(i) + ".json\n";
  ASSERT_EQ(Play(script + "call RVShooter.Hit 95\ncall RVShooter.Hit 95\ndump %/refilled.json\n", "640x360"),
            0);
  EXPECT_EQ(LiveBullets(Dump("first.json")), 0) << "the first stop phase only turns";
  int bulletsSeen = 0;
  for (int i = 0; i < 12; ++i) bulletsSeen += LiveBullets(Dump("later" + std::to_string(i) + ".json"));
  EXPECT_GT(bulletsSeen, 0) << "later stop phases shoot";
  const nlohmann::json refilled = Dump("refilled.json");
  const float hp =
      (*Object(refilled, "Red Turret/Turret A"))["components"]["RVShooter"]["nowHP"].get<float>();
  // Two hits of 95 make 190, more than the 100 allowed below as the highest value, so without a
  // refill the points would be at zero or less. A range is checked and not an exact number.
  EXPECT_GT(hp, 0);
  EXPECT_LE(hp, 100);
}

}  // namespace
}  // namespace stagor::testing

namespace stagor::testing {
namespace {

class WorkshopPlay : public ScenePlay {
 protected:
  WorkshopPlay() : ScenePlay("Workshop") {}
  // Returns the position by value, so it can be called on a dump that lives only for one
  // expression.
  static nlohmann::json Cube(const nlohmann::json& dump) {
    return (*Object(dump, "Timeline Cube"))["position"];
  }
};

TEST_F(WorkshopPlay, TheTimelineScrubsTheCubeAndAWrongKeyRestartsTheSequenceWithoutCountingAsItsFirstKey) {
  // H J H then a wrong H (it equals the first key but starts nothing), then the whole sequence once.
  std::string keys = "H J H H H J H J L K L K";
  std::string script =
      "wait 0.2\ndump %/before.json\nkey T tap\nwait 1.5\ndump %/mid.json\nwait 2\ndump %/end.json\n";
  // Steps by two to pass over the spaces between the letters.
  for (size_t at = 0; at < keys.size(); at += 2)
    script += std::string("key ") + keys[at] + " tap\nwait 0.05\n";
  script += "dump %/rack.json\nkey T tap\nwait 0.1\ndump %/rewound.json\n";
  ASSERT_EQ(Play(script), 0);
  const float start = Cube(Dump("before.json"))[1].get<float>();
  const float mid = Cube(Dump("mid.json"))[1].get<float>();
  const float end = Cube(Dump("end.json"))[1].get<float>();
  // The cube must still be on its way 1.5 s after T and have arrived 2 s later, so the three
  // heights rise strictly.
  EXPECT_LT(start, mid);
  EXPECT_LT(mid, end);
  EXPECT_NEAR(end, 2.6f, 1e-3) << "the move ends on its target";
  EXPECT_NEAR(Cube(Dump("rewound.json"))[1].get<float>(), start, 1e-3) << "T on a played timeline rewinds it";
  const nlohmann::json rack = Dump("rack.json");
  EXPECT_TRUE((*Object(rack, "Gun Rack Wall/Weapons"))["active"].get<bool>());
  EXPECT_EQ((*Object(rack, "Gun Rack Wall"))["components"]["DebugObject"]["kcnt"].get<int>(), 1)
      << "only the last eight keys made the sequence";
}

class TestRoomPlay : public ScenePlay {
 protected:
  TestRoomPlay() : ScenePlay("Test Room") {}
};

TEST_F(TestRoomPlay, OppositeKeysCancelTheBoxsNudgesAndRightShiftPutsTheFallenBallBack) {
  ASSERT_EQ(Play("wait 1.5\ndump %/fallen.json\nkey W down\nkey S down\nwait 0.3\nkey W up\nkey S up\n"
                 "key A down\nwait 0.1\nkey A up\nkey \"Right Shift\" tap\nwait 0.02\ndump %/after.json\n"),
            0);
  const nlohmann::json fallen = Dump("fallen.json");
  const nlohmann::json after = Dump("after.json");
  EXPECT_LT((*Object(fallen, "Ball"))["position"][1].get<float>(), 1.0f) << "the ball has fallen to the lawn";
  // The ball begins to fall again as soon as it is put back, so the dump follows only 0.02 s after
  // the key.
  EXPECT_GT((*Object(after, "Ball"))["position"][1].get<float>(), 3.5f);
  const nlohmann::json& box = (*Object(after, "Box"))["position"];
  EXPECT_NEAR(box[0].get<float>(), 4, 1e-3) << "W and S together leave x alone";
  EXPECT_GT(box[2].get<float>(), 2.5f) << "A moves the box along +z";
}

}  // namespace
}  // namespace stagor::testing

namespace stagor::testing {
namespace {

class ShootingGalleryPlay : public ScenePlay {
 protected:
  ShootingGalleryPlay() : ScenePlay("Shooting Gallery") {}
};

TEST_F(ShootingGalleryPlay, TheWheelStopsAtTenAndABallKnocksThePins) {
  std::string script = "wait 0.1\nmouse left down\nwait 0.05\nmouse left up\nwait 1.5\ndump %/shot.json\n";
  // The wait gives each wheel step a frame of its own. The power starts at 2, so ten steps would
  // make 12 without the upper limit.
  for (int step = 0; step < 10; ++step) script += "wheel 1\nwait 0.05\n";
  ASSERT_EQ(Play(script + "dump %/wheeled.json\n"), 0);
  const nlohmann::json shot = Dump("shot.json");
  int knocked = 0;
  for (int pin = 1; pin <= 10; ++pin) {
    const nlohmann::json& at = (*Object(shot, "Pins/Pin " + std::to_string(pin)))["position"];
    // A pin counts as knocked when it has been pushed back along z or its origin has risen off the
    // floor; one moved only a little stays uncounted.
    if (at[2].get<float>() > 10.2f || at[1].get<float>() > 0.05f) ++knocked;
  }
  EXPECT_GT(knocked, 0) << "the ball knocks at least one skittle";
  auto power = [](const nlohmann::json& dump) {
    return (*Object(dump, "Shooter"))["components"]["Playershoot"]["shotPower"].get<int>();
  };
  EXPECT_EQ(power(shot), 2);
  EXPECT_EQ(power(Dump("wheeled.json")), 10) << "the wheel goes no higher than 10";
}

class TapToMovePlay : public ScenePlay {
 protected:
  TapToMovePlay() : ScenePlay("Tap To Move") {}
};

TEST_F(TapToMovePlay, ATapBehindTheWallSendsTheDogRoundIt) {
  ASSERT_EQ(Play("wait 0.3\npointer 640 150\nmouse left down\nwait 0.05\nmouse left up\nwait 6\n"
                 "dump %/walking.json\n",
                 "1280x720"),
            0);
  const nlohmann::json walking = Dump("walking.json");
  const nlohmann::json* marker = Object(walking, "Move Marker");
  ASSERT_NE(marker, nullptr);
  EXPECT_GT((*marker)["position"][2].get<float>(), 3.0f) << "the tap lands behind the wall";
  const nlohmann::json& dog = (*Object(walking, "Walker"))["position"];
  // The absolute value accepts a way round either end of the wall. The dump is taken during the
  // walk, while the dog is still out to the side.
  EXPECT_GT(std::abs(dog[0].get<float>()), 3.0f) << "the way to the tap leads round the wall's end";
}

}  // namespace
}  // namespace stagor::testing

namespace stagor::testing {
namespace {

class TouchOrbitPlay : public ScenePlay {
 protected:
  TouchOrbitPlay() : ScenePlay("Touch Orbit") {}
};

TEST_F(TouchOrbitPlay, AFingerOrbitsAndThePitchStopsAtFiveAndMinusThirtyFive) {
  auto drag = [](int fromY, int toY) {
    std::string lines = "touch 1 down 600 " + std::to_string(fromY) + "\nwait 0.05\n";
    // Six moves of 40 pixels carry the finger right from 600 to 840. The height is multiplied
    // before it is divided, so the last move lands exactly on toY: from 600 to 20, -580 × 6 / 6 is
    // -580, whereas dividing first would give -96 × 6 = -576.
    for (int step = 1; step <= 6; ++step)
      lines += "touch 1 move " + std::to_string(600 + 40 * step) + " " +
               std::to_string(fromY + (toY - fromY) * step / 6) + "\nwait 0.05\n";
    return lines + "touch 1 up 840 " + std::to_string(toY) + "\nwait 0.1\n";
  };
  // One drag up is enough to reach the upper stop. The way down is 40 degrees, so the finger is
  // lifted and drags a second time from the top.
  ASSERT_EQ(Play(drag(600, 20) + "dump %/up.json\n" + drag(20, 700) + drag(20, 700) + "dump %/down.json\n",
                 "1280x720"),
            0);
  auto orbit = [](const nlohmann::json& dump) {
    return (*Object(dump, "Orbit Camera"))["components"]["camer"];
  };
  const nlohmann::json up = orbit(Dump("up.json")), down = orbit(Dump("down.json"));
  EXPECT_GT(up["x"].get<float>(), 0) << "a finger moving right turns the orbit";
  EXPECT_FLOAT_EQ(up["y"].get<float>(), 5);
  EXPECT_FLOAT_EQ(down["y"].get<float>(), -35);
}

class MoverSamplesPlay : public ScenePlay {
 protected:
  MoverSamplesPlay() : ScenePlay("Mover Samples") {}
};

TEST_F(MoverSamplesPlay, DMovesTheBoxLeftAndRenameOpensTheNameField) {
  ASSERT_EQ(Play("wait 0.1\nkey D tap\nwait 1\nclick \"Name Panel/Rename\"\nwait 0.1\ndump %/after.json\n"),
            0);
  const nlohmann::json dump = Dump("after.json");
  // Whichever animal is picked, this one must stay hidden, so the check does not depend on the
  // choice.
  EXPECT_FALSE((*Object(dump, "Animal Picker/Rabbit"))["active"].get<bool>())
      << "the last child is never picked";
  EXPECT_NEAR((*Object(dump, "Slide Box"))["position"][0].get<float>(), -7, 1e-3) << "D takes a step to -x";
  EXPECT_TRUE(
      (*Object(dump, "Name UI/Name Panel/Field"))["components"]["InputField"]["interactable"].get<bool>());
}

}  // namespace
}  // namespace stagor::testing
