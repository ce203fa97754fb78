// Contact events. After each step the manifolds give the set of overlapping trigger pairs and touching solid
// pairs, per collider, and the sweep adds the solid touches it stopped; comparing the sorted sets with the
// previous step's gives enter, stay and exit.
#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

/// A trigger counts as overlapping once the shapes meet; manifolds keep points a little apart as well.
constexpr float kTriggerDepth = 0;

PairKey Ordered(ColliderId a, ColliderId b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }
const PairKey& KeyOf(const PairKey& key) { return key; }
const PairKey& KeyOf(const ContactRecord& record) { return record.key; }

template <class Current, class Previous, class Emit>
void Compare(const Current& current, const Previous& previous, Emit&& emit) {
  size_t i = 0, j = 0;
  while (i < current.size() || j < previous.size()) {
    if (j == previous.size() || (i < current.size() && KeyOf(current[i]) < KeyOf(previous[j]))) {
      emit(ContactPhase::Enter, &current[i++]);
    } else if (i == current.size() || KeyOf(previous[j]) < KeyOf(current[i])) {
      emit(ContactPhase::Exit, &previous[j++]);
    } else {
      emit(ContactPhase::Stay, &current[i++]);
      ++j;
    }
  }
}

}  // namespace

void PhysicsImpl::DeriveEvents() {
  std::vector<PairKey> triggers;
  std::vector<ContactRecord> contacts;
  int count = dispatcher.getNumManifolds();
  for (int m = 0; m < count; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    int points = manifold->getNumContacts();
    if (!points) continue;
    const btCollisionObject* objectA = manifold->getBody0();
    const btCollisionObject* objectB = manifold->getBody1();
    ObjectInfo infoA = Info(objectA), infoB = Info(objectB);
    if (infoA.trigger || infoB.trigger) {
      for (int p = 0; p < points; ++p) {
        const btManifoldPoint& point = manifold->getContactPoint(p);
        if (point.getDistance() > kTriggerDepth) continue;
        ColliderId a = ColliderOf(objectA, point.m_index0), b = ColliderOf(objectB, point.m_index1);
        if (a && b) triggers.push_back(Ordered(a, b));
      }
      continue;
    }
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      ColliderId a = ColliderOf(objectA, point.m_index0), b = ColliderOf(objectB, point.m_index1);
      if (!a || !b) continue;
      bool swapped = b < a;
      PairKey key = Ordered(a, b);
      if (contacts.empty() || contacts.back().key != key) {
        contacts.push_back({key});
        contacts.back().bodyA = colliders.Get(key.a)->body;
        contacts.back().bodyB = colliders.Get(key.b)->body;
      }
      ContactRecord& record = contacts.back();
      // Bullet's normal points from object B toward object A.
      Vec3 normal = ToVec(point.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
      Vec3 where = ToVec((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f);
      record.points.push_back({where, normal, point.getDistance(), point.getAppliedImpulse()});
      record.impulse += normal * point.getAppliedImpulse();
    }
  }
  // Touches the sweep stopped join those of the solver; a pair found by both is one contact.
  for (ContactRecord& record : sweptContacts) contacts.push_back(std::move(record));
  sweptContacts.clear();
  std::sort(triggers.begin(), triggers.end());
  triggers.erase(std::unique(triggers.begin(), triggers.end()), triggers.end());
  // Merge records of one pair that came from several manifolds (children of compounds), keeping order.
  std::stable_sort(contacts.begin(), contacts.end(), [](auto& x, auto& y) { return x.key < y.key; });
  std::vector<ContactRecord> merged;
  for (ContactRecord& record : contacts) {
    if (!merged.empty() && merged.back().key == record.key) {
      ContactRecord& into = merged.back();
      into.points.insert(into.points.end(), record.points.begin(), record.points.end());
      into.impulse += record.impulse;
      // Once the solver sees the pair, it carries it on.
      if (!record.swept) into.swept = false;
    } else {
      merged.push_back(std::move(record));
    }
  }
  // A touch only the sweep saw lasts while the body stays against the surface, until the solver takes over.
  size_t found = merged.size();
  for (const ContactRecord& previous : contactPairs) {
    if (!previous.swept) continue;
    auto at =
        std::lower_bound(merged.begin(), merged.begin() + ptrdiff_t(found), previous.key,
                         [](const ContactRecord& record, const PairKey& key) { return record.key < key; });
    if (at != merged.begin() + ptrdiff_t(found) && at->key == previous.key) continue;
    ContactRecord now;
    if (SweptContactHolds(previous, now)) merged.push_back(std::move(now));
  }
  if (merged.size() > found)
    std::inplace_merge(merged.begin(), merged.begin() + ptrdiff_t(found), merged.end(),
                       [](auto& x, auto& y) { return x.key < y.key; });
  // Relative velocity at the first point, from the velocities the bodies had before the step.
  for (ContactRecord& record : merged) {
    auto velocityAt = [&](BodyId id, const Vec3& point) {
      const BodyRecord* body = bodies.Get(id);
      if (!body) return Vec3(0);
      Vec3 arm = point - ToVec(body->rigid->getWorldTransform().getOrigin());
      return body->velocityBefore + glm::cross(body->angularBefore, arm);
    };
    const Vec3& point = record.points.front().point;
    record.relativeVelocity = velocityAt(record.bodyB, point) - velocityAt(record.bodyA, point);
  }

  Compare(triggers, triggerPairs, [&](ContactPhase phase, const PairKey* key) {
    triggerEvents.push_back({phase, key->a, key->b});
  });
  Compare(merged, contactPairs, [&](ContactPhase phase, const ContactRecord* record) {
    CollisionEvent event{phase, record->key.a, record->key.b, record->bodyA, record->bodyB};
    if (phase != ContactPhase::Exit) {
      event.contacts = record->points;
      event.impulse = record->impulse;
      event.relativeVelocity = record->relativeVelocity;
    }
    collisionEvents.push_back(std::move(event));
  });
  triggerPairs = std::move(triggers);
  contactPairs = std::move(merged);
}

void PhysicsImpl::DropPairsOf(ColliderId id) {
  WakeTouching(id);
  std::erase_if(triggerPairs, [&](const PairKey& key) {
    if (key.a != id && key.b != id) return false;
    triggerEvents.push_back({ContactPhase::Exit, key.a, key.b});
    return true;
  });
  std::erase_if(contactPairs, [&](const ContactRecord& record) {
    if (record.key.a != id && record.key.b != id) return false;
    collisionEvents.push_back({ContactPhase::Exit, record.key.a, record.key.b, record.bodyA, record.bodyB});
    return true;
  });
}

void PhysicsImpl::WakeTouching(ColliderId id) {
  auto wake = [&](ColliderId other) {
    const ColliderRecord* collider = colliders.Get(other);
    BodyRecord* body = collider ? bodies.Get(collider->body) : nullptr;
    if (body && body->desc.mode == BodyMode::Dynamic) body->rigid->activate(true);
  };
  for (const ContactRecord& record : contactPairs) {
    if (record.key.a == id) wake(record.key.b);
    if (record.key.b == id) wake(record.key.a);
  }
}

}  // namespace stagor
