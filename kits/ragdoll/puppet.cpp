#include "kits/ragdoll/puppet.h"

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"

namespace stagor {

void Muscle::Describe(Type<Muscle>& type) {
  type.Field("target", &Muscle::target).Field("bone", &Muscle::bone).Field("body", &Muscle::body);
}

void Puppet::Describe(Type<Puppet>& type) {
  type.Field("muscles", &Puppet::muscles)
      .Field("skeleton", &Puppet::skeleton)
      .Field("mappingWeight", &Puppet::mappingWeight)
      .Field("state", &Puppet::state)
      .Field("mode", &Puppet::mode);
}

bool Puppet::Simulated() const {
  // An alive puppet has no muscles of its own: its bodies ride on the animation, so that a deer brushing a
  // wall stays on its feet; only a dead one is left to physics.
  return mode == PuppetMode::Active && state == PuppetState::Dead;
}

void Puppet::OnStart() {
  for (Muscle& muscle : muscles)
    if (!muscle.target && skeleton && !muscle.bone.empty()) muscle.target = skeleton->FindDeep(muscle.bone);
  simulated_ = !Simulated();  // forces the first ApplyMode
  ApplyMode();
  SnapToAnimation();
}

bool Puppet::Carried() const { return state != PuppetState::Frozen && mode != PuppetMode::Disabled; }

void Puppet::ApplyMode() {
  bool off = mode == PuppetMode::Disabled;
  if (off != collidersOff_) {
    collidersOff_ = off;
    for (Muscle& muscle : muscles)
      if (Rigidbody* body = muscle.body.Get())
        if (Collider* collider = body->GetComponent<Collider>()) collider->SetEnabled(!off);
  }
  bool simulated = Simulated();
  if (simulated == simulated_) return;
  simulated_ = simulated;
  for (Muscle& muscle : muscles) {
    Rigidbody* body = muscle.body.Get();
    if (!body) continue;
    // The bodies start their fall with the speed the animation had; a body made dynamic from rest would
    // drop like a stone out of a running stride.
    body->SetKinematic(!simulated);
    if (!simulated) {
      body->SetVelocity(Vec3(0));
      body->SetAngularVelocity(Vec3(0));
    }
  }
}

void Puppet::SnapToAnimation() {
  for (Muscle& muscle : muscles)
    if (muscle.body && muscle.target)
      muscle.body->GetTransform().SetPositionAndRotation(muscle.target->Position(),
                                                         muscle.target->Rotation());
}

void Puppet::OnFixedStep() {
  ApplyMode();
  // Carried bodies are put on their bones, not swept there: after a teleport of the animated body they
  // must not plough through the world on their way.
  if (!simulated_ && Carried()) SnapToAnimation();
}

void Puppet::OnLateFrame() {
  ApplyMode();
  float weight = math::Clamp01(mappingWeight);
  if (!simulated_ || weight <= 0) return;
  // Parents before children: the muscles are listed from the root outwards, so a bone set here is not
  // moved again by its parent's later write.
  for (Muscle& muscle : muscles) {
    if (!muscle.body || !muscle.target) continue;
    Transform& body = muscle.body->GetTransform();
    Transform& bone = *muscle.target;
    bone.SetPositionAndRotation(math::Lerp(bone.Position(), body.Position(), weight),
                                math::Slerp(bone.Rotation(), body.Rotation(), weight));
  }
}

}  // namespace stagor
