#pragma once
// The hub of the player's creature, on the player's root object. It owns the current form, switches the
// creature's parts over whenever the form changes (one fan-out), and holds the player's components so
// that they reach each other through it. Its static accessors tolerate a scene without a player.
#include <array>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "game/framework/player_types.h"
#include "game/framework/selectable.h"
#include "game/framework/singleton.h"

namespace stagor {

class Animator;
class Camera;
class Collider;
class CameraShake;
class CamTargetController;
class DAttack;
class DEquipChecker;
class DGrabChecker;
class DHitbox;
class DHuman;
class DEnemyChecker;
class DMesh;
class DPhoto;
class DRider;
class DStatus;
class HeadController;
class MaterialAsset;
class Puppet;
class Rigidbody;
class SceneObject;
class SkinnedMeshRenderer;
class SpeedEffect;
class STAGORSettingScriptable;
class Transform;

class StagorManager : public SingletonBehaver<StagorManager> {
 public:
  static void Describe(Type<StagorManager>& type);
  /// The frame rate of play, set over the manager container's 45 when the hub is created.
  static constexpr int kFrameRate = 60;

  // ---- Static accessors ------------------------------------------------------------------------------
  /// The current form; Normal without a hub.
  static DSTATE CurrentSTATEValue();
  static bool StateEquals(DSTATE state) { return CurrentSTATEValue() == state; }
  static bool StateIsNormalOrHuman();
  /// The one movement source of every body: zero while paused or dead, else the left stick.
  static Vec2 MoveInput();
  /// The player's position: the hurt box's; zero without a hub.
  static Vec3 DPosition();
  /// The feature switches: the hub's asset, or a new asset's defaults without one.
  static const STAGORSettingScriptable& Setting();
  /// Switches the collider that holds the body while the game is paused.
  static void InPauseCollider(bool active);

  // ---- Form changes ----------------------------------------------------------------------------------
  void StateChanged(DSTATE state);
  void BecomeHuman();
  void BecomeDeerFrom(DSTATE fromState);
  void BecomePhoto();
  void AttackFinish();
  /// Whether the human form has a body to show; without one the creature stays a deer.
  bool HasHumanForm() const;

  // ---- Saved choices, skins and rewards --------------------------------------------------------------
  /// Applies the saved weapon, armour and skin choices.
  void ShowEquip();
  void AddHP(int hp);
  void ShowReSkin();
  void ShowGreenSkin();
  void ShowYellowSkin();
  void ShowSkin();
  void ShowBlackSkin();
  void ChangeHP();
  void Cover();
  /// Drops a random pickup at the body.
  void AddEquip();
  /// Resets the star tasks' progress (bound to nothing: it wipes what the player earned).
  void SetTask();
  /// Puts the player high above the world origin in a clean Normal form (the kill volume's reset).
  void SetPosition_Air();
  /// Moves the player to a map point in a clean Normal form; a ragdoll is stood up first, so that it does
  /// not stay limp after the move.
  void MapTeleport(const Vec3& position);

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  Selectable<DSTATE> CurrentSTATE{DSTATE::Normal};
  bool IsNoDamage = false;
  bool IsMaxPower = false;
  Ref<HeadController> HeadControllerScript;
  Ref<DHuman> DHumanScript;
  Ref<DEnemyChecker> DEnemyCheckerScript;
  Ref<DHitbox> DHitboxScript;
  Ref<DEquipChecker> DEquipCheckerScript;
  Ref<DGrabChecker> DGrabCheckerScript;
  Ref<SpeedEffect> SpeedEffectScript;
  Ref<CameraShake> CameraShakeScript;
  /// Activated when the form becomes Dead: the dead look (a colour-graded environment).
  Ref<SceneObject> PostProcessVolume_Dead;
  Ref<Animator> Animator_Normal;
  Ref<Animator> Animator_Human;
  Ref<CamTargetController> CamTargetCTRL;
  Ref<DMesh> DMeshScript;
  Ref<DPhoto> DPhotoScript;
  Ref<DAttack> DAttackScript;
  Ref<DStatus> DStatusScript;
  Ref<DRider> DRiderScript;  // the riding bridge; its transform is the seat while riding
  Ref<Camera> StagorCamera;
  Ref<Puppet> StagorPuppet;
  Ref<Rigidbody> StagorPuppetPelvisRigidbody;
  Ref<Rigidbody> StagorPuppetNeckRigidbody;
  Ref<Collider> inPauseCollider;
  Ref<SceneObject> WarEquip;
  Ref<SkinnedMeshRenderer> MagicLu, SpotsLu, MeshLu, MagicHu, SpotsHu, MeshHu, MagicRi, SpotsRi, MeshRi;
  Ref<SceneObject> daoQiao, KATANA;
  AssetRef<MaterialAsset> Deer1, Deer2, Deer3, Deer4, Deer5, Deer6;
  AssetRef<STAGORSettingScriptable> setting;

 private:
  struct Skin;
  void ApplySkin(const Skin& skin);
  void ResetPosition(const Vec3& where);
  bool subscribed_ = false;
  int appliedArmour_ = 0;  // the highest armour level whose health this scene has given
};

}  // namespace stagor
