#pragma once
// Scene changes: SceneChanger::Load puts up the loading overlay, quiets the game, leaves the target's name
// under the preference "LoadScene" and adds the scene "Load Scene", whose LoadSceneAcync loads the target
// while the bar and the neck follow the progress. "Main" makes the manager container; the first container
// lives for the whole run and later copies remove themselves.
#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/scene_components.h"
#include "game/framework/singleton.h"

namespace stagor {

struct LoadProgress;

class SceneChanger : public Behaviour {
 public:
  static void Describe(Type<SceneChanger>& type);
  static constexpr const char* kLoadSceneKey = "LoadScene";
  static constexpr const char* kLoadingScene = "Load Scene";

  /// Ignored while an earlier change has not finished loading.
  static void Load(const std::string& sceneName);
  static void Reload();
  /// True from Load until the target scene has replaced the others.
  static bool Changing();

  // For UI events.
  void Load_ForEvent(const std::string& sceneName);
  void Reload_ForEvent();
  /// The title's start control: asks the platform for the login (RealName).
  void RealNames();
};

/// A UI-event helper: loads a scene at once, replacing the current one, without the loading scene.
class LoadExamples : public Behaviour {
 public:
  static void Describe(Type<LoadExamples>& type);
  void LoadExample(const std::string& level);
};

class LoadSceneAcync : public Behaviour {
 public:
  static void Describe(Type<LoadSceneAcync>& type);
  void OnCreate() override;
  void OnFrame() override;
  void ChangeOther(const std::string& text);

  Ref<ProgressBar> loadSlider;  // the bar, 0..1
  Ref<ui::RectTransform> neck;  // grows from its authored height by neckGrowth times the progress
  Ref<ui::RectTransform> head;  // rides on the neck's top
  std::string sceneName = "Main";
  float sliderMoveSpeed = 5;
  float neckGrowth = 3;

 private:
  void Begin();
  Routine LoadRoutine();
  void ShowProgress(float shown);
  float neckBase_ = 1;
  Vec2 headBase_{0};
  RoutineId routine_;
};

/// "Main"'s first component: makes the manager container.
class Main : public Behaviour {
 public:
  static constexpr const char* kContainer = "ManagerContainer (DontDestroy)";
  void OnCreate() override;
};

class ManagerContainer : public SingletonBehaver<ManagerContainer> {
 public:
  static void Describe(Type<ManagerContainer>& type);
  static constexpr int kFrameRate = 45;
  void OnCreate() override;
  void OnStart() override;

  Ref<SceneObject> ButtonPanel;  // set in the template; read by nothing
};

}  // namespace stagor
