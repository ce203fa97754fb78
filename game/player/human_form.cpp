#include "game/player/human_form.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers.h"
#include "game/player/stagor_manager.h"

namespace stagor {

// ---- DHuman
// ------------------------------------------------------------------------------------------------

void DHuman::Describe(Type<DHuman>& type) {
  type.Field("IsPlayingAnim", &DHuman::IsPlayingAnim)
      .Field("coolTime", &DHuman::coolTime)
      .Method("Attack", &DHuman::Attack)
      .Method("Activate", &DHuman::Activate);
}

Rigidbody* DHuman::GetRigidbody() {
  if (!rigidbody_) rigidbody_ = GetComponent<Rigidbody>();
  return rigidbody_.Get();
}

void DHuman::Attack() {
  if (IsPlayingAnim) return;
  // Held weapons have their own swings; bare hands punch as long as the button is held.
  StagorManager* hub = StagorManager::Instance();
  if (hub && hub->Animator_Human) hub->Animator_Human->SetBool("IsAttacking", true);
}

void DHuman::Activate(bool activate) {
  if (Rigidbody* body = GetRigidbody()) body->SetKinematic(!activate);
}

void DHuman::UpdateMe() { currentTime -= Time::Delta(); }

// ---- DMesh
// -------------------------------------------------------------------------------------------------

void DMesh::Describe(Type<DMesh>& type) {
  type.Field("NormalSMRSet", &DMesh::NormalSMRSet)
      .Field("RideSMRSet", &DMesh::RideSMRSet)
      .Field("HumanSMRSet", &DMesh::HumanSMRSet)
      .Field("BreadSMR", &DMesh::BreadSMR)
      .Method("SkinChange", &DMesh::SkinChange)
      .Method("BecomeHuman", &DMesh::BecomeHuman)
      .Method("AllMeshHide", &DMesh::AllMeshHide)
      .Method("SkinChangeDeer", &DMesh::SkinChangeDeer);
}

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
      if (!set.empty()) return;
      for (const auto& renderer : found)
        if (renderer) set.push_back(renderer);
    };
    fill(NormalSMRSet, {hub->MeshLu, hub->SpotsLu, hub->MagicLu});
    fill(HumanSMRSet, {hub->MeshHu, hub->SpotsHu, hub->MagicHu});
    fill(RideSMRSet, {hub->MeshRi, hub->SpotsRi, hub->MagicRi});
  }
  SkinChange(false);
}
void DMesh::SkinChange(bool isRider) { Show(!isRider, isRider, false); }
void DMesh::BecomeHuman(bool isHuman) { Show(false, false, isHuman); }
void DMesh::AllMeshHide() { Show(false, false, false); }

void DMesh::SkinChangeDeer() {
  AllMeshHide();
  DSTATE state = StagorManager::CurrentSTATEValue();
  if (state == DSTATE::Human)
    BecomeHuman(true);
  else
    SkinChange(state == DSTATE::Ride);
}

// ---- DPhoto
// ------------------------------------------------------------------------------------------------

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
  for (auto& object : HideObjsInPhoto)
    if (object) object->SetActive(!active);
}

}  // namespace stagor
