// Colliders: creation, run-time changes and the objects of triggers and of colliders without a body.
#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

bool ValidPose(const Pose& pose, const char* what) {
  return CheckFinite(pose.position, what) && CheckFinite(pose.rotation, what);
}

// The rule that splits the colliders: a solid on a body is part of that body's own shape and needs
// RebuildBody to change, while triggers and colliders without a body have a collision object of
// their own. Whether the collider is enabled is not looked at; callers check that themselves.
bool SolidOnBody(const PhysicsImpl& impl, const ColliderRecord& collider) {
  return impl.bodies.Get(collider.body) && !collider.desc.isTrigger;
}

}  // namespace

// Puts a trigger or a bodiless collider into the world from its record, so shape, pose, body and
// layer must be set by then. The object is made once and reused on later insertions.
void PhysicsImpl::AddColliderObject(ColliderId id) {
  ColliderRecord& collider = *colliders.Get(id);
  if (!collider.object) {
    collider.object = std::make_unique<btCollisionObject>();
    collider.object->setUserIndex(int(id.index));
    collider.object->setUserIndex2(kColliderObject);
  }
  btCollisionObject& object = *collider.object;
  const BodyRecord* body = bodies.Get(collider.body);
  bool moving = body && body->desc.mode != BodyMode::Static;
  int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (collider.desc.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  object.setCollisionShape(collider.shape.get());
  // Bullet by default multiplies the two sides' values, so storing roots yields their geometric
  // mean: 0.4 against 0.9 gives 0.6, and two surfaces of 0.6 keep 0.6. The clamp keeps a negative
  // value out of the root.
  object.setFriction(std::sqrt(std::max(0.0f, collider.desc.friction)));
  object.setRestitution(std::sqrt(std::max(0.0f, collider.desc.bounciness)));
  object.setWorldTransform(ShapeTransform(collider));
  object.setInterpolationWorldTransform(object.getWorldTransform());
  // The layer becomes the group bit at insertion, which is why a change of layer has to take the
  // object out and put it back. The mask of -1 refuses no group here.
  world.addCollisionObject(&object, int(1u << collider.desc.layer), -1);
  // Triggers stay awake so that their pairs are tested every step even next to sleeping bodies; plain
  // static colliders sleep and cost nothing until something touches them.
  object.forceActivationState(collider.desc.isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  collider.inWorld = true;
}

// Does nothing for a collider that is not in the world, so callers need not check. The object
// itself is kept for reuse.
void PhysicsImpl::RemoveColliderObject(ColliderRecord& collider) {
  if (!collider.inWorld) return;
  world.removeCollisionObject(collider.object.get());
  collider.inWorld = false;
}

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc, BodyId bodyId) {
  // All checks come before a record is added, so a refused collider leaves nothing behind.
  if (!ValidPose({desc.position, desc.rotation}, "collider pose") || !ValidShape(desc.shape)) return {};
  if (desc.layer < 0 || desc.layer >= kLayerCount) {
    Log::Error("Physics: refused collider layer {}", desc.layer);
    return {};
  }
  BodyRecord* body = impl_->bodies.Get(bodyId);
  ColliderId id = impl_->colliders.Add();
  ColliderRecord& collider = *impl_->colliders.Get(id);
  collider.desc = desc;
  collider.desc.rotation = Normalized(desc.rotation);
  // A body id that no longer resolves is dropped, and the collider is then treated as having no
  // body.
  collider.body = body ? bodyId : BodyId{};
  impl_->BuildShape(collider, body && body->desc.mode == BodyMode::Dynamic);
  if (!body) {
    if (desc.enabled) impl_->AddColliderObject(id);
    return id;
  }
  // Listed even when disabled, so that enabling it later only needs a rebuild of the body.
  body->colliders.push_back(id);
  if (!desc.enabled) return id;
  if (desc.isTrigger)
    impl_->AddColliderObject(id);
  else
    impl_->RebuildBody(bodyId);
  return id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
  ColliderRecord* collider = impl_->colliders.Get(id);
  if (!collider) return;
  // Pairs are dropped while the record still exists. The collider then leaves the body's list
  // before the rebuild, so that the new body shape is made without it, and the record goes last.
  impl_->DropPairsOf(id);
  impl_->RemoveColliderObject(*collider);
  if (BodyRecord* body = impl_->bodies.Get(collider->body)) {
    std::erase(body->colliders, id);
    if (!collider->desc.isTrigger && collider->desc.enabled) impl_->RebuildBody(collider->body);
  }
  impl_->colliders.Remove(id);
}

bool PhysicsWorld::IsValid(ColliderId id) const { return impl_->colliders.Get(id) != nullptr; }

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
  ColliderRecord* collider = impl_->colliders.Get(id);
  if (!collider || collider->desc.enabled == enabled) return;
  if (!enabled) impl_->DropPairsOf(id);
  // Set before the rebuild below, which is told only the body's id and serves both switching on
  // and switching off.
  collider->desc.enabled = enabled;
  bool onBody = impl_->bodies.Get(collider->body) != nullptr;
  if (onBody && !collider->desc.isTrigger) {
    impl_->RebuildBody(collider->body);
  } else if (enabled) {
    impl_->AddColliderObject(id);
  } else {
    impl_->RemoveColliderObject(*collider);
  }
}

bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
  const ColliderRecord* collider = impl_->colliders.Get(id);
  return collider && collider->desc.enabled;
}

namespace {

/// Applies a change that alters how a collider takes part: its object goes back into the world, or its body
/// is rebuilt. `change` runs while the collider is out of the world.
template <class Change>
void Reinsert(PhysicsImpl& impl, ColliderId id, Change&& change) {
  ColliderRecord& collider = *impl.colliders.Get(id);
  // Asked before and after the change, because the change may move the collider between the two
  // kinds. A solid on a body that turns trigger gets its own object and the body is rebuilt
  // without it; the other way round, only the body is rebuilt. A trigger that stays one is
  // reinserted and leaves the body alone.
  bool wasSolidOnBody = SolidOnBody(impl, collider);
  impl.RemoveColliderObject(collider);
  change(collider);
  // While disabled, the change is only recorded; enabling the collider later puts it to use.
  if (!collider.desc.enabled) return;
  bool solidOnBody = SolidOnBody(impl, collider);
  if (!solidOnBody) impl.AddColliderObject(id);
  if (wasSolidOnBody || solidOnBody) impl.RebuildBody(collider.body);
}

}  // namespace

void PhysicsWorld::SetColliderShape(ColliderId id, const ShapeDesc& shape) {
  ColliderRecord* collider = impl_->colliders.Get(id);
  if (!collider || !ValidShape(shape)) return;
  const BodyRecord* body = impl_->bodies.Get(collider->body);
  bool dynamic = body && body->desc.mode == BodyMode::Dynamic;
  Reinsert(*impl_, id, [&](ColliderRecord& c) {
    c.desc.shape = shape;
    impl_->BuildShape(c, dynamic);
  });
}

// The pointer leads into the collider's record, so copy the shape if it must outlive the collider.
const ShapeDesc* PhysicsWorld::GetColliderShape(ColliderId id) const {
  const ColliderRecord* collider = impl_->colliders.Get(id);
  return collider ? &collider->desc.shape : nullptr;
}

void PhysicsWorld::SetColliderTrigger(ColliderId id, bool trigger) {
  ColliderRecord* collider = impl_->colliders.Get(id);
  if (!collider || collider->desc.isTrigger == trigger) return;
  // A solid and a trigger never pair alike, so the old pairs end here.
  impl_->DropPairsOf(id);
  const BodyRecord* body = impl_->bodies.Get(collider->body);
  bool dynamic = body && body->desc.mode == BodyMode::Dynamic;
  Reinsert(*impl_, id, [&](ColliderRecord& c) {
    c.desc.isTrigger = trigger;
    // The flag is already changed here, so a mesh is built for its new role. Other shape types
    // keep the shape they have.
    if (c.desc.shape.type == ShapeType::Mesh) impl_->BuildShape(c, dynamic);
  });
}

bool PhysicsWorld::IsTrigger(ColliderId id) const {
  const ColliderRecord* collider = impl_->colliders.Get(id);
  return collider && collider->desc.isTrigger;
}

void PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
  ColliderRecord* collider = impl_->colliders.Get(id);
  if (!collider || collider->desc.layer == layer) return;
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("Physics: refused collider layer {}", layer);
    return;
  }
  Reinsert(*impl_, id, [&](ColliderRecord& c) {
    c.desc.layer = layer;
    // The shape carries the layer too, so both copies change together.
    c.shape->setUserIndex(layer);
  });
}

// An unknown id gives 0, which is also a real layer; IsValid tells the two apart.
int PhysicsWorld::GetColliderLayer(ColliderId id) const {
  const ColliderRecord* collider = impl_->colliders.Get(id);
  return collider ? collider->desc.layer : 0;
}

void PhysicsWorld::SetColliderMaterial(ColliderId id, float friction, float bounciness) {
  ColliderRecord* collider = impl_->colliders.Get(id);
  if (!collider || !CheckFinite(friction, "friction") || !CheckFinite(bounciness, "bounciness")) return;
  // The record keeps the plain values, limited to their ranges (a bounciness of 1.5 is stored as
  // 1), and the object gets their roots as in AddColliderObject. A solid on a body may have no
  // object, so the body's flags are refreshed as well.
  collider->desc.friction = std::max(0.0f, friction);
  collider->desc.bounciness = std::clamp(bounciness, 0.0f, 1.0f);
  if (collider->object) {
    collider->object->setFriction(std::sqrt(collider->desc.friction));
    collider->object->setRestitution(std::sqrt(collider->desc.bounciness));
  }
  if (BodyRecord* body = impl_->bodies.Get(collider->body)) impl_->ApplyFlags(*body);
}

void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& pose) {
  ColliderRecord* collider = impl_->colliders.Get(id);
  if (!collider || !ValidPose(pose, "collider pose")) return;
  collider->desc.position = pose.position;
  collider->desc.rotation = Normalized(pose.rotation);
  BodyRecord* body = impl_->bodies.Get(collider->body);
  // Own object: move it and refresh its box in the broadphase, which would otherwise still hold
  // the old place. Outside the world the stored pose is enough, since insertion reads it.
  if (!body || collider->desc.isTrigger) {
    if (collider->inWorld) {
      collider->object->setWorldTransform(impl_->ShapeTransform(*collider));
      impl_->world.updateSingleAabb(collider->object.get());
      // Bodies asleep against a collider that code moves would not notice that it has gone, so
      // they are woken.
      if (!body) impl_->WakeTouching(id);
    }
    return;
  }
  if (!collider->desc.enabled) return;
  // A child of a compound moves in place; anything else reshapes the body.
  auto child = std::find(body->children.begin(), body->children.end(), id);
  if (body->rigid->getCollisionShape() == body->compound.get() && child != body->children.end()) {
    // The compound's origin lies frameOffset away from the body's, so that is taken off first.
    // With an offset of (0, 0.5, 0), no rotation and an identity collider offset, a pose at (0, 2,
    // 0) puts the child at (0, 1.5, 0).
    btTransform frame =
        btTransform(btQuaternion::getIdentity(), -ToBt(body->frameOffset)) * ToBt(pose) * collider->offset;
    // Relies on the children list and the compound having the same order; the index found in one
    // is used in the other.
    body->compound->updateChildTransform(int(child - body->children.begin()), frame, true);
    impl_->world.updateSingleAabb(body->rigid.get());
    return;
  }
  impl_->RebuildBody(collider->body);
}

void PhysicsWorld::AttachCollider(ColliderId id, BodyId bodyId, const Pose& pose) {
  ColliderRecord* collider = impl_->colliders.Get(id);
  if (!collider || !ValidPose(pose, "collider pose")) return;
  BodyRecord* target = impl_->bodies.Get(bodyId);
  // An id that does not resolve counts as no body, so "none to none" is also a plain change of
  // pose.
  if (collider->body == (target ? bodyId : BodyId{})) {
    SetColliderPose(id, pose);
    return;
  }
  BodyId old = collider->body;
  // Taken before the body changes, since the answer depends on the old one. The old body is
  // rebuilt only if this collider was part of its shape.
  bool wasSolidOnBody = SolidOnBody(*impl_, *collider);
  if (BodyRecord* from = impl_->bodies.Get(old)) std::erase(from->colliders, id);
  impl_->RemoveColliderObject(*collider);
  if (wasSolidOnBody && collider->desc.enabled) impl_->RebuildBody(old);
  collider = impl_->colliders.Get(id);
  collider->body = target ? bodyId : BodyId{};
  collider->desc.position = pose.position;
  collider->desc.rotation = Normalized(pose.rotation);
  // Rebuilt for the new body because a mesh takes another form on a dynamic one.
  impl_->BuildShape(*collider, target && target->desc.mode == BodyMode::Dynamic);
  if (target) target->colliders.push_back(id);
  if (!collider->desc.enabled) return;
  if (target && !collider->desc.isTrigger)
    impl_->RebuildBody(bodyId);
  else
    impl_->AddColliderObject(id);
}

BodyId PhysicsWorld::GetColliderBody(ColliderId id) const {
  const ColliderRecord* collider = impl_->colliders.Get(id);
  return collider ? collider->body : BodyId{};
}

uint64_t PhysicsWorld::GetColliderUser(ColliderId id) const {
  const ColliderRecord* collider = impl_->colliders.Get(id);
  return collider ? collider->desc.user : 0;
}

Pose PhysicsWorld::GetColliderWorldPose(ColliderId id) const {
  const ColliderRecord* collider = impl_->colliders.Get(id);
  return collider ? impl_->ColliderWorldPose(*collider) : Pose{};
}

Aabb PhysicsWorld::GetBounds(ColliderId id) const {
  const ColliderRecord* collider = impl_->colliders.Get(id);
  if (!collider) return {};
  btVector3 min, max;
  // Worked out from the shape and pose, not read from the broadphase, so it also answers for
  // disabled colliders and for solids inside a body.
  collider->shape->getAabb(impl_->ShapeTransform(*collider), min, max);
  return {ToVec(min), ToVec(max)};
}

}  // namespace stagor
