/*
 * Runs the townspeople: a crowd object sends its dead to an exit and removes them there, while
 * living civilians answer arrow-button requests with an animation. A second way out is a trigger
 * volume that goes from the collider's marker to the civilian's controller and destroys that
 * object. Button requests are flags on a shared panel, and the civilian that answers one clears
 * it.
 */
#include "game/npc/civilians.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider_components.h"
#include "game/controls/button_panel.h"
#include "game/npc/enemy_controller.h"

namespace stagor {

void EnemyCivil::Describe(Type<EnemyCivil>& type) {
  type.Field("_EnemyController", &EnemyCivil::_EnemyController);
}

void EnemyCivil::OnStart() { Owner().layer = 1; }

// Only a successful lookup is cached; while no controller is found, each call searches the parents
// again.
EnemyController* EnemyCivil::EnemyControllerScript() {
  if (!_EnemyController) _EnemyController = GetComponentInParent<EnemyController>();
  return _EnemyController.Get();
}

HuManContorl* HuManContorl::instace = nullptr;

void HuManContorl::Describe(Type<HuManContorl>& type) {
  type.Field("human", &HuManContorl::human)
      .Field("tr", &HuManContorl::tr)
      .Method("CloseHuman", &HuManContorl::CloseHuman);
}

// The first instance created keeps the static pointer, and OnDestroy clears it only for that
// instance, so a duplicate going away doesn't disturb it.
void HuManContorl::OnCreate() {
  if (!instace) instace = this;
}

void HuManContorl::OnDestroy() {
  if (instace == this) instace = nullptr;
}

void HuManContorl::UpdateMe() {
  if (!tr) return;
  Vec3 exit = tr->Position();
  // The children are held in a local list, so the loop doesn't walk the parent's own list while
  // civilians are being destroyed.
  std::vector<Transform*> children = GetTransform().Children();
  for (Transform* child : children) {
    auto* controller = child->Owner().GetComponent<EnemyController>();
    if (!controller || controller->HP > 0 || child->Children().empty()) continue;
    Transform* body = child->Children().front();
    // Start the run once: playing it again every frame would hold the first pose.
    Ref<SceneObject> who = &child->Owner();
    if (std::find(running_.begin(), running_.end(), who) == running_.end()) {
      running_.push_back(who);
      if (auto* animator = body->Owner().GetComponent<Animator>()) animator->Play("HumanoidRun", 0, 0);
    }
    if (auto* agent = body->Owner().GetComponent<NavMeshAgent>()) {
      agent->SetIsStopped(false);
      // Compared each frame, so a moved `tr` redirects the runners, while an unchanged exit causes
      // no new path request.
      if (agent->Destination() != exit) agent->SetDestination(exit);
    }
    Vec3 offset = exit - body->Position();
    // The distance is squared, so removal starts within about 3.16 units: an offset of (3, 0, 0)
    // gives 9 and removes the civilian, (3, 1, 1) gives 11 and doesn't. It is measured from the
    // body, but the whole civilian goes.
    if (glm::dot(offset, offset) < 10) World::Destroy(&child->Owner());
  }
  // Drops entries whose object is gone, so the list doesn't grow with every death.
  std::erase_if(running_, [](const Ref<SceneObject>& object) { return !Alive(object); });
}

void HuManContorl::CloseHuman() {
  for (Ref<SceneObject>& object : human)
    if (object)
      if (auto* control = object->GetComponent<HuManControl>()) control->SetEnabled(false);
}

void HuManControl::Describe(Type<HuManControl>& type) {
  type.Field("Ani", &HuManControl::Ani).Field("em", &HuManControl::em);
}

// A request stays on the panel until a civilian with HP left takes it; clearing the flag keeps the
// animation from being triggered again next frame.
void HuManControl::UpdateMe() {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if (!panel || !em) return;
  if (panel->NewIsRightArrow) {
    Log::Info("name===={}", Owner().name);
    if (em->HP <= 0) return;  // the request waits for a living civilian
    if (Ani) Ani->SetTrigger("Dance");
    panel->NewIsRightArrow = false;
  }
  if (panel->NewIsLeftArrow && em->HP > 0) {
    if (Ani) Ani->SetTrigger("Waving");
    panel->NewIsLeftArrow = false;
  }
}

void HumanDesort::OnTriggerEnter(Collider& other) {
  Log::Info("123321");
  if (!other.CompareTag("Civil")) return;
  Log::Info("1111122");
  auto* civil = other.GetComponent<EnemyCivil>();
  EnemyController* controller = civil ? civil->EnemyControllerScript() : nullptr;
  if (controller) World::Destroy(&controller->Owner());
}

}  // namespace stagor
