#pragma once
// The bread disguise of the bread zone: the creature's meshes give way to a loaf carried on an anchor of
// the current form. It keeps its state (it may walk as the animal or as the human form); the HUD's
// be-creature button turns it back.
#include <vector>

#include "game/framework/player_types.h"
#include "game/framework/update_manager.h"

namespace stagor {

class ChainIK;

/// The anchor that carries the loaf in one state.
struct BreadPosition {
  static void Describe(Type<BreadPosition>& type);
  DSTATE state = DSTATE::Normal;
  Ref<Transform> anchor;
};

class DBread : public UpdateFromExSerialized {
 public:
  /// One of the loaf's bending chains and where its tip reaches in each form.
  struct BreadInfo {
    static void Describe(Type<BreadInfo>& type);
    Ref<Transform> Target_Normal, Target_Human, Target_Ride;
    Ref<stagor::ChainIK> ChainIK;
    /// Points the chain at the target of `state`: Ride and Human their own, every other state Normal's.
    void SetInfo(DSTATE state);
  };

  static void Describe(Type<DBread>& type);
  static constexpr int kBackSound = 8;

  bool DeerIsBread = false;
  std::vector<BreadInfo> BreadInfos;
  std::vector<BreadPosition> BreadPositions;
  Ref<SceneObject> bread;  // the loaf, hidden while the creature shows

  /// Becomes bread; false when already bread.
  bool BreadChangeStart();
  void BreadChange(bool active);
  /// Turns back into the creature, on foot only.
  void BreadChangeFinish();
  void SetState(DSTATE state);

  void OnStart() override;
  void UpdateMe() override;

 private:
  DSTATE lastState_ = DSTATE::Normal;
};

}  // namespace stagor
