#pragma once
// Small widgets that scenes put on UI objects: a touch button that tells taps from drags, the player's
// name field, labels for the version, a slider's value, the frame rate and a followed world object, a
// fade from opaque, the two language switches, a palette colour and a focus grabber.
#include <functional>
#include <map>
#include <string>

#include "engine/core/enum_table.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

namespace ui {
class Image;
class InputField;
class Slider;
class Sprite;
class Text;
class Dropdown;
}  // namespace ui

/// A button for touch screens: it shrinks while held and clicks only for a tap, not for a drag.
class XPButton : public Behaviour {
 public:
  static void Describe(Type<XPButton>& type);

  Ref<ui::Image> image;
  AssetRef<ui::Sprite> pressedSprite, disabledSprite, localSprite;
  Ref<SceneObject> _tips;
  static inline std::function<void()> OnAnyClick;
  /// While set, only the button on this object takes the pointer.
  static inline Ref<SceneObject> LockClick;
  float scaleShrink = 0.8f;
  float scaleActionTime = 0.05f;
  Vec3 original{1};
  /// This button's action, bound in scene data (code may listen too).
  EventList OnClick;

  bool isDisabled() const { return _isDisabled; }
  void isDisabled(bool disabled);
  void tips(bool shown);
  /// Whether a release this far (squared screen pixels) and this long after the press is a tap.
  static bool IsTap(float distanceSquared, float seconds);

  void OnCreate() override;
  void OnFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void onClick();

 private:
  bool Ignored() const;
  void SetPressState(bool down);
  bool _isDisabled = false;
  bool _pressState = false;
  float pressTime = 0;
  Vec2 pressPoint{0};
  // The running scale tween.
  Vec3 scaleFrom_{1}, scaleTo_{1};
  float scaleElapsed_ = 0, scaleLength_ = 0;
  bool scaleUnscaled_ = false, scaling_ = false;
};

/// The player's name field: a name made up on the first start, stored whenever an edit ends.
class InputName : public Behaviour {
 public:
  static void Describe(Type<InputName>& type);
  static inline Ref<ui::InputField> input;
  void OnStart() override;
};

/// A world label over the player: its level (a level each 200 "Exp") and name.
class Name : public Behaviour {
 public:
  static void Describe(Type<Name>& type);
  Ref<ui::Text> tex;
  void OnStart() override;
  void OnFrame() override;
  /// "Lv" + exp / 200 + ": " + name.
  static std::string Label(int exp, const std::string& name);
};

/// A key binding: the key that presses a scene button (N unless the scene names another).
struct KeyInput {
  static void Describe(Type<KeyInput>& type);
  std::string key = "N";
  /// The key went down this frame; a name that names no key is never pressed (logged once).
  bool GetInput();

 private:
  bool unknown_ = false;
};

/// A key shortcut for the button on its own object; it may also lock the cursor.
class NextScene : public Behaviour {
 public:
  static void Describe(Type<NextScene>& type);
  KeyInput Input;
  bool LockCursor = false;
  void OnStart() override;
  void OnFrame() override;
};

class VersionText : public Behaviour {
 public:
  static void Describe(Type<VersionText>& type);
  void OnStart() override;
};

/// Shows a slider's value with two decimals.
class SliderValueToText : public Behaviour {
 public:
  static void Describe(Type<SliderValueToText>& type);
  Ref<ui::Text> text;
  /// The slider it follows, when set.
  Ref<ui::Slider> slider;
  static std::string Format(float value);
  void SetText(ui::Slider& source);
  void OnCreate() override;
};

class FPSUI : public UpdateFromEx {
 public:
  static void Describe(Type<FPSUI>& type);
  Ref<ui::Text> fpsText;
  int frameCount = 0;
  float nextTime = 0;
  void OnStart() override;
  void UpdateMe() override;
};

/// Fades the image on its object from opaque to clear, also while paused.
class FadeIn : public Behaviour {
 public:
  static void Describe(Type<FadeIn>& type);
  float duration = 5;
  void FadeInStart();
  void OnCreate() override;
};

/// Keeps its text over a world object.
class FollowUI : public Behaviour {
 public:
  static void Describe(Type<FollowUI>& type);
  Ref<SceneObject> target;
  Ref<ui::Text> text;
  void OnCreate() override;
  void OnFrame() override;
};

/// Keys 1 and 2 raise the English and the Japanese event.
class LocalizeCommand : public UpdateFromEx {
 public:
  static void Describe(Type<LocalizeCommand>& type);
  EventList Localize_English, Localize_Japanese;
  void UpdateMe() override;
};

/// A language panel: it starts in Simplified Chinese and stores each choice in the settings.
class LocalizeEnglish : public Behaviour {
 public:
  static void Describe(Type<LocalizeEnglish>& type);
  Ref<ui::Dropdown> dropdown;
  Ref<SceneObject> languagePanel;
  void SetLanguage(int index);
  void OnStart() override;
};

class ImageColorChanger : public Behaviour {
 public:
  enum class ColorType { Red = 0, Green = 1, Blue = 2 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<ColorType> kColorTypeNames[] = {
      {ColorType::Red, "Red"}, {ColorType::Green, "Green"}, {ColorType::Blue, "Blue"}};
  static_assert(EnumRowsDense(kColorTypeNames));
  static void Describe(Type<ImageColorChanger>& type);
  ColorType colorType = ColorType::Red;
  /// The palette, filled when the component is made.
  std::map<ColorType, std::string> ColorDictionary;
  void OnCreate() override;
  /// "#RRGGBB" (or "#RRGGBBAA") as a colour; nothing for other text.
  static std::optional<Color> ParseHtml(const std::string& text);
  void OnChangedColor();
};

/// Events bound in data for a finger going down on its object and coming up again (held controls).
class PressEvents : public Behaviour {
 public:
  static void Describe(Type<PressEvents>& type);
  EventList onDown, onUp;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

/// Takes the text focus for the field on its object whenever the object is enabled.
class GetFocusOnEnable : public Behaviour {
 public:
  static void Describe(Type<GetFocusOnEnable>& type);
  void OnEnable() override;
};

}  // namespace stagor
