#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/content_json.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/joint_components.h"
#include "engine/physics/rigidbody.h"

namespace stagor {
namespace {

/// The world's own cap on the time one frame may hand to fixed steps (eight steps).
constexpr float kMaxCatchUp = Time::kFixedDelta * 8;

std::unique_ptr<PhysicsSystem>& Active() {
  static std::unique_ptr<PhysicsSystem> system;
  return system;
}

int Depth(const Transform& transform) {
  int depth = 0;
  for (const Transform* at = transform.Parent(); at; at = at->Parent()) ++depth;
  return depth;
}

/// Writes bodies' poses parents first, so that a child body is not carried off by its parent's write.
void WritePoses(std::vector<Rigidbody*>& bodies, float alpha) {
  std::stable_sort(bodies.begin(), bodies.end(), [](Rigidbody* a, Rigidbody* b) {
    return Depth(a->GetTransform()) < Depth(b->GetTransform());
  });
  for (Rigidbody* body : bodies) body->WritePose(alpha);
  for (Rigidbody* body : bodies) body->KeepTransformVersion();
}

/// A dynamic body below one that was just written was carried along by its parent's transform: it goes back
/// to its own pose. Kinematic ones follow their parents, as hit boxes on animated bones do.
void RestoreCarried(const std::vector<Rigidbody*>& all, const std::vector<Rigidbody*>& written) {
  if (written.empty()) return;
  std::set<const Transform*> moved;
  for (Rigidbody* body : written) moved.insert(&body->GetTransform());
  std::vector<Rigidbody*> carried;
  for (Rigidbody* body : all) {
    if (body->isKinematic || !body->HasBody() || !body->TransformChanged() ||
        moved.count(&body->GetTransform()))
      continue;
    for (const Transform* at = body->GetTransform().Parent(); at; at = at->Parent())
      if (moved.count(at)) {
        carried.push_back(body);
        break;
      }
  }
  WritePoses(carried, 1);
}

// A layer by number, or by a name the same file gives it (the file may be read before the names are set).
int LayerOf(const Json& value, const Json& file, const std::string& path) {
  int layer = value.is_number_integer() ? value.get<int>() : -1;
  if (value.is_string()) {
    layer = Layers::NameToLayer(value.get<std::string>());
    for (auto& [number, name] : file.items())
      if (name.is_string() && name == value && !number.empty() && std::isdigit(number[0]))
        layer = std::stoi(number);
  }
  if (layer < 0 || layer >= kLayerCount)
    throw ContentError(path, "ignoreCollisions", "no such layer: " + value.dump());
  return layer;
}

}  // namespace

PhysicsSystem& PhysicsSystem::Get() {
  auto& active = Active();
  if (!active) {
    active.reset(new PhysicsSystem());
    World::AddSystem(active.get());
    if (Content::Exists("layers.json")) active->LoadLayerMatrix("layers.json");
  }
  return *active;
}

void PhysicsSystem::Shutdown() {
  auto& active = Active();
  if (!active) return;
  World::RemoveSystem(active.get());
  active.reset();
}

PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::LoadLayerMatrix(const std::string& path) {
  Json json = ReadJsonFile(path);
  auto pairs = json.find("ignoreCollisions");
  if (pairs == json.end()) return;
  for (const Json& pair : *pairs) {
    if (!pair.is_array() || pair.size() != 2)
      throw ContentError(path, "ignoreCollisions", "each entry is a pair of layers");
    world_.SetLayerCollision(LayerOf(pair[0], json, path), LayerOf(pair[1], json, path), false);
  }
}

void PhysicsSystem::Add(Rigidbody& body) { bodies_.push_back(&body); }
void PhysicsSystem::Remove(Rigidbody& body) { std::erase(bodies_, &body); }
void PhysicsSystem::Add(Collider& collider) { colliders_.push_back(&collider); }
void PhysicsSystem::Remove(Collider& collider) { std::erase(colliders_, &collider); }
void PhysicsSystem::Add(Joint& joint) { joints_.push_back(&joint); }
void PhysicsSystem::Remove(Joint& joint) { std::erase(joints_, &joint); }

Collider* PhysicsSystem::ColliderOf(ColliderId id) const {
  auto found = colliderOf_.find(id);
  return found == colliderOf_.end() ? nullptr : found->second;
}

Rigidbody* PhysicsSystem::BodyOf(BodyId id) const {
  auto found = bodyOf_.find(id);
  return found == bodyOf_.end() ? nullptr : found->second;
}

void PhysicsSystem::OnFixedStep() {
  for (Rigidbody* body : std::vector<Rigidbody*>(bodies_)) body->Sync();
  for (Collider* collider : std::vector<Collider*>(colliders_)) collider->Sync();
  for (Joint* joint : std::vector<Joint*>(joints_)) joint->Sync();

  world_.Step(Time::kFixedDelta);
  ++stepsThisFrame_;

  std::vector<Rigidbody*> moved;
  for (BodyId id : world_.MovedBodies())
    if (Rigidbody* body = BodyOf(id)) moved.push_back(body);
  WritePoses(moved, 1);
  RestoreCarried(bodies_, moved);

  for (JointId broken : world_.TakeBrokenJoints())
    for (Joint* joint : std::vector<Joint*>(joints_))
      if (joint->Handle() == broken) joint->Broke();
  DeliverEvents();
}

void PhysicsSystem::OnAfterFixedSteps() {
  // Mirrors the frame's own accumulator: the share of a step that this frame is past the latest one. The
  // clocks restart with the world.
  if (Time::FrameCount() <= lastFrame_) pending_ = 0;
  lastFrame_ = Time::FrameCount();
  pending_ = std::min(pending_ + Time::Delta(), kMaxCatchUp) - Time::kFixedDelta * float(stepsThisFrame_);
  pending_ = std::clamp(pending_, 0.0f, Time::kFixedDelta);
  // Without a step (a paused game, or a short frame), what code moved still moves in the world now.
  if (stepsThisFrame_ == 0) {
    for (Rigidbody* body : std::vector<Rigidbody*>(bodies_)) body->Sync();
    for (Collider* collider : std::vector<Collider*>(colliders_)) collider->Sync();
  }
  stepsThisFrame_ = 0;
  std::vector<Rigidbody*> shown;
  for (Rigidbody* body : bodies_)
    if (body->interpolation == RigidbodyInterpolation::Interpolate) {
      body->Sync();  // a pose that code wrote since the step wins over the blend
      shown.push_back(body);
    }
  if (shown.empty()) return;
  WritePoses(shown, pending_ / Time::kFixedDelta);
  RestoreCarried(bodies_, shown);
}

void PhysicsSystem::DeliverEvents() {
  std::vector<TriggerEvent> triggers = world_.TakeTriggerEvents();
  std::vector<CollisionEvent> collisions = world_.TakeCollisionEvents();
  for (const TriggerEvent& event : triggers) DeliverTrigger(event);
  for (const CollisionEvent& event : collisions) DeliverCollision(event);
}

/// Calls `hook` on every live component of the collider's object, then of its body's object. The pair is
/// looked up again before each call, since a hook may disable or destroy either side.
template <class Hook>
void PhysicsSystem::Send(ColliderId self, ColliderId other, const char* name, Hook&& hook) {
  Collider* own = ColliderOf(self);
  if (!own) return;
  SceneObject* objects[2] = {&own->Owner(), nullptr};
  if (Rigidbody* body = own->AttachedRigidbody(); body && &body->Owner() != objects[0])
    objects[1] = &body->Owner();
  Ref<SceneObject> refs[2] = {Ref<SceneObject>(objects[0]), Ref<SceneObject>(objects[1])};
  for (Ref<SceneObject>& ref : refs) {
    for (size_t i = 0; ref.Get() && i < ref->Components().size(); ++i) {
      Collider* a = ColliderOf(self);
      Collider* b = ColliderOf(other);
      if (!a || !b || !ref.Get()) return;
      Component* component = ref->Components()[i].get();
      if (!component->IsActiveAndEnabled()) continue;
      World::Guard(*component, name, [&] { hook(*component, *a, *b); });
    }
  }
}

void PhysicsSystem::DeliverTrigger(const TriggerEvent& event) {
  static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  const char* name = kNames[int(event.phase)];
  auto hook = [phase = event.phase](Component& component, Collider&, Collider& other) {
    if (phase == ContactPhase::Enter)
      component.OnTriggerEnter(other);
    else if (phase == ContactPhase::Stay)
      component.OnTriggerStay(other);
    else
      component.OnTriggerExit(other);
  };
  Send(event.a, event.b, name, hook);
  Send(event.b, event.a, name, hook);
}

void PhysicsSystem::DeliverCollision(const CollisionEvent& event) {
  static constexpr const char* kNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
  const char* name = kNames[int(event.phase)];
  for (int side = 0; side < 2; ++side) {
    bool first = side == 0;
    float sign = first ? 1.0f : -1.0f;
    Collision collision;
    collision.rigidbody = BodyOf(first ? event.bodyB : event.bodyA);
    collision.contacts = event.contacts;
    for (ContactPoint& contact : collision.contacts) contact.normal *= sign;
    collision.impulse = event.impulse * sign;
    collision.relativeVelocity = event.relativeVelocity * sign;
    auto hook = [&](Component& component, Collider& self, Collider& other) {
      collision.thisCollider = &self;
      collision.collider = &other;
      if (event.phase == ContactPhase::Enter)
        component.OnCollisionEnter(collision);
      else if (event.phase == ContactPhase::Stay)
        component.OnCollisionStay(collision);
      else
        component.OnCollisionExit(collision);
    };
    Send(first ? event.a : event.b, first ? event.b : event.a, name, hook);
  }
}

}  // namespace stagor
