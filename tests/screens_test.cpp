// The HUD as the city builds it: settings that apply and survive a restart, menus by keys, panels that
// slide, the zone prompts, the tutorial's steps, the controller prompts and the control panel's popups.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/asset.h"
#include "engine/core/template_library.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/controls/button_panel.h"
#include "game/framework/save_keys.h"
#include "game/player/free_look_camera.h"
#include "game/screens/controller_type.h"
#include "game/screens/menus.h"
#include "game/screens/tutorial.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"
#include "game/screens/widgets.h"
#include "game/settings/screen_manager.h"
#include "game/settings/settings.h"
#include "kits/localisation/localisation.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Builds the managers and the HUD from their templates for each test, with an empty save file and
// fresh input. Tests reach widgets by their path under the HUD's root and drive them by key taps,
// direct calls or the control panel's flags.
class Hud : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Assets::Clear();
    Audio::Start(true);
    Input::Install();
    Input::LoadTable("data/input.json");
    Input::Reset();
    // The save file is emptied before Build, because the scene's start applies the stored settings
    // and a record left by another test would change what this one sees.
    SaveFile::Main().DeleteAll();
    Build();
  }
  // The mixer, the time scale, the language, the save file and the preferences live outside the
  // world, so each is put back by hand here or it would leak into the next test.
  void TearDown() override {
    FrameworkTest::TearDown();
    Audio::Stop();
    Input::Reset();
    Time::SetScale(1);
    SaveFile::Main().DeleteAll();
    Preferences::DeleteKey("CoinNum");
    Localisation::SetLanguage("English");
  }
  void Build() {
    World::Instantiate(TemplateLibrary::Get("framework/scene_managers"));
    hud = &World::Instantiate(TemplateLibrary::Get("hud/hud"));
    Frame();
  }
  /// A world rebuilt from scratch: only the save file remains.
  void Restart() {
    // Build points hud at the new tree. Pointers and references taken from the old world must not
    // be used after this, which is why tests fetch the settings again.
    World::Reset();
    Assets::Clear();
    Build();
  }
  template <class T>
  T* At(const std::string& path) const {
    // A missing path is reported with its name and gives null, and the test runs on, so a caller
    // that uses the result at once relies on the path being there.
    Transform* found = hud->GetTransform().Find(path);
    EXPECT_TRUE(found) << path;
    return found ? found->Owner().GetComponent<T>() : nullptr;
  }
  // Has no check of its own: the path must exist.
  SceneObject& Object(const std::string& path) const { return hud->GetTransform().Find(path)->Owner(); }
  // The press and the release each get a pump and a frame, so that the scripts see both states and
  // the next tap of the same key counts as a new press.
  void Tap(const char* key) {
    Input::PushKey(key, true);
    Input::Pump();
    Frame();
    Input::PushKey(key, false);
    Input::Pump();
    Frame();
  }
  static float Db(const char* group) {
    // 99 is a level that no test expects, so a group the mixer does not know cannot pass for a
    // real reading.
    float db = 99;
    Audio::GetMixerFloat(group, db);
    return db;
  }
  SceneObject* hud = nullptr;
};

// ---- settings --------------------------------------------------------------------------------------

TEST_F(Hud, EverySettingSurvivesARestartAndTheVolumesReachTheMixer) {
  auto* window = SettingsGUIManager::Instance();
  window->DoSettings(true);
  EXPECT_TRUE(SettingsGUIManager::IsOpen());
  EXPECT_EQ(Time::Scale(), 0);
  // The values go straight into the live record. Closing the window then applies and saves them,
  // which the mixer, the language and the restart show in turn.
  Settings& s = *SettingsManager::DSettings();
  s.CameraSpeed = 12;
  s.CameraInverse_X = s.CameraInverse_Y = s.Vibration = s.WaterReflection = true;
  s.Volume = 0.7f;
  s.Volume_BGM = 0.5f;
  s.Volume_SE = 0;
  s.Language = 1;
  s.ResoIndex = 2;
  s.FullScreen = false;
  s.CameraDistance = 3;
  window->DoSettings(false);
  EXPECT_EQ(Time::Scale(), 1);
  // Half volume is expected at -10 dB, not at the -6 dB that 20 · log10(0.5) would give, and
  // silence is a floor of -80 dB, as a logarithm of 0 has no finite value.
  EXPECT_FLOAT_EQ(Db("BGM"), -10);
  EXPECT_FLOAT_EQ(Db("SE"), -80);
  EXPECT_EQ(Localisation::Language(), "日本語");

  Restart();
  // Fetched anew, since the reference above belongs to the world before the restart.
  const Settings& loaded = *SettingsManager::DSettings();
  EXPECT_TRUE(loaded.Inithialized);
  EXPECT_FLOAT_EQ(loaded.CameraSpeed, 12);
  EXPECT_TRUE(loaded.CameraInverse_X && loaded.CameraInverse_Y && loaded.Vibration && loaded.WaterReflection);
  EXPECT_FLOAT_EQ(loaded.Volume, 0.7f);
  EXPECT_FLOAT_EQ(loaded.Volume_BGM, 0.5f);
  EXPECT_FLOAT_EQ(loaded.Volume_SE, 0);
  EXPECT_EQ(loaded.Language, 1);
  EXPECT_EQ(loaded.ResoIndex, 2);
  EXPECT_FALSE(loaded.FullScreen);
  EXPECT_FLOAT_EQ(loaded.CameraDistance, 3);
  EXPECT_FLOAT_EQ(Db("BGM"), -10) << "the scene start applies the record";
  EXPECT_FALSE(Application::FullScreen()) << "the stored window mode holds for the stored resolution";
}

TEST_F(Hud, ResetKeepsTheLanguageAlsoInTheSavedRecord) {
  SettingsManager::DSettings()->Language = 3;
  SettingsManager::DSettings()->Volume = 0.2f;
  SettingsGUIManager::Instance()->Reset();
  EXPECT_EQ(SettingsManager::DSettings()->Language, 3);
  EXPECT_FLOAT_EQ(SettingsManager::DSettings()->Volume, 1);
  // The record is read back from the save file as well, because a reset could be right in memory
  // and still store the wrong language.
  Settings saved = SaveFile::Main().Get<Settings>(SaveKeyUtility::SettingsKey);
  EXPECT_TRUE(saved.Inithialized);
  EXPECT_EQ(saved.Language, 3);
}

TEST_F(Hud, ALanguageOutsideTheListIsNeverUsed) {
  Settings stored;
  stored.Inithialized = true;
  // The list has four languages, 0 to 3, so a stored 7 must fall back to 0 when the scene starts.
  stored.Language = 7;
  stored.FullScreen = true;
  SaveFile::Main().Set(SaveKeyUtility::SettingsKey, stored);
  Restart();
  EXPECT_EQ(SettingsManager::DSettings()->Language, 0);
  EXPECT_EQ(Localisation::Language(), "English");
  // 4 is the first index past the end and -1 the first before the start. Both must leave the
  // language as it is.
  LanguageUtility::SetLanguage(4);
  LanguageUtility::SetLanguage(-1);
  EXPECT_EQ(Localisation::Language(), "English");
}

TEST_F(Hud, RowsChangeTheRecordByKeysJumpAndChoice) {
  // Makes a row the navigator's current one, so that the taps and the jump flag that follow act on
  // it. Change also takes an index, and here the row is handed over as its base class.
  auto select = [&](const std::string& row) {
    auto* button = At<SettingButton>("Settings/bg/" + row);
    SelectableButtonManager::Instance()->Change(static_cast<SelectableButton*>(button));
    return button;
  };
  SettingsGUIManager::Instance()->DoSettings(true);
  Settings& s = *SettingsManager::DSettings();
  s.Volume_BGM = 0.5f;
  // Carries the record's 0.5 into the rows, so the slider starts there: one step right gives 0.6
  // and two left give 0.4.
  SettingsGUIManager::Instance()->ApplySettings_GUI();

  SettingButton* music = select("Right/Volume_BGM");
  Tap("Right");
  EXPECT_NEAR(s.Volume_BGM, 0.6f, 1e-5f) << "a tenth of the slider's range per press";
  Tap("Left");
  Tap("Left");
  EXPECT_NEAR(music->slider->value, 0.4f, 1e-5f);

  select("Left/CameraInverse_X");
  // The flag is raised for a single frame and lowered by hand. A switch that acted on it twice
  // would be back at its first value.
  ButtonPanelManngers::Instance()->IsJump = true;
  Frame();
  ButtonPanelManngers::Instance()->IsJump = false;
  EXPECT_TRUE(s.CameraInverse_X) << "stored at once, before the window closes";

  SettingButton* language = At<SettingButton>("Settings/bg/Right/Language");
  // The language starts at English, so the first step gives index 1 and the fourth wraps round to
  // English again.
  const char* names[] = {"日本語", "繁體中文", "简体中文", "English"};
  for (const char* name : names) {
    language->StepValue();
    EXPECT_EQ(language->text->text, name);
  }
  SettingButton* resolution = At<SettingButton>("Settings/bg/Right/ResolutionIndex");
  // The resolutions are numbered 0 to 3, with -1 for the display's own. Stepping from 3 therefore
  // gives -1, and the next step gives entry 0, 1280 X 720.
  s.ResoIndex = 3;
  resolution->StepValue();
  EXPECT_EQ(s.ResoIndex, -1) << "after the last entry comes the display's own";
  resolution->StepValue();
  EXPECT_EQ(resolution->text->text, "1280 X 720");
}

// In a window 3000x1000 is first cut to the display's 1920x1000, and 1000 · 16 / 9 then gives a
// width of 1777. A square of 1000 keeps its width and gets the height 1000 · 10 / 16 = 625. In
// full screen 1920x1200 stays although the display is only 1080 high.
TEST(ScreenLimits, SizesKeepBetweenSixteenTenAndSixteenNine) {
  struct {
    bool full;
    int w, h;
    ScreenPick want;
  } cases[] = {
      {false, 3000, 1000, {1777, 1000}},  // limited to the display first, then too wide
      {true, 1000, 1000, {1000, 625}},    // too narrow
      {true, 1920, 1200, {1920, 1200}},   // 16:10 stays
      {true, 1280, 720, {1280, 720}},     // 16:9 stays
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScreenManager::Limit(c.full, c.w, c.h, 1920, 1080), c.want) << c.w << "x" << c.h;
}

// The second argument is the answer for a system language that is not in the list: French gives
// the 2 that was passed in.
TEST(SettingsRecord, TheSystemLanguageChoosesTheFirstLanguage) {
  struct {
    const char* system;
    int want;
  } cases[] = {
      {"English", 0}, {"Japanese", 1}, {"ChineseTraditional", 2}, {"ChineseSimplified", 3}, {"French", 2}};
  for (const auto& c : cases) EXPECT_EQ(Settings::LanguageOf(c.system, 2), c.want) << c.system;
}

// ---- menus ---------------------------------------------------------------------------------------

TEST_F(Hud, ThePauseMenuWrapsRoundAndFiresOncePerPress) {
  MenuManager::Instance()->DoMenu(true);
  EXPECT_TRUE(MenuManager::IsOpen());
  EXPECT_EQ(Time::Scale(), 0);
  auto* navigator = SelectableButtonManager::Instance();
  ASSERT_EQ(navigator->SelectableButtonList.size(), 4u);  // resume, settings, help, quit
  EXPECT_TRUE(Object("Menu/bg/Resume/Selected").ActiveSelf());
  Tap("Up");
  EXPECT_EQ(navigator->currentButtonIndex, 3) << "up from the first goes to the last";
  EXPECT_FALSE(Object("Menu/bg/Resume/Selected").ActiveSelf());
  Tap("Down");
  EXPECT_EQ(navigator->currentButtonIndex, 0);
  // The menu is open already, so this second activation must not add its four buttons to the
  // navigator again.
  UIManager::Instance()->MenuParent->SetActive(true);
  EXPECT_EQ(navigator->SelectableButtonList.size(), 4u) << "an open group registers once";
  // One step down from Resume marks the settings entry, and Space presses it. The window then
  // closes the menu, whose four buttons must leave the list, so that 15 counts the window's rows
  // alone.
  Tap("Down");
  Tap("Space");
  EXPECT_TRUE(SettingsGUIManager::IsOpen()) << "the settings entry opened the window";
  EXPECT_FALSE(MenuManager::IsOpen()) << "the window closes the menu";
  EXPECT_EQ(navigator->SelectableButtonList.size(), 15u) << "only the window's rows are navigated";
}

TEST(Navigator, TheMarkedButtonIsCurrentAndAStrayIndexChangesNothing) {
  World::Reset();
  World::CreateObject("Navigator").AddComponent<SelectableButtonManager>();
  auto group = [](int count) {
    std::vector<Ref<SelectableButton>> buttons;
    for (int i = 0; i < count; ++i)
      buttons.emplace_back(World::CreateObject("B").AddComponent<SelectableButton>());
    return buttons;
  };
  // The groups are registered one after the other into one list of five: the first takes indexes 0
  // and 1, the second 2 to 4. The current index of 2 is thus the second group's first button.
  auto first = group(2), second = group(3);
  SelectableButtonManager::SetupButton(first);
  SelectableButtonManager::SetupButton(second);
  EXPECT_EQ(SelectableButtonManager::CurrentButtonIndex(), 2);
  EXPECT_EQ(SelectableButtonManager::Instance()->CurrentSelectedButton(), second[0].Get());
  // 7 and -1 lie outside 0 to 4, and both must be ignored and not wrapped round.
  SelectableButtonManager::Change(7);
  SelectableButtonManager::Change(-1);
  EXPECT_EQ(SelectableButtonManager::CurrentButtonIndex(), 2);
  SelectableButtonManager::RemoveButtons(second);
  EXPECT_EQ(SelectableButtonManager::Instance()->SelectableButtonList.size(), 2u);
  World::Reset();
}

// ---- panels --------------------------------------------------------------------------------------

TEST_F(Hud, PanelsSlideInRealTimeAndChangeAtOnceWhilePaused) {
  auto* panel = UIManager::Instance()->TaskOver.Get();
  auto* rect = panel->GetComponent<ui::RectTransform>();
  Vec2 shown = rect->anchoredPosition;
  // At half speed the twenty frames below are 0.33 s of real time but only 0.17 s of game time. A
  // slide of 0.3 s that ran on game time would not be done by then.
  Time::SetScale(0.5f);
  panel->SetActive(true);
  EXPECT_EQ(rect->anchoredPosition, shown + Vec2(0, 300));
  EXPECT_EQ(panel->GetTransform().LocalScale(), Vec3(0));
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(rect->anchoredPosition, shown) << "0.3 s of real time whatever the time scale";
  panel->SetActive(false);
  // The second hide and the show come 0.15 s into the close. The panel must still be gone 21
  // frames, or 0.35 s, after the first hide, so neither call may start the close again or turn it
  // back.
  for (int i = 0; i < 9; ++i) Frame();
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_TRUE(panel->IsClosing()) << "neither a second hide nor a show stops a close";
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_FALSE(panel->IsActive());
  EXPECT_EQ(panel->GetTransform().LocalScale(), Vec3(0));

  // With time stopped the panel changes within the call, so no frame is run between here and the
  // checks. The hide before left the scale at 0, which the instant show must undo.
  Time::SetScale(0);
  panel->SetActive(true);
  EXPECT_TRUE(panel->IsActive());
  EXPECT_EQ(rect->anchoredPosition, shown);
  EXPECT_EQ(panel->GetTransform().LocalScale(), Vec3(1)) << "an instant show after a scaled hide is visible";
  panel->SetActive(false);
  EXPECT_FALSE(panel->IsActive());
}

TEST_F(Hud, ZonePromptsFollowTheZoneAndItsCautions) {
  Time::SetScale(0);  // every change at once
  UIManager& ui = *UIManager::Instance();
  // The rows are one sequence and not separate cases, as the panels keep their state from row to
  // row. Leaving the time travel zone hides the button but keeps its caution, which goes when the
  // Othello zone is entered. The button seen in the enemy editor row is still the one shown by
  // Othello, so the order must stay.
  struct {
    bool active;
    ZoneType zone;
    bool button, caution, voice;
  } cases[] = {
      {true, ZoneType::TimeTravel, true, true, false},
      {false, ZoneType::TimeTravel, false, true, false},
      {true, ZoneType::Othello, true, false, false},
      {true, ZoneType::EnemyEditor, true, false, true},  // the button keeps its state before level B
      {false, ZoneType::Other, false, false, false},
  };
  for (const auto& c : cases) {
    ui.ZoneButtonActive(c.active, c.zone);
    EXPECT_EQ(ui.ZoneButton->IsActive(), c.button) << int(c.zone) << c.active;
    EXPECT_EQ(ui.CautionZone_TimeTravel->IsActive(), c.caution) << int(c.zone) << c.active;
    EXPECT_EQ(ui.EnemyEditorVoice->IsActive(), c.voice) << int(c.zone) << c.active;
  }
  // The zones share one button, and only the picture that belongs to the entered zone may be on.
  ui.ZoneButtonActive(true, ZoneType::BossDog);
  EXPECT_TRUE(Object("Context/ZoneButton/Button/ZoneBossDog").ActiveSelf());
  EXPECT_FALSE(Object("Context/ZoneButton/Button/ZoneOthello").ActiveSelf());
  UIManager::CanvasEnabled(false);
  EXPECT_FALSE(ui.Canvas->Enabled());
  EXPECT_TRUE(ui.ZoneButton->IsActive()) << "hiding the canvas keeps the panels' states";
}

TEST_F(Hud, TheTutorialTicksItsStepsInOrderAndStopsAfterTheLast) {
  auto* tutorial = TutorialManager::Instance();
  EXPECT_FALSE(tutorial->Enabled());
  EXPECT_FALSE(UIManager::Instance()->TutorialPanel->IsActive());
  tutorial->Next();
  EXPECT_EQ(tutorial->currentIndex, -1) << "nothing before it opens";
  tutorial->Open();
  // Step 2 is out of turn and play has not begun, so the index stays at the first step.
  tutorial->Clear(2);
  EXPECT_EQ(tutorial->currentIndex, 0);
  tutorial->IsPlayingTutorial = true;
  // Clearing 0 to 4 in order moves the index on by one each time. At 5, one past the last step,
  // play ends and the save file records the tutorial as done.
  for (int step = 0; step < 5; ++step) tutorial->Clear(step);
  EXPECT_EQ(tutorial->currentIndex, 5);
  EXPECT_FALSE(tutorial->IsPlayingTutorial);
  EXPECT_TRUE(SaveFile::Main().Get<bool>(SaveKeyUtility::TutorialDone));
  for (const auto& mark : tutorial->CheckMarks) EXPECT_TRUE(mark->ActiveSelf());
  // Past the end both calls must do nothing, or the index would run beyond the check marks.
  tutorial->Next();
  tutorial->Clear(5);
  EXPECT_EQ(tutorial->currentIndex, 5);
}

// ---- controller prompts --------------------------------------------------------------------------

TEST(ControllerPrompts, ThePadsDecideTheKindAndLateWidgetsAreToldSafely) {
  // The first pad of a known kind decides: PlayStation before Xbox gives PS4, while a generic pad
  // is passed over for the Xbox one behind it. A Switch pad alone, like no pad at all, leaves the
  // keyboard.
  struct {
    std::vector<int> styles;
    CTRLType want;
  } cases[] = {
      {{int(PadStyle::PlayStation), int(PadStyle::Xbox)}, CTRLType::PS4},
      {{int(PadStyle::Generic), int(PadStyle::Xbox)}, CTRLType::XBOX},
      {{int(PadStyle::Switch)}, CTRLType::KEYBOARD},
      {{}, CTRLType::KEYBOARD},
  };
  for (const auto& c : cases) EXPECT_EQ(ControllerManager::TypeOfPads(c.styles), c.want);

  // The pad variant of one prompt holds another prompt, which registers while the first is told.
  World::Reset();
  auto* manager = World::CreateObject("Controllers").AddComponent<ControllerManager>();
  SceneObject& outer = World::CreateObject("Outer");
  // The place in this list is the controller kind: keyboard, Xbox, then PlayStation.
  std::vector<Ref<SceneObject>> variants = {&World::CreateObject("K", &outer.GetTransform()),
                                            &World::CreateObject("X", &outer.GetTransform()),
                                            &World::CreateObject("P", &outer.GetTransform())};
  // The variant is off at the start, so the prompt inside it has not registered yet. ChangeCTRL
  // switches the variant on while it goes through the registered prompts, and the list grows to 2
  // during that walk.
  variants[1]->SetActive(false);
  auto* inner = variants[1]->AddComponent<ControllerTypeUI>();
  outer.AddComponent<ControllerTypeUI>()->UIs = variants;
  World::RunPendingStarts();
  manager->ChangeCTRL(CTRLType::XBOX);
  EXPECT_TRUE(variants[1]->ActiveSelf());
  EXPECT_FALSE(variants[0]->ActiveSelf());
  EXPECT_EQ(manager->ControllerTypeUIs.size(), 2u);
  EXPECT_TRUE(inner->UIs.empty());
  World::Reset();
}

TEST_F(Hud, PickingAControllerShowsItsPromptsAndNamesIt) {
  auto* dropdown = At<ui::Dropdown>("Settings/bg/Left/Controller/Dropdown");
  Frame();
  EXPECT_EQ(dropdown->options[1], "Xbox-style pad");
  EXPECT_TRUE(Object("Settings/bg/Prompts/Keyboard").ActiveSelf());
  dropdown->Set(2);
  EXPECT_EQ(ControllerManager::Instance()->CurrentCTRL, CTRLType::PS4);
  EXPECT_TRUE(Object("Settings/bg/Prompts/PlayStation").ActiveSelf());
  EXPECT_FALSE(Object("Settings/bg/Prompts/Keyboard").ActiveSelf());
  // One more frame runs before the last check, so that anything that refreshes the dropdown each
  // frame would show up as a lost choice.
  Frame();
  EXPECT_EQ(dropdown->value, 2);
}

// ---- control panel popups ------------------------------------------------------------------------

TEST_F(Hud, TheMapPausesAndAPointClosesItAndResumes) {
  auto& panel = *ButtonPanelManngers::Instance();
  EXPECT_TRUE(panel.IsLoadSence);
  EXPECT_FALSE(panel.City->Owner().ActiveSelf()) << "the present-day map shows only in \"Main\"";
  // No frame runs in this test: each press must open or close its panel and set the time scale
  // within the call.
  panel.Map->Press();
  EXPECT_TRUE(panel.MapShow->ActiveSelf());
  EXPECT_EQ(Time::Scale(), 0);
  panel.City->Owner().SetActive(true);  // as in "Main"
  panel.MapPoint7->Press();
  EXPECT_FALSE(panel.MapShow->ActiveSelf());
  EXPECT_EQ(Time::Scale(), 1);
  panel.HelpBtn->Press();
  EXPECT_TRUE(panel.HelpPanel->ActiveSelf());
  EXPECT_EQ(Time::Scale(), 1) << "help does not pause";
  panel.HelpPanelClose->Press();
  EXPECT_FALSE(panel.HelpPanel->ActiveSelf());
}

TEST_F(Hud, PanelButtonsSetTheirRequestsAndTheCoinsShowWhilePaused) {
  auto& panel = *ButtonPanelManngers::Instance();
  panel.Change->SetActive(true);  // as the civilian checker shows them
  panel.dance->Press();
  panel.become->Press();
  panel.welcome->Press();
  // The three presses raise six flags, as each direction has a plain one and a New one.
  EXPECT_TRUE(panel.IsRightArrow && panel.NewIsRightArrow && panel.IsUpArrow && panel.NewIsUpArrow &&
              panel.IsLeftArrow && panel.NewIsLeftArrow);
  auto* equip = At<PressEvents>("Context/EquipButton/Button");
  equip->OnPointerDown({});
  EXPECT_TRUE(panel.IsF) << "the equip button holds the action while pressed";
  equip->OnPointerUp({});
  EXPECT_FALSE(panel.IsF);
  panel.Recover->Press();
  EXPECT_TRUE(panel.changeEyes->Owner().ActiveSelf());
  panel.Recover->Press();
  EXPECT_FALSE(panel.changeEyes->Owner().ActiveSelf());
  panel.slider->Set(11);
  // xSpeed is static and outlives the world, so it is put back to 7 by hand.
  EXPECT_FLOAT_EQ(DFreeLookCamera::xSpeed, 11);
  DFreeLookCamera::xSpeed = 7;
  Preferences::SetInt("CoinNum", 250);
  // With time stopped, a coin readout that waited for game time would keep its old text.
  Time::SetScale(0);
  Frame();
  EXPECT_EQ(panel.GoldNum->text, "250");
}

// ---- small widgets -------------------------------------------------------------------------------

TEST(Widgets, TapsReadoutsAndColours) {
  // Three ranges of d2 are covered. At 9 even two seconds still make a tap, at 64 not even an
  // instant does, and between them the time decides: 25 passes at 0.1 s and fails at 0.5 s.
  struct {
    float d2, seconds;
    bool tap;
  } taps[] = {{25, 0.1f, true}, {25, 0.5f, false}, {9, 2, true}, {64, 0, false}, {50, 0.2f, true}};
  for (const auto& c : taps) EXPECT_EQ(XPButton::IsTap(c.d2, c.seconds), c.tap) << c.d2 << " " << c.seconds;

  // 0.125 and 0.375 are exact in binary and lie half-way between two hundredths. They go to the
  // even digit, 0.12 and 0.38, and trailing zeros are dropped.
  struct {
    float value;
    const char* shown;
  } values[] = {{0.125f, "0.12"}, {0.375f, "0.38"}, {0.5f, "0.5"}, {1, "1"}};
  for (const auto& c : values) EXPECT_EQ(SliderValueToText::Format(c.value), c.shown) << c.value;

  // A colour needs its leading # and hexadecimal digits throughout. Anything else gives an empty
  // result and not a default colour.
  EXPECT_EQ(ImageColorChanger::ParseHtml("#5599EA"), Color(0x55 / 255.0f, 0x99 / 255.0f, 0xEA / 255.0f, 1));
  EXPECT_FALSE(ImageColorChanger::ParseHtml("#55X9EA"));
  EXPECT_FALSE(ImageColorChanger::ParseHtml("5599EA"));
}

TEST(Widgets, FiveLowFrameRatesInARowLowerTheResolutionAStep) {
  std::vector<std::pair<int, int>> set;
  // The hooks stand in for a portrait display of 1080x1920 and note each requested size, so that
  // no real window is changed.
  Application::SetDisplayHooks({.windowSize =
                                    [] {
                                      return ScreenSize{1080, 1920};
                                    },
                                .displaySize =
                                    [] {
                                      return ScreenSize{1080, 1920};
                                    },
                                .setResolution = [&](int w, int h, bool) { set.emplace_back(w, h); }});
  World::Reset();
  auto* fps = World::CreateObject("Fps").AddComponent<UpFps>();
  fps->InitSolutions();
  // The steps are 90, 80 and 70 percent of the width of 1080.
  EXPECT_EQ(fps->resolutionWidths, (std::array<int, 3>{972, 864, 756}));
  // Four low rates and a good fifth must not lower anything. The five low ones after them ask for
  // the first step exactly once, 972x1728, which is 90 percent of both sides.
  for (float rate : {40.0f, 40.0f, 40.0f, 40.0f, 60.0f}) fps->SetResolutionReduce(rate);
  EXPECT_TRUE(set.empty()) << "a good window starts the count again";
  for (int i = 0; i < 5; ++i) fps->SetResolutionReduce(30);
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0], std::make_pair(972, 1728));
  EXPECT_EQ(fps->fpsList.size(), 2u);
  World::Reset();
  // The resolution hook holds a reference to the local list, so it must be taken out before the
  // test returns.
  Application::SetDisplayHooks({});
}

}  // namespace
}  // namespace stagor::testing
