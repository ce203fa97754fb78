#pragma once
// The plain data of particle systems: one live particle, the authored records (bursts, colour and curve
// keys, sub-emitters) and the enums that pick shapes, spaces and how particles are drawn.
#include <cstdint>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace stagor {

class ParticleSystem;
class SceneObject;

/// One live particle. Position and velocity are in the system's simulation space (its own object's
/// space when local, the world when not); angles are degrees.
struct Particle {
  Vec3 position{0};
  Vec3 velocity{0};  // metres a second
  Vec3 rotation{0};  // Euler degrees; billboards turn by z alone
  Vec3 spin{0};      // degrees a second
  Color startColor{1};
  float startSize = 1;  // metres
  float age = 0;        // seconds lived
  float lifetime = 1;   // seconds it lives in all
  uint32_t randomSeed = 0;

  float NormalizedAge() const { return lifetime > 0 ? math::Clamp01(age / lifetime) : 1.0f; }
};

/// A number of particles at a moment of each cycle, repeated `cycles` times `interval` apart.
struct ParticleBurst {
  static void Describe(Type<ParticleBurst>& type);
  float time = 0;  // seconds into the cycle
  Vec2 count{10};  // random in this range, rounded
  int cycles = 1;
  float interval = 0.1f;
};

/// A colour at a point of a particle's life (0 at birth, 1 at death).
struct ColorKey {
  static void Describe(Type<ColorKey>& type);
  float time = 0;
  Color color{1};
};

/// A value at a point of a particle's life.
struct LifeKey {
  static void Describe(Type<LifeKey>& type);
  float time = 0;
  float value = 1;
};

/// Another system that emits where a particle of this one dies.
struct SubEmitter {
  static void Describe(Type<SubEmitter>& type);
  Ref<ParticleSystem> system;
  Vec2 count{5};
  bool inheritColor = false;
};

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box, Edge, MeshSurface };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<ParticleShape> kParticleShapeNames[] = {{ParticleShape::Point, "Point"},
                                                                 {ParticleShape::Sphere, "Sphere"},
                                                                 {ParticleShape::Hemisphere, "Hemisphere"},
                                                                 {ParticleShape::Cone, "Cone"},
                                                                 {ParticleShape::Box, "Box"},
                                                                 {ParticleShape::Edge, "Edge"},
                                                                 {ParticleShape::MeshSurface, "MeshSurface"}};
static_assert(EnumRowsDense(kParticleShapeNames));
enum class ParticleSpace { Local, World };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<ParticleSpace> kParticleSpaceNames[] = {{ParticleSpace::Local, "Local"},
                                                                 {ParticleSpace::World, "World"}};
static_assert(EnumRowsDense(kParticleSpaceNames));
enum class ParticleRenderMode { Billboard, StretchedBillboard, Mesh, None };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<ParticleRenderMode> kParticleRenderModeNames[] = {
    {ParticleRenderMode::Billboard, "Billboard"},
    {ParticleRenderMode::StretchedBillboard, "StretchedBillboard"},
    {ParticleRenderMode::Mesh, "Mesh"},
    {ParticleRenderMode::None, "None"}};
static_assert(EnumRowsDense(kParticleRenderModeNames));
/// What Stop does with the particles already out.
enum class ParticleStopBehaviour { StopEmitting, StopEmittingAndClear };

/// Where a particle met a collider.
struct ParticleCollisionEvent {
  Vec3 intersection{0};  // world
  Vec3 normal{0};
  Vec3 velocity{0};  // world, before the bounce
  Ref<SceneObject> other;
};

/// What the installed ray test reports.
struct ParticleRayHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  SceneObject* object = nullptr;  // the collider's object
};

/// Colour keys blended linearly; white when there are none, the end keys beyond the ends.
Color EvaluateColor(const std::vector<ColorKey>& keys, float t);
/// Curve keys blended linearly; 1 when there are none.
float EvaluateCurve(const std::vector<LifeKey>& keys, float t);

}  // namespace stagor
