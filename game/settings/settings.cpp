/*
 * Keeps one settings record in memory, loads it from the save file on first use and pushes it to
 * language, audio, camera, water and screen. The window's rows show that record and write their
 * controls back into it through Store, so an edit is in memory at once, but most of it takes
 * effect only when closing the window runs ApplySettings and then Save. Full screen is the
 * exception and switches immediately. SliderField, ToggleField and TextOf tie a row's SettingType
 * to its part of the record, for showing and storing alike.
 */
#include "game/settings/settings.h"
#include "game/world/props/water_reflection.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/save_file.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"
#include "game/framework/data_assets.h"
#include "game/framework/save_keys.h"
#include "game/framework/sound_manager.h"
#include "game/framework/time_scale_manager.h"
#include "game/player/camera_helpers.h"
#include "game/player/stagor_manager.h"
#include "game/screens/title.h"
#include "game/screens/ui_manager.h"
#include "game/settings/screen_manager.h"

namespace stagor {

// ---- Settings ----------------------------------------------------------------------------------------

void Settings::Describe(Type<Settings>& type) {
  type.Field("Inithialized", &Settings::Inithialized);
  type.Field("CameraSpeed", &Settings::CameraSpeed);
  type.Field("CameraInverse_X", &Settings::CameraInverse_X);
  type.Field("CameraInverse_Y", &Settings::CameraInverse_Y);
  type.Field("Volume", &Settings::Volume);
  type.Field("Volume_BGM", &Settings::Volume_BGM);
  type.Field("Volume_SE", &Settings::Volume_SE);
  type.Field("Language", &Settings::Language);
  type.Field("Vibration", &Settings::Vibration);
  type.Field("ResoIndex", &Settings::ResoIndex);
  type.Field("FullScreen", &Settings::FullScreen);
  type.Field("CameraDistance", &Settings::CameraDistance);
  type.Field("WaterReflection", &Settings::WaterReflection);
}

// The results are positions in LanguageUtility::LanguageList, so "ChineseSimplified" gives 3, the
// fourth name there. A system language outside these four keeps the current choice.
int Settings::LanguageOf(const std::string& systemLanguage, int current) {
  if (systemLanguage == "English") return 0;
  if (systemLanguage == "Japanese") return 1;
  if (systemLanguage == "ChineseTraditional") return 2;
  if (systemLanguage == "ChineseSimplified") return 3;
  return current;
}

// The flag marks the record as set up: once it has been saved, later starts keep the stored
// language instead of asking the system again.
void Settings::Init() {
  Inithialized = true;
  Language = LanguageOf(Application::SystemLanguage(), Language);
}

// ---- SettingsManager ---------------------------------------------------------------------------------

void SettingsManager::Describe(Type<SettingsManager>& type) { type.Extends<Behaviour>(); }

// The pointer leads into the manager's own record, so writing through it changes the live settings
// without saving them, and it must not be kept beyond the manager's life. It is null when there is
// no manager, which callers have to test.
Settings* SettingsManager::DSettings() {
  SettingsManager* manager = Instance();
  if (!manager) {
    Log::Error("SettingsManagerない");
    return nullptr;
  }
  if (!manager->dSettings) {
    // With nothing stored, the default record comes back and goes through Init because its flag is
    // unset. The result stays in memory until something calls Save.
    Settings loaded = SaveFile::Main().Get<Settings>(SaveKeyUtility::SettingsKey, Settings{});
    if (loaded.Inithialized)
      Log::Info("データがあった");
    else
      loaded.Init();
    // A stored language the game does not have would fail every start.
    if (loaded.Language < 0 || loaded.Language >= int(LanguageUtility::LanguageList().size()))
      loaded.Language = 0;
    Log::Info("Load Settings");
    manager->dSettings = loaded;
  }
  return &*manager->dSettings;
}

void SettingsManager::DSettings(const Settings& settings) {
  SettingsManager* manager = Instance();
  if (!manager) {
    Log::Error("SettingsManagerない");
    return;
  }
  // The record has to be replaced before Save, which fetches it through DSettings() and would
  // otherwise write the old one.
  manager->dSettings = settings;
  Save();
}

void SettingsManager::Save() {
  Log::Info("Save Settings");
  if (Settings* settings = DSettings()) SaveFile::Main().Set(SaveKeyUtility::SettingsKey, *settings);
}

void SettingsManager::ApplySettings() {
  Settings* settings = DSettings();
  if (!settings) return;
  LanguageUtility::SetLanguage(settings->Language);
  Audio::SetListenerVolume(settings->Volume);
  SoundManager::VolumeChange(ConstantScriptable::Sound_BGM, settings->Volume_BGM);
  SoundManager::VolumeChange(ConstantScriptable::Sound_SE, settings->Volume_SE);
  // The timeline sounds have no setting of their own and follow Volume_SE.
  SoundManager::VolumeChange(ConstantScriptable::Sound_SE_Timeline, settings->Volume_SE);
  // The hub or its camera script may be absent in a scene; the distance then stays in the record
  // until a later ApplySettings finds them.
  if (StagorManager* hub = StagorManager::Instance(); hub && Alive(hub->CameraShakeScript))
    hub->CameraShakeScript->cameraDistance = settings->CameraDistance;
  for (WaterReflection* water : WaterReflection::All()) water->IsEnabled(settings->WaterReflection);
  ScreenResolutionSet();
}

// An index without a list entry, such as the -1 that StepValue stores, ends in the display's own
// size.
void SettingsManager::ScreenResolutionSet() {
  Settings* settings = DSettings();
  if (!settings) return;
  // The stored full-screen choice holds for the stored resolution and for the display's own.
  ScreenManager::SetResolution(settings->FullScreen, settings->ResoIndex);
}

void SettingsManager::Reset() {
  Settings* current = DSettings();
  if (!current) return;
  Settings fresh;
  // The flag must be set by hand on a fresh record: saved without it, the next load would run Init
  // and could replace the language kept on the following line.
  fresh.Inithialized = true;
  fresh.Language = current->Language;
  DSettings(fresh);
  ApplySettings();
}

void SettingsManager::OnStart() { ApplySettings(); }

void SettingsManager::OnFrame() {
  ScreenSize screen = Application::WindowSize();
  if (screen.height <= 0) return;
  float aspect = float(screen.width) / float(screen.height);
  // Only a change of shape brings the stored resolution back. Going from 1280 x 720 to 1600 x 900
  // keeps 1.778 and is left alone; going to 1000 x 720 gives 1.389 and sets the stored size again.
  // The tolerance absorbs rounding in the float division.
  if (std::abs(aspect - currentAspectRate) < 1e-5f) return;
  currentAspectRate = aspect;
  ScreenResolutionSet();
}

// ---- SettingsGUIManager ------------------------------------------------------------------------------

namespace {
constexpr SettingType kAllTypes[] = {
    SettingType::CameraSpeed,    SettingType::CameraInverse_X, SettingType::CameraInverse_Y,
    SettingType::Volume,         SettingType::Volume_BGM,      SettingType::Language,
    SettingType::Vibration,      SettingType::Volume_SE,       SettingType::UpdateTranslation,
    SettingType::Debug,          SettingType::ResolutionIndex, SettingType::FullScreen,
    SettingType::CameraDistance, SettingType::WaterReflection,
};

// Gives the address of the record's field, so the same mapping serves ApplySettings_GUI for
// reading and Store for writing. Null means the type is no slider setting; a new float setting
// without a case here would be neither shown nor stored.
float* SliderField(Settings& s, SettingType type) {
  switch (type) {
    case SettingType::CameraSpeed:
      return &s.CameraSpeed;
    case SettingType::Volume:
      return &s.Volume;
    case SettingType::Volume_BGM:
      return &s.Volume_BGM;
    case SettingType::Volume_SE:
      return &s.Volume_SE;
    case SettingType::CameraDistance:
      return &s.CameraDistance;
    default:
      return nullptr;
  }
}

bool* ToggleField(Settings& s, SettingType type) {
  switch (type) {
    case SettingType::CameraInverse_X:
      return &s.CameraInverse_X;
    case SettingType::CameraInverse_Y:
      return &s.CameraInverse_Y;
    case SettingType::Vibration:
      return &s.Vibration;
    // Listed so that the window can show the state; Store handles this type before it gets to this
    // function.
    case SettingType::FullScreen:
      return &s.FullScreen;
    case SettingType::WaterReflection:
      return &s.WaterReflection;
    default:
      return nullptr;
  }
}

// An empty string means the type has no text, and ApplySettings_GUI then leaves the label as it
// is. A resolution index of -1 shows the current window's size.
std::string TextOf(const Settings& s, SettingType type) {
  if (type == SettingType::Language) {
    const auto& list = LanguageUtility::LanguageList();
    return s.Language >= 0 && s.Language < int(list.size()) ? list[size_t(s.Language)] : std::string();
  }
  if (type == SettingType::ResolutionIndex) return ScreenManager::ResolutionText(s.ResoIndex);
  return {};
}

/// Closes the other menu groups that share the navigator with the window.
void CloseOtherMenus() {
  if (UIManager* hud = UIManager::Instance(); hud && Alive(hud->MenuParent))
    hud->MenuParent->SetActive(false);
  MenuManagerWithoutUIManager* menus = MenuManagerWithoutUIManager::Instance();
  if (menus && Alive(menus->MenuParent)) menus->MenuParent->SetActive(false);
}
}  // namespace

void SettingsGUIManager::Describe(Type<SettingsGUIManager>& type) {
  type.Extends<Behaviour>();
  type.Field("SettingParent", &SettingsGUIManager::SettingParent);
  type.Field("SettingButtonDictionary", &SettingsGUIManager::SettingButtonDictionary);
  type.Method("DoSettings", &SettingsGUIManager::DoSettings);
  type.Method("Reset", &SettingsGUIManager::Reset);
}

void SettingsGUIManager::OnStart() {
  if (Alive(SettingParent)) SettingParent->SetActive(false);
}

bool SettingsGUIManager::IsOpen() {
  SettingsGUIManager* manager = Instance();
  return manager && Alive(manager->SettingParent) && manager->SettingParent->IsOpen();
}

// If two live rows have the same type, the first in the list is used and the other is never
// filled.
SettingButton* SettingsGUIManager::Row(SettingType type) const {
  for (const Ref<SettingButton>& row : SettingButtonDictionary)
    if (Alive(row) && row->settingType == type) return row.Get();
  return nullptr;
}

void SettingsGUIManager::DoSettings(bool open) {
  CloseOtherMenus();
  if (open) {
    if (Alive(SettingParent)) SettingParent->SetActive(true);
    TimeScaleManager::ToZero();
    ApplySettings_GUI();
    return;
  }
  // The rows have already written their edits into the record, so closing only applies and saves
  // them; no path here discards changes.
  SettingsManager::ApplySettings();
  if (Alive(SettingParent)) SettingParent->SetActive(false);
  TimeScaleManager::ToOne();
  SettingsManager::Save();
  TitleManager::ReopenTitle();
}

void SettingsGUIManager::ApplySettings_GUI() {
  Log::Info("ApplySettings_GUI");
  Settings* settings = SettingsManager::DSettings();
  if (!settings) return;
  // Walks the enum by number, which needs its values to run from 0 to kSettingTypeCount - 1
  // without gaps. Types without a live row are skipped.
  for (int value = 0; value < kSettingTypeCount; ++value) {
    SettingType type = SettingType(value);
    SettingButton* row = Row(type);
    if (!row) continue;
    row->Setup(type);
    if (float* field = SliderField(*settings, type); field && Alive(row->slider))
      row->slider->Set(*field, false);
    if (bool* field = ToggleField(*settings, type); field && Alive(row->toggle))
      row->toggle->Set(*field, false);
    if (std::string shown = TextOf(*settings, type); !shown.empty() && Alive(row->text))
      row->text->text = shown;
  }
}

void SettingsGUIManager::Reset() {
  Log::Info("Reset");
  SettingsManager::Reset();
  // The controls must be refilled after the record is reset: UpdateInput stores what they show
  // even without a key press, so stale controls would overwrite the defaults.
  ApplySettings_GUI();
}

// ---- SettingButton -----------------------------------------------------------------------------------

void SettingButton::Describe(Type<SettingButton>& type) {
  type.Extends<SelectableButton>();
  type.Field("toggle", &SettingButton::toggle);
  type.Field("slider", &SettingButton::slider);
  type.Field("text", &SettingButton::text);
  type.Field("settingType", &SettingButton::settingType);
  type.Field("settingInputType", &SettingButton::settingInputType);
  type.Method("StepValue", &SettingButton::StepValue);
}

void SettingButton::Setup(SettingType st) {
  settingType = st;
  // Fingers and the mouse change the controls directly; what they set goes into the record as well.
  if (Alive(toggle)) {
    // Setup runs again whenever ApplySettings_GUI refills the window. Without dropping the earlier
    // listener, a control would call Store three times per change after the third refill.
    toggle->valueChanged.DisconnectAll(this);
    toggle->valueChanged.Connect(this, [this](bool) { Store(); });
  }
  if (Alive(slider)) {
    slider->valueChanged.DisconnectAll(this);
    slider->valueChanged.Connect(this, [this](float) { Store(); });
  }
}

void SettingButton::UpdateInput() {
  SelectableButton::UpdateInput();
  switch (settingInputType) {
    case SettingInputType::Toggle:
      if (!Alive(toggle)) return;
      if (InputUtility::GetButtonDown("Jump") || ButtonPanelManngers::Flag(&ButtonPanelManngers::IsJump))
        toggle->Set(!toggle->isOn, false);
      // Runs on every call, pressed or not, so the record follows the control rather than the
      // other way round.
      Store();
      break;
    case SettingInputType::Slider: {
      if (!Alive(slider)) return;
      // A tenth of the slider's range: 0 to 1 moves by 0.1, 1 to 5 by 0.4.
      float step = (slider->maxValue - slider->minValue) / 10;
      if (StickInputManager::IsPressed_LeftStick_Left()) slider->Set(slider->value - step, false);
      if (StickInputManager::IsPressed_LeftStick_Right()) slider->Set(slider->value + step, false);
      Store();
      break;
    }
    default:
      break;
  }
}

void SettingButton::Store() {
  Settings* settings = SettingsManager::DSettings();
  if (!settings) return;
  // Has to come before the ToggleField line: if that wrote the flag first, FullScreenMode would
  // find record and toggle equal and never switch the screen.
  if (settingType == SettingType::FullScreen) {
    FullScreenMode();
    return;
  }
  if (bool* field = ToggleField(*settings, settingType); field && Alive(toggle)) *field = toggle->isOn;
  if (float* field = SliderField(*settings, settingType); field && Alive(slider)) *field = slider->value;
}

void SettingButton::FullScreenMode() {
  Settings* settings = SettingsManager::DSettings();
  // Store can arrive here on every input update, so an unchanged toggle must return early or the
  // screen mode would be set again each time.
  if (!settings || !Alive(toggle) || settings->FullScreen == toggle->isOn) return;
  settings->FullScreen = toggle->isOn;
  ScreenManager::FullScreen(toggle->isOn);
}

// Steps a row that shows text. Language and screen are not switched here; the new value is saved,
// and ApplySettings puts it into effect.
void SettingButton::StepValue() {
  Settings* settings = SettingsManager::DSettings();
  if (!settings) return;
  if (settingType == SettingType::Language)
    settings->Language = (settings->Language + 1) % int(LanguageUtility::LanguageList().size());
  else if (settingType == SettingType::ResolutionIndex)
    settings->ResoIndex = ScreenManager::Exists(settings->ResoIndex + 1) ? settings->ResoIndex + 1 : -1;
  else
    return;
  SettingsManager::Save();
  if (Alive(text)) text->text = TextOf(*settings, settingType);
}

// ---- SettingCall -------------------------------------------------------------------------------------

void SettingCall::Describe(Type<SettingCall>& type) {
  type.Extends<Behaviour>();
  type.Method("DoSettings", &SettingCall::DoSettings).Method("Reset", &SettingCall::Reset);
}

// Scene events can bind to this component instead of the window's manager, which is looked up at
// the time of the call; without one, nothing happens.
void SettingCall::Reset() {
  if (SettingsGUIManager* manager = SettingsGUIManager::Instance()) manager->Reset();
}

void SettingCall::DoSettings(bool open) {
  if (SettingsGUIManager* manager = SettingsGUIManager::Instance()) manager->DoSettings(open);
}

}  // namespace stagor
