// The screens' registration list.
#include "engine/core/registration.h"
#include "game/screens/controller_type.h"
#include "game/screens/credits.h"
#include "game/screens/menu_bar.h"
#include "game/screens/menu_hint.h"
#include "game/screens/menus.h"
#include "game/screens/pointer_behaviours.h"
#include "game/screens/prize_window.h"
#include "game/screens/star_window.h"
#include "game/screens/title.h"
#include "game/screens/tutorial.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"
#include "game/screens/ui_sound.h"
#include "game/screens/unlock_windows.h"
#include "game/screens/widgets.h"

namespace stagor {

// Each line ties a C++ type to a name given as text. The compiler does not compare the two, so
// renaming a class leaves its registered name as it was. A new screen type needs its header
// included above as well as a line here.
void RegisterGameScreens() {
  // Enumerations are registered with a table of value names, unlike the classes, which pass only
  // their own name.
  RegisterEnumTable<ZoneType>("ZoneType", kZoneTypeNames);
  RegisterEnumTable<CTRLType>("CTRLType", kCTRLTypeNames);
  Types::Register<ZoneImage>("ZoneImage");
  Types::Register<UIAnimation>("UIAnimation");
  Types::Register<UICompatibility>("UICompatibility");
  Types::Register<UIPointerAnimation>("UIPointerAnimation");
  Types::Register<MenuBar>("MenuBar");
  Types::Register<SelectableButton>("SelectableButton");
  // Manager and group are separate types: a SelectableButtonParent hands its buttons to whichever
  // SelectableButtonManager is the instance.
  Types::Register<SelectableButtonManager>("SelectableButtonManager");
  Types::Register<SelectableButtonParent>("SelectableButtonParent");
  Types::Register<MenuManagerWithoutUIManager>("MenuManagerWithoutUIManager");
  Types::Register<UIManager>("UIManager");
  // Separate from MenuManagerWithoutUIManager above; MenuHint asks this one whether the menu is
  // open.
  Types::Register<MenuManager>("MenuManager");
  Types::Register<UiSound>("UiSound");
  Types::Register<MenuHint>("MenuHint");
  Types::Register<TutorialManager>("TutorialManager");
  Types::Register<ControllerManager>("ControllerManager");
  Types::Register<ControllerTypeUI>("ControllerTypeUI");
  Types::Register<ControllerDropDown>("ControllerDropDown");
  // The enumeration is nested in ImageColorChanger, but its registered name has no class prefix.
  RegisterEnumTable<ImageColorChanger::ColorType>("ColorType", ImageColorChanger::kColorTypeNames);
  Types::Register<XPButton>("XPButton");
  Types::Register<InputName>("InputName");
  Types::Register<Name>("Name");
  Types::Register<KeyInput>("KeyInput");
  Types::Register<NextScene>("NextScene");
  Types::Register<VersionText>("VersionText");
  Types::Register<SliderValueToText>("SliderValueToText");
  Types::Register<FPSUI>("FPSUI");
  Types::Register<FadeIn>("FadeIn");
  Types::Register<FollowUI>("FollowUI");
  Types::Register<LocalizeCommand>("LocalizeCommand");
  Types::Register<LocalizeEnglish>("LocalizeEnglish");
  Types::Register<ImageColorChanger>("ImageColorChanger");
  Types::Register<GetFocusOnEnable>("GetFocusOnEnable");
  Types::Register<PressEvents>("PressEvents");
  Types::Register<TitleManager>("TitleManager");
  Types::Register<TitleHeadMove>("TitleHeadMove");
  // The spelling is the same in the class and in the text, so a change to one has to consider the
  // other.
  Types::Register<DogTitleAnimatorContorller>("DogTitleAnimatorContorller");
  Types::Register<EraseData>("EraseData");
  Types::Register<PriceWindows>("PriceWindows");
  // Despite its name, this is the star window with the award and task tabs.
  Types::Register<WeaponWindows>("WeaponWindows");
  Types::Register<CreditsSort>("CreditsSort");
  Types::Register<CreditScroller2>("CreditScroller2");
  Types::Register<CreditScroller>("CreditScroller");
  // WeaponWindows calls ShowWord on this type's instance after it grants a weapon award.
  Types::Register<WarMakesWindows>("WarMakesWindows");
  Types::Register<ArmorWindows>("ArmorWindows");
  Types::Register<SkinWindows>("SkinWindows");
  Types::Register<WarEquip>("WarEquip");
}

}  // namespace stagor
