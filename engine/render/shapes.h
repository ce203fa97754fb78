#pragma once
// Simple meshes made in code: the sky dome, test scenes and benchmarks.
#include "engine/render/mesh.h"

namespace stagor {

/// A box centred on the origin with flat faces, each face cut into `cuts` x `cuts` squares
/// (2 * cuts^2 triangles a face).
MeshData BoxMesh(const Vec3& size, const Color& color = Color(1), int cuts = 1);
/// A flat square in the XZ plane facing up, centred on the origin.
MeshData PlaneMesh(float size, const Color& color = Color(1));
/// A sphere of radius 1 with smooth normals.
MeshData SphereMesh(int segments, int rings, const Color& color = Color(1));

}  // namespace stagor
