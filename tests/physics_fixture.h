#pragma once
// A physics world with helpers that make the common bodies of the physics tests.
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"

namespace stagor::testing {

inline constexpr float kStep = 0.02f;

struct PhysicsFixture : ::testing::Test {
  PhysicsWorld world;

  BodyId Body(BodyMode mode, const Vec3& position, bool gravity = true, float mass = 1) {
    BodyDesc desc;
    desc.mode = mode;
    desc.position = position;
    desc.useGravity = gravity;
    desc.mass = mass;
    return world.CreateBody(desc);
  }
  ColliderId Box(const Vec3& position, const Vec3& size, BodyId body = {}, bool trigger = false,
                 int layer = 0) {
    ColliderDesc desc;
    desc.shape.type = ShapeType::Box;
    desc.shape.size = size;
    desc.position = position;
    desc.isTrigger = trigger;
    desc.layer = layer;
    return world.CreateCollider(desc, body);
  }
  ColliderId Sphere(const Vec3& position, float radius, BodyId body = {}, bool trigger = false,
                    int layer = 0) {
    ColliderDesc desc;
    desc.shape.type = ShapeType::Sphere;
    desc.shape.radius = radius;
    desc.position = position;
    desc.isTrigger = trigger;
    desc.layer = layer;
    return world.CreateCollider(desc, body);
  }
  /// A dynamic 1 m box falling from `position`.
  BodyId FallingBox(const Vec3& position) {
    BodyId body = Body(BodyMode::Dynamic, position);
    Box({0, 0, 0}, Vec3(1), body);
    return body;
  }
  /// A 200 m square slab whose top is at y = 0.
  ColliderId Ground(float thickness = 1) { return Box({0, -thickness / 2, 0}, {200, thickness, 200}); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Step(kStep);
  }
};

}  // namespace stagor::testing
