/*
 * Turns a request for a shot into a flying object and carries it until it hits something or its
 * life runs out. The two AddProjectile overloads for players and enemies fill a shared record and
 * hand it to the third, which completes it from the gun type's row, fetches an object and starts
 * its flight. From then on Projectile::UpdateMe casts ahead each frame and either routes the hit
 * or moves and ages the shot. Destroy drops the record before the object goes back, and an object
 * without a record does nothing in UpdateMe.
 */
#include "game/combat/projectiles.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "game/combat/damage_manager.h"
#include "game/combat/grenades.h"
#include "game/framework/data_assets.h"
#include "game/framework/effect_manager.h"
#include "game/framework/pool_manager.h"
#include "game/npc/bosses/boss_deer.h"

namespace stagor {

namespace {
// Indexed by GunType. The rocket (the last row) has no pool: at most one flies a second, loaded for its
// shot and gone after it.
using Flight = ProjectileManager::Flight;
// The order has to match the enumerator values of GunType, since lookups cast the value to an
// index. A speed of 0 leaves the record's own speed alone: row 8, "Revolver", keeps the default
// 50, while row 9, "P01", sets 10.
constexpr std::array<ProjectileManager::Row, 23> kRows{{
    {"DefaultBullet", Flight::Bullet, 0}, {"DefaultBullet", Flight::Bullet, 0},
    {"DefaultBullet", Flight::Bullet, 0}, {"RabbitGun", Flight::Rabbit, 0},
    {"DefaultBullet", Flight::Bullet, 0}, {"Grenade", Flight::Grenade, 0},
    {"DefaultBullet", Flight::Bullet, 0}, {"DefaultBullet", Flight::Bullet, 0},
    {"Revolver", Flight::Bullet, 0},      {"P01", Flight::Bullet, 10},
    {"GLA01", Flight::Launcher, 0},       {"GAT01", Flight::Bullet, 0},
    {"DefaultBullet", Flight::Bullet, 0}, {"SMG02", Flight::Bullet, 0},
    {"DMR01", Flight::Bullet, 0},         {"SMG02", Flight::Bullet, 0},
    {"SMG02", Flight::Bullet, 0},         {"SMG02", Flight::Bullet, 0},
    {"SMG02", Flight::Bullet, 0},         {"EG01", Flight::Bullet, 0},
    {"DefaultBullet", Flight::Bullet, 0}, {"DefaultBullet", Flight::Bullet, 0},
    {"Rpg", Flight::Bullet, 30},
}};
struct PoolSize {
  const char* name;
  int count;
};
// Each name must equal a `stencil` above, because AddProjectile asks for the pool by that string.
// "DefaultBullet" serves nine rows of the table.
constexpr PoolSize kPools[] = {{"DefaultBullet", 100}, {"Grenade", 20}, {"RabbitGun", 20}, {"GLA01", 20},
                               {"Revolver", 20},       {"P01", 20},     {"SMG02", 20},     {"DMR01", 20},
                               {"GAT01", 20},          {"EG01", 20}};

IProjectile* AddFlight(SceneObject& object, Flight flight) {
  switch (flight) {
    case Flight::Rabbit:
      return object.AddComponent<RabbitGun>();
    case Flight::Grenade:
      return object.AddComponent<Grenade>();
    case Flight::Launcher:
      return object.AddComponent<GLA01>();
    case Flight::Bullet:
      break;
  }
  // Bullet leaves the switch and lands here, so a value without a case would still get a behaviour
  // and the caller can use the result unchecked.
  return object.AddComponent<DefaultBullet>();
}
}  // namespace

// A value outside the table gets row 0. A negative one becomes a huge size_t and takes the same
// way out.
const ProjectileManager::Row& ProjectileManager::RowOf(GunType gunType) {
  size_t index = size_t(gunType);
  return index < kRows.size() ? kRows[index] : kRows[0];
}

void ProjectileManager::Initialize() {
  projectileCounter = 0;
  projectileHolder = &World::CreateObject("Projectiles");
  for (const PoolSize& pool : kPools) PoolManager::CreatePool("Projectiles/", pool.name, pool.count);
}

void ProjectileManager::AddProjectile(DAttackType dAttackType, GunType gunType, const Vec3& from,
                                      const Vec3& to) {
  auto data = std::make_shared<ProjectileData>();
  data->DAttackType = dAttackType;
  data->IsDeersAttack = true;
  data->HitLayerMask = hitLayerMask_FromDeer;
  AddProjectile(gunType, std::move(data), from, to);
}

void ProjectileManager::AddProjectile(const EnemyAttack& enemyAttack, GunType gunType, const Vec3& from,
                                      const Vec3& to, float speed) {
  auto data = std::make_shared<ProjectileData>();
  data->IsDeersAttack = false;
  data->EAttack = enemyAttack;
  data->HitLayerMask = hitLayerMask_FromEnemy;
  // Speed 0 means the caller has no wish, so the record's default stays.
  if (speed != 0) data->speed = speed;
  AddProjectile(gunType, std::move(data), from, to);
}

void ProjectileManager::AddProjectile(GunType gunType, std::shared_ptr<ProjectileData> data, const Vec3& from,
                                      const Vec3& to) {
  // Checked here although RowOf has a fallback, so an unknown gun type is logged and dropped
  // instead of flying as a default bullet.
  if (size_t(gunType) >= kRows.size()) {
    Log::Error("no projectile for gun type {}", int(gunType));
    return;
  }
  data->direction = math::Normalize(to - from);
  data->startPosition = from;
  data->endPosition = to;
  // The starting values are kept because MoveOn lowers `lifetime` and scales `strength` against
  // them. Copying them here picks up anything the caller set in the record.
  data->sourceStrength = data->strength;
  data->sourceLifeTime = data->lifetime;
  const Row& row = RowOf(gunType);
  data->stencil = row.stencil;
  if (row.speed > 0) data->speed = row.speed;
  ++projectileCounter;
  // A template without a pool, such as "Rpg", is loaded for this shot: "Projectiles/Rpg_Stencil".
  SceneObject* object = PoolManager::DoesPoolExist(data->stencil)
                            ? PoolManager::GetObjectFromPool(data->stencil)
                            : Loader::LoadScenode("Projectiles/" + data->stencil + "_Stencil");
  if (!object) return;
  AddFlight(*object, row.flight)->Initialize(std::move(data));
}

void Projectile::Initialize(std::shared_ptr<ProjectileData> data) {
  projectileData = std::move(data);
  Transform& transform = GetTransform();
  transform.SetPosition(projectileData->startPosition);
  // With no direction the look-at point would be the bullet's own position, so the turn is
  // skipped.
  if (projectileData->direction != Vec3(0))
    transform.LookAt(projectileData->startPosition + projectileData->direction * 10.f);
  // This quarter turn has to follow LookAt, which sets the orientation anew.
  transform.Rotate(Vec3(90, 0, 0));
  projectileData->position = transform.Position();
  Owner().layer = ProjectileManager::projectileLayer;
  InitializeSpecific();
}

void Projectile::UpdateMe() {
  if (!projectileData) return;
  ProjectileData& data = *projectileData;
  float step = data.speed * Time::Delta();
  Transform& transform = GetTransform();
  PhysicsHit hit;
  // The ray reaches a little past this frame's travel: at 50 metres per second and a 0.02 second
  // frame the step is 1 metre and the ray 1.1. Successive rays so overlap, and a surface right at
  // the end of a step isn't skipped.
  if (data.direction != Vec3(0) &&
      Physics::Raycast(transform.Position(), data.direction, hit, step + ProjectileManager::kRayMargin,
                       data.HitLayerMask)) {
    // A deer boss's dodge sensor only tells the boss to dodge; the bullet flies on through it.
    if (hit.collider && hit.collider->Owner().CompareTag(BossDeerHitChecker::kTag)) {
      if (auto* sensor = hit.collider->Owner().GetComponent<BossDeerHitChecker>()) sensor->OnHit();
      MoveOn(data, step);
      return;
    }
    hitData = ProjectileManager::RayCastHitToHitData(hit);
    // Damage comes before Destroy(), which releases the record that `data` refers to.
    ProjectileManager::ProjectileDamage(data, hitData);
    Destroy();
    return;
  }
  MoveOn(data, step);
}

void Projectile::MoveOn(ProjectileData& data, float step) {
  Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + data.direction * step);
  data.position = transform.Position();
  // The share is taken before this frame's time is subtracted, so the first frame gives 3 / 3 = 1.
  // With 2 of 3 seconds left, strength is two thirds of its starting value.
  data.lifePercentage = data.lifetime / data.sourceLifeTime;
  data.strength = data.sourceStrength * data.lifePercentage;
  data.lifetime -= Time::Delta();
  // Must stay last: Destroy() lets go of the record behind `data`.
  if (data.lifetime <= 0) Destroy();
}

void Projectile::Destroy() {
  // The pool name is copied out first, since the next line drops the record that holds it.
  std::string pool = projectileData ? projectileData->stencil : "DefaultBullet";
  projectileData.reset();
  PoolManager::ReturnObjectToPool(pool, Owner());
}

void P01::Describe(Type<P01>& type) {
  type.Field("stopTime", &P01::stopTime)
      .Field("waitTime", &P01::waitTime)
      .Field("firedTime", &P01::firedTime);
}

void P01::Initialize(std::shared_ptr<ProjectileData> data) {
  firedTime = Time::Now();
  Projectile::Initialize(std::move(data));
}

// During the pause the base update is skipped whole, so the bullet neither casts nor ages. With
// the defaults it hangs from 0.1 to 1 second, and its 3 seconds of life end about 3.9 seconds
// after the shot.
void P01::UpdateMe() {
  const float since = Time::Now() - firedTime;
  if (since < stopTime || since > waitTime) Projectile::UpdateMe();
}

void ImpactData::Describe(Type<ImpactData>& type) {
  type.Field("stencil", &ImpactData::stencil).Field("sound", &ImpactData::sound);
}

HitData ProjectileManager::RayCastHitToHitData(const PhysicsHit& hit) {
  HitData data;
  data.collider = hit.collider;
  data.result = true;
  // `hitObject` stays empty without a collider, and ProjectileDamage ignores such a hit.
  if (hit.collider) data.hitObject = &hit.collider->Owner();
  data.position = hit.point;
  data.direction = hit.normal;
  data.distance = hit.distance;
  return data;
}

// The damage calls return whether they dealt damage; only when they didn't does the attack's own
// effect play at the hit point.
void ProjectileManager::ProjectileDamage(const ProjectileData& data, const HitData& hit) {
  if (!hit.hitObject || !hit.collider) return;
  if (!data.IsDeersAttack) {
    if (!DamageManager::DamageFromEnemy(*hit.collider, data.EAttack, hit.position))
      EffectManager::EffectPlay(data.EAttack.effectType, hit.position);
    return;
  }
  if (DamageManager::DamageFromDeer(*hit.collider, data.DAttackType, hit.position)) return;
  DeerAttackDataScriptable* table = DatassetManager::DeerAttackData();
  // A missing table or row means no effect, not an error.
  if (const DeerAttack* row = table ? table->Row(data.DAttackType) : nullptr)
    EffectManager::EffectPlay(row->effectType, hit.position);
}

}  // namespace stagor
