#pragma once
// Button prompts that follow the kind of controller in use: the manager decides the kind from the pads
// the platform knows, the switchers show the matching variant and the drop-downs name the kinds and let
// the player pick one by hand.
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "game/framework/singleton.h"

namespace stagor {

namespace ui {
class Dropdown;
class Text;
}  // namespace ui

enum class CTRLType { KEYBOARD = 0, XBOX = 1, PS4 = 2 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<CTRLType> kCTRLTypeNames[] = {
    {CTRLType::KEYBOARD, "KEYBOARD"}, {CTRLType::XBOX, "XBOX"}, {CTRLType::PS4, "PS4"}};
static_assert(EnumRowsDense(kCTRLTypeNames));

class ControllerTypeUI;
class ControllerDropDown;

class ControllerManager : public SingletonBehaver<ControllerManager> {
 public:
  static void Describe(Type<ControllerManager>& type);

  CTRLType CurrentCTRL = CTRLType::KEYBOARD;
  std::vector<Ref<ControllerTypeUI>> ControllerTypeUIs;
  std::vector<Ref<ControllerDropDown>> ControllerDropDowns;
  int lastDeviceCount = 0;
  float lastMouseMovedTime = 0;
  Vec2 lastMousePosition{0};

  void ChangeCTRL(CTRLType ctrl);
  /// Whether the mouse moved less than a tenth of a second of game time ago.
  bool IsMovedMouse() const;
  void OnFrame() override;
  /// Decides the kind from pad styles in the platform's order.
  static CTRLType TypeOfPads(const std::vector<int>& styles);
};

class ControllerTypeUI : public Behaviour {
 public:
  static void Describe(Type<ControllerTypeUI>& type);
  std::vector<Ref<SceneObject>> UIs;
  void ChangeCTRL(CTRLType ctrl);
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
};

class ControllerDropDown : public Behaviour {
 public:
  static void Describe(Type<ControllerDropDown>& type);
  /// The caption of each kind, in kind order.
  std::vector<Ref<ui::Text>> CTRLTexts;
  /// The drop-down's change handler.
  void Change(int index);
  /// Starts WaitChangeCTRL.
  void ChangeCTRL(CTRLType ctrl);
  /// A frame later, the options and the caption in the wording of `ctrl`, and `ctrl` chosen.
  Routine WaitChangeCTRL(CTRLType ctrl);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh(CTRLType ctrl);
};

}  // namespace stagor
