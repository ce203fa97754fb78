// Every shipped scene and template loads strictly, and what loading leaves for later finds its target:
// each clip event a method, each keyed property its object, component and field, each layer mask, IK
// and root-motion bone its bone, each object's layer a name, and each on-screen control that the input
// table presses an object in the scenes that hold the control panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/anim/animator.h"
#include "engine/core/content.h"
#include "engine/core/content_json.h"
#include "engine/core/log.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/process.h"

namespace stagor {
namespace {

namespace fs = std::filesystem;

fs::path Shipped() { return fs::path(Process::ProgramFolder()) / "content"; }

// Content names (without ".json") of the files below a shipped folder; `deep` also looks in subfolders.
std::vector<std::string> ShippedNames(const std::string& folder, bool deep) {
  std::vector<std::string> names;
  fs::path base = Shipped() / folder;
  auto add = [&](const fs::directory_entry& entry) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.push_back(fs::relative(entry.path(), base).replace_extension().generic_string());
  };
  if (deep)
    for (const auto& entry : fs::recursive_directory_iterator(base)) add(entry);
  else
    for (const auto& entry : fs::directory_iterator(base)) add(entry);
  std::sort(names.begin(), names.end());
  return names;
}

class Walk {
 public:
  /// Bones are made when a model's object wakes, so only woken objects (a loaded scene's) have them.
  explicit Walk(bool awake) : awake_(awake) {}
  std::set<std::string> problems;  // a clip in several states is one problem

  void Object(const SceneObject& object) {
    if (Layers::LayerToName(object.layer).empty())
      Problem(object.Path(), "layer " + std::to_string(object.layer) + " has no name in content/layers.json");
    for (const auto& component : object.Components())
      if (auto* animator = dynamic_cast<const Animator*>(component.get())) AnimatorTargets(*animator);
    for (const Transform* child : object.GetTransform().Children()) Object(child->Owner());
  }

 private:
  bool awake_;

  void Problem(const std::string& path, const std::string& what) { problems.insert(path + ": " + what); }

  void Bone(const Animator& animator, const std::string& bone, const std::string& use) {
    if (!awake_) return;
    const Transform& root = animator.Owner().GetTransform();
    if (!bone.empty() && root.Owner().name != bone && !root.FindDeep(bone))
      Problem(animator.Path(), use + " bone \"" + bone + "\" is not below it");
  }

  void AnimatorTargets(const Animator& animator) {
    const AnimatorGraph* graph = animator.graph.get();
    if (!graph) return;
    for (const AnimatorLayer& layer : graph->layers) {
      for (const std::string& bone : layer.mask) Bone(animator, bone, "the mask's");
      for (const AnimatorState& state : layer.states)
        for (const AnimationClip* clip : state.motion.Clips()) Clip(animator, *clip);
    }
    const IkSkeleton& ik = graph->ikSkeleton;
    for (const auto* limb : {&ik.leftFoot, &ik.rightFoot, &ik.leftHand, &ik.rightHand, &ik.lookAt})
      for (const std::string& bone : *limb) Bone(animator, bone, "an IK");
    Bone(animator, ik.body, "the IK body");
    Bone(animator, graph->rootMotionBone, "the root-motion");
  }

  void Clip(const Animator& animator, const AnimationClip& clip) {
    const SceneObject& owner = animator.Owner();
    for (const ClipEvent& event : clip.events) {
      bool heard = false;
      // A clip shared by several characters may carry events that only some of them take; an event that
      // no type takes at all is a broken name.
      for (const TypeInfo* type : Types::All()) heard = heard || event.Receiver(*type);
      if (!heard)
        Problem(animator.Path(),
                "clip \"" + clip.name + "\" event \"" + event.name + "\" names no method of any type");
    }
    for (const PropertyTrack& track : clip.properties) {
      std::string what = "clip \"" + clip.name + "\" drives " + track.type + "." + track.field + " on \"" +
                         track.path + "\": ";
      const Transform* at =
          track.path.empty() ? &owner.GetTransform() : owner.GetTransform().Find(track.path);
      const TypeInfo* type = Types::Find(track.type);
      const Component* component = at && type ? at->Owner().GetComponent(*type) : nullptr;
      bool field = false;
      if (component)
        component->GetType()->ForEachField([&](const TypeInfo&, const FieldInfo& info) {
          field = field || info.name == track.field.substr(0, track.field.find('.'));
        });
      if (!at)
        Problem(animator.Path(), what + "no such object");
      else if (!component)
        Problem(animator.Path(), what + "no such component");
      else if (!field)
        Problem(animator.Path(), what + "no such field");
    }
  }
};

std::string Lines(const std::set<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string ShippedText(const std::string& path) {
  std::ifstream in(Shipped() / path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The on-screen controls that the input table's keys press as fingers.
std::vector<std::string> FingerControls() {
  Json table = ParseJson(ShippedText("data/input.json"), "data/input.json");
  std::vector<std::string> controls;
  for (const Json& finger : table["fingers"])
    for (const Json& control : finger["controls"]) controls.push_back(control.get<std::string>());
  return controls;
}

bool SomePathEndsWith(const SceneObject& object, const std::string& suffix) {
  std::string path = object.Path();
  if (path == suffix || (path.size() > suffix.size() && path.ends_with("/" + suffix))) return true;
  for (const Transform* child : object.GetTransform().Children())
    if (SomePathEndsWith(child->Owner(), suffix)) return true;
  return false;
}

class ContentWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Log::ResetErrors();
  }
  void TearDown() override {
    World::Reset();
    Log::ResetErrors();
  }
};

TEST_F(ContentWalk, EveryShippedTemplateLoadsAndItsTargetsResolve) {
  std::vector<std::string> names = ShippedNames("templates", true);
  ASSERT_GT(names.size(), 50u);
  Walk walk(false);
  for (const std::string& name : names) {
    try {
      walk.Object(TemplateLibrary::Get(name));
    } catch (const std::exception& error) {
      walk.problems.insert(name + ": " + error.what());
    }
  }
  EXPECT_TRUE(walk.problems.empty()) << Lines(walk.problems);
}

TEST_F(ContentWalk, EveryShippedSceneLoadsRunsAndItsTargetsResolve) {
  std::vector<std::string> scenes = ShippedNames("scenes", false);
  std::erase(scenes, "index");  // the build order
  ASSERT_GE(scenes.size(), 7u);
  // The game's own table, which the test content may shadow.
  Input::LoadTableText(ShippedText("data/input.json"), "data/input.json");
  std::vector<std::string> controls = FingerControls();
  ASSERT_FALSE(controls.empty());
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    World::Reset();
    Log::ResetErrors();
    // The control panel finds its widgets by path, and warns of each one it misses: a renamed widget.
    std::set<std::string> missedWidgets;
    Log::SetSink([&](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning && line.find("the control panel has no") != std::string::npos)
        missedWidgets.insert(line);
    });
    try {
      World::LoadSceneNow(scene);
      for (int frame = 0; frame < 3; ++frame) World::Frame(1.0f / 60);
    } catch (const std::exception& error) {
      Log::SetSink(nullptr);
      ADD_FAILURE() << error.what();
      continue;
    }
    Log::SetSink(nullptr);
    EXPECT_EQ(Log::ErrorCount(), 0);
    Walk walk(true);
    walk.problems.insert(missedWidgets.begin(), missedWidgets.end());
    for (SceneObject* root : World::Roots()) walk.Object(*root);
    // The scenes with the on-screen control panel hold the controls that keys press.
    if (!World::ComponentsOf(Types::Find("ButtonPanelManngers"), true).empty())
      for (const std::string& control : controls) {
        bool found = false;
        for (SceneObject* root : World::Roots()) found = found || SomePathEndsWith(*root, control);
        if (!found) walk.problems.insert("the input table's control \"" + control + "\" is not in the scene");
      }
    EXPECT_TRUE(walk.problems.empty()) << Lines(walk.problems);
  }
}

// The walk itself: each kind of broken reference in a small template is found and named.
TEST_F(ContentWalk, EachKindOfBrokenReferenceIsFoundAndNamed) {
  struct Case {
    const char* template_;
    const char* found;
  } cases[] = {
      {"walk/unknown_tag", "unknown tag \"Nonsense\""},
      {"walk/missing_reference", "Nope"},
      {"walk/unnamed_layer", "layer 7 has no name"},
      {"walk/broken_animator", "clip \"Wave\" event \"NoSuchMethod\" names no method of any type"},
      {"walk/broken_animator", "drives Image.color.a on \"Missing\": no such object"},
      {"walk/broken_animator", "drives RectTransform.nosuch on \"\": no such field"},
      {"walk/broken_animator", "the mask's bone \"NoBone\" is not below it"},
  };
  for (const Case& c : cases) {
    Walk walk(true);
    try {
      walk.Object(TemplateLibrary::Get(c.template_));
    } catch (const ContentError& error) {
      walk.problems.insert(error.what());
    }
    EXPECT_NE(Lines(walk.problems).find(c.found), std::string::npos) << c.template_ << "\n"
                                                                     << Lines(walk.problems);
  }
}

}  // namespace
}  // namespace stagor
