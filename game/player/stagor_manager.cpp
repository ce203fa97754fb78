/*
 * Holds the creature's current form and passes each change of it to the meshes, attack, equipment,
 * hurt box, camera and human body. OnCreate builds the models, finds the parts that come from
 * them, enters Normal once by hand and only then listens to CurrentSTATE, so later changes reach
 * StateChanged through its signal. Saved weapon, armour and skin choices are applied by ShowEquip,
 * and position resets settle the form before they move the body. Nearly every part is optional and
 * is tested before use.
 */
#include "game/player/stagor_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/render/model_asset.h"
#include "engine/render/model_instance.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "game/combat/equipment.h"
#include "game/combat/impact_manager.h"
#include "game/combat/item_drop_manager.h"
#include "game/combat/projectiles.h"
#include "game/controls/input_utility.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/pool_manager.h"
#include "game/framework/sound_manager.h"
#include "game/framework/stagor_setting.h"
#include "game/player/body_movement.h"
#include "game/player/camera_helpers.h"
#include "game/player/civil_checker.h"
#include "game/player/d_attack.h"
#include "game/player/d_hitbox.h"
#include "game/player/d_status.h"
#include "game/player/grab_checker.h"
#include "game/player/head_controller.h"
#include "game/player/human_form.h"
#include "game/screens/unlock_keys.h"
#include "game/vehicles/riding.h"
#include "kits/ragdoll/puppet.h"

namespace stagor {

namespace {
// Renderer paths below the hub, by body (deer, human, riding human) and part.
constexpr const char* kBodyPaths[3] = {"Stagor Root/CharacterController/Meshes/",
                                       "Stagor Root/Deer Human/Meshes/",
                                       "Stagor Root/Deer Rider/Deer Human/Meshes/"};
constexpr const char* kWeaponCarryPath = "Stagor Root/CharacterController/Equip Spine";
// Health is handed out in these steps: three armour levels are worth 102 points.
constexpr int kHPPerArmourLevel = 34;
constexpr int kCoverHP = 100;
constexpr int kMostHealLevels = 4;  // a random heal is 1 to 4 armour levels' worth
constexpr int kHumanSound = 2;
constexpr int kNoArmour = 9;  // the armour window's "none"
const Vec3 kAirResetPosition{0, 1000, 0};
}  // namespace

// The strings are the names the data uses and may differ from the members, as "DEnemyChecker"
// does. Components that OnCreate finds on the hub's own object, such as the mesh and status
// scripts, are not listed.
void StagorManager::Describe(Type<StagorManager>& type) {
  type.Field("IsNoDamage", &StagorManager::IsNoDamage)
      .Field("IsMaxPower", &StagorManager::IsMaxPower)
      .Field("HeadControllerScript", &StagorManager::HeadControllerScript)
      .Field("DRiderScript", &StagorManager::DRiderScript)
      .Field("DHumanScript", &StagorManager::DHumanScript)
      .Field("DGrabCheckerScript", &StagorManager::DGrabCheckerScript)
      .Field("DEnemyChecker", &StagorManager::DEnemyCheckerScript)
      .Field("DHitboxScript", &StagorManager::DHitboxScript)
      .Field("DEquipCheckerScript", &StagorManager::DEquipCheckerScript)
      .Field("SpeedEffectScript", &StagorManager::SpeedEffectScript)
      .Field("CameraShakeScript", &StagorManager::CameraShakeScript)
      .Field("PostProcessVolume_Dead", &StagorManager::PostProcessVolume_Dead)
      .Field("Animator_Normal", &StagorManager::Animator_Normal)
      .Field("Animator_Human", &StagorManager::Animator_Human)
      .Field("StagorCamera", &StagorManager::StagorCamera)
      .Field("StagorPuppet", &StagorManager::StagorPuppet)
      .Field("StagorPuppetPelvisRigidbody", &StagorManager::StagorPuppetPelvisRigidbody)
      .Field("StagorPuppetNeckRigidbody", &StagorManager::StagorPuppetNeckRigidbody)
      .Field("inPauseCollider", &StagorManager::inPauseCollider)
      .Field("daoQiao", &StagorManager::daoQiao)
      .Field("KATANA", &StagorManager::KATANA)
      .Field("setting", &StagorManager::setting)
      .Method("BecomePhoto", &StagorManager::BecomePhoto)
      .Method("AddHP", &StagorManager::AddHP)
      .Method("ChangeHP", &StagorManager::ChangeHP)
      .Method("Cover", &StagorManager::Cover)
      .Method("AddEquip", &StagorManager::AddEquip)
      .Method("ShowEquip", &StagorManager::ShowEquip)
      .Method("SetTask", &StagorManager::SetTask)
      .Method("AttackFinish", &StagorManager::AttackFinish)
      .Method("ShowReSkin", &StagorManager::ShowReSkin)
      .Method("ShowGreenSkin", &StagorManager::ShowGreenSkin)
      .Method("ShowYellowSkin", &StagorManager::ShowYellowSkin)
      .Method("ShowSkin", &StagorManager::ShowSkin)
      .Method("ShowBlackSkin", &StagorManager::ShowBlackSkin)
      .Method("SetPosition_Air", &StagorManager::SetPosition_Air);
}

DSTATE StagorManager::CurrentSTATEValue() {
  StagorManager* hub = Instance();
  return hub ? hub->CurrentSTATE.Value() : DSTATE::Normal;
}

bool StagorManager::StateIsNormalOrHuman() {
  DSTATE state = CurrentSTATEValue();
  return state == DSTATE::Normal || state == DSTATE::Human;
}

// Only a time scale of exactly 0 counts as paused, so slow motion still lets the player move.
Vec2 StagorManager::MoveInput() {
  if (Time::Scale() == 0 || StateEquals(DSTATE::Dead)) return Vec2(0);
  return InputUtility::LeftStick();
}

Vec3 StagorManager::DPosition() {
  StagorManager* hub = Instance();
  if (!hub || !hub->DHitboxScript) return Vec3(0);
  return hub->DHitboxScript->GetTransform().Position();
}

void StagorManager::InPauseCollider(bool active) {
  StagorManager* hub = Instance();
  if (hub && hub->inPauseCollider) hub->inPauseCollider->SetEnabled(active);
}

// The defaults are built once and live as long as the program, so the returned reference stays
// valid without a hub.
const STAGORSettingScriptable& StagorManager::Setting() {
  static const STAGORSettingScriptable defaults;
  StagorManager* hub = Instance();
  return hub && hub->setting ? *hub->setting : defaults;
}

void StagorManager::OnCreate() {
  SingletonBehaver::OnCreate();
  // A hub already marked for destruction stops here, before it changes the frame rate, initialises
  // the pools or subscribes. Its subscribed_ stays false, so OnDisable has nothing to undo.
  if (IsDoomed() || Owner().IsDoomed()) return;
  Transform& self = GetTransform();
  // The bodies' meshes and bones are made by their models; make them now, so that everything below can
  // find them from its own create hook on.
  for (Model* model : Owner().GetComponentsInChildren<Model>(true)) model->Build();
  if (Transform* war = self.Find("WarEquip")) {
    WarEquip = &war->Owner();
    // The chosen weapon is carried on the deer's back, so it rides along with the body.
    if (Transform* back = self.Find(kWeaponCarryPath)) war->SetParent(back, false);
  }
  // Rows follow kBodyPaths and columns follow kParts, so all three tables must keep the same
  // order. Row 1, column 2 looks up "Stagor Root/Deer Human/Meshes/Deer" and fills MeshHu. A part
  // that is not found leaves its reference empty, and ApplySkin skips it.
  Ref<SkinnedMeshRenderer>* renderers[3][3] = {
      {&MagicLu, &SpotsLu, &MeshLu}, {&MagicHu, &SpotsHu, &MeshHu}, {&MagicRi, &SpotsRi, &MeshRi}};
  constexpr const char* kParts[3] = {"Magic", "Spots", "Deer"};
  for (int body = 0; body < 3; ++body)
    for (int part = 0; part < 3; ++part)
      if (Transform* found = self.Find(std::string(kBodyPaths[body]) + kParts[part]))
        *renderers[body][part] = found->Owner().GetComponent<SkinnedMeshRenderer>();
  // The antlers are a mesh of the deer's model, made only now: the gun worn on the head hides them.
  if (DEquipChecker* equip = DEquipCheckerScript.Get(); equip && !equip->AntlersParent)
    equip->AntlersParent = self.Find(std::string(kBodyPaths[0]) + "Antlers");
  AssetRef<MaterialAsset>* materials[6] = {&Deer1, &Deer2, &Deer3, &Deer4, &Deer5, &Deer6};
  // The files count from 1: index 2 loads Deer3.json into Deer3. A missing file leaves that slot
  // as it was, and a skin that names an empty slot keeps the renderer's present material.
  for (int i = 0; i < 6; ++i) {
    std::string path = "materials/deer/Deer" + std::to_string(i + 1) + ".json";
    if (Content::Exists(path)) *materials[i] = Assets::Load<MaterialAsset>(path);
  }
  if (inPauseCollider) inPauseCollider->SetEnabled(false);
  // The manager container made before it holds the loading screens to 45; play runs at 60.
  Application::SetTargetFrameRate(kFrameRate);
  PoolManager::Initialize();
  ProjectileManager::Initialize();
  ImpactManager::Initialize();
  CamTargetCTRL = GetComponent<CamTargetController>();
  DMeshScript = GetComponent<DMesh>();
  DPhotoScript = GetComponent<DPhoto>();
  DAttackScript = GetComponent<DAttack>();
  DStatusScript = GetComponent<DStatus>();
  // This one can also be set in the data, and a reference given there wins over the component on
  // the hub.
  if (!SpeedEffectScript) SpeedEffectScript = GetComponent<SpeedEffect>();
  // The starting form is set silently and fanned out by one direct call, after the component
  // references above are filled. Connecting last keeps the start from running the fan-out twice;
  // connecting earlier could also reach parts not yet found.
  CurrentSTATE.SetValueWithoutCallback(DSTATE::Normal);
  StateChanged(DSTATE::Normal);
  CurrentSTATE.mChanged.Connect(this, &StagorManager::StateChanged);
  subscribed_ = true;
}

void StagorManager::OnStart() {
  // The feature switches replace whatever the data gave these two fields, so a value set on the
  // hub itself does not survive the start.
  IsNoDamage = Setting().NoDamage;
  IsMaxPower = Setting().MaxPower;
}

void StagorManager::OnDisable() {
  if (subscribed_) CurrentSTATE.mChanged.Disconnect(this, &StagorManager::StateChanged);
  subscribed_ = false;
}

// Runs the steps common to all forms first, then those of the new form. It is told only the new
// form, not the one being left, so the common steps must clear up after any of them.
void StagorManager::StateChanged(DSTATE state) {
  if (DMeshScript) DMeshScript->SkinChangeDeer();
  if (DPhotoScript) DPhotoScript->DoSelfie(false);
  if (DAttackScript) DAttackScript->StateChanged(state);
  // Releases a held attack, so that it does not carry on into a form that may never see the button
  // come up.
  AttackFinish();
  if (DEquipCheckerScript) DEquipCheckerScript->StateChanged(state);
  if (DGrabCheckerScript) DGrabCheckerScript->GetButtonUp_Human();
  // The human body is switched only by Normal and Human, and so is the hurt box point. For the
  // other forms this switch leaves both as the previous form set them.
  switch (state) {
    case DSTATE::Normal:
      if (DHitboxScript) DHitboxScript->SetHitBoxPoint_Normal();
      if (CamTargetCTRL) CamTargetCTRL->ChangeCamPosi_Normal();
      if (DHumanScript) DHumanScript->Activate(false);
      break;
    case DSTATE::Ragdoll:
      if (CamTargetCTRL) CamTargetCTRL->ChangeCamPosi_Ragdoll();
      break;
    case DSTATE::Ride:
      if (CamTargetCTRL) CamTargetCTRL->ChangeCamPosi_Ride();
      break;
    case DSTATE::Human:
      if (DHitboxScript) DHitboxScript->SetHitBoxPoint_Human();
      if (CamTargetCTRL) CamTargetCTRL->ChangeCamPosi_Human();
      if (DHumanScript) DHumanScript->Activate(true);
      break;
    case DSTATE::Dead:
      if (HeadControllerScript) HeadControllerScript->ActivateRagDoll(true);
      if (CamTargetCTRL) CamTargetCTRL->ChangeCamPosi_Ragdoll();
      BGMManager::PlayInDead();
      if (PostProcessVolume_Dead) PostProcessVolume_Dead->SetActive(true);
      break;
    case DSTATE::Photo:
    case DSTATE::Grab:
      break;
  }
}

// Only a deer on its four legs can change; a call in any other form does nothing, not even the
// sound. The form is set before the roll is triggered on the human animator.
void StagorManager::BecomeHuman() {
  if (CurrentSTATE.Value() != DSTATE::Normal) return;
  CurrentSTATE.SetValueIfNotEqual(DSTATE::Human);
  if (Animator_Human) Animator_Human->SetTrigger("Roll");
  SoundManager::PlaySound(kHumanSound);
}

// The argument names the form the caller believes it is leaving, so a late request cannot end
// another one: asked to leave Photo while riding, this does nothing. A human animation in progress
// refuses the change whatever form is named.
void StagorManager::BecomeDeerFrom(DSTATE fromState) {
  if (DHumanScript && DHumanScript->IsPlayingAnim) return;
  if (CurrentSTATE.Value() == fromState) CurrentSTATE.SetValueIfNotEqual(DSTATE::Normal);
}

// Works as a toggle, but the way back leads to Normal even when the selfie began in Human.
// Ragdoll, Ride and Dead ignore it.
void StagorManager::BecomePhoto() {
  DSTATE state = CurrentSTATE.Value();
  if (state == DSTATE::Photo)
    BecomeDeerFrom(DSTATE::Photo);
  else if (state == DSTATE::Normal || state == DSTATE::Human)
    CurrentSTATE.SetValueIfNotEqual(DSTATE::Photo);
}

// Either source is enough: the mesh found by path in OnCreate, or a human set listed on the mesh
// script. BecomeHuman does not ask this itself.
bool StagorManager::HasHumanForm() const {
  return MeshHu || (DMeshScript && !DMeshScript->HumanSMRSet.empty());
}

void StagorManager::AttackFinish() {
  if (DAttackScript) DAttackScript->GetButtonUp_Attack();
  if (DEquipCheckerScript) DEquipCheckerScript->GetButtonUp_Attack();
}

// Takes armour levels, not points: AddHP(2) asks the status script for 68.
void StagorManager::AddHP(int hp) {
  if (DStatusScript) DStatusScript->ChangeHP(float(kHPPerArmourLevel * hp));
}

// The upper bound is exclusive, hence the added 1: the roll gives 1 to 4 levels, that is 34, 68,
// 102 or 136 points.
void StagorManager::ChangeHP() { AddHP(Random::Range(1, kMostHealLevels + 1)); }

void StagorManager::AddEquip() {
  const Vec3 at = GetTransform().Position();
  Log::Info("this.transform.position  ==({}, {}, {})", at.x, at.y, at.z);
  if (ItemDropManager* drops = ItemDropManager::Instance(); drops && HeadControllerScript)
    drops->DropItem_Random(HeadControllerScript->GetTransform().Position());
}

// Passes points directly, without the factor per level that AddHP applies.
void StagorManager::Cover() {
  if (DStatusScript) DStatusScript->ChangeHP(float(kCoverHP));
}

// ---- Saved choices ---------------------------------------------------------------------------------------

void StagorManager::ShowEquip() {
  namespace keys = unlock_keys;
  int chosen = Preferences::GetInt(keys::kWeaponChoice);
  if (WarEquip) {
    // The saved number is the weapon's child index, so the order of the children is part of the
    // saved data. A number that matches no child hides them all.
    Transform& war = WarEquip->GetTransform();
    for (size_t i = 0; i < war.ChildCount(); ++i) war.Child(i)->Owner().SetActive(int(i) == chosen);
  }
  // Armour health is given once per level: applying the choices again, or a lower armour after a
  // higher one, adds nothing.
  int armour = Preferences::GetInt(keys::kArmourChoice);
  // Only the difference to the highest level already paid is given: going from level 1 to 3 adds 2
  // levels, or 68 points, and going back to 2 adds none. The record belongs to this hub, so a new
  // hub starts again from 0.
  if (armour != keys::kNoChoice && armour > appliedArmour_) {
    AddHP(armour - appliedArmour_);
    appliedArmour_ = armour;
  }
  void (StagorManager::*skins[])() = {&StagorManager::ShowReSkin, &StagorManager::ShowGreenSkin,
                                      &StagorManager::ShowYellowSkin, &StagorManager::ShowSkin,
                                      &StagorManager::ShowBlackSkin};
  int skin = Preferences::GetInt(keys::kSkinChoice);
  // Saved skins count from 1 while the table counts from 0, so choice 3 calls ShowYellowSkin.
  // Anything outside 1 to 5 leaves the present skin alone.
  if (skin >= 1 && skin <= 5) (this->*skins[skin - 1])();
  // Comes after the chosen skin on purpose of order: once the prize is reached, its skin replaces
  // the choice.
  if (Preferences::GetInt(keys::kPrizeReached) == 1) ShowSkin();
}

void StagorManager::SetTask() {
  namespace keys = unlock_keys;
  // The first level's key of the first series stands for the whole record; while it does not
  // exist, nothing is written.
  if (!Preferences::HasKey(keys::StarLevelClaimed(keys::kStarSeries[0], 1))) return;
  Preferences::SetInt(keys::kStarTotal, 0);
  Preferences::SetInt(keys::kStarTimeUnused, 0);
  for (const keys::StarSeries& series : keys::kStarSeries) {
    Preferences::SetInt(series.counter, 0);
    for (int level = 1; level <= keys::kStarLevels; ++level)
      Preferences::SetInt(keys::StarLevelClaimed(series, level), 0);
  }
}

// ---- Skins -----------------------------------------------------------------------------------------------

// What one skin does to each body: parts shown, and the materials set (0 leaves one unchanged).
constexpr int kAuthoredCoat = 1;  // the models paint the coat in "Deer1"

// Material numbers count from 1, matching Deer1 to Deer6. In the black skin, {true, false, 4, 6,
// 0}, the magic part is shown in Deer6, the spots are hidden and the body wears Deer4.
struct StagorManager::Skin {
  bool magic, spots;
  int body, magicMaterial, spotsMaterial;
};

void StagorManager::ApplySkin(const Skin& skin) {
  // Slot 0 is null and means no change, so each number must be tested before its slot is
  // dereferenced, as the conditions below do.
  const AssetRef<MaterialAsset>* materials[7] = {nullptr, &Deer1, &Deer2, &Deer3, &Deer4, &Deer5, &Deer6};
  auto apply = [&](Ref<SkinnedMeshRenderer>& renderer, bool shown, int material) {
    if (!renderer) return;
    renderer->SetEnabled(shown);
    if (material && *materials[material]) renderer->SetMaterial(0, (*materials[material])->material);
  };
  Ref<SkinnedMeshRenderer>* bodies[3][3] = {
      {&MagicLu, &SpotsLu, &MeshLu}, {&MagicHu, &SpotsHu, &MeshHu}, {&MagicRi, &SpotsRi, &MeshRi}};
  // All three bodies are dressed at once, so a later change of form needs no new call to keep the
  // skin.
  for (auto& body : bodies) {
    apply(*body[0], skin.magic, skin.magic ? skin.magicMaterial : 0);
    apply(*body[1], skin.spots, skin.spots ? skin.spotsMaterial : 0);
    // Only the body's material is set here; unlike the other two parts, its visibility is left
    // alone.
    if (skin.body && *body[2] && *materials[skin.body])
      (*body[2])->SetMaterial(0, (*materials[skin.body])->material);
  }
}

// The plain skin puts the authored coat back, so that it does not keep the last skin's.
void StagorManager::ShowReSkin() { ApplySkin({false, false, kAuthoredCoat, 0, 0}); }
void StagorManager::ShowGreenSkin() { ApplySkin({false, true, 3, 0, 3}); }
void StagorManager::ShowYellowSkin() { ApplySkin({false, true, 1, 0, 1}); }
void StagorManager::ShowSkin() { ApplySkin({true, false, 2, 5, 0}); }
void StagorManager::ShowBlackSkin() { ApplySkin({true, false, 4, 6, 0}); }

// ---- Position resets -------------------------------------------------------------------------------------

void StagorManager::SetPosition_Air() { ResetPosition(kAirResetPosition); }

// Sets Normal directly instead of through BecomeDeerFrom, so a human animation in progress does
// not hold it back. Without a head controller the form still changes, but nothing is moved.
void StagorManager::MapTeleport(const Vec3& position) {
  if (CurrentSTATE.Value() == DSTATE::Ragdoll && HeadControllerScript)
    HeadControllerScript->DisactivateRagDoll();
  else
    CurrentSTATE.SetValueIfNotEqual(DSTATE::Normal);
  if (!HeadControllerScript) return;
  // Moves the head controller's object and leaves the hub's root where it is, unlike
  // ResetPosition. The body is stopped and the puppet's pelvis corrected after the move, so that
  // both act on the new place.
  HeadControllerScript->GetTransform().SetPosition(position);
  HeadControllerScript->StopBody();
  HeadControllerScript->ModifyPuppetPelvisPosition();
}

// Moves the root and then zeroes the head controller's local position, so an offset gathered by
// walking does not add to the target. Leaving a form goes through BecomeDeerFrom, which can refuse
// during a human animation; the move then happens in the old form.
void StagorManager::ResetPosition(const Vec3& where) {
  if (CurrentSTATE.Value() == DSTATE::Ragdoll) {
    if (HeadControllerScript) HeadControllerScript->DisactivateRagDoll();
  } else {
    BecomeDeerFrom(CurrentSTATE.Value());
  }
  if (HeadControllerScript) HeadControllerScript->SetMappingWeight(0);
  GetTransform().SetPosition(where);
  if (HeadControllerScript) {
    HeadControllerScript->GetTransform().SetLocalPosition(Vec3(0));
    HeadControllerScript->StopBody();
    HeadControllerScript->ModifyPuppetPelvisPosition();
  }
}

}  // namespace stagor
