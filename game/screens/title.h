#pragma once
// The title screen: the manager that switches its three menu groups and answers the back key, the head
// that eases after the pointer, the dog that steps through its poses, and the action that erases every
// save and preference.
#include <optional>

#include "engine/core/math.h"
#include "game/framework/singleton.h"
#include "game/screens/menus.h"

namespace stagor {

class Animator;

class TitleManager : public SingletonBehaver<TitleManager> {
 public:
  static void Describe(Type<TitleManager>& type);

  Ref<SelectableButtonParent> panel_Start, panel_Title, panel_DeleteData;

  /// Closes the start group and opens the title group.
  void StartTitle();
  /// Opens the erase confirmation; false closes it and opens the title group (also when it is open).
  void ShowDeleteDataPanel(bool active);
  /// The title group, opened again when the settings window closes; nothing without a title manager.
  static void ReopenTitle();

  void OnStart() override;
  void OnFrame() override;
};

/// Eases its object after the pointer, projected `z` metres in front of the main camera.
class TitleHeadMove : public Behaviour {
 public:
  static void Describe(Type<TitleHeadMove>& type);

  float z = 2;  // metres along the camera's view
  float x = 0;  // pixels added to the pointer's x
  Vec3 position{0};
  Vec3 screenToWorldPointPosition{0};
  float m_speed = 5;
  Vec3 m_velocity{0};  // last frame's displacement

  /// The world point `depth` metres along the camera's forward axis under a pixel (top-left origin);
  /// none without a main camera.
  static std::optional<Vec3> ScreenToWorldPoint(const Vec2& pixel, float depth);
  /// One frame of the easing toward `goal`.
  void Step(const Vec3& goal, float dt);

  void OnFrame() override;
};

/// Sends the dog's animator the next pose, 2, 3, 4 and round again.
class DogTitleAnimatorContorller : public Behaviour {
 public:
  static void Describe(Type<DogTitleAnimatorContorller>& type);

  Ref<Animator> animator;
  int actionIndex = 1;

  void ChangeDogPose();
  void OnStart() override;
};

class EraseData : public Behaviour {
 public:
  static void Describe(Type<EraseData>& type);
  /// Deletes the save file and every preference, then re-applies the screen size.
  static void StaticEraseDataAll();
  void EraseDataAll() { StaticEraseDataAll(); }
};

}  // namespace stagor
