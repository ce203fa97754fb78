/*
 * Gives projectiles and decorative weapons their effects, launches and contact reactions. The
 * particle projectile replaces its templates with live copies when it starts, then ends through
 * one shared routine, reached either by age or by a delayed contact; a private flag keeps the two
 * paths from both running it. That routine detaches trails before the owner goes, so they can
 * outlive it. The cannon, the self-firing weapon and the test bullet are independent of it and of
 * each other, and skip the optional parts that are not set.
 */
#include "game/combat/weapon_scripts.h"

#include "engine/audio/audio_source.h"
#include "engine/core/event_list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/tween_animation.h"
#include "game/controls/button_panel.h"

namespace stagor {

// ---- BlazoProjectileScript ------------------------------------------------------------------------------

void BlazoProjectileScript::Describe(Type<BlazoProjectileScript>& type) {
  type.Field("ignoreLayer", &BlazoProjectileScript::ignoreLayer)
      .Field("impactWaitTime", &BlazoProjectileScript::impactWaitTime)
      .Field("lifeTime", &BlazoProjectileScript::lifeTime)
      .Field("generatedTime", &BlazoProjectileScript::generatedTime)
      .Field("impactParticle", &BlazoProjectileScript::impactParticle)
      .Field("projectileParticle", &BlazoProjectileScript::projectileParticle)
      .Field("muzzleParticle", &BlazoProjectileScript::muzzleParticle)
      .Field("trailParticles", &BlazoProjectileScript::trailParticles)
      .Field("impactNormal", &BlazoProjectileScript::impactNormal)
      .Field("hasCollided", &BlazoProjectileScript::hasCollided);
}

void BlazoProjectileScript::OnStart() {
  generatedTime = Time::Now();
  Transform& self = GetTransform();
  // The field changes meaning here, from the template to its live copy. The copy is a child of the
  // projectile and so travels with it.
  if (projectileParticle)
    projectileParticle = &World::Instantiate(*projectileParticle, self.Position(), self.Rotation(), &self);
  if (muzzleParticle) {
    // Created without a parent, so the flash stays where the shot began while the projectile flies
    // on.
    muzzleParticle = &World::Instantiate(*muzzleParticle, self.Position(), self.Rotation());
    World::Destroy(muzzleParticle.Get(), kMuzzleLife);
  }
}

void BlazoProjectileScript::UpdateMe() {
  // With the default infinite lifeTime this comparison is never true, and only a contact ends the
  // projectile.
  if (!destroyed_ && Time::Now() - generatedTime > lifeTime) DestroyMissile();
}

void BlazoProjectileScript::OnCollisionEnter(const Collision& collision) {
  if (hasCollided || destroyed_ || !collision.collider) return;
  // Tests the bit of the other object's layer: layer 3 gives 1 << 3 = 8, so a mask of 8 or 12
  // ignores it. An ignored contact leaves hasCollided false, so a later one still counts.
  if (ignoreLayer & (1 << collision.collider->Owner().layer)) return;
  hasCollided = true;
  StartRoutine(ImpactLater());
}

Routine BlazoProjectileScript::ImpactLater() {
  co_await Seconds(impactWaitTime);
  // The life time can run out during the wait, in which case the burst has already happened.
  if (!destroyed_) DestroyMissile();
}

void BlazoProjectileScript::DestroyMissile() {
  destroyed_ = true;
  Transform& self = GetTransform();
  SceneObject* impact =
      impactParticle ? &World::Instantiate(*impactParticle, self.Position(), Quat(1, 0, 0, 0)) : nullptr;
  // Trails are let go so that they fade on their own instead of vanishing with the projectile.
  if (projectileParticle) {
    for (const Ref<SceneObject>& trail : trailParticles) {
      if (!trail) continue;
      // Trails are looked up by name below the live flight particle, because the list serves only
      // to supply names. Renaming a trail on one side means it is not found and is skipped.
      Transform* child = self.Find(projectileParticle->name + "/" + trail->name);
      if (!child) continue;
      child->SetParent(nullptr);
      World::Destroy(&child->Owner(), kTrailLife);
    }
    projectileParticle->GetTransform().SetParent(nullptr);
    World::Destroy(projectileParticle.Get(), kTrailLife);
  }
  if (impact) World::Destroy(impact, kImpactLife);
  // Gathered after the flight particle was detached, so its systems are not in the list, and
  // before the owner is destroyed. Of the rest, those with "Trail" in their name are released
  // below.
  std::vector<ParticleSystem*> systems = Owner().GetComponentsInChildren<ParticleSystem>();
  World::Destroy(&Owner());
  for (size_t i = 1; i < systems.size(); ++i) {
    SceneObject& holder = systems[i]->Owner();
    if (holder.name.find("Trail") == std::string::npos) continue;
    holder.GetTransform().SetParent(nullptr);
    World::Destroy(&holder, kLooseSystemLife);
  }
}

// ---- Canon ----------------------------------------------------------------------------------------------

void Canon::Describe(Type<Canon>& type) {
  type.Field("m_launchIntensity", &Canon::m_launchIntensity)
      .Field("m_projectile", &Canon::m_projectile)
      .Method("Fire", &Canon::Fire);
}

void Canon::OnFrame() {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if (Input::GetKeyDown("Space") || (panel && panel->IsJump)) Fire();
}

void Canon::Fire() {
  if (!m_projectile) return;
  Transform& self = GetTransform();
  SceneObject& shot = World::Instantiate(*m_projectile, self.Position(), self.Rotation());
  // An impulse changes speed by intensity divided by mass: 10 on a body of 2 kg gives 5 m/s. A
  // template without a body is still created but gets no push.
  if (Rigidbody* body = shot.GetComponent<Rigidbody>())
    body->AddForce(self.Forward() * m_launchIntensity, ForceMode::Impulse);
}

// ---- WeaponAttack ---------------------------------------------------------------------------------------

void WeaponAttack::Describe(Type<WeaponAttack>& type) {
  type.Field("fireParticle", &WeaponAttack::fireParticle)
      .Field("fireSFX", &WeaponAttack::fireSFX)
      .Field("bodyRig", &WeaponAttack::bodyRig)
      .Field("powerReat", &WeaponAttack::powerReat)
      .Field("fireTween", &WeaponAttack::fireTween)
      .Method("Shoot", &WeaponAttack::Shoot);
}

void WeaponAttack::OnStart() {
  // A motion set beforehand wins; the object's own component is only the fallback.
  if (!fireTween) fireTween = GetComponent<ui::TweenAnimation>();
  StartRoutine(FireForever());
}

// The key is read and left unused, as the weapon has no manual trigger.
void WeaponAttack::OnFrame() { (void)Input::GetKey("A"); }

Routine WeaponAttack::FireForever() {
  while (true) {
    // A new wait is drawn before every shot, including the first, so several weapons started
    // together drift apart.
    co_await Seconds(Random::Range(kMinWait, kMaxWait));
    Shoot();
  }
}

void WeaponAttack::Shoot() {
  if (fireParticle) fireParticle->Play();
  if (fireSFX) fireSFX->Play();
  if (bodyRig) bodyRig->AddForce(Vec3(0, 0, -powerReat));
  if (fireTween) fireTween->Restart();
}

// ---- BasicBullet ----------------------------------------------------------------------------------------

void BasicBullet::Describe(Type<BasicBullet>& type) { type.Field("Vec", &BasicBullet::Vec); }

void BasicBullet::OnStart() {
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->AddForce(Vec);
}

void BasicBullet::OnCollisionEnter(const Collision& collision) {
  if (!collision.collider) return;
  SceneObject& other = collision.collider->Owner();
  // Bullets pass over contact with one another, so a burst does not destroy itself.
  if (other.CompareTag("Bullet")) return;
  Log::Info("atatta");
  // Explode is found by name through the reflected type, so the target needs no common base class.
  // Each component that has the method is called, and the bullet goes even if none does.
  for (const auto& component : other.Components())
    if (const TypeInfo* type = component->GetType(); type && type->FindMethod("Explode"))
      InvokeMethod(*component, "Explode", Argument());
  World::Destroy(&Owner());
}

}  // namespace stagor
