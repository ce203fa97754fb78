#pragma once
// Floor switches pressed by the player or an animal standing on them, the pair of them that opens the
// time-travel portal, and the timer that calls the giant robot.
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/event_list.h"
#include "engine/core/routine.h"
#include "engine/render/render_assets.h"
#include "engine/tween/tween.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Collider;
class MeshRenderer;

enum class SwitchKeyType { Other = 0, Deer = 1, Cow = 2, Rhino = 3, Dog = 4 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<SwitchKeyType> kSwitchKeyTypeNames[] = {{SwitchKeyType::Other, "Other"},
                                                                 {SwitchKeyType::Deer, "Deer"},
                                                                 {SwitchKeyType::Cow, "Cow"},
                                                                 {SwitchKeyType::Rhino, "Rhino"},
                                                                 {SwitchKeyType::Dog, "Dog"}};
static_assert(EnumRowsDense(kSwitchKeyTypeNames));

/// What may press a keyed switch; its object moves to the player's hurt-box layer.
class SwitchKey : public Behaviour {
 public:
  static void Describe(Type<SwitchKey>& type);
  SwitchKeyType KeyType = SwitchKeyType::Other;
  void OnCreate() override;
};

class Switch : public Behaviour {
 public:
  static void Describe(Type<Switch>& type);
  static constexpr int kPressSound = 17, kPressedSound = 18;
  static constexpr float kEventDelay = 0.5f;  // game seconds after the press ends

  float Z_Normal = 0, Z_Pressd = -0.2f;  // local heights
  float duration = 1;
  SwitchKeyType keyType = SwitchKeyType::Other;
  EventList runhostEvent;
  bool IsEnabled = true;
  bool IsOnceOK = false;
  Tween tweener;
  bool isPressing = false, isReturning = false;

  bool IsPressed() const;
  bool IsNotPressed() const;
  bool IsAvailable(Collider& other) const;
  void Press(bool isPress);
  void OnPressed();
  void AlreadyPressed();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Routine FireLater();
};

/// The portal opens for good once both switches are held at one of its checks.
class SwitchTimeTravel : public Behaviour {
 public:
  static void Describe(Type<SwitchTimeTravel>& type);
  static constexpr float kCheckSeconds = 1, kOpenDelay = 0.5f;

  Ref<Switch> switch_Deer, switch_Dog;
  float timeleft = 1;
  Ref<SceneObject> portal;
  std::vector<Ref<MeshRenderer>> Cable_Deer, Cable_Dog;
  AssetRef<MaterialAsset> on, off;
  bool FinishedTimeline = false;

  void OpenSimple();
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Light(const std::vector<Ref<MeshRenderer>>& cables, bool lit) const;
  Routine Open();
};

class SwitchCallRobo : public UpdateFromEx {
 public:
  static void Describe(Type<SwitchCallRobo>& type);
  Ref<SceneObject> robo;
  std::vector<Ref<Switch>> Switches;
  float timeleft = 1;
  bool FinishedTimeline = false;

  void RoboSpawn(bool spawn);
  void RoboTimelineStart();
  void OnStart() override;
  void UpdateMe() override;
};

}  // namespace stagor
