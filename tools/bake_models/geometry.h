#pragma once
// Coloured triangle soups, as shapes make them and parts place them. cross(b - a, c - a) of the
// corners points out of the shape.
#include <array>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace stagor::bake {

struct Face {
  std::array<glm::vec3, 3> corners;
  glm::vec3 color{1};  // linear RGB
};

using Faces = std::vector<Face>;

/// Adds a triangle unless it has no area (collapsed rings at poles and tips make such).
void AddTriangle(Faces& faces, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 color);
/// Adds a quad a-b-c-d as two triangles.
void AddQuad(Faces& faces, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 color);

glm::vec3 Normal(const Face& face);

/// Applies an affine map; a map that mirrors also turns the corners round so they stay outward.
void Transform(Faces& faces, const glm::mat4& map);

/// Mirrors across the plane x = 0.
glm::mat4 MirrorX();

/// Euler angles in degrees, applied z, then x, then y, as everywhere in the engine.
glm::quat EulerRotation(glm::vec3 degrees);
glm::mat4 EulerMatrix(glm::vec3 degrees);

/// Translation, then Euler rotation, then scale, applied to a point in that order from the right.
glm::mat4 Placement(glm::vec3 position, glm::vec3 rotationDegrees, glm::vec3 scale);

/// A stable pseudo-random number in -1..1 for an integer pair, for wobble and colour jitter.
float Hash(int a, int b);

}  // namespace stagor::bake
