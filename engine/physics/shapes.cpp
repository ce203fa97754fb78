// Building Bullet shapes from collider descriptions, with the scale baked into the sizes.
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <cmath>

#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

constexpr float kMinSize = 1e-4f;     // metres: smaller sizes are raised to this
constexpr float kBoxMargin = 0.04f;   // Bullet's default, shrunk for thin boxes
constexpr float kHullMargin = 0.01f;  // hulls grow by their margin, so keep it small

float MaxComponent(const Vec3& v) { return std::max(v.x, std::max(v.y, v.z)); }

// Takes the length between the cap centres, as Bullet does. Direction 0 is x and 2 is z; other
// values give Bullet's plain capsule, which lies along y.
std::unique_ptr<btCollisionShape> MakeCapsule(int direction, float radius, float cylinder) {
  switch (direction) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
      return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

// Bullet reads the index and vertex arrays through raw pointers, so each index must be in range
// before a shape is built. Passing also means there is at least one vertex, which the hull code
// relies on.
bool MeshIsUsable(const CollisionMesh* mesh) {
  if (!mesh || mesh->indices.size() < 3 || mesh->indices.size() % 3) return false;
  for (uint32_t index : mesh->indices)
    if (index >= mesh->vertices.size()) return false;
  for (const Vec3& v : mesh->vertices)
    if (!math::IsFinite(v)) return false;
  return true;
}

}  // namespace

// Colliders with the same mesh data share one triangle tree. The map holds weak references, so an
// entry lives as long as something else holds it, and dead ones are swept out when a new one is
// built. The data must not be null. Scale is left out here, so differently scaled colliders can
// share too.
std::shared_ptr<MeshEntry> PhysicsImpl::SharedMesh(const std::shared_ptr<const CollisionMesh>& data) {
  auto found = meshes.find(data.get());
  if (found != meshes.end())
    if (auto entry = found->second.lock()) return entry;
  std::erase_if(meshes, [](const auto& item) { return item.second.expired(); });
  auto entry = std::make_shared<MeshEntry>();
  // The Bullet arrays below point straight into this mesh without copying, so the entry has to
  // keep it alive, and its vectors must not be resized.
  entry->data = data;
  btIndexedMesh part;
  part.m_numTriangles = int(data->indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_numVertices = int(data->vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
  part.m_vertexStride = sizeof(Vec3);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  entry->array = std::make_unique<btTriangleIndexVertexArray>();
  entry->array->addIndexedMesh(part, PHY_INTEGER);
  entry->shape = std::make_unique<btBvhTriangleMeshShape>(entry->array.get(), true);
  meshes[data.get()] = entry;
  return entry;
}

// Replaces the collider's shape, offset, volume and hull planes from its description. It is meant
// for whole rebuilds: the old shape and mesh are retired first, then each case sets a new shape,
// so the pointer is set at the end.
void PhysicsImpl::BuildShape(ColliderRecord& collider, bool dynamicBody) {
  const ShapeDesc& s = collider.desc.shape;
  Vec3 scale = glm::abs(s.scale);
  // Mesh shapes scale their points, which must not collapse into one.
  Vec3 meshScale = s.scale;
  // Raises near-zero scales but keeps their sign, so a mirrored mesh stays mirrored: -0.00001
  // becomes -0.0001.
  for (int i = 0; i < 3; ++i)
    if (std::abs(meshScale[i]) < kMinSize) meshScale[i] = meshScale[i] < 0 ? -kMinSize : kMinSize;
  // Uses the signed scale, unlike the sizes: a centre at x = 1 under a scale of -2 moves to x =
  // -2.
  collider.offset = btTransform(btQuaternion::getIdentity(), ToBt(s.center * s.scale));
  collider.hull = false;
  collider.hullPlanes.clear();
  // A body may still point at the old shape until it is rebuilt; both go at the next step.
  if (collider.shape) retiredShapes.push_back(std::move(collider.shape));
  // The old scaled shape refers to this mesh's tree, so the mesh is retired along with it and not
  // freed at once.
  if (collider.mesh) retiredMeshes.push_back(std::move(collider.mesh));
  switch (s.type) {
    case ShapeType::Box: {
      Vec3 half = glm::max(glm::abs(s.size * scale) * 0.5f, Vec3(kMinSize));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Keeps the margin within a fifth of the thinnest half size. A 2 x 1 x 0.1 m box has half
      // sizes 1, 0.5 and 0.05, so its margin is 0.01.
      box->setMargin(std::min(kBoxMargin, 0.2f * std::min(half.x, std::min(half.y, half.z))));
      collider.shape = std::move(box);
      collider.volume = 8 * half.x * half.y * half.z;
      break;
    }
    case ShapeType::Sphere: {
      // A sphere cannot stretch, so the largest axis decides: radius 0.5 under a scale of (1, 3,
      // 2) becomes 1.5.
      float radius = std::max(kMinSize, std::abs(s.radius) * MaxComponent(scale));
      collider.shape = std::make_unique<btSphereShape>(radius);
      collider.volume = 4.18879f * radius * radius * radius;
      break;
    }
    case ShapeType::Capsule: {
      int axis = std::clamp(s.direction, 0, 2);
      float radial = 0;
      for (int i = 0; i < 3; ++i)
        if (i != axis) radial = std::max(radial, scale[i]);
      // The radius follows the larger of the two scales across the axis and the height the scale
      // along it. Height includes the caps and is at least two radii: radius 0.5 and height 2
      // along y, scaled by (2, 1, 1), give radius 1, height 2 and no cylinder, a ball.
      float radius = std::max(kMinSize, std::abs(s.radius) * radial);
      float height = std::max(std::abs(s.height) * scale[axis], 2 * radius);
      collider.shape = MakeCapsule(axis, radius, height - 2 * radius);
      collider.volume =
          3.14159f * radius * radius * (height - 2 * radius) + 4.18879f * radius * radius * radius;
      break;
    }
    case ShapeType::Mesh: {
      if (!MeshIsUsable(s.mesh.get())) {
        Log::Warn("Physics: a mesh collider without usable triangles collides with nothing");
        collider.shape = std::make_unique<btEmptyShape>();
        collider.volume = 0;
        break;
      }
      // Bullet's triangle meshes are for objects that do not move, so dynamic bodies get a hull
      // even when convex is off, and triggers do too.
      if (s.convex || dynamicBody || collider.desc.isTrigger) {
        std::vector<Vec3> points(s.mesh->vertices.size());
        for (size_t i = 0; i < points.size(); ++i) points[i] = s.mesh->vertices[i] * meshScale;
        btConvexHullComputer computer;
        computer.compute(&points[0].x, int(sizeof(Vec3)), int(points.size()), 0, 0);
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which the next call then does once for all
        // points.
        for (int i = 0; i < computer.vertices.size(); ++i) hull->addPoint(computer.vertices[i], false);
        hull->recalcLocalAabb();
        hull->setMargin(kHullMargin);
        // Face planes, for telling whether a point is inside.
        for (int f = 0; f < computer.faces.size(); ++f) {
          const btConvexHullComputer::Edge* edge = &computer.edges[computer.faces[f]];
          btVector3 a = computer.vertices[edge->getSourceVertex()];
          btVector3 b = computer.vertices[edge->getTargetVertex()];
          btVector3 c = computer.vertices[edge->getNextEdgeOfFace()->getTargetVertex()];
          btVector3 normal = (b - a).cross(c - a);
          // Three corners nearly in line give no usable normal, and normalising it would divide by
          // almost zero.
          if (normal.length2() < 1e-12f) continue;
          normal.normalize();
          collider.hullPlanes.emplace_back(normal.x(), normal.y(), normal.z(), -normal.dot(a));
        }
        // Orient the planes outwards: the hull's centroid lies behind each of them.
        btVector3 centroid(0, 0, 0);
        for (int i = 0; i < computer.vertices.size(); ++i) centroid += computer.vertices[i];
        if (computer.vertices.size()) centroid /= btScalar(computer.vertices.size());
        // A positive value at the centroid means the plane faces inwards. For a hull around the
        // origin, (0, -1, 0, 1) gives 1 and is flipped to (0, 1, 0, -1), so points inside give
        // negative values.
        for (btVector4& plane : collider.hullPlanes)
          if (btVector3(plane.x(), plane.y(), plane.z()).dot(centroid) + plane.w() > 0)
            plane = btVector4(-plane.x(), -plane.y(), -plane.z(), -plane.w());
        btVector3 min, max;
        hull->getAabb(btTransform::getIdentity(), min, max);
        btVector3 extent = max - min;
        // An estimate, half the bounding box: a mesh filling a 2 m cube counts as roughly 4 cubic
        // metres.
        collider.volume = extent.x() * extent.y() * extent.z() * 0.5f;
        collider.shape = std::move(hull);
        collider.hull = true;
      } else {
        // The scaled shape keeps a plain pointer to the shared tree, so the collider has to hold
        // the entry for as long as it has the shape.
        collider.mesh = SharedMesh(s.mesh);
        collider.shape =
            std::make_unique<btScaledBvhTriangleMeshShape>(collider.mesh->shape.get(), ToBt(meshScale));
        collider.volume = 0;
      }
      break;
    }
  }
  // Each rebuild makes a new shape, so the layer and the matrix pointer must be set again, on the
  // empty shape too.
  collider.shape->setUserIndex(collider.desc.layer);
  collider.shape->setUserPointer(layerMatrix);
}

// Checks for finite numbers and stops at the first bad one. Negative sizes pass, as BuildShape
// takes their absolute values, and the mesh is checked there as well.
bool ValidShape(const ShapeDesc& shape) {
  bool ok = CheckFinite(shape.center, "collider centre") && CheckFinite(shape.size, "box size") &&
            CheckFinite(shape.radius, "radius") && CheckFinite(shape.height, "height") &&
            CheckFinite(shape.scale, "scale");
  // A scale near zero (an object shrinking away) is taken: the shape's sizes are raised to the smallest.
  return ok;
}

}  // namespace stagor
