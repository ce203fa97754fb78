// glTF models: the change of frame survives a round trip, and a placed model becomes scene objects whose
// bones skin the mesh wherever code puts them.
#include <tiny_gltf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/model_asset.h"
#include "engine/render/model_instance.h"
#include "engine/render/renderers.h"
#include "tests/render_fixture.h"

namespace stagor {
namespace {

// Writes a one-triangle model authored in the engine's frame, negating Z on the way out as the baker does.
std::string WriteTriangleModel() {
  // FlipHandedness turns (0, 0, 1) into (0, 0, -1) and leaves the other two vertices in place, so
  // a loader that forgot to flip back would show it in the first vertex.
  const Vec3 engine[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};  // the first vertex at engine +Z
  std::vector<float> floats;
  for (const Vec3& v : engine) {
    Vec3 out = FlipHandedness(v);
    floats.insert(floats.end(), {out.x, out.y, out.z});
  }
  tinygltf::Model model;
  tinygltf::Buffer buffer;
  // Three vertices of three 4-byte floats make 36 bytes, and the view below spans all of them.
  buffer.data.resize(floats.size() * 4);
  std::memcpy(buffer.data.data(), floats.data(), buffer.data.size());
  model.buffers.push_back(buffer);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteLength = buffer.data.size();
  model.bufferViews.push_back(view);
  tinygltf::Accessor accessor;
  accessor.bufferView = 0;
  accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
  accessor.count = 3;
  accessor.type = TINYGLTF_TYPE_VEC3;
  // The bounds describe the flipped data as written, so z runs from -1 to 0 and not from 0 to 1.
  // glTF requires these bounds on a POSITION accessor.
  accessor.minValues = {0, 0, -1};
  accessor.maxValues = {1, 1, 0};
  model.accessors.push_back(accessor);
  tinygltf::Primitive primitive;
  // The primitive has no index accessor, so the three vertices form the triangle in the order in
  // which they are stored.
  primitive.attributes["POSITION"] = 0;
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  tinygltf::Mesh mesh;
  mesh.name = "Triangle";
  mesh.primitives.push_back(primitive);
  model.meshes.push_back(mesh);
  // A node a metre ahead, turned 30 degrees to the right about the engine's up.
  tinygltf::Node node;
  node.name = "Ahead";
  node.mesh = 0;
  Vec3 at = FlipHandedness(Vec3(0, 0, 1));
  node.translation = {at.x, at.y, at.z};
  Quat turn = FlipHandedness(math::Euler(0, 30, 0));
  // glTF stores a rotation as x, y, z, w, while the Quat constructor used in these tests takes w
  // first.
  node.rotation = {turn.x, turn.y, turn.z, turn.w};
  model.nodes.push_back(node);
  tinygltf::Scene scene;
  scene.nodes = {0};
  model.scenes.push_back(scene);
  model.defaultScene = 0;
  model.asset.version = "2.0";
  // The process id in the name keeps test processes that run side by side from overwriting each
  // other's file.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("stagor_render_triangle_" + std::to_string(::getpid()) + ".glb"))
                         .string();
  tinygltf::TinyGLTF writer;
  // The flags embed images and buffers, leave out pretty printing and write the binary form, so
  // the .glb stands alone without a separate buffer file.
  EXPECT_TRUE(writer.WriteGltfSceneToFile(&model, path, true, true, false, true));
  return path;
}

// The positions are compared exactly because negating a float twice gives back the same value. The
// node's turn goes through trigonometry and gets bounds instead: 30 degrees to the right gives a
// forward of about (0.5, 0, 0.866), while a rotation left in the file's frame would give x = -0.5.
TEST(RenderModel, EngineFrameSurvivesTheRoundTrip) {
  auto model = ModelAsset::LoadFile(WriteTriangleModel());
  ASSERT_EQ(model->meshes.size(), 1u);
  const MeshData& data = model->meshes[0]->data;
  EXPECT_EQ(data.positions[0], Vec3(0, 0, 1));
  EXPECT_EQ(data.positions[1], Vec3(1, 0, 0));
  const ModelNode& node = model->nodes.at(0);
  EXPECT_NEAR(glm::length(node.position - Vec3(0, 0, 1)), 0, 1e-6f);
  // Turned right about up, the node's forward leans to +X.
  Vec3 forward = node.rotation * math::kForward;
  EXPECT_GT(forward.x, 0.49f);
  EXPECT_GT(forward.z, 0.86f);
}

TEST(RenderModel, TestCreatureHasItsSkinClipAndExtras) {
  auto file = Content::Resolve("models/creature.gltf");
  ASSERT_TRUE(file);
  auto model = ModelAsset::LoadFile(file->string());
  int body = model->FindMesh("Body");
  ASSERT_GE(body, 0);
  const MeshAsset& mesh = *model->meshes[body];
  EXPECT_TRUE(mesh.data.Skinned());
  // The count is asserted before bindPoses[2] is read below.
  ASSERT_EQ(mesh.bindPoses.size(), 3u);
  // The neck's bind pose puts its joint 2 m up.
  EXPECT_NEAR((mesh.bindPoses[2] * Vec4(0, 2, 0, 1)).y, 0, 1e-5f);
  const ModelClip* nod = model->FindClip("Nod");
  ASSERT_TRUE(nod);
  EXPECT_FLOAT_EQ(nod->length, 1.0f);
  // The extras are kept as JSON text, so the key is searched for together with its quotes.
  EXPECT_NE(nod->extrasJson.find("\"events\""), std::string::npos);
  ASSERT_EQ(nod->channels.size(), 1u);
  EXPECT_EQ(nod->channels[0].path, ChannelPath::Rotation);
  // A missing file is reported by an exception, not by an empty pointer.
  EXPECT_THROW(ModelAsset::LoadFile("/nonexistent/model.glb"), std::runtime_error);
}

TEST_F(RenderTest, PlacedModelSkinsWithBonesMovedByCode) {
  World::Reset();
  World::LoadSceneNow("render_creature");
  SceneObject* creature = World::Find("Creature");
  ASSERT_TRUE(creature);
  Transform* neck = creature->GetTransform().Find("Creature/Root/Spine/Neck");
  ASSERT_TRUE(neck) << "the node hierarchy becomes child objects named after the nodes";
  auto* skin = creature->GetComponentInChildren<SkinnedMeshRenderer>();
  ASSERT_TRUE(skin);
  ASSERT_EQ(skin->bones.size(), 3u);
  Renderer& r = *renderer;
  // This first submit serves to bring the bounds up to the placed pose. Discard then drops the
  // draw, so that the picture taken later holds just the moved pose.
  skin->Submit(r);
  r.Discard();
  float before = skin->WorldBounds().max.y;
  // Code takes the neck over and lifts it: the bounds follow and the head is drawn there.
  neck->SetParent(nullptr);
  // With its parent gone the neck's position is a world position, so 9 is its height above the
  // origin. Nothing in the hierarchy pulls it back before the next submit.
  neck->SetPosition(Vec3(0, 9, 0));
  neck->SetRotation(Quat(1, 0, 0, 0));
  // The bones are read again here; without this second submit the bounds would still be those of
  // the first pose.
  skin->Submit(r);
  EXPECT_GT(skin->WorldBounds().max.y, before + 5);
  CameraView camera = FrontCamera();
  // The camera looks straight along +Z at the lifted neck. The sampled point at y = 10.6 is 1.1
  // above its axis and 7.8 ahead, about 8 degrees up.
  camera.position = Vec3(0, 9.5f, -8);
  camera.rotation = Quat(1, 0, 0, 0);
  camera.clear = ClearMode::Color;
  r.AddCamera(camera);
  r.Render();
  Vec2 head = Project(camera, Vec3(0, 10.6f, -0.2f));
  Color seen = r.Capture().Pixel(int(head.x), int(head.y));
  // The floor on red rules out a black pixel, which the ratio test below could not tell from
  // noise.
  EXPECT_GT(seen.r, 0.3f);
  EXPECT_GT(seen.r, seen.b * 1.5f) << "the orange head, not the clear colour";
  World::Reset();
}

// Runs the built program as its own process with a script that waits, takes a screenshot and names
// the file, then judges the picture from disk. This covers start-up and the command line, which
// the fixture's tests go round.
TEST(RenderGame, DrawsTheTestSceneHeadless) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / ("stagor_render_game_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::path script = folder / "shot.txt", picture = folder / "creature.png";
  // A picture left by an earlier run with the same process id must not stand in for one this run
  // failed to write.
  fs::remove(picture);
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(script) << "wait 0.05\nscreenshot " << picture.string() << "\n";
  // The variable is set for this one command by the shell. Both output streams go to log.txt,
  // where the reason for a non-zero exit can be read.
  std::string command = "STAGOR_TEST_CONTENT=1 " + Process::ProgramFolder() +
                        "/stagor --scene render_creature --headless --script " + script.string() + " > " +
                        (folder / "log.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  Image image = Image::LoadPng(picture.string());
  EXPECT_EQ(image.width, 1280);
  EXPECT_EQ(image.height, 720);
  // Row 0 is the top of the picture, so row 10 falls in the sky and row 700 of 720 on the ground.
  Color sky = image.Pixel(640, 10), ground = image.Pixel(640, 700);
  EXPECT_GT(sky.b, sky.r);
  EXPECT_GT(ground.g, ground.b);
}

}  // namespace
}  // namespace stagor
