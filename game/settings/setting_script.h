#pragma once
// A settings row of the simple kind: what it shows (a toggle, a slider or a list of texts) and its
// controls. The settings window runs on its SettingButton rows; a row of this kind refreshes nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_table.h"

namespace stagor {

namespace ui {
class Slider;
class Text;
class Toggle;
}  // namespace ui

class SettingScript : public Behaviour {
 public:
  enum class SettingType : int32_t { Toggle = 0, Slider = 1, TextList = 2 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<SettingType> kSettingTypeNames[] = {
      {SettingType::Toggle, "Toggle"}, {SettingType::Slider, "Slider"}, {SettingType::TextList, "TextList"}};
  static_assert(EnumRowsDense(kSettingTypeNames));
  static void Describe(Type<SettingScript>& type);

  /// Shows nothing new: the row's controls keep what they show.
  void Update_Setting() {}

 private:
  SettingType settingType = SettingType::Toggle;
  Ref<ui::Toggle> toggle;
  Ref<ui::Slider> slider;
  std::vector<Ref<ui::Text>> textList;
};

}  // namespace stagor
