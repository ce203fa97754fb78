// The player's registration list.
#include "engine/core/registration.h"
#include "game/combat/held_weapons.h"
#include "game/framework/game_links.h"
#include "game/framework/player_link.h"
#include "game/framework/player_types.h"
#include "game/framework/stagor_setting.h"
#include "game/npc/enemy_controller.h"
#include "game/player/body_movement.h"
#include "game/player/camera_clear_view.h"
#include "game/player/camera_helpers.h"
#include "game/player/civil_checker.h"
#include "game/player/d_attack.h"
#include "game/player/d_hitbox.h"
#include "game/player/d_input_manager.h"
#include "game/player/d_position.h"
#include "game/player/d_status.h"
#include "game/player/deer_hook.h"
#include "game/player/deer_map_position.h"
#include "game/player/free_look_camera.h"
#include "game/player/grab_checker.h"
#include "game/player/head_controller.h"
#include "game/player/human_form.h"
#include "game/player/ray_controller.h"
#include "game/player/stagor_manager.h"
#include "game/player/state_behaviours.h"
#include "game/player/state_cues.h"

namespace stagor {
namespace {

/// What the other systems ask of the player, answered for the hub of the running scene.
void FillPlayerLink() {
  // The hub is looked up anew on each call, so the link answers for whichever hub exists at that
  // moment and gives null when there is none or its hurt box is gone.
  PlayerLink::hurtBox = []() -> Transform* {
    StagorManager* hub = StagorManager::Instance();
    return hub && Alive(hub->DHitboxScript) ? &hub->DHitboxScript->GetTransform() : nullptr;
  };
  // Needs no hub: the component on the object itself decides, so a parent or child of the hurt box
  // does not count.
  PlayerLink::isHurtBox = [](const SceneObject& object) { return object.GetComponent<DHitbox>() != nullptr; };
  // Without a hub this answers Normal, so the form alone does not tell a missing player from a
  // walking deer; the empty health below does.
  PlayerLink::form = [] { return StagorManager::CurrentSTATEValue(); };
  PlayerLink::moveInput = [] { return StagorManager::MoveInput(); };
  // An empty result means there is no player to ask, which keeps that case apart from a health of
  // 0.
  PlayerLink::health = []() -> std::optional<float> {
    StagorManager* hub = StagorManager::Instance();
    if (!hub || !hub->DStatusScript) return std::nullopt;
    return hub->DStatusScript->DeerHP;
  };
  // The argument counts armour levels, not health points: AddHP multiplies by 34, so 2 levels ask
  // for 68 points.
  PlayerLink::addHealthLevels = [](int levels) {
    if (StagorManager* hub = StagorManager::Instance()) hub->AddHP(levels);
  };
  // Goes to the input manager's own instance, so it does not depend on the hub. Without an input
  // manager the request is dropped, not kept for one that appears later.
  PlayerLink::enableInput = [](bool enabled) {
    if (DInputManager* input = DInputManager::Instance()) input->IsEnableInput = enabled;
  };
  PlayerLink::shakeCamera = [] {
    StagorManager* hub = StagorManager::Instance();
    if (hub && Alive(hub->CameraShakeScript)) hub->CameraShakeScript->Shake();
  };
  PlayerLink::vibrate = [](float left, float right, float seconds) {
    DInputManager::Vibrate(left, right, seconds);
  };
}

}  // namespace

// Ties each type to the name it is looked up by, and fills the function slots through which other
// systems reach the player. The slots search for the player only when they are called, so this can
// run before a scene or a hub exists. The strings stand apart from the class names: renaming a
// class must not change its string while data still uses it.
void RegisterGamePlayer() {
  RegisterEnumTable<DSTATE>("DSTATE", kDSTATENames);
  RegisterEnumTable<DFreeLookCamera::UpdateType>("DFreeLookCamera.UpdateType",
                                                 DFreeLookCamera::kUpdateTypeNames);
  Types::Register<STAGORSettingScriptable>("STAGORSettingScriptable");
  Types::Register<StagorManager>("StagorManager");
  Types::Register<DStatus>("DStatus");
  Types::Register<DInputManager>("DInputManager");
  Types::Register<GameBtn>("GameBtn");
  Types::Register<GameQuit>("GameQuit");
  Types::Register<DModeChange>("DModeChange");
  Types::Register<DHitbox>("DHitbox");
  Types::Register<HeadController>("HeadController");
  Types::Register<DeerHook>("DeerHook");
  Types::Register<DHead>("DHead");
  Types::Register<RaycastDraw>("RaycastDraw");
  Types::Register<DCivilChecker>("DCivilChecker");
  Types::Register<DEnemyChecker>("DEnemyChecker");
  // Empty without a hub or a checker, so that a missing checker is not mistaken for one whose time
  // has run down to 0.
  GameLinks::enemyCheckerRemainTime = []() -> std::optional<float> {
    StagorManager* hub = StagorManager::Instance();
    if (!hub || !hub->DEnemyCheckerScript) return std::nullopt;
    return hub->DEnemyCheckerScript->RemainTime();
  };
  // A report that arrives while there is no hub or checker has no effect and is not remembered.
  EnemyController::policeEngaged = [] {
    StagorManager* hub = StagorManager::Instance();
    if (hub && hub->DEnemyCheckerScript) hub->DEnemyCheckerScript->EnemyIn();
  };
  // The nested set of marks is registered as a type of its own, because RayController describes a
  // field that holds one.
  Types::Register<RayController::Marks>("RayController.Marks");
  Types::Register<RayController>("RayController");
  Types::Register<CharacterMove>("CharacterMove");
  Types::Register<GravityController>("GravityController");
  Types::Register<UnderGround>("UnderGround");
  Types::Register<BodyFix>("BodyFix");
  Types::Register<SpeedEffect>("SpeedEffect");
  Types::Register<DAddForce>("DAddForce");
  Types::Register<DAttack>("DAttack");
  Types::Register<DBlowOff>("DBlowOff");
  RegisterEnumTable<GrabType>("GrabType", kGrabTypeNames);
  Types::Register<Grabbable>("Grabbable");
  Types::Register<Katana>("Katana");  // the held blades extend the grab marker
  Types::Register<Lightsaber>("Lightsaber");
  Types::Register<GrabObject>("GrabObject");
  Types::Register<DGrabChecker>("DGrabChecker");
  Types::Register<GrabController>("GrabController");
  Types::Register<StepUp>("StepUp");
  Types::Register<StepUpChild>("StepUpChild");
  Types::Register<DHuman>("DHuman");
  Types::Register<DMesh>("DMesh");
  Types::Register<DPhoto>("DPhoto");
  Types::Register<ChangeSkin>("ChangeSkin");
  Types::Register<DPosition>("DPosition");
  Types::Register<DeerMapPosition>("DeerMapPosition");
  Types::Register<DeadCollider>("DeadCollider");
  Types::Register<DeerWarp>("DeerWarp");
  Types::Register<LookAtDeer>("LookAtDeer");
  Types::Register<CamTargetController>("CamTargetController");
  Types::Register<CameraShake>("CameraShake");
  Types::Register<SCCameraCoverTransparent>("SCCameraCoverTransparent");
  Types::Register<CameraClearView>("CameraClearView");
  Types::Register<ReviveShield>("ReviveShield");
  Types::Register<GetUpHint>("GetUpHint");
  Types::Register<CamQ>("CamQ");
  Types::Register<DFreeLookCamera>("DFreeLookCamera");
  Types::Register<FootAttackState>("FootAttackState");
  Types::Register<DRollingStateBehavior>("DRollingStateBehavior");
  Types::Register<AnimStateBehavior>("AnimStateBehavior");
  Types::Register<DHumanBehaviour>("DHumanBehaviour");

  GameLinks::inputStopMoment = [] { DInputManager::InputStopMoment(); };
  FillPlayerLink();
  // The result tells whether a hub exists, not whether the head took the change: a hub without a
  // head controller still returns true.
  GameLinks::headTimeScaleChange = [](bool paused) {
    StagorManager* hub = StagorManager::Instance();
    if (!hub) return false;
    if (hub->HeadControllerScript) hub->HeadControllerScript->TimeScaleChange(paused);
    return true;
  };
}

}  // namespace stagor
