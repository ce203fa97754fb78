// The UI drawn through the renderer's overlay: rounded shapes, canvas-group fades, masks and text.
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_overlay.h"
#include "engine/ui/ui_system.h"
#include "tests/render_fixture.h"

namespace stagor {
namespace {

class UiDraw : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    World::Reset();
    ui::UiSystem::Get().SetScreenSize({320, 180});
    SceneObject& root = World::CreateObject("Canvas");
    auto* canvas = root.AddComponent<ui::Canvas>();
    canvas->scaleMode = ui::ScaleMode::ConstantPixelSize;
    canvasObject = &root;
  }
  void TearDown() override {
    World::Reset();
    ui::UiSystem::Get().SetScreenSize({1280, 720});
    RenderTest::TearDown();
  }
  /// A shape of canvas units from the lower left corner (pixels here, y up).
  SceneObject& Shape(const std::string& name, SceneObject& parent, const Vec2& centre, const Vec2& size,
                     const Color& color, float radius = 0) {
    SceneObject& object = World::CreateObject(name, &parent.GetTransform());
    auto* rect = object.AddComponent<ui::RectTransform>();
    rect->SetAnchors(Vec2(0), Vec2(0));
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
    auto* image = object.AddComponent<ui::Image>();
    image->color = color;
    image->cornerRadius = radius;
    return object;
  }
  Image Draw() {
    CameraView camera = FrontCamera();
    camera.clear = ClearMode::Color;
    camera.clearColor = Color(0, 0, 0, 1);
    renderer->AddCamera(camera);
    overlay.Draw(ui::UiSystem::Get().BuildDrawList(), *renderer);
    renderer->Render();
    return renderer->Capture();
  }
  SceneObject* canvasObject = nullptr;
  ui::UiOverlay overlay;
};

TEST_F(UiDraw, RoundedTranslucentPanelsMasksAndTextReachThePicture) {
  // A round-cornered red panel on the left, half faded by its group.
  SceneObject& panel = Shape("Panel", *canvasObject, {80, 90}, {120, 120}, Color(1, 0, 0, 1), 30);
  panel.AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
  // A masked box on the right whose green child is wider than it.
  SceneObject& view = Shape("View", *canvasObject, {240, 90}, {60, 60}, Color(0, 0, 1, 1));
  view.AddComponent<ui::Mask>();
  Shape("Wide", view, {30, 30}, {200, 20}, Color(0, 1, 0, 1));
  // White text along the top.
  SceneObject& label = World::CreateObject("Label", &canvasObject->GetTransform());
  auto* labelRect = label.AddComponent<ui::RectTransform>();
  labelRect->SetAnchors(Vec2(0, 1), Vec2(1, 1));
  labelRect->pivot = Vec2(0.5f, 1);
  labelRect->sizeDelta = Vec2(0, 24);
  auto* text = label.AddComponent<ui::Text>();
  text->text = "鹿 Deer";
  text->fontSize = 20;

  Image picture = Draw();
  EXPECT_NEAR(picture.Pixel(80, 90).r, 0.5f, 0.08f);  // the middle, half faded
  EXPECT_LT(picture.Pixel(22, 32).r, 0.05f);          // inside the square but outside the round corner
  EXPECT_GT(picture.Pixel(22, 90).r, 0.4f);           // the straight edge is filled
  EXPECT_GT(picture.Pixel(240, 90).g, 0.9f);          // the child inside the mask
  EXPECT_LT(picture.Pixel(160, 90).g, 0.05f);         // and clipped outside it
  float brightest = 0;
  for (int x = 0; x < 120; ++x)
    for (int y = 0; y < 24; ++y) brightest = std::max(brightest, Brightness(picture.Pixel(x, y)));
  EXPECT_GT(brightest, 0.9f);
}

TEST_F(UiDraw, FillsCutTheirShareAndSlicedSpritesKeepTheirBorders) {
  struct Case {
    ui::FillMethod method;
    int origin;
    float amount;
    Vec2 filled, empty;  // picture pixels, from the top left, inside the 80 x 80 box at 40..120, 50..130
  };
  const Case cases[] = {
      {ui::FillMethod::Horizontal, 0, 0.5f, {50, 90}, {110, 90}},
      {ui::FillMethod::Vertical, 0, 0.25f, {80, 125}, {80, 60}},
      // From the bottom, clockwise on the screen: a quarter covers the lower left.
      {ui::FillMethod::Radial360, 0, 0.25f, {55, 115}, {105, 65}},
  };
  for (const Case& c : cases) {
    World::Reset();
    SetUp();
    auto* image =
        Shape("Fill", *canvasObject, {80, 90}, {80, 80}, Color(1, 1, 1, 1)).GetComponent<ui::Image>();
    image->imageType = ui::ImageType::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    Image picture = Draw();
    EXPECT_GT(Brightness(picture.Pixel(int(c.filled.x), int(c.filled.y))), 0.9f) << int(c.method);
    EXPECT_LT(Brightness(picture.Pixel(int(c.empty.x), int(c.empty.y))), 0.1f) << int(c.method);
  }

  // An 8 x 8 sprite: a red ring two pixels wide around green, drawn four units a pixel at the border.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool ring = x < 2 || y < 2 || x >= 6 || y >= 6;
      rgba.insert(rgba.end(), {uint8_t(ring ? 255 : 0), uint8_t(ring ? 0 : 255), 0, 255});
    }
  World::Reset();
  SetUp();
  auto* sliced = Shape("Sliced", *canvasObject, {160, 90}, {200, 100}, Color(1)).GetComponent<ui::Image>();
  sliced->sprite = std::make_shared<ui::Sprite>(std::make_shared<ui::Texture>(8, 8, rgba));
  sliced->imageType = ui::ImageType::Sliced;
  sliced->sliceBorder = Vec4(2);
  sliced->sliceScale = 4;
  Image picture = Draw();
  EXPECT_GT(picture.Pixel(63, 90).r, 0.9f);    // 3 px in from the left edge (60): the border
  EXPECT_GT(picture.Pixel(160, 90).g, 0.9f);   // the stretched middle
  EXPECT_GT(picture.Pixel(160, 137).r, 0.9f);  // 3 px up from the bottom edge (140)
  EXPECT_GT(picture.Pixel(91, 90).g, 0.9f);    // past the 8 px border, on the first middle texel
}

}  // namespace
}  // namespace stagor
