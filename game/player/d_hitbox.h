#pragma once
// The player's one hurt box. Its position is the player's position for the whole game. It gates hits by
// interval and by half a second of invincibility, passes the damage to the health, blows the body off
// and plays the hurt voice and the hit-direction reaction.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Collider;
class DBlowOff;
class Transform;

class DHitbox : public UpdateFromEx {
 public:
  static void Describe(Type<DHitbox>& type);

  void SetHitBoxPoint(Transform* anchor);
  void SetHitBoxPoint_Normal() { SetHitBoxPoint(HitboxPoint_Normal.Get()); }
  void SetHitBoxPoint_Human() { SetHitBoxPoint(HitboxPoint_Human.Get()); }
  /// The interval gate in front of the hit: refused unless more than `damageInterval` seconds passed.
  bool GetDamage(float damage, float damageInterval, bool activateRagdoll);
  /// One hit: refused while invincible.
  bool GetDamage(float damage, bool activateRagdoll);
  void GetDamageReaction(const Collider& collider, const Vec3& from);
  /// Signed degrees between the collider's forward and the way to `from`; negative when forward × d points
  /// down.
  static float HitAngle(const Collider& col, const Vec3& from);
  /// The same angle measured from a forward axis and a direction, for any caller.
  static float HitAngle(const Vec3& forward, const Vec3& toHit);
  /// The reaction index of an angle: never 0, 1..4 on one side and -1..-4 on the other.
  static int AngleToIndex(float angle);
  void BeInvincible();
  void BlowOff();
  void PlayVoice();

  void OnStart() override;

  float HP = 100;
  Ref<Transform> HitboxPoint_Normal;
  Ref<Transform> HitboxPoint_Human;
  float invincibleTime = 0.5f;  // real seconds after each accepted hit
  bool IsInvincible = false;
  Ref<DBlowOff> blowOff;
  std::vector<std::string> voices;
  float m_MoveSpeed = 0.01f;
  float lastDamagedTime = -1e9f;

 private:
  Routine Invincible();
};

}  // namespace stagor
