// The settings' registration list.
#include "engine/core/registration.h"
#include "game/settings/quality_level_settings.h"
#include "game/settings/screen_manager.h"
#include "game/settings/setting_script.h"
#include "game/settings/settings.h"

namespace stagor {

// The row enums stand ahead of the components whose fields use them: SettingInputType and
// SettingType before SettingButton, SettingScript.SettingType before SettingScript. A further enum
// or component that data is to name needs its own line here.
void RegisterGameSettings() {
  RegisterEnumTable<SettingButton::SettingInputType>("SettingInputType",
                                                     SettingButton::kSettingInputTypeNames);
  RegisterEnumTable<SettingType>("SettingType", kSettingTypeNames);
  Types::Register<Settings>("Settings");
  Types::Register<SettingsManager>("SettingsManager");
  Types::Register<SettingsGUIManager>("SettingsGUIManager");
  Types::Register<SettingButton>("SettingButton");
  Types::Register<SettingCall>("SettingCall");
  // Prefixed with its class because the plain name SettingType is already taken by the settings
  // window's enum above.
  RegisterEnumTable<SettingScript::SettingType>("SettingScript.SettingType",
                                                SettingScript::kSettingTypeNames);
  Types::Register<SettingScript>("SettingScript");
  // Just the level names are registered, as the class itself holds nothing but statics.
  RegisterEnumTable<QualityLevelSettings::Level>("QualityLevelSettings.Level",
                                                 QualityLevelSettings::kLevelNames);
  Types::Register<ScreenManager>("ScreenManager");
  Types::Register<LanguageUtility>("LanguageUtility");
  Types::Register<ScreenSizeUIText>("ScreenSizeUIText");
  Types::Register<UpFps>("UpFps");
  Types::Register<ShuBiaoSpeed>("ShuBiaoSpeed");
}

}  // namespace stagor
