// Bodies: their Bullet object, shape, mass and flags, rebuilt whenever mode or colliders change.
#include <cmath>

#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

// Builds and tears down the Bullet side of a body. RebuildBody does the main work: it takes the
// body out of the world, remakes its shapes, centre of mass and inertia, applies the flags and
// pose, and puts it back with its joints. CreateBody only fills a record and hands it over;
// setters change the description and call it again. Bullet places a body by its centre of mass,
// while callers give the pose of the body's own origin; frameOffset bridges the two.
constexpr float kSameSpot =
    1e-5f;  // metres: a lone collider this close to the centre of mass needs no compound

// Takes a unit quaternion. q and -q are the same turn, hence the outer absolute value; the
// tolerance lets through turns of up to about 0.16 degrees.
bool IsIdentity(const btQuaternion& q) { return std::abs(std::abs(q.w()) - 1) < 1e-6f; }

/// Inertia about the centre of mass in body axes, from each child's own inertia moved there. Only the
/// diagonal is kept: Bullet wants principal axes, and bodies are rarely lopsided enough to matter.
btVector3 CompoundInertia(const std::vector<std::pair<btTransform, const ColliderRecord*>>& children,
                          float mass) {
  float volume = 0;
  for (auto& [frame, collider] : children) volume += collider->volume;
  btMatrix3x3 total(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (auto& [frame, collider] : children) {
    // Mass is shared by volume: 10 kg over volumes 1 and 4 gives 2 and 8. Without any volume the
    // children share it equally, which avoids a division by zero.
    float share = volume > 0 ? mass * collider->volume / volume : mass / float(children.size());
    btVector3 local(0, 0, 0);
    collider->shape->calculateLocalInertia(share, local);
    btMatrix3x3 r = frame.getBasis();
    // R * diag(local) * R^T turns the child's own inertia into body axes.
    btMatrix3x3 rotated = r.scaled(local) * r.transpose();
    btVector3 o = frame.getOrigin();
    // Parallel axis term: a 2 kg child at (3, 0, 0) adds 0 about x and 2 * 9 = 18 about y and z.
    btMatrix3x3 shift(o.dot(o) - o.x() * o.x(), -o.x() * o.y(), -o.x() * o.z(),  //
                      -o.y() * o.x(), o.dot(o) - o.y() * o.y(), -o.y() * o.z(),  //
                      -o.z() * o.x(), -o.z() * o.y(), o.dot(o) - o.z() * o.z());
    for (int i = 0; i < 3; ++i) total[i] += rotated[i] + shift[i] * share;
  }
  return {total[0][0], total[1][1], total[2][2]};
}

// Half the thinnest side of the shape's box in body axes, at least 0.01 so that a flat shape
// cannot bring the CCD threshold down to zero.
float MinHalfExtent(const btCollisionShape* shape, const btTransform& frame) {
  btVector3 min, max;
  shape->getAabb(frame, min, max);
  btVector3 half = (max - min) * 0.5f;
  return std::max(0.01f, std::min(half.x(), std::min(half.y(), half.z())));
}

}  // namespace

// Copies the description onto the Bullet body without taking it out of the world, so setters may
// call it alone. Both mode bits are cleared first, or a body would keep the bit of its former
// mode.
void PhysicsImpl::ApplyFlags(BodyRecord& body) {
  btRigidBody& rigid = *body.rigid;
  int flags = rigid.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (body.desc.mode == BodyMode::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (body.desc.mode == BodyMode::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rigid.setCollisionFlags(flags);
  // Forced, because setActivationState does not leave DISABLE_DEACTIVATION. A sleeping dynamic
  // body therefore wakes whenever its flags are applied.
  if (body.desc.mode == BodyMode::Kinematic || (body.desc.mode == BodyMode::Dynamic && !body.desc.canSleep))
    rigid.forceActivationState(DISABLE_DEACTIVATION);
  else if (body.desc.mode == BodyMode::Dynamic)
    rigid.forceActivationState(ACTIVE_TAG);
  // Without the disable flag, addRigidBody would overwrite the zero gravity set below with the
  // world's.
  rigid.setFlags(BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY |
                 (body.desc.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY));
  rigid.setGravity(body.desc.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
  rigid.setDamping(0, 0);
  uint32_t c = body.desc.constraints;
  rigid.setLinearFactor(
      btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
  rigid.setAngularFactor(
      btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));
  // Bullet multiplies the two sides' values; square roots make that the geometric mean.
  const ColliderRecord* first = body.children.empty() ? nullptr : colliders.Get(body.children[0]);
  // The first solid collider's material stands for the whole body. Frictions 0.2 and 0.8 meet as
  // sqrt(0.2) * sqrt(0.8) = 0.4.
  rigid.setFriction(std::sqrt(std::max(0.0f, first ? first->desc.friction : 0.6f)));
  rigid.setRestitution(std::sqrt(std::max(0.0f, first ? first->desc.bounciness : 0.0f)));
}

// Safe to repeat: pose is carried over, and so are the velocities of a dynamic body. Every id in
// body.colliders must be live, since the records are dereferenced unchecked.
void PhysicsImpl::RebuildBody(BodyId id) {
  BodyRecord* found = bodies.Get(id);
  if (!found) return;
  BodyRecord& body = *found;
  // Read before the centre of mass changes below. A body not yet in the world has no Bullet pose
  // to trust, so its recorded one is used.
  Pose pose = body.inWorld ? BodyPose(body) : body.current;
  btVector3 velocity = body.rigid->getLinearVelocity(), angular = body.rigid->getAngularVelocity();
  RemoveJointsOf(body);
  // Bullet takes the collision group when a body is added, so new layers only count after removing
  // and adding it again.
  if (body.inWorld) world.removeRigidBody(body.rigid.get());
  body.inWorld = false;

  // Shapes whose kind depends on the mode (a mesh is a hull only on a dynamic body) are remade.
  bool dynamic = body.desc.mode == BodyMode::Dynamic;
  body.children.clear();
  body.layerBits = 0;
  for (ColliderId child : body.colliders) {
    ColliderRecord& collider = *colliders.Get(child);
    if (!collider.desc.enabled || collider.desc.isTrigger) continue;
    bool wantsHull = collider.desc.shape.type == ShapeType::Mesh && (dynamic || collider.desc.shape.convex);
    if (collider.desc.shape.type == ShapeType::Mesh && wantsHull != collider.hull) {
      BuildShape(collider, dynamic);
    }
    body.children.push_back(child);
    // The body's group is the union of its solids' layers: layers 0 and 3 give binary 1001.
    body.layerBits |= 1u << collider.desc.layer;
  }

  std::vector<std::pair<btTransform, const ColliderRecord*>> frames;
  for (ColliderId child : body.children) {
    const ColliderRecord& collider = *colliders.Get(child);
    frames.emplace_back(ToBt(Pose{collider.desc.position, collider.desc.rotation}) * collider.offset,
                        &collider);
  }
  // Average of the shape centres weighted by volume: volume 1 at x = 0 and volume 3 at x = 4 give
  // x = 3. Shapes without volume get a tiny weight, so they decide only when nothing else does. A
  // centre set by the caller is left alone.
  if (!body.customCenter) {
    btVector3 sum(0, 0, 0);
    float weight = 0;
    for (auto& [frame, collider] : frames) {
      float w = collider->volume > 0 ? collider->volume : 1e-6f;
      sum += frame.getOrigin() * w;
      weight += w;
    }
    body.centerOfMass = weight > 0 ? ToVec(sum / weight) : Vec3(0);
  }
  btTransform toCenter(btQuaternion::getIdentity(), -ToBt(body.centerOfMass));
  for (auto& [frame, collider] : frames) frame = toCenter * frame;

  auto compound = std::make_unique<btCompoundShape>(true, int(frames.size()));
  // A lone, unturned, centred shape is given to Bullet directly, without a compound around it.
  bool direct = frames.size() == 1 && IsIdentity(frames[0].first.getRotation()) &&
                frames[0].first.getOrigin().length() < kSameSpot;
  // Ends as the smallest half extent among the children; a body without solids keeps this huge
  // value.
  body.ccdThreshold = 1e9f;
  for (auto& [frame, collider] : frames) {
    compound->addChildShape(frame, collider->shape.get());
    body.ccdThreshold = std::min(body.ccdThreshold, MinHalfExtent(collider->shape.get(), frame));
  }
  compound->setUserPointer(nullptr);
  // The body must point at its new shape before the next line frees the old compound.
  body.rigid->setCollisionShape(direct ? frames[0].second->shape.get() : compound.get());
  body.compound = std::move(compound);

  if (dynamic) {
    // Without solids each axis gets a tenth of the mass, as zero inertia would mean a body that
    // cannot be turned.
    btVector3 inertia = frames.empty() ? btVector3(0.1f, 0.1f, 0.1f) * body.desc.mass
                        : direct       ? btVector3(0, 0, 0)
                                       : CompoundInertia(frames, body.desc.mass);
    if (direct) frames[0].second->shape->calculateLocalInertia(body.desc.mass, inertia);
    body.rigid->setMassProps(body.desc.mass, inertia);
  } else {
    body.rigid->setMassProps(0, btVector3(0, 0, 0));
  }
  body.rigid->updateInertiaTensor();
  // Must follow setMassProps: a mass of 0 marks the body static, which would be wrong for a
  // kinematic one, and setGravity needs the mass to work out the force.
  ApplyFlags(body);
  // The new offset must be in place before the pose is applied. Passing false keeps previous and
  // current, so interpolation runs on across a rebuild.
  body.frameOffset = body.centerOfMass;
  SetBodyTransform(body, pose, false);
  body.rigid->setInterpolationWorldTransform(body.rigid->getWorldTransform());
  body.rigid->setLinearVelocity(dynamic ? velocity : btVector3(0, 0, 0));
  body.rigid->setAngularVelocity(dynamic ? angular : btVector3(0, 0, 0));
  world.addRigidBody(body.rigid.get(), int(body.layerBits), -1);
  body.inWorld = true;
  RebuildJointsOf(body);
  SyncTriggers(body);
}

// Turns the offset with the body before adding it: a pose at (5, 0, 0) turned 90 degrees about z
// with offset (0, 1, 0) puts Bullet's origin at (4, 0, 0).
void PhysicsImpl::SetBodyTransform(BodyRecord& body, const Pose& pose, bool resetInterpolation) {
  btTransform t = ToBt(pose);
  t.setOrigin(t.getOrigin() + t.getBasis() * ToBt(body.frameOffset));
  body.rigid->setCenterOfMassTransform(t);
  if (resetInterpolation) {
    body.rigid->setInterpolationWorldTransform(t);
    // Equal poses leave nothing to blend, so the body shows at its new place at once.
    body.previous = body.current = pose;
  }
  if (body.inWorld) world.updateSingleAabb(body.rigid.get());
  SyncTriggers(body);
}

// Colliders with a world object of their own do not follow the rigid body by themselves, so each
// move of the body must place them and refresh their bounds.
void PhysicsImpl::SyncTriggers(const BodyRecord& body) {
  for (ColliderId id : body.colliders) {
    ColliderRecord& collider = *colliders.Get(id);
    if (!collider.inWorld) continue;
    collider.object->setWorldTransform(ShapeTransform(collider));
    world.updateSingleAabb(collider.object.get());
  }
}

// Returns an empty id when a checked value is not finite. A mass of zero or less becomes 1 here,
// while SetMass refuses it.
BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
  if (!CheckFinite(desc.position, "body position") || !CheckFinite(desc.rotation, "body rotation") ||
      !CheckFinite(desc.mass, "mass") || !CheckFinite(desc.drag, "drag") ||
      !CheckFinite(desc.angularDrag, "angular drag"))
    return {};
  BodyId id = impl_->bodies.Add();
  BodyRecord& body = *impl_->bodies.Get(id);
  body.desc = desc;
  body.desc.rotation = Normalized(desc.rotation);
  body.desc.mass = desc.mass > 0 ? desc.mass : 1;
  body.desc.drag = std::max(0.0f, desc.drag);
  body.desc.angularDrag = std::max(0.0f, desc.angularDrag);
  body.current = body.previous = {desc.position, body.desc.rotation};
  body.compound = std::make_unique<btCompoundShape>();
  // Mass 0 and the empty compound are placeholders that RebuildBody replaces.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.compound.get());
  body.rigid = std::make_unique<btRigidBody>(info);
  body.rigid->setUserIndex(int(id.index));
  body.rigid->setUserIndex2(kBodyObject);
  impl_->RebuildBody(id);
  return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body) return;
  // Walks a copy, so DestroyJoint may shorten the body's own list meanwhile.
  for (JointId joint : std::vector<JointId>(body->joints)) DestroyJoint(joint);
  Pose pose = impl_->BodyPose(*body);
  std::vector<ColliderId> attached = body->colliders;
  // Pairs of the body's solids end with it; its colliders stay as static ones at their place.
  for (ColliderId child : attached) impl_->DropPairsOf(child);
  impl_->world.removeRigidBody(body->rigid.get());
  body->inWorld = false;
  for (ColliderId child : attached) {
    ColliderRecord& collider = *impl_->colliders.Get(child);
    impl_->RemoveColliderObject(collider);
    // From here the collider's description holds a world pose: a collider at (1, 0, 0) on an
    // unturned body at (10, 0, 0) moves to (11, 0, 0).
    Pose world = ToPose(ToBt(pose) * ToBt(Pose{collider.desc.position, collider.desc.rotation}));
    collider.desc.position = world.position;
    collider.desc.rotation = world.rotation;
    collider.body = {};
  }
  // Frees the rigid body and compound, which point at the colliders' shapes, before any shape is
  // remade below. `body` dangles afterwards.
  impl_->bodies.Remove(id);
  for (ColliderId child : attached) {
    ColliderRecord& collider = *impl_->colliders.Get(child);
    // A mesh that was a hull only because the body was dynamic gets its static shape back.
    if (collider.hull && !collider.desc.shape.convex) impl_->BuildShape(collider, false);
    if (collider.desc.enabled) impl_->AddColliderObject(child);
  }
}

bool PhysicsWorld::IsValid(BodyId id) const { return impl_->bodies.Get(id) != nullptr; }

}  // namespace stagor
