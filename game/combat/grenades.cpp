/*
 * Launches pooled explosives as physics bodies, watches their fuse and path, and turns the burst
 * into area damage. Initialize must run before UpdateMe does anything: it stores the projectile
 * data and the body, works out the throw speed and lets the subclass pick the direction. Explode
 * deals the damage and hands the object back to its pool; that drops the data too, which idles
 * UpdateMe until the next Initialize.
 */
#include "game/combat/grenades.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene_view.h"
#include "game/combat/destructible.h"
#include "game/framework/data_assets.h"
#include "game/framework/effect_manager.h"
#include "game/framework/pool_manager.h"

namespace stagor {

namespace {
constexpr float kSpinTorque = 100;
}

void ThrownExplosive::OnCreate() { layerMask = ProjectileManager::projectileLayerMask; }

void ThrownExplosive::Initialize(std::shared_ptr<ProjectileData> data) {
  projectileData = std::move(data);
  SceneObject& self = Owner();
  self.GetTransform().SetPosition(projectileData->startPosition);
  self.layer = ProjectileManager::projectileLayer;
  Rigidbody* body = self.GetComponent<Rigidbody>();
  if (!body) body = self.AddComponent<Rigidbody>();
  rigidbody = body;
  body->SetVelocity(Vec3(0));
  body->SetAngularDrag(1);
  Vec3 aim = projectileData->endPosition;
  // The camera's aim point replaces endPosition, which counts only when there is no main camera.
  if (Camera* camera = Camera::Main())
    aim = camera->GetTransform().Position() + camera->GetTransform().Forward() * maxRange;
  Vec3 d = aim - self.GetTransform().Position();
  float m = glm::length(d);
  // The least speed that reaches a point at offset d: the root of gravity times height plus
  // distance. With d = (10, 0, 0) and gravity 10 that is 10. The absolute value guards the root
  // against a sum rounded just below zero when aiming straight down.
  float s = std::sqrt(std::fabs(d.y + m) * glm::length(Physics::Gravity()));
  body->SetVelocity(LaunchVelocity(d, s));
  Spin();
}

// Puts half the distance in place of the height, so the throw rises even toward a lower target,
// and halves the speed: d = (10, 0, 0) with s = 10 gives about (4.5, 2.2, 0).
Vec3 Grenade::LaunchVelocity(const Vec3& d, float s) const {
  return s * math::Normalize(Vec3(d.x, glm::length(d) / 2, d.z)) / 2.f;
}

void Grenade::Spin() {
  Vec2 r;
  // Redraws points outside the unit circle, which keeps the spin axis from favouring the square's
  // corners.
  do {
    r = Vec2(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
  } while (glm::dot(r, r) > 1);
  rigidbody->AddRelativeTorque(Vec3(r.x, r.y, 0) * kSpinTorque);
}

Vec3 GLA01::LaunchVelocity(const Vec3& d, float s) const { return s * math::Normalize(d); }

void ThrownExplosive::UpdateMe() {
  if (!rigidbody || !projectileData) return;
  deltaTime = Time::Delta();
  lifeTime -= deltaTime;
  Vec3 velocity = rigidbody->Velocity();
  // Looks ahead one physics step plus the margin: at 20 m/s and steps of 0.02 s that is 0.4 + 0.3
  // = 0.7 m.
  float reach = glm::length(velocity) * Time::FixedDelta() + kContactMargin;
  bool contact = layerMask != 0 && velocity != Vec3(0) &&
                 Physics::Raycast(GetTransform().Position(), math::Normalize(velocity), reach, layerMask);
  if (contact || lifeTime <= 0) Explode();
}

void ThrownExplosive::Explode() {
  AreaDamage::DamageFromDeer(DAttackType::Grenade, kBlastRadius, GetTransform().Position());
  Destroy();
}

void ThrownExplosive::Destroy() {
  // Copied before the reset, since the name lives in the data.
  std::string pool = projectileData ? projectileData->stencil : "Grenade";
  projectileData.reset();
  if (rigidbody) rigidbody->SetVelocity(Vec3(0));
  PoolManager::ReturnObjectToPool(pool, Owner());
}

void AreaDamage::DamageFromDeer(DAttackType type, float radius, const Vec3& position) {
  DeerAttackDataScriptable* table = DatassetManager::DeerAttackData();
  const DeerAttack* row = table ? table->Row(type) : nullptr;
  if (!row) return;
  EffectManager::EffectPlay(row->effectType, position);
  std::vector<Collider*> found = Physics::OverlapSphere(position, radius, layerMask);
  // The cap counts colliders, including those without a health bar.
  if (found.size() > kMaxColliders) found.resize(kMaxColliders);
  // Collect first: a break can destroy colliders that come later in the list.
  std::vector<Ref<ObjectHasHealthBar>> targets;
  for (Collider* collider : found)
    if (ObjectHasHealthBar* target = collider->GetComponent<ObjectHasHealthBar>())
      targets.emplace_back(target);
  for (auto& target : targets)
    if (target) target->GetDamage(float(row->Damage));
}

}  // namespace stagor
