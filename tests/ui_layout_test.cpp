// Anchored rectangles under the canvas scaler from 4:3 to 21:9, and layout groups.
#include "engine/render/scene_view.h"
#include "engine/ui/layout_group.h"
#include "tests/ui_fixture.h"

namespace stagor::testing {
namespace {

// Works out layouts and compares the resulting pixel rectangles with figures derived by hand.
// UpdateLayout has to run after a change and before ScreenRect or Size is read. Anchored positions
// count upwards from the anchor, while ScreenRect measures from the top left with y down, so a gap
// at the bottom is the screen height less y and height.
class UiLayout : public UiTest {};

TEST_F(UiLayout, CornersStayInTheirCornersAndScaleWithTheScreen) {
  // The position is the box's centre: half of 150 plus a gap of 40 puts it 115 units in from the
  // right and bottom edges.
  SceneObject& corner = Box("Corner", *canvasObject, Vec2(1, 0), {-40 - 75, 40 + 75}, {150, 150});
  SceneObject& fill = World::CreateObject("Fill", &canvasObject->GetTransform());
  fill.AddComponent<ui::RectTransform>()->Stretch();
  // With stretched anchors sizeDelta is the difference from the parent's size, so -20 leaves 10
  // units free on each side.
  fill.GetComponent<ui::RectTransform>()->sizeDelta = Vec2(-20, -20);
  struct Case {
    Vec2 screen;
    float scale;  // pixels per canvas unit: the geometric mean of the width and height ratios
  };
  // At 1024 x 768 the ratios are 0.8 and 1.067 and their mean 0.924, so the 150 unit button is
  // about 138.6 pixels wide.
  for (const Case& c : {Case{{1280, 720}, 1}, Case{{1024, 768}, std::sqrt(0.8f * 768 / 720.0f)},
                        Case{{2340, 1080}, std::sqrt(2340 / 1280.0f * 1.5f)}, Case{{640, 360}, 0.5f}}) {
    ui().SetScreenSize(c.screen);
    ui().UpdateLayout();
    ui::Rect button = corner.GetComponent<ui::RectTransform>()->ScreenRect();
    EXPECT_NEAR(button.width, 150 * c.scale, 0.01f) << c.screen.x;
    EXPECT_NEAR(c.screen.x - (button.x + button.width), 40 * c.scale, 0.01f);
    EXPECT_NEAR(c.screen.y - (button.y + button.height), 40 * c.scale, 0.01f);
    ui::Rect inside = fill.GetComponent<ui::RectTransform>()->ScreenRect();
    EXPECT_NEAR(inside.x, 10 * c.scale, 0.01f);
    EXPECT_NEAR(inside.width, c.screen.x - 20 * c.scale, 0.01f);
  }
}

TEST_F(UiLayout, ColumnsPlaceChildrenInOrderAndShareWhatIsLeft) {
  SceneObject& column = Box("Column", *canvasObject, Vec2(0), {200, 400}, {200, 400});  // top at 600
  auto* group = column.AddComponent<ui::VerticalLayoutGroup>();
  // The first two values go across and the last two up and down.
  group->padding = Vec4(10, 10, 20, 20);
  group->spacing = 5;
  SceneObject& a = Box("A", column, Vec2(0.5f), {0, 0}, {50, 100});
  SceneObject& hidden = Box("Hidden", column, Vec2(0.5f), {0, 0}, {50, 100});
  // An inactive child must take neither height nor spacing, or B would start 105 units lower.
  hidden.SetActive(false);
  SceneObject& b = Box("B", column, Vec2(0.5f), {0, 0}, {50, 40});
  b.AddComponent<ui::LayoutElement>()->flexibleHeight = 1;
  ui().UpdateLayout();
  ui::Rect ra = a.GetComponent<ui::RectTransform>()->ScreenRect();
  ui::Rect rb = b.GetComponent<ui::RectTransform>()->ScreenRect();
  EXPECT_FLOAT_EQ(ra.y, 720 - 600 + 20);
  EXPECT_FLOAT_EQ(ra.height, 100);
  EXPECT_FLOAT_EQ(ra.width, 180);  // fills across inside the padding
  EXPECT_FLOAT_EQ(rb.y, ra.y + 100 + 5);
  EXPECT_FLOAT_EQ(rb.height, 400 - 40 - 100 - 5);  // the flexible child takes the rest

  // Now the column takes its height from its children: 185 units, with B asking for its preferred
  // 40 instead of a share of the rest.
  group->fitContent = true;
  b.GetComponent<ui::LayoutElement>()->flexibleHeight = 0;
  b.GetComponent<ui::LayoutElement>()->preferredHeight = 40;
  ui().UpdateLayout();
  EXPECT_FLOAT_EQ(column.GetComponent<ui::RectTransform>()->Size().y, 20 + 100 + 5 + 40 + 20);
}

TEST_F(UiLayout, WorldCanvasesStandAtTheirObjectAndShrinkWithDistance) {
  World::CreateObject("Camera").AddComponent<Camera>();  // at the origin, looking along +Z, 60 degrees
  SceneObject& label = World::CreateObject("Label");
  label.GetTransform().SetLocalScale(Vec3(0.01f));  // 100 units a metre
  auto* world = label.AddComponent<ui::Canvas>();
  world->renderMode = ui::RenderMode::WorldSpace;
  label.GetComponent<ui::RectTransform>()->sizeDelta = Vec2(200, 50);
  // About 623.5 pixels: half the screen height over the tangent of half the view angle. The label
  // is 200 x 0.01 = 2 metres wide, so it shows 249.4 pixels at 5 metres and 124.7 at 10.
  float pixelsPerMetreAtOne = 360 / std::tan(30 * math::kDeg2Rad);
  for (float distance : {5.0f, 10.0f}) {
    label.GetTransform().SetPosition({0, 0, distance});
    ui().UpdateLayout();
    ui::Rect shown = label.GetComponent<ui::RectTransform>()->ScreenRect();
    EXPECT_NEAR(shown.Center().x, 640, 0.01f);
    EXPECT_NEAR(shown.Center().y, 360, 0.01f);
    EXPECT_NEAR(shown.width, 2 * pixelsPerMetreAtOne / distance, 0.05f);
  }
  // World canvases draw under the screen's, the farthest first.
  SceneObject& near = World::CreateObject("Near");
  near.GetTransform().SetPosition({0, 0, 3});
  near.AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::WorldSpace;
  // The loop left the label at 10 metres, so it comes before the canvas at 3.
  auto order = ui().CanvasesInOrder();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], world);
  EXPECT_EQ(order[2], canvas);
  label.GetTransform().SetPosition({0, 0, -5});  // behind the camera: not drawn at all
  EXPECT_EQ(ui().CanvasesInOrder().size(), 2u);
}

}  // namespace
}  // namespace stagor::testing
