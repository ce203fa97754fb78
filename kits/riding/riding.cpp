/*
 * Moves a rider onto a mount, keeps it on the seat and sets it down again. MountButton picks the
 * direction, BeginHop records the path and hands over control, and OnLateFrame plays the hop and
 * then pins the body to the seat. Two flags hold the phase: IsRiding and IsMountingDismounting are
 * both true during either hop, and IsRiding alone is true in between, which is when Steer and Jump
 * reach the animal. Both ways of getting off finish in EndDismount.
 */
#include "kits/riding/riding.h"

#include "engine/anim/animator.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "kits/animal/animal_locomotion.h"

namespace stagor {

namespace {
constexpr float kHopHeight = 0.8f;  // the hop's arc above the straight line
}

void Mount::Describe(Type<Mount>& type) {
  type.Field("animal", &Mount::animal).Field("seat", &Mount::seat).Field("mounted", &Mount::mounted);
}

void Mount::OnCreate() {
  if (!animal) animal = GetComponent<AnimalLocomotion>();
}

Transform& Mount::Seat() { return seat ? *seat : GetTransform(); }

Animator* Mount::AnimalAnimator() const {
  AnimalLocomotion* a = animal.Get();
  return a ? a->animator.Get() : nullptr;
}

void MountTriggers::Describe(Type<MountTriggers>& type) { type.Field("mount", &MountTriggers::mount); }

Mount* MountTriggers::Montura() const {
  if (Mount* m = mount.Get()) return m;
  return GetComponentInParent<Mount>();
}

void MRider::Describe(Type<MRider>& type) {
  type.Field("body", &MRider::body)
      .Field("locomotion", &MRider::locomotion)
      .Field("mountTime", &MRider::mountTime)
      .Field("dismountSide", &MRider::dismountSide)
      .Method("MountButton", &MRider::MountButton);
}

bool MRider::CanMount() const {
  Mount* mount = Montura.Get();
  // BeginHop dereferences the mount and the body without a check, so both must be established
  // here.
  return mount && !mount->mounted && !IsRiding && !IsMountingDismounting && body;
}

bool MRider::CanDismount() const { return IsRiding && !IsMountingDismounting; }

bool MRider::MountButton() {
  if (CanDismount()) {
    BeginHop(false);
    return true;
  }
  // During a hop neither test passes, so a second press changes nothing and returns false.
  if (!CanMount()) return false;
  BeginHop(true);
  return true;
}

bool MRider::DismountNow() {
  if (!CanDismount()) return false;
  // Used here for its landing point and for halting the animal; the final pose is then applied at
  // once, before a late frame can play the hop.
  BeginHop(false);
  Mount& mount = *Montura;
  Rigidbody& rb = *body;
  rb.GetTransform().SetPositionAndRotation(hopTo_, math::Euler(0, mount.Seat().EulerAngles().y, 0));
  IsMountingDismounting = false;
  EndDismount(mount, rb);
  return true;
}

void MRider::EndDismount(Mount& mount, Rigidbody& rb) {
  IsRiding = false;
  mount.mounted = false;
  rb.SetKinematic(false);
  rb.SetVelocity(Vec3{0});
  if (AnimalLocomotion* own = locomotion.Get()) own->SetEnabled(true);
  // The mount is offered again only if the rider still has a trigger set.
  mount.CanBeMounted.Raise(MountTrigger.Get() != nullptr);
}

void MRider::BeginHop(bool up) {
  Mount& mount = *Montura;
  Rigidbody& rb = *body;
  Transform& t = rb.GetTransform();
  hopUp_ = up;
  hopFrom_ = t.Position();
  hopFromRotation_ = t.Rotation();
  Transform& seat = mount.Seat();
  // The landing point is to the seat's left, with the seat's height swapped for the mount's own
  // plus 0.2. A level seat at (0, 1.5, 0) facing along its axes, on a mount at height 0, gives
  // (-1.6, 0.2, 0) with the default side.
  hopTo_ = up ? seat.Position()
              : seat.Position() - seat.Right() * dismountSide - math::kUp * seat.Position().y +
                    math::kUp * (mount.GetTransform().Position().y + 0.2f);
  hopStart_ = Time::Now();
  IsMountingDismounting = true;
  if (up) {
    // Claimed when the hop starts, not when it ends, so that no second rider can begin mounting
    // meanwhile.
    mount.mounted = true;
    IsRiding = true;
    mount.CanBeMounted.Raise(false);
    rb.SetVelocity(Vec3{0});
    rb.SetKinematic(true);
    if (AnimalLocomotion* own = locomotion.Get()) {
      own->Move(Vec3{0}, true);
      own->SetEnabled(false);
      if (Animator* a = own->animator.Get()) a->SetFloat(own->speedParameter, 0);
    }
  } else if (AnimalLocomotion* animal = mount.Animal()) {
    animal->Move(Vec3{0}, true);
  }
}

void MRider::Steer(const Vec3& direction) {
  if (!IsRiding || IsMountingDismounting) return;
  if (Mount* mount = Montura.Get())
    if (AnimalLocomotion* animal = mount->Animal()) animal->Move(direction, true);
}

void MRider::Jump() {
  if (!IsRiding || IsMountingDismounting) return;
  if (Mount* mount = Montura.Get())
    if (AnimalLocomotion* animal = mount->Animal()) animal->Jump();
}

void MRider::OnLateFrame() {
  Mount* mount = Montura.Get();
  Rigidbody* rb = body.Get();
  if (!rb || !mount) return;
  Transform& t = rb->GetTransform();
  Transform& seat = mount->Seat();
  if (IsMountingDismounting) {
    // A mountTime of zero finishes the hop in its first frame and avoids the division.
    float share = mountTime > 0 ? math::Clamp01((Time::Now() - hopStart_) / mountTime) : 1;
    // Going up follows the seat as the animal moves; going down keeps the point fixed at the
    // start.
    Vec3 to = hopUp_ ? seat.Position() : hopTo_;
    // The arc term is 0 at both ends and highest half way: 0.6 m at a share of 0.25, 0.8 m at 0.5.
    Vec3 at = math::Lerp(hopFrom_, to, share) + math::kUp * (kHopHeight * 4 * share * (1 - share));
    Quat facing = hopUp_ ? seat.Rotation() : math::Euler(0, seat.EulerAngles().y, 0);
    t.SetPositionAndRotation(at, glm::slerp(hopFromRotation_, facing, share));
    if (share < 1) return;
    IsMountingDismounting = false;
    if (!hopUp_) EndDismount(*mount, *rb);
    return;
  }
  if (IsRiding) t.SetPositionAndRotation(seat.Position(), seat.Rotation());
}

}  // namespace stagor
