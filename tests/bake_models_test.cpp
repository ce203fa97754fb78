// Checks what the model baker writes, by reading the baked test rig back as any glTF loader would.
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/math.h"
#include "engine/platform/process.h"
#include "tests/run_program.h"

namespace stagor {
namespace {

class BakedRig : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    model_ = std::make_unique<tinygltf::Model>();
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    loaded_ = loader.LoadBinaryFromFile(model_.get(), &error, &warning, Path());
  }
  static void TearDownTestSuite() { model_.reset(); }
  void SetUp() override { ASSERT_TRUE(loaded_) << Path(); }

  static std::string Path() { return Process::ProgramFolder() + "/test-baked/models/rig_test.glb"; }
  static const tinygltf::Model& Model() { return *model_; }

  template <class T>
  static std::vector<T> Read(int index) {
    const tinygltf::Accessor& accessor = model_->accessors[index];
    const tinygltf::BufferView& view = model_->bufferViews[accessor.bufferView];
    const uint8_t* data = model_->buffers[view.buffer].data.data() + view.byteOffset + accessor.byteOffset;
    std::vector<T> values(accessor.count);
    std::memcpy(static_cast<void*>(values.data()), data, accessor.count * sizeof(T));
    return values;
  }

  static int Node(const std::string& name) {
    for (size_t i = 0; i < model_->nodes.size(); ++i) {
      if (model_->nodes[i].name == name) return int(i);
    }
    return -1;
  }

  static const tinygltf::Animation* Clip(const std::string& name) {
    for (const auto& animation : model_->animations) {
      if (animation.name == name) return &animation;
    }
    return nullptr;
  }

  /// Model-space (glTF frame) matrices of every node, with `clip` sampled linearly at `time`.
  static std::vector<Mat4> Pose(const tinygltf::Animation* clip, float time) {
    size_t count = model_->nodes.size();
    std::vector<Vec3> translation(count, Vec3(0));
    std::vector<Quat> rotation(count, Quat(1, 0, 0, 0));
    for (size_t i = 0; i < count; ++i) {
      const auto& t = model_->nodes[i].translation;
      if (t.size() == 3) translation[i] = Vec3(t[0], t[1], t[2]);
    }
    if (clip) {
      for (const auto& channel : clip->channels) {
        const auto& sampler = clip->samplers[channel.sampler];
        std::vector<float> times = Read<float>(sampler.input);
        size_t k = 0;
        while (k + 2 < times.size() && time > times[k + 1]) ++k;
        float u = math::Clamp01((time - times[k]) / (times[k + 1] - times[k]));
        if (channel.target_path == "rotation") {
          std::vector<Vec4> v = Read<Vec4>(sampler.output);
          rotation[channel.target_node] = glm::slerp(Quat(v[k].w, v[k].x, v[k].y, v[k].z),
                                                     Quat(v[k + 1].w, v[k + 1].x, v[k + 1].y, v[k + 1].z), u);
        } else {
          std::vector<Vec3> v = Read<Vec3>(sampler.output);
          translation[channel.target_node] = glm::mix(v[k], v[k + 1], u);
        }
      }
    }
    std::vector<Mat4> world(count, Mat4(1));
    std::function<void(int, const Mat4&)> visit = [&](int node, const Mat4& parent) {
      world[node] = parent * glm::translate(Mat4(1), translation[node]) * glm::mat4_cast(rotation[node]);
      for (int child : model_->nodes[node].children) visit(child, world[node]);
    };
    for (int root : model_->scenes[0].nodes) visit(root, Mat4(1));
    return world;
  }

  /// The ankle's places from the first sample on, for as long as it stays at its lowest (the foot is down).
  static std::vector<Vec3> FirstStance(const std::vector<Vec3>& ankle) {
    float lowest = 1e9f;
    for (const Vec3& p : ankle) lowest = std::min(lowest, p.y);
    std::vector<Vec3> planted;
    for (const Vec3& p : ankle) {
      if (p.y > lowest + 0.002f) break;
      planted.push_back(p);
    }
    return planted;
  }

  static const tinygltf::Primitive& FirstPrimitive(const std::string& mesh) {
    for (const auto& m : model_->meshes) {
      if (m.name == mesh) return m.primitives.at(0);
    }
    throw std::runtime_error("no mesh " + mesh);
  }

 private:
  static inline std::unique_ptr<tinygltf::Model> model_;
  static inline bool loaded_ = false;
};

TEST_F(BakedRig, SkinWeightsAreNormalisedOverValidJoints) {
  const auto& skin = Model().skins.at(0);
  for (const auto& mesh : Model().meshes) {
    for (const auto& primitive : mesh.primitives) {
      std::vector<Vec4> weights = Read<Vec4>(primitive.attributes.at("WEIGHTS_0"));
      std::vector<glm::u8vec4> joints = Read<glm::u8vec4>(primitive.attributes.at("JOINTS_0"));
      for (size_t i = 0; i < weights.size(); ++i) {
        EXPECT_NEAR(weights[i].x + weights[i].y + weights[i].z + weights[i].w, 1.0f, 1e-5f)
            << mesh.name << " " << i;
        for (int k = 0; k < 4; ++k) {
          EXPECT_GE(weights[i][k], 0.0f);
          EXPECT_LT(joints[i][k], skin.joints.size());
        }
      }
    }
  }
}

TEST_F(BakedRig, SmoothSkinningBlendsAcrossTheHip) {
  // The torso is skinned to Hips and Chest: somewhere between them a vertex must feel both.
  const auto& primitive = FirstPrimitive("Body");
  std::vector<Vec4> weights = Read<Vec4>(primitive.attributes.at("WEIGHTS_0"));
  size_t blended = 0;
  for (const Vec4& w : weights) blended += w.y > 0.2f;
  EXPECT_GT(blended, 0u);
}

TEST_F(BakedRig, InverseBindMatricesInvertTheBindPose) {
  const auto& skin = Model().skins.at(0);
  std::vector<Mat4> inverseBind = Read<Mat4>(skin.inverseBindMatrices);
  std::vector<Mat4> rest = Pose(nullptr, 0);
  ASSERT_EQ(inverseBind.size(), skin.joints.size());
  for (size_t j = 0; j < skin.joints.size(); ++j) {
    Mat4 product = inverseBind[j] * rest[skin.joints[j]];
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(product[c][r], c == r ? 1.0f : 0.0f, 1e-5f) << j;
  }
}

TEST_F(BakedRig, MirroredPartsTakeTheOtherSidesBones) {
  int left = Node("Shin.L"), right = Node("Shin.R");
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  std::vector<Mat4> rest = Pose(nullptr, 0);
  EXPECT_NEAR(rest[right][3].x, -rest[left][3].x, 1e-6f);
  const auto& skin = Model().skins.at(0);
  const auto& primitive = FirstPrimitive("Body");
  std::vector<Vec3> positions = Read<Vec3>(primitive.attributes.at("POSITION"));
  std::vector<Vec4> weights = Read<Vec4>(primitive.attributes.at("WEIGHTS_0"));
  std::vector<glm::u8vec4> joints = Read<glm::u8vec4>(primitive.attributes.at("JOINTS_0"));
  size_t checked = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    if (std::abs(positions[i].x) < 0.1f) continue;  // the torso, bound to the middle
    std::string wrongSide = positions[i].x > 0 ? ".R" : ".L";
    for (int k = 0; k < 4; ++k) {
      if (weights[i][k] == 0) continue;
      EXPECT_FALSE(Model().nodes[skin.joints[joints[i][k]]].name.ends_with(wrongSide)) << i;
    }
    ++checked;
  }
  EXPECT_GT(checked, 50u);
}

TEST_F(BakedRig, NormalsPointOutAndAgreeWithTheWinding) {
  // The ball is an ellipsoid around the chest: every face must look away from its centre, and glTF
  // wants its corners counter-clockwise seen from there.
  const auto& primitive = FirstPrimitive("Ball");
  std::vector<Vec3> positions = Read<Vec3>(primitive.attributes.at("POSITION"));
  std::vector<Vec3> normals = Read<Vec3>(primitive.attributes.at("NORMAL"));
  std::vector<uint16_t> indices = Read<uint16_t>(primitive.indices);
  Vec3 centre = Pose(nullptr, 0)[Node("Chest")][3];
  ASSERT_GT(indices.size(), 30u);
  for (size_t i = 0; i < indices.size(); i += 3) {
    Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
    Vec3 normal = normals[indices[i]];
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), normal), 0.0f) << i;
    EXPECT_GT(glm::dot((a + b + c) / 3.0f - centre, normal), 0.0f) << i;
  }
}

TEST_F(BakedRig, OnlyAMaterialWithSideUvCarriesTextureCoordinatesSeenFromTheSide) {
  EXPECT_FALSE(FirstPrimitive("Ball").attributes.contains("TEXCOORD_0"));
  const auto& halo = FirstPrimitive("Halo");
  ASSERT_TRUE(halo.attributes.contains("TEXCOORD_0"));
  std::vector<Vec3> positions = Read<Vec3>(halo.attributes.at("POSITION"));
  std::vector<Vec2> uvs = Read<Vec2>(halo.attributes.at("TEXCOORD_0"));
  ASSERT_EQ(uvs.size(), positions.size());
  for (size_t i = 0; i < uvs.size(); ++i) {
    // The file's z is the recipe's turned round; u runs along the recipe's z and v up, two a metre.
    EXPECT_NEAR(uvs[i].x, -positions[i].z * 2, 1e-5f) << i;
    EXPECT_NEAR(uvs[i].y, positions[i].y * 2, 1e-5f) << i;
  }
}

TEST_F(BakedRig, AShiftedBoxKeepsItsTopAndBottomLevel) {
  // A leaning box (a car's cabin) is sheared, not lofted along a slanted path that would tilt its top.
  std::vector<Vec3> positions = Read<Vec3>(FirstPrimitive("Wedge").attributes.at("POSITION"));
  ASSERT_FALSE(positions.empty());
  float low = 1e9f, high = -1e9f;
  for (const Vec3& p : positions) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  EXPECT_NEAR(high - low, 0.4f, 1e-4f);
  Vec3 topCentre(0), bottomCentre(0);
  int top = 0, bottom = 0;
  for (const Vec3& p : positions) {
    bool level = std::abs(p.y - low) < 1e-4f || std::abs(p.y - high) < 1e-4f;
    EXPECT_TRUE(level) << p.y;
    if (std::abs(p.y - high) < 1e-4f) topCentre += p, ++top;
    if (std::abs(p.y - low) < 1e-4f) bottomCentre += p, ++bottom;
  }
  ASSERT_GT(top, 0);
  ASSERT_GT(bottom, 0);
  // The top moves by the shift (engine -Z is glTF +Z).
  Vec3 offset = topCentre / float(top) - bottomCentre / float(bottom);
  EXPECT_NEAR(offset.x, 0.05f, 1e-3f);
  EXPECT_NEAR(offset.z, 0.2f, 1e-3f);
}

TEST_F(BakedRig, APlantedFootStaysPutAtTheClipsSpeed) {
  const tinygltf::Animation* walk = Clip("Walk");
  ASSERT_NE(walk, nullptr);
  ASSERT_TRUE(walk->extras.Has("speed"));
  float speed = float(walk->extras.Get("speed").GetNumberAsDouble());
  float duration = float(Model().accessors[walk->samplers[0].input].maxValues[0]);
  int foot = Node("Foot.L");
  // The body walks toward engine +Z, which is glTF -Z. The ankle stands still in the world while
  // the foot is down, i.e. while the ankle is at its lowest.
  std::vector<Vec3> ankle;
  constexpr int kSamples = 400;
  for (int i = 0; i <= kSamples; ++i) {
    float t = duration * float(i) / kSamples;
    Vec3 p = Vec3(Pose(walk, t)[foot][3]) + Vec3(0, 0, -speed * t);
    ankle.push_back(p);
  }
  // The left foot lands at the start of the cycle; its first stance runs until it lifts.
  std::vector<Vec3> planted = FirstStance(ankle);
  ASSERT_GT(planted.size(), size_t(kSamples * 0.5f)) << "the stance covers most of a walk";
  for (const Vec3& p : planted) {
    EXPECT_NEAR(p.x, planted[0].x, 0.005f);
    EXPECT_NEAR(p.z, planted[0].z, 0.01f);
  }
  // And the foot does travel: a stride's worth between two stances.
  EXPECT_GT(std::abs(ankle.front().z - ankle.back().z), 0.5f);
}

TEST_F(BakedRig, ATurningGaitsPlantedFootStaysPutWhileTheBodyTurnsOn) {
  const tinygltf::Animation* turn = Clip("WalkTurn");
  ASSERT_NE(turn, nullptr);
  float speed = float(turn->extras.Get("speed").GetNumberAsDouble());
  float duration = float(Model().accessors[turn->samplers[0].input].maxValues[0]);
  int foot = Node("Foot.L"), root = Node("Root");
  // Carried as the animator's root motion carries it: forward (glTF -Z) at the clip's speed, the way the
  // turning root faces.
  constexpr int kSamples = 400;
  const float step = duration / kSamples;
  Vec3 body(0);
  std::vector<Vec3> ankle;
  for (int i = 0; i <= kSamples; ++i) {
    std::vector<Mat4> pose = Pose(turn, step * (float(i) - 0.5f));
    if (i > 0) body += glm::mat3(pose[root]) * Vec3(0, 0, -speed * step);
    Vec3 p = body + Vec3(Pose(turn, step * float(i))[foot][3]);
    ankle.push_back(p);
  }
  std::vector<Vec3> planted = FirstStance(ankle);
  ASSERT_GT(planted.size(), size_t(kSamples * 0.5f));
  for (const Vec3& p : planted) {
    EXPECT_NEAR(p.x, planted[0].x, 0.01f);
    EXPECT_NEAR(p.z, planted[0].z, 0.01f);
  }
  glm::mat3 end(Pose(turn, duration)[root]);
  EXPECT_NEAR(glm::degrees(std::atan2(std::abs(end[2][0]), end[2][2])), 30, 0.5f)
      << "it turns 30 degrees a cycle";
}

TEST(BakeModels, AMeshNamedAsABoneIsRefused) {
  // The engine finds bones by node name: a mesh node of a bone's name would be animated in its place.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bake_names_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "clash.model")
      << R"({"materials": {"Body": {}}, "mesh": "Body", "bones": {"Root": {}, "Body": {"parent": "Root", "head": [0, 1, 0]}},
            "parts": {"blob": {"shape": "ellipsoid", "radius": 0.2, "skin": ["Body"], "position": [0, 1, 0]}}})";
  int status = testing::RunProgram("tools/bake_models/bake_models",
                                   {(folder / "clash.model").string(), (folder / "clash.glb").string()},
                                   (folder / "out.txt").string());
  std::stringstream out;
  out << std::ifstream(folder / "out.txt").rdbuf();
  EXPECT_NE(status, 0);
  EXPECT_NE(out.str().find("mesh 'Body' has the name of a bone"), std::string::npos) << out.str();
  std::filesystem::remove_all(folder);
}

TEST_F(BakedRig, ClipsCarryLoopingSpeedAndEvents) {
  const tinygltf::Animation* walk = Clip("Walk");
  const tinygltf::Animation* wave = Clip("Wave");
  ASSERT_NE(walk, nullptr);
  ASSERT_NE(wave, nullptr);
  EXPECT_TRUE(walk->extras.Get("loop").Get<bool>());
  EXPECT_NEAR(walk->extras.Get("speed").GetNumberAsDouble(), 1.2, 1e-6);
  const tinygltf::Value& steps = walk->extras.Get("events");
  ASSERT_EQ(steps.ArrayLen(), 2u);
  EXPECT_EQ(steps.Get(0).Get("name").Get<std::string>(), "Footstep");
  EXPECT_EQ(steps.Get(1).Get("int").GetNumberAsInt(), 1);
  const tinygltf::Value& middle = wave->extras.Get("events").Get(0);
  EXPECT_EQ(middle.Get("name").Get<std::string>(), "Middle");
  EXPECT_NEAR(middle.Get("time").GetNumberAsDouble(), 0.5, 1e-6);
  EXPECT_EQ(middle.Get("int").GetNumberAsInt(), 3);
  EXPECT_EQ(middle.Get("text").Get<std::string>(), "half");
  // Every clip animates the same bones, so a blend never leaves one behind.
  EXPECT_EQ(walk->channels.size(), wave->channels.size());
}

TEST_F(BakedRig, ABoneTheKeyNamesOverridesThePoseOnThatSideOnly) {
  // The pose turns both thighs by 30 degrees; the first key turns the left one by 80 instead.
  const tinygltf::Animation* kneel = Clip("Kneel");
  ASSERT_NE(kneel, nullptr);
  std::vector<Mat4> pose = Pose(kneel, 0);
  auto angle = [&](const char* bone) {
    glm::mat3 turn(pose[Node(bone)]);
    return glm::degrees(std::acos(math::Clamp01((turn[0][0] + turn[1][1] + turn[2][2] - 1) / 2)));
  };
  EXPECT_NEAR(angle("Thigh.L"), 80.0f, 0.5f);
  EXPECT_NEAR(angle("Thigh.R"), 30.0f, 0.5f);
}

TEST_F(BakedRig, TheDepfileNamesTheIncludedSkeleton) {
  std::ifstream in(Path() + ".d");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("shared/rig_test_skeleton.json"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace stagor
