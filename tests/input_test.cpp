// Input through SDL's own events: keys, named buttons and axes, fingers real and made, pads that come
// and go (SDL's virtual pads), fixed steps and focus.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/input/input_table.h"

namespace stagor {

namespace {
constexpr float kFrame = 1.0f / 60;

// Small table that the expected numbers below rest on: 3 per second on the axis, 600 pixels per
// second for the stick finger. "Neck" lists a control that never shows first, so its finger has to
// fall through to the second.
constexpr const char* kTable = R"({
  "buttons": [{"name": "Jump", "sources": ["Space", "pad south"]}],
  "axes": [{"name": "Horizontal", "negative": ["A"], "positive": ["D"], "device": "leftStickX",
            "sensitivity": 3, "gravity": 3}],
  "fingers": [{"name": "Neck", "controls": ["Hud/Missing", "Hud/Neck"], "sources": ["mouse right", "R"]}],
  "stickFinger": {"start": [0.5, 0.5], "speed": 600}
})";

class InputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  // Input's state is static and outlives the suite, so the table from data/input.json goes back in
  // for whatever runs next in this process.
  static void TearDownTestSuite() {
    Input::Reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    Input::LoadTable("data/input.json");
  }
  void SetUp() override {
    World::Reset();
    Input::Install();
    Input::LoadTableText(kTable, "test.json");
    Input::Reset();
    // Only Hud/Neck has a rectangle. Its centre, (1000 + 100/2, 500 + 80/2) = (1050, 540), is
    // where a made finger is expected to land.
    Input::SetUiLocator([](const std::string& path) -> std::optional<ScreenRect> {
      if (path == "Hud/Neck") return ScreenRect{1000, 500, 100, 80};
      return std::nullopt;
    });
    // The bottom-right quarter is UI.
    Input::SetUiHitTest([](int, Vec2 p) { return p.x >= 640 && p.y >= 360; });
  }
  void TearDown() override {
    // Detaching queues removal events in SDL. They are drained before the reset, so the next test
    // does not receive them.
    for (int pad : pads) SDL_JoystickDetachVirtual(pad);
    PumpSdl();
    Input::Reset();
    Input::SetUiLocator(nullptr);
    Input::SetUiHitTest(nullptr);
  }

  // Hands SDL's queue to the input, as the window's pump does, then runs a frame.
  static void PumpSdl() {
    SDL_Event event;
    // Reads the virtual pads' new state, which turns values set by a test into events for the poll
    // below.
    SDL_JoystickUpdate();
    while (SDL_PollEvent(&event)) Input::HandleEvent(&event);
  }
  // Both sources are drained before the world steps, so what a test pushed or set on a pad counts
  // in the frame that follows.
  static void Frame(float dt = kFrame) {
    Input::Pump();
    PumpSdl();
    World::Frame(dt);
  }
  // Attaches a virtual controller, records its index for TearDown and runs one frame so that the
  // input hears of the new pad. The returned handle is what tests use to set its buttons and axes.
  SDL_Joystick* PlugPad() {
    SDL_VirtualJoystickDesc desc;
    // The optional callbacks in the description are left unset below and have to be null.
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    pads.push_back(index);
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    Frame();
    return joystick;
  }
  // Device indexes still attached. A test that unplugs a pad itself must also remove it here, or
  // TearDown detaches it a second time.
  std::vector<int> pads;
};

// Notes for each fixed step whether Jump reads as just pressed. The list is static and outlives
// the component, so a test clears it before use.
class FixedStepProbe : public Behaviour {
 public:
  void OnFixedStep() override { seen.push_back(Input::GetButtonDown("Jump")); }
  static inline std::vector<bool> seen;
};

// Keeps the order of Input::Touches(), so one comparison checks ids, phases and order together.
std::vector<std::pair<int, TouchPhase>> Listed() {
  std::vector<std::pair<int, TouchPhase>> listed;
  for (const Touch& touch : Input::Touches()) listed.push_back({touch.fingerId, touch.phase});
  return listed;
}
}  // namespace

TEST_F(InputTest, KeysAndNamedButtonsKeepTheirEdgesPerFrame) {
  Input::PushKey("Space", true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
  // Nothing new arrives in this frame: the edge is gone, the hold stays.
  Frame();
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButton("Jump"));
  Input::PushKey("Space", false);
  Frame();
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  EXPECT_FALSE(Input::GetButton("Jump"));

  // Down and up between two frames: both edges show, the button never reads as held.
  Input::PushKey("Space", true);
  Input::PushKey("Space", false);
  Frame();
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  EXPECT_FALSE(Input::GetButton("Jump"));

  // Unknown names throw instead of reading as not pressed, so a misspelt name cannot pass
  // unnoticed.
  EXPECT_THROW(Input::GetKey("NoSuchKey"), std::invalid_argument);
  EXPECT_THROW(Input::GetButton("Fly"), std::invalid_argument);
  EXPECT_THROW(Input::PushKey("NoSuchKey", true), std::invalid_argument);
}

TEST_F(InputTest, APressIsReadByTheFirstFixedStepAfterItAndNoOther) {
  Frame(0.03f);  // leaves 0.01 s toward the next step
  Input::PushKey("Space", true);
  Frame(0.005f);  // no fixed step in this frame
  // Type registration outlasts the test, so a repeated run in the same process must not register
  // the name again.
  if (!Types::Find("Test.FixedStepProbe")) Types::Register<FixedStepProbe>("Test.FixedStepProbe");
  FixedStepProbe::seen.clear();
  World::CreateObject("Probe").AddComponent<FixedStepProbe>();
  Frame(0.04f);  // two steps
  Frame(0.02f);
  EXPECT_EQ(FixedStepProbe::seen, (std::vector<bool>{true, false, false}));
}

TEST_F(InputTest, AxesMoveAtTheirSensitivityAndSnapBack) {
  Input::PushKey("D", true);
  Frame(0.1f);
  // 0.1 s at 3 per second gives 0.3, while the raw value jumps straight to 1.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-4f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  Input::PushKey("A", true);  // both: no direction
  Frame(0.1f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  Input::PushKey("D", false);
  Frame(0.1f);  // the other way starts from zero
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4f);
  Input::PushKey("A", false);
  // Gravity 3 needs only 0.1 s to bring -0.3 back. A full second would overshoot, so an exact 0
  // shows that the return stops there.
  Frame(1.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, TheMouseIsFingerZeroAndAnyFingerHoldsMouseButtonZero) {
  Input::PushMouseMove({100, 100});
  Input::PushMouseButton(0, true);
  Frame();
  ASSERT_EQ(Listed(), (std::vector<std::pair<int, TouchPhase>>{{0, TouchPhase::Began}}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Input::PushMouseMove({130, 90});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -10));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  // The right button makes a finger on the first control that shows; the left lifts meanwhile, and
  // mouse button 0 stays held as long as any finger is down.
  Input::PushMouseButton(1, true);
  // Finger 0 lifts in the same frame as finger 1 begins, so mouse button 0 passes from one to the
  // other without an up edge.
  Input::PushMouseButton(0, false);
  Frame();
  EXPECT_EQ(Listed(),
            (std::vector<std::pair<int, TouchPhase>>{{0, TouchPhase::Ended}, {1, TouchPhase::Began}}));
  EXPECT_EQ(Input::GetTouch(1).source, TouchSource::Made);
  EXPECT_EQ(Input::GetTouch(1).position, Vec2(1050, 540));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // The mouse position follows the finger that is down, not the real pointer at (130, 90).
  EXPECT_EQ(Input::MousePosition(), Vec2(1050, 540));
  EXPECT_TRUE(Input::IsPointerOverUi(1));
  Input::PushMouseButton(1, false);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_TRUE(Input::Touches().empty());
  // With no finger left, the position falls back to the real pointer's last place.
  EXPECT_EQ(Input::MousePosition(), Vec2(130, 90));
}

TEST_F(InputTest, PadsPlugInDriveButtonsAndTheStickFingerAndReleaseWhenUnplugged) {
  EXPECT_FALSE(Gamepad::Current().Connected());  // the null pad
  SDL_Joystick* pad = PlugPad();
  ASSERT_TRUE(Gamepad::Current().Connected());
  EXPECT_EQ(Gamepad::Current().Name(), "Test pad");

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  Frame();
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  // A key would have reached only 3/60 = 0.05 in this one frame. The stick's full deflection is
  // taken as it is, without the ramp.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  EXPECT_TRUE(Gamepad::Current().Control(PadControl::South).WasPressedThisFrame());

  // The right stick drags a finger from the middle of the window, never over the UI, listed before
  // fingers made from keys.
  Input::PushKey("R", true);
  // The stick finger came down in the previous frame at x = 640. This frame moves it by 600 * 0.1
  // = 60 pixels.
  Frame(0.1f);
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).source, TouchSource::Stick);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_NEAR(Input::GetTouch(0).position.x, 640 + 60, 0.5f);
  // From the middle of the window rightwards the hit test answers yes, so a false here shows that
  // stick fingers are exempt from it.
  EXPECT_FALSE(Input::IsPointerOverUi(Input::GetTouch(0).fingerId));
  EXPECT_EQ(Input::GetTouch(1).source, TouchSource::Made);

  SDL_JoystickDetachVirtual(pads.back());
  pads.pop_back();
  Frame();
  // No release was sent for the button or the stick; unplugging alone has to let go of both.
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(Gamepad::Current().Connected());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The key does not belong to the pad, so it stays held.
  EXPECT_TRUE(Input::GetButton("Jump") == false && Input::GetKey("R"));
}

TEST_F(InputTest, LosingFocusReleasesEverything) {
  Input::PushKey("Space", true);
  Input::PushMouseButton(0, true);
  Input::PushMouseButton(1, true);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  Input::PushFocus(false);
  Frame();
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  EXPECT_FALSE(Input::GetKey("Space"));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
  ASSERT_EQ(Input::TouchCount(), 2);
  // Canceled, not Ended, so a lost focus can be told from a lifted finger. The touches stay listed
  // for this one frame.
  for (const Touch& touch : Input::Touches()) EXPECT_EQ(touch.phase, TouchPhase::Canceled);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
  // Focus is static state too and is handed back for the next test.
  Input::PushFocus(true);
  Frame();
}

// Each case pairs a faulty table with a fragment of the message it must raise. The message must
// also carry the file name given to Parse.
TEST(InputTable, RejectsWhatItCannotMap) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"buttons": [{"name": "Jump", "sources": ["Spacebar"]}]})", "names no key"},
      {R"({"buttons": [{"name": "Jump", "sources": ["pad big"]}]})", "names no pad control"},
      {R"({"buttons": [{"name": "Jump", "sources": ["mouse fourth"]}]})", "mouse buttons"},
      {R"({"buttons": [{"name": "A"}, {"name": "A"}]})", "listed twice"},
      {R"({"axes": [{"name": "X", "device": "wheel"}]})", "\"device\" is one of"},
      {R"({"fingers": [{"name": "Neck", "sources": ["R"]}]})", "\"controls\""},
      {R"({"buttons": [{"name": "Jump", "key": "Space"}]})", "unknown key \"key\""},
  };
  for (auto& [text, message] : cases) {
    try {
      InputTable::Parse(text, "input.json");
      // Reached only when the table was accepted.
      ADD_FAILURE() << text;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("input.json"), std::string::npos);
    }
  }
  EXPECT_NO_THROW(InputTable::Parse(Content::ReadText("data/input.json"), "data/input.json"));
}

}  // namespace stagor
