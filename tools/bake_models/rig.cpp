/*
 * Reads bones or nodes into a skeleton, gives its rest pose, chains a pose's local transforms into
 * model-space matrices, and weights vertices by their distance to bones. Parents stand before
 * their children in the bone list; reading enforces this and the matrix chain depends on it.
 */
#include "tools/bake_models/rig.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

namespace stagor::bake {

namespace {
// Keeps envelope weights finite at the bone itself, metres.
constexpr float kEnvelopeCore = 0.02f;
// Influences below this share are dropped before normalising.
constexpr float kLeastInfluence = 0.01f;

float SegmentDistance(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
  glm::vec3 ab = b - a;
  float length2 = glm::dot(ab, ab);
  // Clamping keeps the nearest point between the ends. A bone whose tail equals its head has no
  // direction to project on, so the distance is taken to the head.
  float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}
}  // namespace

std::string MirrorName(const std::string& name) {
  size_t cut = name.find_last_of("._");
  if (cut == std::string::npos) return name;
  std::string token = name.substr(cut + 1);
  // Only one or two capitals after the last dot or underscore count as a side: "Ear.L" becomes
  // "Ear.R" and "Wheel_FL" becomes "Wheel_FR", but "Leg.Left" stays. The cast is needed because
  // isupper is undefined for negative char values.
  bool upper = !token.empty() && token.size() <= 2 &&
               std::all_of(token.begin(), token.end(), [](char c) { return std::isupper(uint8_t(c)); });
  if (!upper || (token.back() != 'L' && token.back() != 'R')) return name;
  std::string mirrored = name;
  mirrored.back() = token.back() == 'L' ? 'R' : 'L';
  return mirrored;
}

Skeleton ReadSkeleton(Fields& recipe) {
  Skeleton skeleton;
  bool bones = recipe.Has("bones");
  if (bones && recipe.Has("nodes")) recipe.Fail("nodes", "a model has bones or nodes, not both");
  if (!bones && !recipe.Has("nodes")) recipe.Fail("bones", "a model needs bones or nodes");
  skeleton.skinned = bones;
  std::string key = bones ? "bones" : "nodes";
  // Runs parallel to skeleton.bones, so each push there needs one here.
  std::vector<bool> hasTail;
  for (const auto& [name, value] : recipe.Entries(key)) {
    Fields fields(*value, recipe.Where(key) + "." + name);
    if (skeleton.Find(name) >= 0) fields.Fail("", "named twice");
    Bone bone;
    bone.name = name;
    if (fields.Has("parent")) {
      std::string parent = fields.Text("parent");
      // The bone itself is not in the list yet, so it cannot be its own parent and a parent's
      // index is always the lower one.
      bone.parent = skeleton.Find(parent);
      if (bone.parent < 0) fields.Fail("parent", fmt::format("no earlier bone '{}'", parent));
    }
    bone.head = fields.Vec3(bones ? "head" : "at", glm::vec3(0));
    bool tail = bones && fields.Has("tail");
    bone.tail = tail ? fields.Vec3("tail") : bone.head;
    bool mirror = bones && fields.Flag("mirror", false);
    fields.Finish();
    skeleton.bones.push_back(bone);
    hasTail.push_back(tail);
    if (!mirror) continue;
    Bone twin = bone;
    twin.name = MirrorName(name);
    if (twin.name == name) fields.Fail("mirror", "needs a left or right name such as 'Ear.L'");
    if (bone.parent >= 0) {
      // A central parent such as "Head" mirrors to itself and carries both twins. A sided parent
      // needs its opposite in the list already, for instance through its own mirror flag.
      std::string parent = MirrorName(skeleton.bones[bone.parent].name);
      twin.parent = skeleton.Find(parent);
      if (twin.parent < 0) fields.Fail("mirror", fmt::format("no bone '{}' for the twin's parent", parent));
    }
    twin.head.x = -twin.head.x;
    twin.tail.x = -twin.tail.x;
    skeleton.bones.push_back(twin);
    hasTail.push_back(tail);
  }
  // An untold tail points at the first child, or on along the parent's direction.
  for (size_t i = 0; i < skeleton.bones.size(); ++i) {
    if (hasTail[i]) continue;
    Bone& bone = skeleton.bones[i];
    // This waits for a second pass because children come after their parents. The first child in
    // list order counts; if it sits on the same joint, the parent's direction is used instead.
    auto child = std::find_if(skeleton.bones.begin(), skeleton.bones.end(),
                              [&](const Bone& b) { return b.parent == int(i); });
    if (child != skeleton.bones.end() && glm::length(child->head - bone.head) > 1e-4f) {
      bone.tail = child->head;
    } else if (bone.parent >= 0) {
      // With the parent's head at (0, 1, 0) and this one at (0, 1.4, 0), the tail lands at (0,
      // 1.6, 0). A bone with neither a usable child nor a parent keeps its tail at its head.
      bone.tail = bone.head + 0.5f * (bone.head - skeleton.bones[bone.parent].head);
    }
  }
  return skeleton;
}

Pose RestPose(const Skeleton& skeleton) {
  Pose pose;
  // glm::quat takes w first, so this is the identity rotation.
  pose.rotations.assign(skeleton.bones.size(), glm::quat(1, 0, 0, 0));
  for (size_t i = 0; i < skeleton.bones.size(); ++i)
    pose.translations.push_back(skeleton.RestTranslation(int(i)));
  return pose;
}

std::vector<glm::mat4> WorldMatrices(const Skeleton& skeleton, const Pose& pose) {
  std::vector<glm::mat4> world(skeleton.bones.size());
  for (size_t i = 0; i < skeleton.bones.size(); ++i) {
    glm::mat4 local = glm::translate(glm::mat4(1), pose.translations[i]) * glm::mat4_cast(pose.rotations[i]);
    int parent = skeleton.bones[i].parent;
    // The parent's matrix is already final here, since its index is lower than i.
    world[i] = parent < 0 ? local : world[parent] * local;
  }
  return world;
}

void EnvelopeWeights(const Skeleton& skeleton, const std::vector<int>& bones, glm::vec3 point, float falloff,
                     Vertex& vertex) {
  std::vector<std::pair<float, int>> influences;
  for (int bone : bones) {
    const Bone& b = skeleton.bones[bone];
    float distance = SegmentDistance(point, b.head, b.tail);
    // With a falloff of 4, bones at 0.08 m and 0.18 m score 0.1^-4 = 10000 and 0.2^-4 = 625, which
    // gives weights of about 0.94 and 0.06.
    influences.emplace_back(std::pow(distance + kEnvelopeCore, -falloff), bone);
  }
  // Equal scores are ordered by bone index, so the result does not depend on the order in which
  // the recipe lists the bones.
  std::sort(influences.begin(), influences.end(), [](const auto& a, const auto& b) {
    return a.first > b.first || (a.first == b.first && a.second < b.second);
  });
  if (influences.size() > 4) influences.resize(4);
  float total = 0;
  for (const auto& influence : influences) total += influence.first;
  // The list is sorted, so the weakest is at the back. Taking it out of the total makes the
  // remaining weights share the whole, and the strongest always stays.
  while (influences.size() > 1 && influences.back().first < kLeastInfluence * total) {
    total -= influences.back().first;
    influences.pop_back();
  }
  vertex.joints = {0, 0, 0, 0};
  vertex.weights = glm::vec4(0);
  for (size_t i = 0; i < influences.size(); ++i) {
    vertex.joints[i] = influences[i].second;
    vertex.weights[int(i)] = influences[i].first / total;
  }
  // Rounding may leave the sum a hair off 1; the strongest influence takes the difference.
  vertex.weights[0] += 1.0f - (vertex.weights[0] + vertex.weights[1] + vertex.weights[2] + vertex.weights[3]);
}

}  // namespace stagor::bake
