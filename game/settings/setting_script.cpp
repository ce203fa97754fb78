/*
 * Registers the simple settings row's kind, controls and refresh method by name, on top of
 * Behaviour.
 */
#include "game/settings/setting_script.h"

#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace stagor {

void SettingScript::Describe(Type<SettingScript>& type) {
  type.Extends<Behaviour>();
  // Describe is a static member, which is what lets it bind these private fields.
  type.Field("settingType", &SettingScript::settingType)
      .Field("toggle", &SettingScript::toggle)
      .Field("slider", &SettingScript::slider)
      .Field("textList", &SettingScript::textList)
      .Method("Update_Setting", &SettingScript::Update_Setting);
}

}  // namespace stagor
