#pragma once
// A plain bullet: shot forward by a velocity change on its own body, it removes itself after its life.
#include "engine/core/component.h"
#include "engine/core/enum_table.h"

namespace stagor {

enum class ShotType : int32_t { NORMAL = 0, ADDITIVE = 1 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<ShotType> kShotTypeNames[] = {{ShotType::NORMAL, "NORMAL"},
                                                       {ShotType::ADDITIVE, "ADDITIVE"}};
static_assert(EnumRowsDense(kShotTypeNames));

class Bullet : public Behaviour {
 public:
  static void Describe(Type<Bullet>& type);
  static constexpr float kSpeedPerForce = 10;  // metres per second per unit of force

  ShotType shotType = ShotType::NORMAL;
  float killTime = 3;  // seconds of life left

  /// Remembers the kind and sends the bullet off along its forward axis at 10 × `_force` m/s.
  void Shoot(float _force, ShotType _shotType);
  void OnFrame() override;
};

}  // namespace stagor
