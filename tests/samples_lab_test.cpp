// The showcase's and the touch lab's scripts on small rigs built in code: the HUD's dials and typing, the
// cell shrink, the spawner's copies, the crate mapping, the lamp flicker, the time slider and HSV colours.
#include <gtest/gtest.h>

#include "engine/core/hsv.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model_asset.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "engine/render/shapes.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text.h"
#include "game/samples/showcase_scripts.h"
#include "game/samples/touch_lab.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Sets up small scenes in code and checks one script component at a time. A test creates objects
// in the shared World, fills the component's public fields, then steps frames or calls its methods
// directly, and reads the result from texts, transforms, meshes or materials. The time scale is
// global, so the fixture sets it to 1 both before and after a test. Waits are counted in frames of
// 1/60 s: 27 frames are 0.45 s. The colour conversion at the end needs no world and does without
// the fixture.
class LabScripts : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Time::SetScale(1);
  }
  void TearDown() override {
    Time::SetScale(1);
    FrameworkTest::TearDown();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  static ui::Text& Label(SceneObject& dial) {
    SceneObject& label = World::CreateObject("Value", &dial.GetTransform());
    return *label.AddComponent<ui::Text>();
  }
};

TEST_F(LabScripts, TheDialsShowWholeDegreesHalvesToEvenTheLabelsCrossed) {
  SceneObject& camera = World::CreateObject("Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
  SceneObject& hud = World::CreateObject("HUD");
  auto* manager = hud.AddComponent<Lab::HUDmanager>();
  SceneObject& dialY = World::CreateObject("Dial Y", &hud.GetTransform());
  SceneObject& dialX = World::CreateObject("Dial X", &hud.GetTransform());
  ui::Text& yLabel = Label(dialY);
  ui::Text& xLabel = Label(dialX);
  manager->mobilePartHUD_Yrotation = &dialY.GetTransform();
  manager->mobilePartHUD_Xrotation = &dialX.GetTransform();
  // 2.5 and 3.5 together tell half-to-even from other roundings: half-up would give 3 and 4,
  // dropping the fraction 2 and 3. The yaw of 300 must be shown as it is and not as -60.
  const struct {
    float pitch, yaw;
    const char *shownPitch, *shownYaw;
  } cases[] = {{2.5f, 0, "2", "0"}, {3.5f, 0, "4", "0"}, {0, 300, "0", "300"}};
  for (const auto& c : cases) {
    camera.GetTransform().SetEulerAngles({c.pitch, c.yaw, 0});
    manager->OnFixedStep();
    EXPECT_EQ(xLabel.text, c.shownPitch) << "the dial named for x shows the pitch";
    EXPECT_EQ(yLabel.text, c.shownYaw) << "the one named for y the yaw";
  }
}

TEST_F(LabScripts, TheNameTypesByWholeCharactersAndAShorterNameCutsARunningErase) {
  SceneObject& hud = World::CreateObject("HUD");
  auto* manager = hud.AddComponent<HUDmanager>();
  manager->name_txt = World::CreateObject("Name").AddComponent<ui::Text>();
  SceneObject& named = World::CreateObject("Äpfel");
  Frame();
  manager->showName(&named);
  EXPECT_EQ(manager->name_txt->text, "Ä") << "a letter of two bytes is one step";
  Frames(6);
  EXPECT_EQ(manager->name_txt->text, "Äp");
  manager->hideName(&named);
  EXPECT_EQ(manager->name_txt->text, "Äpfel");
  named.name = "Ox";
  manager->hideName(&named);  // both erasers now read the short name
  // One step takes 0.1 s, or six frames, so the two-letter name is now down to one. A length
  // counted from the five letters of the old name must not reach past the end of the new one.
  Frames(7);
  EXPECT_EQ(manager->name_txt->text, "O");
  Frames(60);
  EXPECT_EQ(manager->name_txt->text, "");
  manager->showName(nullptr);  // skipped, with a line in the log
}

TEST_F(LabScripts, ButtonTextCyclesItsNamesAndSkipsAnEmptyList) {
  SceneObject& button = World::CreateObject("Button");
  auto* text = World::CreateObject("Label", &button.GetTransform()).AddComponent<ui::Text>();
  auto* change = button.AddComponent<ChangeButtonText>();
  change->AnimationNames = {"Nod", "Buck", "Fly"};
  Frame();
  EXPECT_EQ(change->AnimationSelected, "Nod");
  std::string shown;
  // Four calls on three names go round once and come back to the first. The name selected at the
  // start uses up no turn, as the first call still shows Nod.
  for (int i = 0; i < 4; ++i) {
    change->ChangeText();
    shown += text->text + " ";
  }
  EXPECT_EQ(shown, "Nod Buck Fly Nod ");
  change->AnimationNames.clear();
  change->ChangeText();
  EXPECT_EQ(text->text, "Nod");
}

TEST_F(LabScripts, CellsShrinkToNothingAndNoFurtherAndKeepTheirSizeWithoutATimer) {
  // With the first timer one step is twice the cell's size: 0.1 - 0.2 would leave -0.1, so the
  // shrink must stop at zero for the rest of the 40 frames. The zero timer cannot serve as a
  // divisor.
  for (float timer : {0.05f, 0.0f}) {
    SceneObject& cluster = World::CreateObject("Cluster");
    SceneObject& cell = World::CreateObject("Cell", &cluster.GetTransform());
    cell.AddComponent<Rigidbody>()->useGravity = false;
    cell.GetTransform().SetLocalScale(Vec3(0.1f));
    cluster.AddComponent<CellExplosion>()->timer = timer;
    Frames(40);
    // 0.01 ÷ 0.05 = 0.2 a frame: gone in one frame; without a timer the cell stays as it was.
    EXPECT_EQ(cell.GetTransform().LocalScale(), Vec3(timer > 0 ? 0 : 0.1f)) << "timer " << timer;
    World::DestroyImmediate(&cluster);
  }
}

TEST_F(LabScripts, TheSpawnerMakesUpturnedCopiesThatGoAfterTheirDelay) {
  SceneObject& stencil = World::CreateObject("Stencil");
  stencil.SetActive(false);
  SceneObject& spawner = World::CreateObject("Spawner");
  spawner.GetTransform().SetPosition({1, 2, 3});
  spawner.GetTransform().SetEulerAngles({0, 90, 0});
  auto* instance = spawner.AddComponent<ObjectInstance>();
  instance->stencil = &stencil;
  instance->RepeatTime = 0.5f;
  instance->DestroyTimeDelay = 0.4f;
  // Counts copies among the root objects. A copy is inactive like its stencil and its name begins
  // the same way, so the stencil is counted as well and the minus one takes it off again.
  auto copies = [] {
    int count = 0;
    for (SceneObject* root : World::Roots())
      count += root->name.starts_with("Stencil") && root->ActiveSelf() == false;
    return count - 1;
  };
  Frame();
  ASSERT_EQ(copies(), 1);
  for (SceneObject* root : World::Roots())
    if (root != &stencil && root->name.starts_with("Stencil")) {
      EXPECT_EQ(root->GetTransform().Position(), Vec3(1, 2, 3));
      // A dot product of 1 between unit quaternions means the same rotation, here none at all. The
      // spawner's own 90 degrees about y would give about 0.71.
      EXPECT_NEAR(glm::dot(root->GetTransform().Rotation(), Quat(1, 0, 0, 0)), 1, 1e-6)
          << "not the spawner's turn";
    }
  // The first copy lives 24 frames (0.4 s) and the second is due after 30 (0.5 s), so frame 27
  // falls in the gap between them. Six more frames make 33, past the second copy's start.
  Frames(27);  // 0.45 s: the first copy is gone, the second not yet made
  EXPECT_EQ(copies(), 0);
  Frames(6);
  EXPECT_EQ(copies(), 1);
}

TEST_F(LabScripts, CrateFacesScaleWithTheBoxAccumulateAndSkipBadEntries) {
  SceneObject& crate = World::CreateObject("Crate");
  crate.GetTransform().SetLocalScale({2, 1, 3});
  auto* renderer = crate.AddComponent<MeshRenderer>();
  auto* cube = crate.AddComponent<MasterCube>();
  cube->mesh = std::static_pointer_cast<MeshAsset>(Assets::Load(typeid(MeshAsset), kBoxMeshPath));
  ASSERT_TRUE(cube->mesh);
  const std::vector<Vec2> source = cube->mesh->data.uvs;
  // The -Z face (vertices 20 to 23) as the front, the +X face (0 to 3) as the right side.
  for (int i = 0; i < 4; ++i) {
    cube->front.uvs.push_back(UV(20 + i, source));
    cube->right.uvs.push_back(UV(i, source));
  }
  cube->front.uvs.push_back({});
  cube->front.uvs.back().index = 99;  // outside the mesh: skipped
  cube->top.scale = Vec2(0);          // a zero scale: skipped
  cube->top.uvs.push_back(UV(8, source));
  Frame();
  ASSERT_TRUE(renderer->mesh);
  const std::vector<Vec2>& uvs = renderer->mesh->data.uvs;
  // The crate measures 2 by 1 by 3, so u grows by the width 2 on the front and by the depth 3 on
  // the right side. If each face started again from the source, only the last one would keep its
  // scaling.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(uvs[size_t(20 + i)], source[size_t(20 + i)] * Vec2(2, 1)) << "the front spans x and y";
    EXPECT_EQ(uvs[size_t(i)], source[size_t(i)] * Vec2(3, 1))
        << "the right side spans z and y; both faces kept";
  }
  EXPECT_EQ(uvs[8], source[8]);
}

TEST_F(LabScripts, ALampWithNoChanceToHoldFlipsItsGlowEveryPass) {
  SceneObject& lamp = World::CreateObject("Lamp");
  auto* renderer = lamp.AddComponent<MeshRenderer>();
  auto* flicker = lamp.AddComponent<LightFlicker>();
  flicker->OnStart();
  flicker->UpdateMe();  // without a mesh there is no material: nothing to flip
  renderer->mesh = std::static_pointer_cast<MeshAsset>(Assets::Load(typeid(MeshAsset), kBoxMeshPath));
  auto material = std::make_shared<Material>("lit");
  material->SetFloat("_Emission", 0.8f);
  renderer->SetMaterial(0, material);
  flicker->flickPercent = -1;  // every random share is above it
  flicker->OnStart();
  EXPECT_EQ(flicker->savedEmissive, 0.8f);
  std::vector<float> glow;
  // UpdateMe is called by hand, so there is one flip for each entry. The lamp starts lit: the
  // first pass puts it out and the second restores exactly the saved 0.8.
  for (int i = 0; i < 4; ++i) {
    flicker->UpdateMe();
    glow.push_back(renderer->OwnMaterial(0)->GetFloat("_Emission"));
  }
  EXPECT_EQ(glow, (std::vector<float>{0, 0.8f, 0, 0.8f}));
}

TEST_F(LabScripts, TheTimeSliderKeepsTheScaleBetweenItsEndsAndShowsTwoControls) {
  auto* rain = World::CreateObject("Rain").AddComponent<RainGUI>();
  // One value below the range, one inside and one above. The lower end is 0.02 and not 0, so time
  // slows but does not stop.
  for (const auto& [value, scale] : {std::pair{-3.0f, 0.02f}, {0.5f, 0.5f}, {4.0f, 1.0f}}) {
    rain->currentTime = value;
    Frame();
    EXPECT_FLOAT_EQ(Time::Scale(), scale) << "from " << value;
  }
  EXPECT_EQ(Gui::LastPassControls(), 2) << "a label and a slider";
  rain->SetEnabled(false);
  Frame();
  EXPECT_EQ(Gui::LastPassControls(), 0);
}

TEST(Hsv, HuesRoundTheWheelWithSaturationAndValue) {
  // Hue runs from 0 to 1, where 1 is red again. In the last case 0.25 × 6 = 1.5 lies half way from
  // yellow to green: saturation 0.5 puts the lowest channel at 0.5, and red falls half way from 1
  // to that, at 0.75.
  const struct {
    float h, s, v;
    Color rgb;
  } cases[] = {{0, 1, 1, {1, 0, 0, 1}},
               {1.0f / 3, 1, 1, {0, 1, 0, 1}},
               {2.0f / 3, 1, 1, {0, 0, 1, 1}},
               {1, 1, 1, {1, 0, 0, 1}},
               {0.5f, 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
               {1.0f / 6, 1, 0.8f, {0.8f, 0.8f, 0, 1}},
               {0.25f, 0.5f, 1, {0.75f, 1, 0.5f, 1}}};
  for (const auto& c : cases) {
    const Color rgb = HsvToRgb(c.h, c.s, c.v);
    EXPECT_NEAR(glm::distance(Vec4(rgb), Vec4(c.rgb)), 0, 1e-5) << c.h << " " << c.s << " " << c.v;
  }
}

}  // namespace
}  // namespace stagor::testing
