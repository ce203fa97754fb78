/*
 * Holds small, mostly independent interface behaviours: a tap button, text labels, a key that
 * clicks a button, language switches, and colour and focus helpers. Many of them look up a ui
 * component on their own object and skip their work when it is absent. Some meet through stored
 * data: InputName writes the name that Name displays, and LocalizeEnglish keeps its language index
 * in the settings record. XPButton has the longest path: pointer down records place and time, the
 * frame step animates the scale, and pointer up decides whether the press was a tap.
 */
#include "game/screens/widgets.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_projection.h"
#include "game/settings/screen_manager.h"
#include "game/settings/settings.h"

namespace stagor {

// ---- XPButton ----------------------------------------------------------------------------------------

void XPButton::Describe(Type<XPButton>& type) {
  type.Extends<Behaviour>();
  type.Field("image", &XPButton::image);
  type.Field("pressedSprite", &XPButton::pressedSprite);
  type.Field("disabledSprite", &XPButton::disabledSprite);
  type.Field("_tips", &XPButton::_tips);
  type.Field("scaleShrink", &XPButton::scaleShrink);
  type.Field("scaleActionTime", &XPButton::scaleActionTime);
  type.Field("OnClick", &XPButton::OnClick);
}

// The distance is squared. A drift of (5, 5) gives 50 and counts only within 0.2 seconds; (3, 1)
// gives 10 and counts however long the press lasted.
bool XPButton::IsTap(float distanceSquared, float seconds) {
  return (distanceSquared <= 50 && seconds <= 0.2f) || distanceSquared <= 10;
}

void XPButton::OnCreate() {
  if (Alive(image)) {
    // The normal scale and sprite are captured before isDisabled runs below, since that call may
    // replace the sprite.
    original = image->GetTransform().LocalScale();
    localSprite = image->sprite;
  }
  isDisabled(_isDisabled);
}

void XPButton::isDisabled(bool disabled) {
  _isDisabled = disabled;
  if (!Alive(image)) return;
  // A disabled button without a disabledSprite falls through to the normal sprite, so it looks
  // enabled but still ignores the pointer.
  if (disabled && disabledSprite)
    image->sprite = disabledSprite;
  else if (localSprite)
    image->sprite = localSprite;
}

void XPButton::tips(bool shown) {
  if (Alive(_tips)) _tips->SetActive(shown);
}

// While LockClick is alive, this button reacts only if it sits on that very object; without a live
// lock, only its own disabled flag counts.
bool XPButton::Ignored() const { return _isDisabled || (Alive(LockClick) && LockClick.Get() != &Owner()); }

void XPButton::SetPressState(bool down) {
  _pressState = down;
  if (!Alive(image)) return;
  if (pressedSprite) image->sprite = down ? pressedSprite : localSprite;
  if (scaleShrink <= 0) return;
  // The animation starts from the current scale, so a release in the middle of a press does not
  // jump. The goal is taken from the original scale, so repeated presses do not add up: with a
  // shrink of 0.9, a scale of 1 goes to 0.9 and back to 1.
  scaleFrom_ = image->GetTransform().LocalScale();
  scaleTo_ = original * (down ? scaleShrink : 1.0f);
  scaleElapsed_ = 0;
  scaleLength_ = scaleActionTime;
  // With the time scale at 0, scaled deltas would not move the animation, so it uses real time.
  // The choice is made once, when the animation starts.
  scaleUnscaled_ = Time::Scale() == 0;
  scaling_ = true;
}

void XPButton::OnFrame() {
  if (!scaling_ || !Alive(image)) return;
  scaleElapsed_ += scaleUnscaled_ ? Time::RealDelta() : Time::Delta();
  // A length of zero or less goes straight to the end value and avoids the division; the cap at 1
  // stops a long frame from overshooting.
  float t = scaleLength_ > 0 ? std::min(1.0f, scaleElapsed_ / scaleLength_) : 1;
  image->GetTransform().SetLocalScale(scaleFrom_ + (scaleTo_ - scaleFrom_) * t);
  if (t >= 1) scaling_ = false;
}

void XPButton::OnPointerDown(const PointerEvent& event) {
  if (Ignored()) return;
  pressPoint = event.position;
  pressTime = Time::Now();
  SetPressState(true);
}

void XPButton::OnPointerUp(const PointerEvent& event) {
  if (Ignored()) return;
  // OnPointerExit clears the pressed state, so a press that was dragged off the button does not
  // click on release.
  if (_pressState) {
    Vec2 d = event.position - pressPoint;
    if (IsTap(glm::dot(d, d), Time::Now() - pressTime)) onClick();
  }
  SetPressState(false);
}

void XPButton::OnPointerExit(const PointerEvent&) {
  if (Ignored()) return;
  SetPressState(false);
}

void XPButton::onClick() {
  if (OnAnyClick) OnAnyClick();
  OnClick.Invoke();
}

// ---- InputName ---------------------------------------------------------------------------------------

void InputName::Describe(Type<InputName>& type) { type.Extends<Behaviour>(); }

void InputName::OnStart() {
  auto* field = GetComponent<ui::InputField>();
  input = field;
  std::string name = Preferences::GetString("Name");
  if (name.empty()) name = "玩家" + std::to_string(Random::Range(100000, 999999));
  // A generated name is stored at once, so the next start finds the same one instead of drawing
  // another.
  Preferences::SetString("Name", name);
  if (!field) return;
  field->SetText(name);
  // An edit that ends empty is stored as it is; the next OnStart then replaces it with a generated
  // name.
  field->endEdit.Connect(this, [](const std::string& text) { Preferences::SetString("Name", text); });
}

// ---- labels ------------------------------------------------------------------------------------------

void Name::Describe(Type<Name>& type) { type.Extends<Behaviour>(); }

// Integer division makes each 200 points a level: 199 gives "Lv0", 450 gives "Lv2".
std::string Name::Label(int exp, const std::string& name) {
  return "Lv" + std::to_string(exp / 200) + ": " + name;
}

void Name::OnStart() { tex = GetComponent<ui::Text>(); }

void Name::OnFrame() {
  // Both preferences are read on every frame, so a new name or new experience shows without any
  // notification.
  if (Alive(tex)) tex->text = Label(Preferences::GetInt("Exp"), Preferences::GetString("Name"));
}

void KeyInput::Describe(Type<KeyInput>& type) { type.Field("key", &KeyInput::key); }

bool KeyInput::GetInput() {
  if (unknown_) return false;
  try {
    return Input::GetKeyDown(key);
  } catch (const std::invalid_argument&) {
    // Remembered so that later calls return at once instead of throwing and warning on each frame.
    // A later change of key alone does not revive the binding.
    unknown_ = true;
    Log::Warn("\"{}\" names no key: the binding is never pressed", key);
    return false;
  }
}

void NextScene::Describe(Type<NextScene>& type) {
  type.Extends<Behaviour>();
  type.Field("Input", &NextScene::Input).Field("LockCursor", &NextScene::LockCursor);
}

void NextScene::OnStart() {
  // One flag drives both settings: a locked cursor is also hidden, a free one is visible.
  Application::SetCursorLock(LockCursor ? CursorLockMode::Locked : CursorLockMode::None);
  Application::SetCursorVisible(!LockCursor);
}

void NextScene::OnFrame() {
  if (!Input.GetInput()) return;
  // Invokes the button's own event, so the key runs the same listeners as a click without any
  // pointer event.
  if (auto* button = GetComponent<ui::Button>()) button->onClick.Invoke();
}

void VersionText::Describe(Type<VersionText>& type) { type.Extends<Behaviour>(); }

void VersionText::OnStart() {
  if (auto* text = GetComponent<ui::Text>()) text->text = "version : " + Application::Version();
}

void SliderValueToText::Describe(Type<SliderValueToText>& type) {
  type.Extends<Behaviour>();
  type.Field("slider", &SliderValueToText::slider);
}

std::string SliderValueToText::Format(float value) {
  // Two decimals, a tie going to the even digit, printed without trailing zeros.
  double rounded = std::nearbyint(double(value) * 100) / 100;
  char buffer[32];
  // For 0.125 the tie 12.5 goes to 12 and prints "0.12". The format keeps six significant digits,
  // so 12345.67 prints as "12345.7".
  std::snprintf(buffer, sizeof buffer, "%g", rounded);
  return buffer;
}

void SliderValueToText::SetText(ui::Slider& source) {
  if (Alive(text)) text->text = Format(source.value);
}

void SliderValueToText::OnCreate() {
  text = GetComponent<ui::Text>();
  // The handler ignores the value it is passed and reads the slider, which must therefore hold the
  // new value before it signals.
  if (Alive(slider)) slider->valueChanged.Connect(this, [this](float) { SetText(*slider); });
}

void FPSUI::Describe(Type<FPSUI>& type) { type.Extends<Behaviour>(); }

void FPSUI::OnStart() { nextTime = Time::Now() + 1; }

void FPSUI::UpdateMe() {
  if (!Alive(fpsText)) fpsText = GetComponent<ui::Text>();
  ++frameCount;
  if (Time::Now() < nextTime) return;
  if (Alive(fpsText)) fpsText->text = "FPS:" + std::to_string(frameCount);
  frameCount = 0;
  // Steps on from the previous deadline rather than from the current time, so the overshoot of
  // each last frame does not build up.
  nextTime += 1;
}

void FadeIn::Describe(Type<FadeIn>& type) {
  type.Extends<Behaviour>();
  type.Field("duration", &FadeIn::duration);
  type.Method("FadeInStart", &FadeIn::FadeInStart);
}

void FadeIn::OnCreate() { FadeInStart(); }

void FadeIn::FadeInStart() {
  Log::Info("FadeIn");
  auto* image = GetComponent<ui::Image>();
  if (!image) return;
  // An image left at alpha 0 is made opaque first, so that there is something to fade.
  image->color.a = 1;
  // The tint fades in real seconds, so the fade ends while paused too.
  image->FadeTint(Color(1, 1, 1, 0), duration);
}

void FollowUI::Describe(Type<FollowUI>& type) {
  type.Extends<Behaviour>();
  type.Field("target", &FollowUI::target);
}

void FollowUI::OnCreate() { text = GetComponent<ui::Text>(); }

void FollowUI::OnFrame() {
  if (!Alive(target) || !Alive(text)) return;
  auto* rect = text->GetComponent<ui::RectTransform>();
  if (!rect) return;
  Vec2 screen = ui::UiSystem::Get().ScreenSize();
  std::optional<ui::Projected> at = ui::ProjectToScreen(target->GetTransform().Position(), screen);
  // Without a projected point the label stays where it was last placed.
  if (!at) return;
  float scale = rect->PixelScale() > 0 ? rect->PixelScale() : 1;
  rect->SetAnchors(Vec2(0), Vec2(0));
  // The vertical axis is flipped and pixels become layout units. On a screen 1080 high, a
  // projected y of 200 gives 880, and a pixel scale of 2 makes that 440. The zero anchors above
  // make the position count from the parent's corner.
  rect->anchoredPosition = Vec2(at->screen.x, screen.y - at->screen.y) / scale;
}

// ---- language switches -------------------------------------------------------------------------------

void LocalizeCommand::Describe(Type<LocalizeCommand>& type) {
  type.Extends<Behaviour>();
  type.Field("Localize_English", &LocalizeCommand::Localize_English);
  type.Field("Localize_Japanese", &LocalizeCommand::Localize_Japanese);
}

void LocalizeCommand::UpdateMe() {
  if (Input::GetKeyDown("1")) Localize_English.Invoke();
  if (Input::GetKeyDown("2")) Localize_Japanese.Invoke();
}

void LocalizeEnglish::Describe(Type<LocalizeEnglish>& type) {
  type.Extends<Behaviour>();
  type.Field("dropdown", &LocalizeEnglish::dropdown);
  type.Field("languagePanel", &LocalizeEnglish::languagePanel);
  type.Method("SetLanguage", &LocalizeEnglish::SetLanguage);
}

void LocalizeEnglish::OnStart() {
  // The panel starts on the player's saved language; only without a settings record does it take
  // Simplified Chinese, so that opening it never overwrites the choice made in the settings.
  constexpr int kStartLanguage = 3;
  Settings* settings = SettingsManager::Instance() ? SettingsManager::DSettings() : nullptr;
  int start = settings ? settings->Language : kStartLanguage;
  if (Alive(languagePanel)) languagePanel->SetActive(true);
  Log::Info("言語index ; {}", start);
  SetLanguage(start);
  if (Alive(dropdown)) dropdown->Set(start, false);
  // Connected after the starting value is set, so that setting it cannot run SetLanguage a second
  // time.
  if (Alive(dropdown)) dropdown->valueChanged.Connect(this, [this](int index) { SetLanguage(index); });
}

void LocalizeEnglish::SetLanguage(int index) {
  const auto& list = LanguageUtility::LanguageList();
  // An index outside the list changes neither the language nor the saved settings.
  if (index < 0 || index >= int(list.size())) return;
  LanguageUtility::SetLanguage(list[size_t(index)]);
  Log::Info("{}に設定", list[size_t(index)]);
  if (Settings* settings = SettingsManager::DSettings()) {
    // The saved number is a position in LanguageList, so reordering that list would change what
    // stored choices mean.
    settings->Language = index;
    SettingsManager::Save();
  }
}

// ---- colour and focus --------------------------------------------------------------------------------

void ImageColorChanger::Describe(Type<ImageColorChanger>& type) {
  type.Extends<Behaviour>();
  type.Field("colorType", &ImageColorChanger::colorType);
  type.Method("OnChangedColor", &ImageColorChanger::OnChangedColor);
}

// Takes '#' with six or eight hex digits in either case; with six, alpha stays 1. In "#DF524C" the
// red pair DF is 13 * 16 + 15 = 223, stored as 223 / 255, about 0.87.
std::optional<Color> ImageColorChanger::ParseHtml(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  float channels[4] = {0, 0, 0, 1};
  // The length check above keeps this in bounds: the pairs start at 1, 3, 5 and, with eight
  // digits, 7, which fills at most four channels.
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    int value = 0;
    for (size_t k = i; k < i + 2; ++k) {
      char h = text[k];
      int digit = h >= '0' && h <= '9'   ? h - '0'
                  : h >= 'a' && h <= 'f' ? h - 'a' + 10
                  : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                         : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    channels[c] = float(value) / 255;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

void ImageColorChanger::OnCreate() {
  ColorDictionary = {
      {ColorType::Red, "#DF524C"}, {ColorType::Green, "#92C751"}, {ColorType::Blue, "#5599EA"}};
}

void ImageColorChanger::OnChangedColor() {
  Log::Info("OnChangedColor");
  auto entry = ColorDictionary.find(colorType);
  // A type without an entry and a text that does not parse both end as no colour, and the image
  // keeps the one it has. The dictionary is filled in OnCreate, so an earlier call finds no entry.
  std::optional<Color> color = entry == ColorDictionary.end() ? std::nullopt : ParseHtml(entry->second);
  if (!color) {
    Log::Info("できなかった");
    return;
  }
  Log::Info("できた");
  if (auto* image = GetComponent<ui::Image>()) image->color = *color;
}

void PressEvents::Describe(Type<PressEvents>& type) {
  type.Extends<Behaviour>();
  type.Field("onDown", &PressEvents::onDown);
  type.Field("onUp", &PressEvents::onUp);
}

// Press and release are passed on as they come, without the distance and time test that XPButton
// applies.
void PressEvents::OnPointerDown(const PointerEvent&) { onDown.Invoke(); }
void PressEvents::OnPointerUp(const PointerEvent&) { onUp.Invoke(); }

void GetFocusOnEnable::Describe(Type<GetFocusOnEnable>& type) { type.Extends<Behaviour>(); }

// Tied to enabling rather than to the start, so a field that is hidden and shown again takes the
// focus again.
void GetFocusOnEnable::OnEnable() {
  if (auto* field = GetComponent<ui::InputField>()) field->Focus();
}

}  // namespace stagor
