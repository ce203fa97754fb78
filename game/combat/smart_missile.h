#pragma once
// Rigid-body missiles that search, follow and lose a target. The base keeps the search range and angle,
// the guidance, the life time and the rule for losing a target; a subclass says how a target is found,
// what counts as in range and how the missile steers. No game code fires one: the sample ranges do.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/curve.h"

namespace stagor {

class SmartMissile : public Behaviour {
 public:
  static void Describe(Type<SmartMissile>&) {}
};

namespace generic {

/// The missile base over a body and a vector type; the game's missiles are three-dimensional.
template <class RgbdType, class VecType>
class SmartMissile : public stagor::SmartMissile {
 public:
  static void Describe(Type<SmartMissile>& type) {
    type.template Extends<stagor::SmartMissile>();
    type.Field("m_lifeTime", &SmartMissile::m_lifeTime)
        .Field("m_onNewTargetFound", &SmartMissile::m_onNewTargetFound)
        .Field("m_onTargetLost", &SmartMissile::m_onTargetLost)
        .Field("m_searchRange", &SmartMissile::m_searchRange)
        .Field("m_searchAngle", &SmartMissile::m_searchAngle)
        .Field("m_canLooseTarget", &SmartMissile::m_canLooseTarget)
        .Field("m_guidanceIntensity", &SmartMissile::m_guidanceIntensity)
        .Field("m_distanceInfluence", &SmartMissile::m_distanceInfluence)
        .Field("m_targetOffset", &SmartMissile::m_targetOffset)
        .Field("m_targetTag", &SmartMissile::m_targetTag)
        .Field("m_rigidbody", &SmartMissile::m_rigidbody)
        .Field("m_target", &SmartMissile::m_target)
        .Field("m_targetDistance", &SmartMissile::m_targetDistance)
        .Field("m_direction", &SmartMissile::m_direction);
  }

  float m_lifeTime = 5;  // seconds; 0 or less keeps the missile
  EventList m_onNewTargetFound, m_onTargetLost;
  float m_searchRange = 10;  // metres
  int m_searchAngle = 90;    // degrees, the whole cone
  bool m_canLooseTarget = true;
  float m_guidanceIntensity = 5;
  Curve m_distanceInfluence = Curve::Line(1, 1);
  VecType m_targetOffset{0};
  std::string m_targetTag = "Untagged";
  Ref<RgbdType> m_rigidbody;
  Ref<Transform> m_target;
  float m_targetDistance = 0;
  VecType m_direction{0};

  const std::string& TargetTag() const { return m_targetTag; }
  void SetTargetTag(const std::string& tag) { m_targetTag = tag; }

  void OnStart() override {
    m_targetDistance = m_searchRange;
    if (m_lifeTime > 0) World::Destroy(&this->Owner(), m_lifeTime);
  }

  void OnFixedStep() override {
    if (m_target) {
      if (!m_canLooseTarget || isWithinRange(m_target->Position())) {
        goToTarget();
      } else {
        m_target = nullptr;
        m_targetDistance = m_searchRange;
        m_onTargetLost.Invoke();
      }
      return;
    }
    m_target = findNewTarget();
    if (m_target) m_onNewTargetFound.Invoke();
  }

 protected:
  virtual Transform* findNewTarget() = 0;
  virtual bool isWithinRange(const Vec3& point) = 0;
  virtual void goToTarget() = 0;
};

}  // namespace generic

}  // namespace stagor
