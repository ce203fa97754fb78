// The settings' registration list.
#include "engine/core/registration.h"
#include "game/settings/screen_manager.h"
#include "game/settings/settings.h"

namespace stagor {

void RegisterGameSettings() {
  Types::RegisterEnum<SettingButton::SettingInputType>(
      "SettingInputType", {{"Other", -1}, {"Toggle", 0}, {"Slider", 1}, {"Text", 2}});
  Types::RegisterEnum<SettingType>("SettingType", {{"CameraSpeed", 0},
                                                   {"CameraInverse_X", 1},
                                                   {"CameraInverse_Y", 2},
                                                   {"Volume", 3},
                                                   {"Volume_BGM", 4},
                                                   {"Volume_SE", 7},
                                                   {"Language", 5},
                                                   {"Vibration", 6},
                                                   {"UpdateTranslation", 8},
                                                   {"Debug", 9},
                                                   {"ResolutionIndex", 10},
                                                   {"FullScreen", 11},
                                                   {"CameraDistance", 12},
                                                   {"WaterReflection", 13}});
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
