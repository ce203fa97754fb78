// The legacy key numbering and the pads' system controls.
#include <gtest/gtest.h>

#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/input/legacy_keys.h"

namespace stagor::testing {
namespace {

TEST(LegacyKeys, CodesRiseAndNameKeysTheInputKnows) {
  const std::vector<int>& codes = LegacyKeys::All();
  ASSERT_FALSE(codes.empty());
  // The codes are listed in ascending order.
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  struct Case {
    int code;
    const char* name;
  };
  // Letters carry their lower-case ASCII codes but upper-case names: 100 is 'd', named "D". Each
  // pair is checked both ways, from code to name and back.
  for (Case c : {Case{8, "Backspace"}, Case{32, "Space"}, Case{100, "D"}, Case{101, "E"}, Case{116, "T"},
                 Case{273, "Up"}, Case{303, "Right Shift"}, Case{323, "mouse left"}}) {
    EXPECT_EQ(LegacyKeys::Name(c.code), c.name) << c.code;
    EXPECT_EQ(LegacyKeys::Code(c.name), c.code) << c.name;
  }
  // An unknown code yields an empty name rather than an exception.
  EXPECT_EQ(LegacyKeys::Name(1), "");
  EXPECT_FALSE(LegacyKeys::Up(1)) << "an unknown code is never pressed";
  // Catches a listed code whose name the input would reject.
  for (int code : codes) EXPECT_NO_THROW(LegacyKeys::Held(code)) << LegacyKeys::Name(code);
}

TEST(PadSystemControls, HomeCaptureMinusAndPlusAreReadByKind) {
  constexpr int kBack = 4, kGuide = 5, kStart = 6, kMisc1 = 15;  // SDL's game controller buttons
  Gamepad pad;
  for (int button : {kBack, kGuide, kStart, kMisc1}) pad.SetButton(button, true);
  // Buttons set beforehand become this frame's press edges, so the reads have to come after it. No
  // SDL device is needed.
  pad.BeginFrame();
  EXPECT_TRUE(pad.Minus().WasPressedThisFrame());
  EXPECT_TRUE(pad.Plus().WasPressedThisFrame());
  EXPECT_TRUE(pad.Home().WasPressedThisFrame());
  EXPECT_TRUE(pad.Capture().WasPressedThisFrame());
  EXPECT_STREQ(PadControlName(PadControl::Home), "home");
  EXPECT_EQ(PadControlFromName("capture"), PadControl::Capture);
}

}  // namespace
}  // namespace stagor::testing
