/*
 * Holds four components around the creature's looks: DHuman plays the human body's attacks and
 * gestures, DMesh picks which body's meshes are drawn, DPhoto swaps objects for a selfie, and
 * ChangeSkin paints a stored skin choice onto a separate model. They do not call each other; the
 * first three go through StagorManager for the state, the renderers or the position. DMesh funnels
 * its switches through Show, and the sets it works on must be filled in OnStart before the first
 * switch.
 */
#include "game/player/human_form.h"

#include "engine/anim/animator.h"
#include "engine/core/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preferences.h"
#include "engine/render/model_instance.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "game/framework/sound_manager.h"
#include "game/player/grab_checker.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
constexpr int kLightsaberSound = 22;
constexpr int kKatanaSound = 35;
}  // namespace

// ---- DHuman --------------------------------------------------------------------------------------

void DHuman::Describe(Type<DHuman>& type) {
  type.Field("IsPlayingAnim", &DHuman::IsPlayingAnim)
      .Field("coolTime", &DHuman::coolTime)
      .Method("Attack", &DHuman::Attack)
      .Method("Greet", &DHuman::Greet)
      .Method("Dance", &DHuman::Dance)
      .Method("Activate", &DHuman::Activate);
}

Rigidbody* DHuman::GetRigidbody() {
  if (!rigidbody_) rigidbody_ = GetComponent<Rigidbody>();
  return rigidbody_.Get();
}

// Refused while a gesture plays. Without a grab checker the hands count as bare.
void DHuman::Attack() {
  if (IsPlayingAnim) return;
  StagorManager* hub = StagorManager::Instance();
  if (!hub || !hub->Animator_Human) return;
  GrabType held = hub->DGrabCheckerScript ? hub->DGrabCheckerScript->CurrentGrabType : GrabType::Other;
  // A held blade swings once per cool time; bare hands punch as long as the button is held.
  auto swing = [&](const char* trigger, int sound) {
    // With a coolTime of 0.5, a press 0.3 s after a swing finds 0.2 left and is dropped, not
    // queued.
    if (currentTime > 0) return;
    currentTime = coolTime;
    hub->Animator_Human->SetTrigger(trigger);
    SoundManager::PlaySound(sound);
  };
  switch (held) {
    case GrabType::Lightsaber:
      swing("Lightsaber", kLightsaberSound);
      break;
    case GrabType::Katana:
      swing("Sword", kKatanaSound);
      break;
    case GrabType::Other:
      // Setting the bool again on repeated calls changes nothing, so this case needs no cool time.
      hub->Animator_Human->SetBool("IsAttacking", true);
      break;
  }
}

Animator* DHuman::GetAnimator() {
  if (!animator_) animator_ = GetComponent<Animator>();
  return animator_.Get();
}

// More than a check: on success it has already switched the state to Human and set IsPlayingAnim,
// which blocks Attack until it is cleared. Call it only when a gesture is really to start.
bool DHuman::GreetCheck() {
  StagorManager* hub = StagorManager::Instance();
  if (!hub || !StagorManager::StateIsNormalOrHuman() || !hub->HasHumanForm()) return false;
  hub->CurrentSTATE.SetValueIfNotEqual(DSTATE::Human);
  IsPlayingAnim = true;
  return true;
}

void DHuman::Greet() {
  if (!GreetCheck()) return;
  if (Animator* animator = GetAnimator()) animator->SetTrigger("Greet");
}

void DHuman::Dance() {
  if (!GreetCheck()) return;
  if (Animator* animator = GetAnimator()) animator->SetTrigger("Dance");
}

// Active means simulated by physics; inactive makes the body kinematic. Without a rigidbody
// nothing happens.
void DHuman::Activate(bool activate) {
  if (Rigidbody* body = GetRigidbody()) body->SetKinematic(!activate);
}

// Runs on below zero when no swing follows, which is harmless because Attack only tests for a
// value above 0.
void DHuman::UpdateMe() { currentTime -= Time::Delta(); }

// ---- DMesh ---------------------------------------------------------------------------------------

void DMesh::Describe(Type<DMesh>& type) {
  type.Field("NormalSMRSet", &DMesh::NormalSMRSet)
      .Field("RideSMRSet", &DMesh::RideSMRSet)
      .Field("HumanSMRSet", &DMesh::HumanSMRSet)
      .Field("BreadSMR", &DMesh::BreadSMR)
      .Method("SkinChange", &DMesh::SkinChange)
      .Method("BecomeHuman", &DMesh::BecomeHuman)
      .Method("AllMeshHide", &DMesh::AllMeshHide)
      .Method("SkinChangeDeer", &DMesh::SkinChangeDeer)
      .Method("SkinChangeBread", &DMesh::SkinChangeBread);
}

// Sets all three bodies in one go, so a switch cannot leave the previous one visible. The bread is
// hidden each time, whatever the arguments.
void DMesh::Show(bool normal, bool ride, bool human) {
  auto set = [](std::vector<Ref<SkinnedMeshRenderer>>& renderers, bool on) {
    for (auto& renderer : renderers)
      if (renderer) renderer->SetEnabled(on);
  };
  set(NormalSMRSet, normal);
  set(RideSMRSet, ride);
  set(HumanSMRSet, human);
  if (BreadSMR) BreadSMR->SetEnabled(false);
}

void DMesh::OnStart() {
  // Sets left empty take the bodies' meshes that the hub found below it (the models make them at run time,
  // so the scene data cannot name them).
  if (StagorManager* hub = StagorManager::Instance()) {
    auto fill = [](std::vector<Ref<SkinnedMeshRenderer>>& set,
                   std::initializer_list<Ref<SkinnedMeshRenderer>> found) {
      // A set that already has entries is kept whole, not topped up.
      if (!set.empty()) return;
      for (const auto& renderer : found)
        if (renderer) set.push_back(renderer);
    };
    fill(NormalSMRSet, {hub->MeshLu, hub->SpotsLu, hub->MagicLu});
    fill(HumanSMRSet, {hub->MeshHu, hub->SpotsHu, hub->MagicHu});
    fill(RideSMRSet, {hub->MeshRi, hub->SpotsRi, hub->MagicRi});
  }
  // Comes after the filling, since Show can only hide renderers that are in a set. The start is
  // the normal body, with rider and human hidden.
  SkinChange(false);
}
void DMesh::SkinChange(bool isRider) { Show(!isRider, isRider, false); }
// Passing false hides every body rather than going back to the deer; SkinChangeDeer does that.
void DMesh::BecomeHuman(bool isHuman) { Show(false, false, isHuman); }
void DMesh::AllMeshHide() { Show(false, false, false); }

void DMesh::SkinChangeBread() {
  AllMeshHide();
  // Must follow AllMeshHide, which switches the bread off as well.
  if (BreadSMR) BreadSMR->SetEnabled(true);
}

void DMesh::SkinChangeDeer() {
  AllMeshHide();
  // The way back from the bread: the current state decides the body, human for Human, rider for
  // Ride and the normal one for the rest.
  DSTATE state = StagorManager::CurrentSTATEValue();
  if (state == DSTATE::Human)
    BecomeHuman(true);
  else
    SkinChange(state == DSTATE::Ride);
}

// ---- DPhoto --------------------------------------------------------------------------------------

void DPhoto::Describe(Type<DPhoto>& type) {
  type.Field("SelfieObj", &DPhoto::SelfieObj)
      .Field("HideObjsInPhoto", &DPhoto::HideObjsInPhoto)
      .Method("DoSelfie", &DPhoto::DoSelfie);
}

void DPhoto::DoSelfie(bool active) {
  if (SelfieObj) {
    SelfieObj->SetActive(active);
    SelfieObj->GetTransform().SetPosition(StagorManager::DPosition());
  }
  // Ending the selfie switches all of these on, including any that were off before it began.
  for (auto& object : HideObjsInPhoto)
    if (object) object->SetActive(!active);
}

// ---- ChangeSkin ----------------------------------------------------------------------------------

void ChangeSkin::OnStart() {
  Transform& self = GetTransform();
  // The models are built first, inactive ones included, because the paths below name meshes that
  // building creates.
  for (Model* model : Owner().GetComponentsInChildren<Model>(true)) model->Build();
  auto find = [&self](const char* path) -> SkinnedMeshRenderer* {
    Transform* found = self.Find(path);
    return found ? found->Owner().GetComponent<SkinnedMeshRenderer>() : nullptr;
  };
  MagicLu = find("CharacterController/Meshes/Magic");
  SpotsLu = find("CharacterController/Meshes/Spots");
  MeshLu = find("CharacterController/Meshes/Deer");
  auto material = [](int i) -> std::shared_ptr<Material> {
    std::string path = "materials/deer/Deer" + std::to_string(i) + ".json";
    // A missing file gives null, and paint then leaves the mesh with the material it has.
    if (!Content::Exists(path)) return nullptr;
    auto asset = Assets::Load<MaterialAsset>(path);
    return asset ? asset->material : nullptr;
  };
  auto show = [](Ref<SkinnedMeshRenderer>& renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
  };
  auto paint = [](Ref<SkinnedMeshRenderer>& renderer, const std::shared_ptr<Material>& with) {
    if (renderer && with) renderer->SetMaterial(0, with);
  };
  // The spots keep their own material here, unlike the player's skins.
  switch (Preferences::GetInt("Skinchose")) {
    // Keeps the deer's own material and only hides the two overlays.
    case 1:
      show(MagicLu, false);
      show(SpotsLu, false);
      break;
    case 2:
    case 3:
      show(MagicLu, false);
      show(SpotsLu, true);
      // The stored choice is not the file number: 2 loads Deer3.json and 3 loads Deer1.json.
      paint(MeshLu, material(Preferences::GetInt("Skinchose") == 2 ? 3 : 1));
      break;
    case 4:
    case 5: {
      bool black = Preferences::GetInt("Skinchose") == 5;
      show(MagicLu, true);
      show(SpotsLu, false);
      // Choice 4 puts Deer2 on the body and Deer5 on the magic mesh; choice 5 uses Deer4 and
      // Deer6.
      paint(MeshLu, material(black ? 4 : 2));
      paint(MagicLu, material(black ? 6 : 5));
      break;
    }
    // Any other stored value leaves the model as it was built.
    default:
      break;
  }
}

}  // namespace stagor
