// Particles drawn through the renderer: stretched along their velocity, and blended ones farthest first.
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_assets.h"
#include "tests/render_fixture.h"

namespace stagor {
namespace {

// Builds a new asset on each call, so tests never share a material. The defines pick the blending
// the test is about: ADDITIVE for the streak, BLENDED for the sorted pair.
std::shared_ptr<MaterialAsset> MaterialOf(std::vector<std::string> defines) {
  auto asset = std::make_shared<MaterialAsset>();
  asset->material = std::make_shared<Material>("unlit", std::move(defines));
  return asset;
}

class ParticleDrawing : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    World::Reset();
    Environment dark;
    // Sun, ambients and clear colour are all black and the fog starts 1000 units away, so
    // brightness in the picture comes from the particles.
    dark.sunColor = dark.skyAmbient = dark.groundAmbient = Color(0, 0, 0, 1);
    dark.fogStart = 1000, dark.fogEnd = 2000;
    dark.shadows = false;
    renderer->SetEnvironment(dark);
    camera = FrontCamera();
    camera.clear = ClearMode::Color;
    camera.clearColor = Color(0, 0, 0, 1);
  }
  void TearDown() override {
    World::Reset();
    RenderTest::TearDown();
  }
  ParticleSystem& System(ParticleRenderMode mode, std::vector<std::string> defines) {
    auto* system = World::CreateObject("Particles").AddComponent<ParticleSystem>();
    system->renderMode = mode;
    // World space lets a test give positions that At can project as they are, without the object's
    // transform.
    system->simulationSpace = ParticleSpace::World;
    system->material = MaterialOf(std::move(defines));
    return *system;
  }
  // No World::Frame runs before the picture is taken, so particles are drawn just where
  // SetParticles put them, at age 0.
  Image Draw(ParticleSystem& system) {
    system.Submit(*renderer);
    renderer->AddCamera(camera);
    renderer->Render();
    return renderer->Capture();
  }
  Color At(const Image& picture, const Vec3& point) const {
    Vec2 pixel = Project(camera, point);
    return picture.Pixel(int(pixel.x), int(pixel.y));
  }
  CameraView camera;
};

TEST_F(ParticleDrawing, StretchedBillboardsTrailBehindAlongTheVelocity) {
  ParticleSystem& system = System(ParticleRenderMode::StretchedBillboard, {"ADDITIVE"});
  system.lengthScale = 6;
  Particle p;
  p.position = Vec3(0, 2, 0);
  p.velocity = Vec3(1, 0, 0);
  p.startSize = 0.5f;
  p.lifetime = 10;
  std::vector<Particle> one{p};
  system.SetParticles(one, 1);
  Image picture = Draw(system);
  // Unstretched, a size of 0.5 would reach only 0.25 from the centre. Light 1.2 behind therefore
  // needs the stretch, and darkness 1.2 above shows that the width did not grow with it.
  EXPECT_GT(Brightness(At(picture, Vec3(-1.2f, 2, 0))), 0.9f) << "a streak behind the particle";
  EXPECT_LT(Brightness(At(picture, Vec3(1.2f, 2, 0))), 0.1f) << "nothing ahead of it";
  EXPECT_LT(Brightness(At(picture, Vec3(0, 3.2f, 0))), 0.1f) << "narrow across";
}

TEST_F(ParticleDrawing, BlendedParticlesDrawTheNearestLast) {
  ParticleSystem& system = System(ParticleRenderMode::Billboard, {"BLENDED"});
  Particle near, far;
  near.position = Vec3(0, 2, -2);
  near.startColor = Color(1, 0, 0, 1);
  far.position = Vec3(0, 2, 3);
  far.startColor = Color(0, 0, 1, 1);
  near.lifetime = far.lifetime = 10;
  near.startSize = far.startSize = 2;
  std::vector<Particle> both{near, far};  // nearest first: the order the sort must undo
  system.SetParticles(both, 2);
  Color seen = At(Draw(system), Vec3(0, 2, -2));
  // Both colours are opaque, so the one drawn last covers the other: drawn in buffer order, this
  // pixel would be blue.
  EXPECT_GT(seen.r, 0.9f);
  EXPECT_LT(seen.b, 0.1f);
}

}  // namespace
}  // namespace stagor
