// The UI module's types, its sprite loader and its part of the frame.
#include "engine/core/app_services.h"
#include "engine/core/registration.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_entry.h"
#include "engine/ui/ui_overlay.h"
#include "engine/ui/ui_system.h"

namespace stagor {

// Ties the UI's enums and component types to their string names, then hands over the sprite loader
// and the startup work. The names are literals, separate from the C++ identifiers, so renaming a
// class does not change the name it is registered under.
void RegisterEngineUi() {
  using namespace ui;
  // Each call pairs an enum with its table of value names. A new Transition value, for example,
  // needs its row in kTransitionNames, where a static_assert checks the rows.
  RegisterEnumTable<RenderMode>("RenderMode", kRenderModeNames);
  RegisterEnumTable<ScaleMode>("ScaleMode", kScaleModeNames);
  RegisterEnumTable<ImageType>("ImageType", kImageTypeNames);
  RegisterEnumTable<FillMethod>("FillMethod", kFillMethodNames);
  RegisterEnumTable<TextAnchor>("TextAnchor", kTextAnchorNames);
  RegisterEnumTable<HorizontalWrap>("HorizontalWrap", kHorizontalWrapNames);
  RegisterEnumTable<VerticalWrap>("VerticalWrap", kVerticalWrapNames);
  RegisterEnumTable<Transition>("Transition", kTransitionNames);
  RegisterEnumTable<SliderDirection>("SliderDirection", kSliderDirectionNames);
  Types::Register<RectTransform>("RectTransform");
  Types::Register<Canvas>("Canvas");
  Types::Register<CanvasGroup>("CanvasGroup");
  Types::Register<Mask>("Mask");
  Types::Register<Graphic>("Graphic");
  Types::Register<Image>("Image");
  Types::Register<Text>("Text");
  Types::Register<LayoutElement>("LayoutElement");
  Types::Register<LayoutGroup>("LayoutGroup");
  Types::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  Types::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  // Button and Toggle below describe themselves through Extends<Selectable>(), so their own
  // Describe functions add just what the base lacks.
  Types::Register<Selectable>("Selectable");
  Types::Register<Button>("Button");
  Types::Register<Toggle>("Toggle");
  Types::Register<ToggleGroup>("ToggleGroup");
  Types::Register<Slider>("Slider");
  Types::Register<Scrollbar>("Scrollbar");
  Types::Register<ScrollView>("ScrollView");
  Types::Register<Dropdown>("Dropdown");
  Types::Register<DropdownItem>("DropdownItem");
  Types::Register<InputField>("InputField");
  Sprite::RegisterLoader();
  // The lambda is passed to App rather than called in place, and it captures nothing, so it does
  // not depend on this function's locals.
  App::AddStartup([] {
    UiSystem::Get();
    UiOverlay::Install();
    TextEntry::Install();
  });
}

}  // namespace stagor
