// Where and how particles are born: the emission shapes, the start values, and the life curves.
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/model_asset.h"

namespace stagor {

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
  type.Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycles", &ParticleBurst::cycles)
      .Field("interval", &ParticleBurst::interval);
}

void ColorKey::Describe(Type<ColorKey>& type) {
  type.Field("time", &ColorKey::time).Field("color", &ColorKey::color);
}

void LifeKey::Describe(Type<LifeKey>& type) {
  type.Field("time", &LifeKey::time).Field("value", &LifeKey::value);
}

void SubEmitter::Describe(Type<SubEmitter>& type) {
  type.Field("system", &SubEmitter::system)
      .Field("count", &SubEmitter::count)
      .Field("inheritColor", &SubEmitter::inheritColor);
}

namespace {

// Keys are authored in rising time; the value between two is blended linearly.
template <class Key, class Value>
Value Evaluate(const std::vector<Key>& keys, float t, Value none, Value Key::*field) {
  // Outside the keys the nearest end value holds. Between keys at 0.2 (value 1) and 0.6 (value 3),
  // t = 0.3 gives f = 0.25 and the value 1.5. Two keys at the same time make a step: at that time
  // the earlier one counts, just after it the later one.
  if (keys.empty()) return none;
  if (t <= keys.front().time) return keys.front().*field;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
      return glm::mix(keys[i - 1].*field, keys[i].*field, f);
    }
  }
  return keys.back().*field;
}

// Even over the sphere, because slices of equal height have equal surface; picking two angles
// evenly would crowd the poles. The ring is the circle's radius at height z, for example 0.8 at z
// = 0.6, and the max guards the root against rounding below zero.
Vec3 RandomDirection() {
  float z = Random::Range(-1.0f, 1.0f);
  float azimuth = Random::Range(0.0f, 2 * math::kPi);
  float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  return {ring * std::cos(azimuth), ring * std::sin(azimuth), z};
}

// A radius between the inner one that `thickness` leaves and the outer one, even over the volume.
float ShellRadius(float radius, float thickness, int dimensions) {
  // Drawing evenly in radius to the power of the dimensions and taking the root back makes the
  // density even. With radius 2, thickness 0.5 and 3 dimensions, inner is 0.125, and a draw of 0.5
  // gives 2 * 0.794 = 1.59. Thickness 0 puts everything on the outer surface, 1 fills the whole
  // volume.
  float inner = std::pow(1 - math::Clamp01(thickness), float(dimensions));
  return radius * std::pow(Random::Range(inner, 1.0f), 1.0f / float(dimensions));
}

}  // namespace

// Without keys the result is all ones, which changes nothing when multiplied; EvaluateCurve does
// the same with 1.
Color EvaluateColor(const std::vector<ColorKey>& keys, float t) {
  return Evaluate(keys, t, Color(1), &ColorKey::color);
}

float EvaluateCurve(const std::vector<LifeKey>& keys, float t) {
  return Evaluate(keys, t, 1.0f, &LifeKey::value);
}

// Gives a start position and direction in the system's local space; NewParticle takes them to
// world space where needed. Though const, it refreshes the cached triangle areas of the mesh
// shape.
void ParticleSystem::SampleShape(Vec3& position, Vec3& direction) const {
  position = Vec3(0);
  direction = math::kForward;
  switch (shape) {
    case ParticleShape::Point:
      break;
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere:
      direction = RandomDirection();
      // Folding the lower half onto the upper keeps the directions even over the hemisphere.
      if (shape == ParticleShape::Hemisphere) direction.z = std::abs(direction.z);
      position = direction * ShellRadius(radius, radiusThickness, 3);
      break;
    case ParticleShape::Cone: {
      // Points on the base disc fly outward in proportion to how far out they start, as from an apex.
      float azimuth = Random::Range(0.0f, 2 * math::kPi);
      float out = ShellRadius(1, radiusThickness, 2);
      // With angle 30, a point halfway out leans 15 degrees and one on the rim the full 30. At
      // radius 0 all points coincide, so the lean gets its own draw, with a root so that the
      // middle is not favoured.
      float tilt = angle * math::kDeg2Rad * (radius > 0 ? out : std::sqrt(Random::Value()));
      Vec3 across(std::cos(azimuth), std::sin(azimuth), 0);
      position = across * (out * radius);
      direction = across * std::sin(tilt) + math::kForward * std::cos(tilt);
      break;
    }
    case ParticleShape::Box:
      position =
          Vec3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)) * boxSize;
      break;
    case ParticleShape::Edge:
      position = Vec3(Random::Range(-radius, radius), 0, 0);
      break;
    case ParticleShape::MeshSurface: {
      const MeshAsset* asset = shapeMesh.get();
      // Without a triangle to pick from, the particle starts at the shape's origin and flies
      // forward.
      if (!asset || asset->data.indices.size() < 3) break;
      const MeshData& data = asset->data;
      // The running sums are rebuilt only when the asset pointer changes. Each adds the length of
      // a cross product, which is twice the triangle's area; the factor does not matter for the
      // choice. Triangles of area 1 and 3 give the sums 2 and 8, so a pick of 5 lands on the
      // second, which is chosen three times in four.
      if (surfaceFor_ != asset) {
        surfaceAreas_.clear();
        float total = 0;
        for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
          const Vec3& a = data.positions[data.indices[i]];
          total += glm::length(
              glm::cross(data.positions[data.indices[i + 1]] - a, data.positions[data.indices[i + 2]] - a));
          surfaceAreas_.push_back(total);
        }
        surfaceFor_ = asset;
      }
      float pick = Random::Range(0.0f, surfaceAreas_.back());
      size_t triangle =
          size_t(std::lower_bound(surfaceAreas_.begin(), surfaceAreas_.end(), pick) - surfaceAreas_.begin());
      // Keeps the index valid should the pick lie beyond the last sum.
      triangle = std::min(triangle, surfaceAreas_.size() - 1);
      const Vec3& a = data.positions[data.indices[triangle * 3]];
      const Vec3& b = data.positions[data.indices[triangle * 3 + 1]];
      const Vec3& c = data.positions[data.indices[triangle * 3 + 2]];
      float u = Random::Value(), v = Random::Value();
      // u and v span a parallelogram; a point in its far half is mirrored back into the triangle.
      // For example (0.8, 0.6) becomes (0.2, 0.4).
      if (u + v > 1) u = 1 - u, v = 1 - v;
      position = a + (b - a) * u + (c - a) * v;
      if (data.normals.size() == data.positions.size()) {
        direction = math::Normalize(data.normals[data.indices[triangle * 3]] +
                                    data.normals[data.indices[triangle * 3 + 1]] +
                                    data.normals[data.indices[triangle * 3 + 2]]);
      } else {
        // Counter-clockwise seen from the front in a left-handed frame.
        direction = math::Normalize(glm::cross(c - a, b - a));
      }
      break;
    }
  }
  if (randomizeDirection > 0)
    direction = math::Normalize(glm::mix(direction, RandomDirection(), math::Clamp01(randomizeDirection)));
  Quat turn = math::Euler(shapeRotation);
  // The offset is added after the turn, so shapePosition itself is not rotated by shapeRotation.
  position = turn * position + shapePosition;
  direction = turn * direction;
}

Particle ParticleSystem::NewParticle(const Vec3& localPosition, const Vec3& localDirection) const {
  Particle p;
  float speed = Random::Range(startSpeed.x, startSpeed.y);
  p.position = localPosition;
  p.velocity = localDirection * speed;
  // In world space the transform is applied once, at birth, so particles already out do not follow
  // later moves of the object. Speed is multiplied in after the direction is transformed.
  if (simulationSpace == ParticleSpace::World) {
    const Transform& transform = GetTransform();
    p.position = transform.TransformPoint(localPosition);
    p.velocity = transform.TransformDirection(localDirection) * speed;
  }
  // A zero or negative lifetime is raised to a millisecond, so that it can be divided by.
  p.lifetime = std::max(Random::Range(startLifetime.x, startLifetime.y), 0.001f);
  p.startSize = Random::Range(startSize.x, startSize.y);
  p.startColor =
      startColors.empty() ? startColor : startColors[size_t(Random::Range(0, int(startColors.size())))];
  auto angle = [](const Vec2& range) { return Random::Range(range.x, range.y); };
  // Meshes turn about three axes with separate draws, while quads use only the z angle.
  if (renderMode == ParticleRenderMode::Mesh) {
    p.rotation = Vec3(angle(startRotation), angle(startRotation), angle(startRotation));
    p.spin = Vec3(angle(startSpin), angle(startSpin), angle(startSpin));
  } else {
    p.rotation = Vec3(0, 0, angle(startRotation));
    p.spin = Vec3(0, 0, angle(startSpin));
  }
  p.randomSeed = uint32_t(Random::Next());
  return p;
}

void ParticleSystem::Spawn(int count) {
  // Requests beyond the limit are cut: with a limit of 100 and 95 alive, asking for 10 gives 5. If
  // the limit was lowered below the number alive, the count turns negative and the loop does not
  // run.
  count = std::min(count, maxParticles - int(particles_.size()));
  Vec3 position, direction;
  for (int i = 0; i < count; ++i) {
    SampleShape(position, direction);
    particles_.push_back(NewParticle(position, direction));
  }
}

void ParticleSystem::EmitAt(const Vec3& position, int count) {
  count = std::min(count, maxParticles - int(particles_.size()));
  Vec3 from, direction;
  for (int i = 0; i < count; ++i) {
    SampleShape(from, direction);
    Particle p = NewParticle(from, direction);
    // The shape still decides the direction, but the given position replaces its point. It must be
    // in simulation space, since it is stored as it is.
    p.position = position;
    particles_.push_back(p);
  }
}

}  // namespace stagor
