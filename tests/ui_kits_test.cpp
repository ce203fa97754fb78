// The UI kits: the on-screen stick, bars over world objects, damage numbers and localisation.
#include "engine/core/content.h"
#include "engine/core/content_json.h"
#include "engine/render/scene_view.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "kits/bars/value_bar.h"
#include "kits/damage_numbers/damage_numbers.h"
#include "kits/joystick/virtual_joystick.h"
#include "kits/localisation/localisation.h"
#include "tests/ui_fixture.h"

namespace stagor::testing {
namespace {

// Drives the kit components through whole frames and reads back what they leave in rectangles,
// images and texts. Boxes are placed in canvas units with y up, while fingers land in screen
// pixels with y down; Screen converts between them and holds only for the fixture's 1280 x 720
// screen, where a unit is a pixel. The bar and the damage numbers follow world points, so their
// tests add a camera first. The localisation tests need no world but share one static language
// state.
Vec2 Screen(float x, float y) { return {x, 720 - y}; }

class UiKits : public UiTest {
 protected:
  /// A camera at the origin looking along +Z.
  void AddCamera() { World::CreateObject("Camera").AddComponent<Camera>(); }
};

TEST_F(UiKits, JoystickFollowsItsFirstFingerWithinItsRadius) {
  SceneObject& area = Box("Stick", *canvasObject, Vec2(0), {200, 200}, {400, 400});
  SceneObject& ring = Box("Ring", area, Vec2(0.5f), {0, 0}, {160, 160});
  SceneObject& knob = Box("Knob", ring, Vec2(0.5f), {0, 0}, {60, 60});
  auto* stick = area.AddComponent<VirtualJoystick>();
  stick->background = ring.GetComponent<ui::RectTransform>();
  stick->handle = knob.GetComponent<ui::RectTransform>();
  stick->radius = 80;
  stick->deadZone = 0.1f;

  // The area spans 0 to 400 both ways around (200, 200), so this point is inside it, 50 units left
  // of and below the ring's resting centre.
  Vec2 land = Screen(150, 150);
  Frames({{2, land, true}});
  EXPECT_TRUE(stick->Held());
  EXPECT_EQ(stick->Value(), Vec2(0));
  // The floating ring came to the finger.
  EXPECT_NEAR(glm::length(ring.GetComponent<ui::RectTransform>()->anchoredPosition - Vec2(-50, -50)), 0,
              0.01f);
  Frames({{2, land + Vec2(44, 0), true}, {5, Screen(300, 300), true}});  // a second finger changes nothing
  // The expected value is (0.55 - 0.1) / (1 - 0.1) = 0.5, the share of the way from the dead
  // zone's edge to the rim.
  EXPECT_NEAR(stick->Value().x, 0.5f, 1e-4f);  // 44 of 80 units is 0.55: past the dead zone, 0.5
  EXPECT_EQ(stick->Value().y, 0);
  Frames({{2, land + Vec2(0, -400), true}});  // dragged far down: full strength, knob at the rim
  // Screen y falls as a finger goes up and the stick counts up as positive, so -400 reads as +1.
  // The knob stops at the radius of 80.
  EXPECT_NEAR(stick->Value().y, 1, 1e-4f);
  EXPECT_NEAR(glm::length(knob.GetComponent<ui::RectTransform>()->anchoredPosition), 80, 0.01f);
  Frames({});
  EXPECT_FALSE(stick->Held());
  EXPECT_EQ(stick->Value(), Vec2(0));
  EXPECT_EQ(ring.GetComponent<ui::RectTransform>()->anchoredPosition, Vec2(0));
}

TEST_F(UiKits, BarFollowsItsWorldObjectAndFadesBehindTheCamera) {
  AddCamera();
  SceneObject& target = World::CreateObject("Target");
  target.GetTransform().SetPosition({0, -2, 10});
  SceneObject& bar = Box("Bar", *canvasObject, Vec2(0), {0, 0}, {120, 16});
  SceneObject& fill = Box("Fill", bar, Vec2(0.5f), {0, 0}, {120, 16});
  auto* image = fill.GetComponent<ui::Image>();
  image->imageType = ui::ImageType::Filled;
  auto* valueBar = bar.AddComponent<ValueBar>();
  valueBar->fill = image;
  valueBar->follow = &target.GetTransform();
  valueBar->SetFraction(30, 40);
  // A second of frames passes first, so the check sees the settled fill, 30 / 40 = 0.75, and not a
  // value on the way there.
  for (int i = 0; i < 60; ++i) World::Frame(1.0f / 60);
  EXPECT_NEAR(image->fillAmount, 0.75f, 1e-3f);
  ui().UpdateLayout();
  // Two metres up from the target is straight ahead: the middle of the screen.
  Vec2 centre = bar.GetComponent<ui::RectTransform>()->ScreenRect().Center();
  EXPECT_NEAR(centre.x, 640, 0.5f);
  EXPECT_NEAR(centre.y, 360, 0.5f);
  // The test adds no CanvasGroup, so it has to have come with ValueBar.
  EXPECT_EQ(bar.GetComponent<ui::CanvasGroup>()->alpha, 1);
  // Behind the camera a bare perspective divide would still give a point on the screen, so the bar
  // has to be hidden by its alpha, here within one frame.
  target.GetTransform().SetPosition({0, -2, -10});
  World::Frame(1.0f / 60);
  EXPECT_EQ(bar.GetComponent<ui::CanvasGroup>()->alpha, 0);
  valueBar->SetFraction(5, 0);  // no maximum: empty, not a division by zero
  EXPECT_EQ(valueBar->value, 0);
}

TEST_F(UiKits, DamageNumbersRiseFadeAndAreReused) {
  AddCamera();
  SceneObject& layer = World::CreateObject("Numbers", &canvasObject->GetTransform());
  layer.AddComponent<ui::RectTransform>()->Stretch();
  auto* numbers = layer.AddComponent<DamageNumbers>();
  numbers->lifetime = 0.5f;
  numbers->Show({0, 0, 10}, 120, true);
  numbers->Show({1, 0, 10}, 7);
  EXPECT_EQ(numbers->LiveCount(), 2u);
  auto faces = layer.GetComponentsInChildren<ui::Text>();
  ASSERT_EQ(faces.size(), 4u);  // a shadow and a face each
  // The shadow comes before the face in the hierarchy, so index 1 is the face of the first popup.
  EXPECT_EQ(faces[1]->text, "120");
  EXPECT_EQ(faces[1]->color, numbers->criticalColor);
  World::Frame(0.1f);
  // Neither the camera nor the world point moves, so a larger y can only come from the popup's own
  // rise.
  float firstY = layer.GetTransform().Child(0)->Owner().GetComponent<ui::RectTransform>()->anchoredPosition.y;
  World::Frame(0.1f);
  EXPECT_GT(layer.GetTransform().Child(0)->Owner().GetComponent<ui::RectTransform>()->anchoredPosition.y,
            firstY);
  // With the two frames above this makes 0.7 s, past the lifetime of 0.5.
  for (int i = 0; i < 5; ++i) World::Frame(0.1f);
  EXPECT_EQ(numbers->LiveCount(), 0u);
  numbers->Show({0, 0, 10}, 3);
  EXPECT_EQ(layer.GetTransform().ChildCount(), 2u);  // the faded popups are used again
}

TEST(UiLocalisation, LanguagesAreChosenByNameWithOrWithoutRegion) {
  Localisation::Reset();
  EXPECT_EQ(Localisation::Languages().size(), 4u);
  EXPECT_EQ(Localisation::Language(), "English");
  EXPECT_EQ(Localisation::Get("cancel"), "Cancel");
  int changes = 0;
  Localisation::Changed().Connect(nullptr, [&] { ++changes; });
  struct Case {
    std::string asked;
    bool known;
    std::string current;
  };
  // The rows build on one another: the region is dropped to find English, and the refused Klingon
  // leaves the English of the row before in place.
  for (const Case& c : {Case{"日本語", true, "日本語"}, Case{"English (United Kingdom)", true, "English"},
                        Case{"Klingon", false, "English"}, Case{"简体中文", true, "简体中文"}}) {
    EXPECT_EQ(Localisation::HasLanguage(c.asked), c.known) << c.asked;
    EXPECT_EQ(Localisation::SetLanguage(c.asked), c.known) << c.asked;
    EXPECT_EQ(Localisation::Language(), c.current) << c.asked;
  }
  // Three of the four requests are accepted, each changing the language; the refused one signals
  // nothing.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Localisation::Get("cancel"), "取消");
  EXPECT_EQ(Localisation::Get("no such key"), "no such key");
  // The listener refers to the local counter and the signal is static, so it must be disconnected
  // before the test returns.
  Localisation::Changed().DisconnectAll(nullptr);
  Localisation::Reset();
}

// A character the font lacks is drawn as a box in the middle of a label.
TEST(UiLocalisation, EveryShippedTextHasItsGlyphsInTheFont) {
  ui::Font& font = ui::Font::Default();
  std::vector<std::string> files = Content::List("strings", ".json");
  // An empty list would let the loop below pass without checking a single character.
  EXPECT_EQ(files.size(), Localisation::Languages().size());
  for (const std::string& path : files) {
    Json table = ReadJsonFile(path);
    for (const auto& [key, text] : table["strings"].items())
      for (char32_t code : ui::DecodeUtf8(text.get<std::string>())) {
        if (code < 0x20) continue;  // line breaks
        // EXPECT carries on after a failure, so one run names all the missing characters.
        EXPECT_TRUE(font.HasGlyph(code)) << path << ": " << key << " has U+" << std::hex << unsigned(code);
      }
  }
}

}  // namespace
}  // namespace stagor::testing
