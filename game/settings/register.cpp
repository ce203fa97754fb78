// The settings' registration list.
#include "engine/core/registration.h"
#include "game/settings/screen_manager.h"
#include "game/settings/settings.h"

namespace stagor {

void RegisterGameSettings() {
  RegisterEnumTable<SettingButton::SettingInputType>("SettingInputType",
                                                     SettingButton::kSettingInputTypeNames);
  RegisterEnumTable<SettingType>("SettingType", kSettingTypeNames);
  Types::Register<Settings>("Settings");
  Types::Register<SettingsManager>("SettingsManager");
  Types::Register<SettingsGUIManager>("SettingsGUIManager");
  Types::Register<SettingButton>("SettingButton");
  Types::Register<SettingCall>("SettingCall");
  Types::Register<ScreenSizeUIText>("ScreenSizeUIText");
  Types::Register<UpFps>("UpFps");
  Types::Register<ShuBiaoSpeed>("ShuBiaoSpeed");
}

}  // namespace stagor
