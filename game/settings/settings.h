#pragma once
// The player's settings: one record saved whole under "SettingsKey", the manager that loads, applies and
// saves it, and the settings window whose rows are navigable buttons.
#include <optional>
#include <vector>

#include "engine/core/enum_table.h"
#include "game/framework/singleton.h"
#include "game/screens/menus.h"

namespace stagor {

namespace ui {
class Slider;
class Text;
class Toggle;
}  // namespace ui

struct Settings {
  static void Describe(Type<Settings>& type);

  bool Inithialized = false;
  float CameraSpeed = 20;
  bool CameraInverse_X = false;
  bool CameraInverse_Y = false;
  float Volume = 1;
  float Volume_BGM = 1;
  float Volume_SE = 0.8f;
  int Language = 0;
  bool Vibration = false;
  int ResoIndex = -1;
  bool FullScreen = true;
  float CameraDistance = 0;
  bool WaterReflection = false;

  /// Marks the record initialised and takes the language from the system's.
  void Init();
  /// The language index the system's language gives, or the current one.
  static int LanguageOf(const std::string& systemLanguage, int current);
};

enum class SettingType {
  CameraSpeed = 0,
  CameraInverse_X = 1,
  CameraInverse_Y = 2,
  Volume = 3,
  Volume_BGM = 4,
  Volume_SE = 7,
  Language = 5,
  Vibration = 6,
  UpdateTranslation = 8,
  Debug = 9,
  ResolutionIndex = 10,
  FullScreen = 11,
  CameraDistance = 12,
  WaterReflection = 13,
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<SettingType> kSettingTypeNames[] = {
    {SettingType::CameraSpeed, "CameraSpeed"},
    {SettingType::CameraInverse_X, "CameraInverse_X"},
    {SettingType::CameraInverse_Y, "CameraInverse_Y"},
    {SettingType::Volume, "Volume"},
    {SettingType::Volume_BGM, "Volume_BGM"},
    {SettingType::Volume_SE, "Volume_SE"},
    {SettingType::Language, "Language"},
    {SettingType::Vibration, "Vibration"},
    {SettingType::UpdateTranslation, "UpdateTranslation"},
    {SettingType::Debug, "Debug"},
    {SettingType::ResolutionIndex, "ResolutionIndex"},
    {SettingType::FullScreen, "FullScreen"},
    {SettingType::CameraDistance, "CameraDistance"},
    {SettingType::WaterReflection, "WaterReflection"}};
static_assert(EnumRowsDistinct(kSettingTypeNames));
constexpr int kSettingTypeCount = 14;

class SettingsManager : public SingletonBehaver<SettingsManager> {
 public:
  static void Describe(Type<SettingsManager>& type);

  /// The record, loaded on first use; none (logged) without a manager.
  static Settings* DSettings();
  static void DSettings(const Settings& settings);
  static void Save();
  static void ApplySettings();
  static void ScreenResolutionSet();
  /// Back to the defaults, keeping the language; the saved record keeps it too.
  static void Reset();
  static void UpdateTranslation() {}

  void OnStart() override;
  void OnFrame() override;

 private:
  std::optional<Settings> dSettings;
  float currentAspectRate = 0;
};

class SettingButton;

class SettingsGUIManager : public SingletonBehaver<SettingsGUIManager> {
 public:
  static void Describe(Type<SettingsGUIManager>& type);

  Ref<SelectableButtonParent> SettingParent;
  /// The window's rows; each names its setting type.
  std::vector<Ref<SettingButton>> SettingButtonDictionary;

  static bool IsOpen();
  void DoSettings(bool open);
  void ApplySettings_GUI();
  void Reset();

  void OnStart() override;

 private:
  SettingButton* Row(SettingType type) const;
};

class SettingButton : public SelectableButton {
 public:
  enum class SettingInputType { Other = -1, Toggle = 0, Slider = 1, Text = 2 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<SettingInputType> kSettingInputTypeNames[] = {{SettingInputType::Other, "Other"},
                                                                         {SettingInputType::Toggle, "Toggle"},
                                                                         {SettingInputType::Slider, "Slider"},
                                                                         {SettingInputType::Text, "Text"}};
  static_assert(EnumRowsDistinct(kSettingInputTypeNames));
  static void Describe(Type<SettingButton>& type);

  Ref<ui::Toggle> toggle;
  Ref<ui::Slider> slider;
  Ref<ui::Text> text;
  SettingType settingType = SettingType::CameraSpeed;
  SettingInputType settingInputType = SettingInputType::Other;

  void Setup(SettingType st);
  void UpdateInput() override;
  void FullScreenMode();
  /// The row's choose action for the language and resolution rows: the next value, stored and shown.
  void StepValue();
  /// Writes the control's state into the record.
  void Store();
};

/// The hook that scene buttons bind to open and close the settings window and to reset its values; the
/// window's own template carries one, so that it needs no path to the scene's manager.
class SettingCall : public Behaviour {
 public:
  static void Describe(Type<SettingCall>& type);
  void DoSettings(bool open);
  void Reset();
};

}  // namespace stagor
