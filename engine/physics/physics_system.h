#pragma once
// Connects the rigid-body world to the scene. Components register here; each fixed step pushes what code
// changed on transforms and fields, steps the world by 0.02 s, writes the moved bodies back to their
// transforms and hands the contact events to the components' hooks (on the collider's object and on its
// body's). After the frame's last step, interpolated bodies are shown between the last two poses.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace stagor {

class CharacterController;
class Collider;
class Joint;
class Rigidbody;

class PhysicsSystem final : public EngineSystem {
 public:
  /// Made on first use and plugged into the frame; it reads the layer matrix from content/layers.json.
  static PhysicsSystem& Get();
  /// Unplugs and frees it (program end and tests); the next Get makes a fresh one.
  static void Shutdown();

  PhysicsWorld& Sim() { return world_; }

  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Joint& joint);
  void Remove(Joint& joint);
  /// Links world handles to their components, for events and query hits.
  void Map(Collider& collider, ColliderId id) { colliderOf_[id] = &collider; }
  void Unmap(ColliderId id) { colliderOf_.erase(id); }
  void Map(Rigidbody& body, BodyId id) { bodyOf_[id] = &body; }
  void Unmap(BodyId id) { bodyOf_.erase(id); }
  Collider* ColliderOf(ColliderId id) const;
  Rigidbody* BodyOf(BodyId id) const;
  /// Hands queued contact events to the hooks now (also done after every step).
  void DeliverEvents();
  /// Reads "ignoreCollisions": [[layer, layer], ...] (numbers or names) from the layers file.
  void LoadLayerMatrix(const std::string& path);

  void OnFixedStep() override;
  void OnAfterFixedSteps() override;

  ~PhysicsSystem() override;

 private:
  PhysicsSystem();
  template <class Hook>
  void Send(ColliderId self, ColliderId other, const char* name, Hook&& hook);
  void DeliverTrigger(const TriggerEvent& event);
  void DeliverCollision(const CollisionEvent& event);

  PhysicsWorld world_;
  std::vector<Rigidbody*> bodies_;  // in order of enabling
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
  std::map<ColliderId, Collider*> colliderOf_;
  std::map<BodyId, Rigidbody*> bodyOf_;
  float pending_ = 0;  // seconds this frame is past the latest step
  int stepsThisFrame_ = 0;
  uint64_t lastFrame_ = 0;
};

}  // namespace stagor
