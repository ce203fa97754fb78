#pragma once
// The townspeople around their EnemyController: the marker on a civilian's collider, the crowd that sends
// its dead running to an exit, the per-civilian answer to the arrow buttons, and the exit itself.
#include <vector>

#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
class EnemyController;
class SceneObject;
class Transform;

/// On a civilian's collider (tagged "Civil"): leads from the collider to the civilian's controller.
class EnemyCivil : public UpdateFromEx {
 public:
  static void Describe(Type<EnemyCivil>& type);
  Ref<EnemyController> _EnemyController;
  void OnStart() override;
  /// The controller on this object or above, looked up once.
  EnemyController* EnemyControllerScript();
};

/// The crowd: its direct children are the civilians; each child's first child is the walking body.
class HuManContorl : public UpdateFromEx {
 public:
  static void Describe(Type<HuManContorl>& type);
  static HuManContorl* instace;

  std::vector<Ref<SceneObject>> human;
  Ref<Transform> tr;  // where the dead run to

  void OnCreate() override;
  void OnDestroy() override;
  void UpdateMe() override;
  /// Switches off the arrow-button answer of every civilian in `human`.
  void CloseHuman();

 private:
  std::vector<Ref<SceneObject>> running_;  // dead ones already sent running
};

/// One civilian's answer to the arrow buttons while the player looks at it.
class HuManControl : public UpdateFromEx {
 public:
  static void Describe(Type<HuManControl>& type);
  Ref<Animator> Ani;
  Ref<EnemyController> em;
  void UpdateMe() override;
};

/// The exit of the dead: a civilian whose collider enters it is removed.
class HumanDesort : public UpdateFromEx {
 public:
  static void Describe(Type<HumanDesort>&) {}
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace stagor
