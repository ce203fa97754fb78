/*
 * Moves three unrelated kinds of scene object. Crowd members gather pushes from neighbours in the
 * trigger callback, and the fixed step turns them into motion and then clears the contact flag.
 * Waypoints answer queries for a next stop. The developing area compares the player with its
 * radius on each update and moves the developer figure when the player is outside.
 */
#include "game/world/props/crowd.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers.h"
#include "game/framework/player_link.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"

namespace stagor {

namespace {
constexpr float kCrowdSlowing = 0.5f;  // of the cruising speed, beside a neighbour
// At a step of 1/120 second the factor is 0.5, which closes half the gap; at 1/60 it is 1 and the
// target speed is reached in one step.
constexpr float kSpeedRate = 60;       // lerp factor per second toward a speed
constexpr float kFaceAhead = 0.1f;

Vec3 Flat(Vec3 v) {
  v.y = 0;
  return v;
}
}  // namespace

void SearchOther::Describe(Type<SearchOther>& type) {
  type.Field("vel", &SearchOther::vel)
      .Field("lok", &SearchOther::lok)
      .Field("collision", &SearchOther::collision)
      .Field("speed_val", &SearchOther::speed_val)
      .Field("length", &SearchOther::length)
      .Field("turn", &SearchOther::turn)
      .Field("speed", &SearchOther::speed);
}

void SearchOther::OnStart() {
  // The first heading is toward the origin: from (3, 0, 4) it is (-0.6, 0, -0.8).
  rig = GetComponent<Rigidbody>();
  // Normalising zero gives zero: a member standing on the origin waits for a neighbour to push it.
  Vec3 d = -math::Normalize(GetTransform().Position());
  vel = Vec3(d.x, 0, d.z);
  lok = vel;
  collision = false;
  speed_val = speed;
}

void SearchOther::OnTriggerStay(Collider& other) {
  if (!other.CompareTag("Crowd")) return;
  float dt = Time::FixedDelta();
  // This points from the neighbour to this member, so adding it to vel steers away while
  // subtracting it from lok turns the face toward the neighbour.
  Vec3 a = math::Normalize(GetTransform().Position() - other.GetTransform().Position());
  vel = Flat(math::Normalize(vel + a * dt * turn));
  lok = Flat(math::Normalize(lok - a * dt * turn));
  collision = true;
  speed_val = math::Lerp(speed_val, speed * kCrowdSlowing, dt * kSpeedRate);
}

void SearchOther::OnFixedStep() {
  float dt = Time::FixedDelta();
  if (Alive(rig)) rig->WakeUp();
  Log::Info("{}", collision);
  Transform& self = GetTransform();
  Vec3 position = self.Position();
  // Beyond length from the origin, both vectors are bent back inward: at (6, 0, 0) with length 5,
  // each loses dt * turn from its x.
  if (glm::length(position) > length) {
    Vec3 o = math::Normalize(position);
    vel = Flat(vel - o * dt * turn);
    lok = Flat(lok - o * dt * turn);
    speed_val = math::Lerp(speed_val, speed, dt * kSpeedRate);
  }
  if (!collision) {
    // Only a tenth of vel is mixed in per step, so the face swings round to the heading gradually
    // after a contact.
    lok = math::Normalize(lok + vel * kFaceAhead);
    speed_val = math::Lerp(speed_val, speed, dt * kSpeedRate);
  }
  self.SetPosition(position + vel * dt * speed_val);
  // A zero look vector is harmless: the member keeps its facing.
  if (glm::dot(lok, lok) > math::kEpsilon)
    self.SetRotation(math::Slerp(self.Rotation(), math::LookRotation(lok), dt * turn));
  // Cleared last, so a contact has to be reported again to affect the next step.
  collision = false;
}

void WayPoint::Describe(Type<WayPoint>& type) {
  type.Field("isBusStop", &WayPoint::isBusStop).Field("NextPoint", &WayPoint::NextPoint);
}

void WayPoint::OnStart() {
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
  if (NextPoint.empty() || !Alive(NextPoint[0])) Log::Error("Next Point Not Set {}", Owner().name);
}

WayPoint* WayPoint::GetNext(WayPoint* previous) {
  if (NextPoint.empty()) return nullptr;
  int count = int(NextPoint.size());
  int i = Random::Range(0, count);
  // Steps to the following entry and wraps: of 3 points, index 2 becomes 0. With a single point it
  // wraps to itself, so a dead end sends the walker back.
  if (NextPoint[size_t(i)].Get() == previous) i = (i + 1) % count;
  return NextPoint[size_t(i)].Get();
}

void DevelopingArea::Describe(Type<DevelopingArea>& type) {
  type.Field("developper", &DevelopingArea::developper)
      .Field("distance", &DevelopingArea::distance)
      .Field("speed", &DevelopingArea::speed)
      .Field("r", &DevelopingArea::r);
}

void DevelopingArea::OnStart() {
  if (Transform* hurtBox = PlayerLink::HurtBox()) dHitBox = hurtBox;
  // Overwrites any r from content: a local x scale of 40 gives a radius of 20.
  r = GetTransform().LocalScale().x * 0.5f;
}

void DevelopingArea::UpdateMe() {
  if (!Alive(dHitBox)) return;
  UIManager* ui = UIManager::Instance();
  Ref<UIAnimation> comment = ui ? ui->DevelopperComment : Ref<UIAnimation>();
  Vec3 centre = GetTransform().Position(), player = dHitBox->Position();
  if (glm::distance(player, centre) <= r) {
    if (Alive(comment)) comment->SetActive(false);
    return;
  }
  if (Alive(comment)) comment->SetActive(true);
  if (!Alive(developper)) return;
  // The goal lies past the player on the line from the centre: with the centre at 0, the player at
  // x 25 and distance 2, it is x 27.
  Vec3 target = player + math::Normalize(player - centre) * distance;
  developper->SetPosition(math::Lerp(developper->Position(), target, Time::Delta() * speed));
  if (Transform* body = developper->Child(0)) {
    body->LookAt(player);
    // Only the yaw of the look is kept, so the figure stays upright when the player is higher or
    // lower.
    Vec3 euler = body->LocalEulerAngles();
    body->SetLocalEulerAngles(Vec3(0, euler.y, 0));
  }
}

}  // namespace stagor
