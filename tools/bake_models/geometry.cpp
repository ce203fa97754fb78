/*
 * Builds and places the loose triangles that shapes are made of, with the rotation and noise
 * helpers they need. A face stores no normal, so which way it looks lies in its corner order
 * alone: Normal reads that order, and Transform keeps it right when a map mirrors.
 */
#include "tools/bake_models/geometry.h"

#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

namespace stagor::bake {

namespace {
// Below this doubled area in square metres a triangle counts as collapsed.
constexpr float kMinimumArea = 1e-10f;
}  // namespace

void AddTriangle(Faces& faces, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 color) {
  if (glm::length(glm::cross(b - a, c - a)) < kMinimumArea) return;
  faces.push_back(Face{{a, b, c}, color});
}

// Splits along a-c and drops each half on its own, so a quad whose c and d coincide still adds
// a-b-c.
void AddQuad(Faces& faces, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 color) {
  AddTriangle(faces, a, b, c, color);
  AddTriangle(faces, a, c, d, color);
}

glm::vec3 Normal(const Face& face) {
  glm::vec3 n = glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]);
  float length = glm::length(n);
  // A face without area gets straight up instead of a division by zero.
  return length > 0 ? n / length : glm::vec3(0, 1, 0);
}

void Transform(Faces& faces, const glm::mat4& map) {
  bool mirrors = glm::determinant(glm::mat3(map)) < 0;
  for (Face& face : faces) {
    for (glm::vec3& corner : face.corners) corner = glm::vec3(map * glm::vec4(corner, 1));
    if (mirrors) std::swap(face.corners[1], face.corners[2]);
  }
}

glm::mat4 MirrorX() { return glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)); }

glm::quat EulerRotation(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::mat4 EulerMatrix(glm::vec3 degrees) { return glm::mat4_cast(EulerRotation(degrees)); }

glm::mat4 Placement(glm::vec3 position, glm::vec3 rotationDegrees, glm::vec3 scale) {
  return glm::translate(glm::mat4(1), position) * EulerMatrix(rotationDegrees) *
         glm::scale(glm::mat4(1), scale);
}

float Hash(int a, int b) {
  // Unsigned arithmetic wraps, so negative and large inputs are well defined too.
  uint32_t h = uint32_t(a) * 0x9E3779B1u ^ (uint32_t(b) + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Of the low 24 bits, 0 gives -1 and 0x7FFFFF gives 0.
  return float(h & 0xFFFFFF) / float(0x7FFFFF) - 1.0f;
}

}  // namespace stagor::bake
