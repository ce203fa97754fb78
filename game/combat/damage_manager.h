#pragma once
// Every player hit passes through here: the attack kind names a row of the attack table, whose damage goes
// to a destructible object. The router owns the feedback that every hit shares (the effect at the hit
// point, the camera shake) and the rigid-body blow-offs. It keeps no state: intervals and HP live in the
// targets.
#include "engine/core/math.h"
#include "game/framework/game_types.h"

namespace stagor {

class Collider;
struct EnemyAttack;
class Rigidbody;
class Transform;

class DamageManager {
 public:
  /// One player hit on a collider. A zero `hitPosition` means none is known: the point of the collider's
  /// bounds nearest the player is used. True when a live target was reached, also when its own interval
  /// refused the damage; triggers are never hit.
  static bool DamageFromDeer(Collider& other, DAttackType dAttackType, Vec3 hitPosition);
  /// Hands a hit to the target's destructible. True when the target was live.
  static bool DamageFromDeer(Transform& target, float damage, float damageInterval, bool activateRagdoll);

  /// One enemy hit on a collider: only the player's hurt box takes it (its interval and invincibility
  /// decide); then the hit-direction reaction and the attack's effect at the point of the collider nearest
  /// `from`, the attacker's position. True when the hurt box took the hit.
  static bool DamageFromEnemy(Collider& collider, const EnemyAttack& eAttack, const Vec3& from);

  /// Turns a parked city vehicle into a physics body, so that a blow-off can move it.
  static void VehicleActivateRigidbody(Transform& target);
  /// A velocity change of force × dir, and a spin of force × (1, 1, 1).
  static void BlowOff(Rigidbody& rig, const Vec3& dir, float force);
  /// Blows the target's body, when it has one, along `direction` with the small force of the constants.
  static void BlowOff(Transform& target, const Vec3& direction);
  /// Blows the player's puppet by its pelvis.
  static void BlowOff(const Vec3& dir, float force);

  /// Damage of every player hit while the max-power cheat is on, before the target divides it.
  static constexpr float kMaxPowerDamage = 1000000;
};

}  // namespace stagor
