#pragma once
// The human form's body, which mesh set shows, and the selfie view.
#include <vector>

#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
class Rigidbody;
class SceneObject;
class SkinnedMeshRenderer;

/// The human form's body: its swing, greeting and dance.
class DHuman : public UpdateFromEx {
 public:
  static void Describe(Type<DHuman>& type);
  Rigidbody* GetRigidbody();
  void Attack();
  void Greet();
  void Dance();
  /// The human body's rigid body is physical when true, kinematic when false.
  void Activate(bool activate);
  void UpdateMe() override;

  bool IsPlayingAnim = false;
  float coolTime = 0.8f;
  float currentTime = 0.8f;

 private:
  /// Only Normal and Human greet: the form becomes Human and the animation blocks attacks until it ends.
  bool GreetCheck();
  Animator* GetAnimator();
  Ref<Rigidbody> rigidbody_;
  Ref<Animator> animator_;
};

/// Which of the forms' mesh sets is visible.
class DMesh : public UpdateFromEx {
 public:
  static void Describe(Type<DMesh>& type);
  void SkinChange(bool isRider);
  void BecomeHuman(bool isHuman);
  void AllMeshHide();
  void SkinChangeDeer();
  /// Only the bread shows: the disguise of the bread zone.
  void SkinChangeBread();
  void OnStart() override;

  std::vector<Ref<SkinnedMeshRenderer>> NormalSMRSet, RideSMRSet, HumanSMRSet;
  Ref<SkinnedMeshRenderer> BreadSMR;

 private:
  void Show(bool normal, bool ride, bool human);
};

/// The selfie view: a camera rig and frame shown at the player, hiding what should not be in the shot.
class DPhoto : public UpdateFromEx {
 public:
  static void Describe(Type<DPhoto>& type);
  void DoSelfie(bool active);

  Ref<SceneObject> SelfieObj;
  std::vector<Ref<SceneObject>> HideObjsInPhoto;
};

/// The saved skin on a lone display model of the deer (a menu's or the title's), outside the player.
class ChangeSkin : public Behaviour {
 public:
  void OnStart() override;

  Ref<SkinnedMeshRenderer> MagicLu, SpotsLu, MeshLu;
};

}  // namespace stagor
