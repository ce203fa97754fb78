#pragma once
// Scene helpers: a log switch, a direct scene jump by build index, a trigger for it, and a serializable
// scene name.
#include <string>

#include "engine/core/component.h"

namespace stagor {

/// Switches the game's log off for the rest of the run and fixes the frame rate at 45 when created.
/// For development scenes only; no shipped scene carries it.
class ChangeSence : public Behaviour {
 public:
  void OnCreate() override;
};

/// Loads a scene by build index at once, without the loading screen.
class JumpScene : public Behaviour {
 public:
  static void Describe(Type<JumpScene>& type);
  void ChangeScene();

  int scene_index = 0;
};

/// On the object with the character controller: walking into an object tagged "SceneChanger" changes the
/// scene through that object's JumpScene.
class SceneMaster : public Behaviour {
 public:
  static constexpr const char* kTag = "SceneChanger";
  void OnLateFrame() override;

 private:
  bool detected_ = false;  // the hit lists of later frames may repeat the same contact
};

namespace framework {
/// A scene name as a record, convertible to and from text.
class SceneObject {
 public:
  static void Describe(Type<SceneObject>& type) { type.Field("m_SceneName", &SceneObject::m_SceneName); }
  SceneObject() = default;
  explicit SceneObject(std::string sceneName) : m_SceneName(std::move(sceneName)) {}
  operator const std::string&() const { return m_SceneName; }

 private:
  std::string m_SceneName;
};
}  // namespace framework

}  // namespace stagor
