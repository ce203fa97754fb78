/*
 * Locks targets while the weapon is in use and fires one rocket at each when it is let go.
 * DEquip_RocketPods keeps the locks in TargetDictionary, where each entry pairs a mark on the
 * screen with a collider, and FireMissle hands each locked collider to a HomingMissile launcher.
 * The launcher then steers its particles toward that collider each frame until one of them hits
 * something other than the ground. `isFired` carries the release from one frame to the next.
 */
#include "game/combat/rocket_pods.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_projection.h"
#include "game/combat/destructible.h"
#include "game/combat/particle_homing.h"
#include "game/framework/sound_manager.h"
#include "game/player/ray_controller.h"
#include "game/screens/ui_manager.h"

namespace stagor {

namespace {
constexpr float kRayLength = 1;  // metres ahead of a rocket

Vec3 Center(const Collider& collider) {
  Aabb box = collider.WorldBounds();
  return box.Center();
}
}  // namespace

void HomingMissile::Describe(Type<HomingMissile>& type) {
  type.Field("speed", &HomingMissile::speed)
      .Field("maxSpeed", &HomingMissile::maxSpeed)
      .Field("homingDelay", &HomingMissile::homingDelay);
}

void HomingMissile::OnStart() {
  m_System = GetComponent<ParticleSystem>();
  if (m_System) m_Particles.resize(size_t(m_System->maxParticles));
  projectileData.DAttackType = DAttackType::Rocketpods;
  projectileData.HitLayerMask = ProjectileManager::hitLayerMask_FromDeer;
}

// The target belongs to the launcher, not to the rocket, so one still in flight from an earlier
// shot turns to the new target too.
void HomingMissile::Fire(Collider& newTarget) {
  target = &newTarget;
  if (m_System) m_System->Emit(1);
}

void HomingMissile::UpdateMe() {
  if (!target || !m_System) return;
  int n = m_System->GetParticles(m_Particles);
  const Vec3 c = Center(*target);
  // Measured once from the launcher's own position, so all its particles share the same value this
  // frame.
  const float spread = homing::Spread(GetTransform().Position(), c);
  const float blend = homing::Blend(Time::Delta(), homingDelay);
  for (int i = 0; i < n; ++i) {
    Particle& particle = m_Particles[size_t(i)];
    homing::Steer(particle, c, spread, speed, maxSpeed, blend);
    // Tested again because a hit by an earlier particle in this loop clears the target. Steering
    // goes on with `c`, which was read before the loop.
    if (target) RayCheck(particle);
  }
  // The steering changed the particles in `m_Particles`, so they are handed back to the system
  // here.
  m_System->SetParticles(std::span<const Particle>(m_Particles.data(), size_t(n)), n);
}

void HomingMissile::RayCheck(const Particle& particle) {
  PhysicsHit hit;
  // A particle at rest has no direction to normalize.
  if (particle.velocity == Vec3(0)) return;
  if (!Physics::Raycast(particle.position, math::Normalize(particle.velocity), hit, kRayLength,
                        projectileData.HitLayerMask))
    return;
  // Layer 29 is part of the mask, so the ground does come back as a hit; it is dropped here and
  // the rocket keeps its target.
  if (!hit.collider || hit.collider->Owner().layer == 29) return;  // the ground
  hitData = ProjectileManager::RayCastHitToHitData(hit);
  ProjectileManager::ProjectileDamage(projectileData, hitData);
  // Ends the homing and the ray checks until the next Fire, so one target takes one hit per
  // launch.
  target = {};
}

// ---- DEquip_RocketPods ----------------------------------------------------------------------------------

void DEquip_RocketPods::Describe(Type<DEquip_RocketPods>& type) {
  type.Extends<DEquip_Gun>()
      .Field("Missiles", &DEquip_RocketPods::Missiles)
      .Field("coolTime", &DEquip_RocketPods::coolTime);
}

void DEquip_RocketPods::OnEquip() {
  DEquip_Gun::OnEquip();
  // Built only when empty; if the UI wasn't there at an earlier equip, this one tries again.
  if (TargetDictionary.empty()) DicitionaryInit();
}

void DEquip_RocketPods::OnUnequip() {
  for (auto& [mark, target] : TargetDictionary)
    if (mark) mark->Owner().SetActive(false);
  DicitionaryInit();
  // Without this, locks given up by unequipping would count as a release still waiting to be
  // fired.
  isFired = true;
  DEquip_Gun::OnUnequip();
}

// Each child of MissileTargetParent makes one slot, so their number is the limit on locks.
// Rebuilding also clears every lock.
void DEquip_RocketPods::DicitionaryInit() {
  TargetDictionary.clear();
  UIManager* ui = UIManager::Instance();
  if (!ui || !ui->MissileTargetParent) return;
  for (Transform* child : ui->MissileTargetParent->Children())
    TargetDictionary.emplace_back(child->Owner().GetComponent<ui::RectTransform>(), Ref<Collider>{});
}

void DEquip_RocketPods::UpdateMe() {
  if (IsUsing) {
    isFired = false;
    AddTargetCheck();
  } else if (!isFired) {
    FireMissle();
  }
  UpdateMarks();
}

void DEquip_RocketPods::AddTargetCheck() {
  SceneObject* aimed = RayCTRL ? RayCTRL->StickObj() : nullptr;
  if (!aimed) return;
  Collider* collider = aimed->GetComponent<Collider>();
  if (!collider || DictionaryContainsOrMax(*collider) || !aimed->GetComponent<ObjectHasHealthBar>()) return;
  SoundManager::PlaySound(kSoundLock);
  DicitionaryAdd(*collider);
}

// True when the collider is already locked or no slot is free. With no slots at all `full` is
// never cleared, so nothing can be locked.
bool DEquip_RocketPods::DictionaryContainsOrMax(const Collider& collider) const {
  bool full = true;
  for (const auto& [mark, target] : TargetDictionary) {
    if (target.Get() == &collider) return true;
    if (!target) full = false;
  }
  return full;
}

void DEquip_RocketPods::DicitionaryAdd(Collider& collider) {
  for (auto& [mark, target] : TargetDictionary) {
    if (target) continue;
    target = &collider;
    if (mark) mark->Owner().SetActive(true);
    return;
  }
}

void DEquip_RocketPods::FireMissle() {
  if (Time::Now() - firedTime < coolTime) return;
  firedTime = Time::Now();
  isFired = true;
  size_t launcher = 0;
  for (auto& [mark, target] : TargetDictionary) {
    if (!target) continue;
    // `launcher` counts locked targets, not slots: locks in slots 0 and 2 go to launchers 0 and 1.
    // A target beyond the last launcher gets no rocket.
    if (launcher < Missiles.size() && Missiles[launcher]) Missiles[launcher]->Fire(*target);
    ++launcher;
  }
  FireFXOnly();
  // Drops the locks once they are handed over; UpdateMarks, called next in UpdateMe, then hides
  // the marks.
  DicitionaryInit();
  if (dEquipChecker) dEquipChecker->Fire_Spine();
}

void DEquip_RocketPods::UpdateMarks() {
  Vec2 screen = ui::UiSystem::Get().ScreenSize();
  for (auto& [mark, target] : TargetDictionary) {
    if (!mark) continue;
    bool show = target && IsUsing;
    // Switches a mark only when its state differs, so most frames make no SetActive call.
    if (mark->Owner().ActiveSelf() != show) mark->Owner().SetActive(show);
    if (!target) continue;
    // When the projection gives no result, the mark stays where it was.
    if (auto projected = ui::ProjectToScreen(Center(*target), screen))
      ui::PlaceAtScreenPoint(*mark, projected->screen);
  }
}

}  // namespace stagor
