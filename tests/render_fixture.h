#pragma once
// A headless window and a renderer for tests that draw, and helpers to read the picture.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/platform/process.h"
#include "engine/platform/window.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"

namespace stagor {

class RenderTest : public ::testing::Test {
 public:
  /// A camera 10 m south of the origin, 4 m up, looking north and a little down.
  static CameraView FrontCamera() {
    CameraView camera;
    camera.position = Vec3(0, 4, -10);
    camera.rotation = math::Euler(15, 0, 0);
    return camera;
  }

 protected:
  static void SetUpTestSuite() {
    window_ = Window::Open({.width = 320, .height = 180, .headless = true, .vsync = false});
  }
  static void TearDownTestSuite() { window_.reset(); }
  void SetUp() override {
    renderer = std::make_unique<Renderer>(Process::ProgramFolder() + "/content/shaders");
    renderer->SetRenderSizeOptions({.sceneScale = 1});  // tests judge single pixels
    renderer->SetWindowSize(320, 180);
  }
  void TearDown() override { renderer.reset(); }

  /// Where a world point lands in the picture (pixels from the top left).
  Vec2 Project(const CameraView& camera, const Vec3& point) const {
    float aspect = float(renderer->RenderWidth()) / float(renderer->RenderHeight());
    Mat4 view = glm::inverse(math::TRS(camera.position, camera.rotation, Vec3(1)));
    Mat4 projection =
        glm::perspectiveLH_NO(camera.fieldOfView * math::kDeg2Rad, aspect, camera.nearPlane, camera.farPlane);
    Vec4 clip = projection * view * Vec4(point, 1);
    Vec2 ndc = Vec2(clip) / clip.w;
    return Vec2((ndc.x * 0.5f + 0.5f) * float(renderer->RenderWidth()),
                (0.5f - ndc.y * 0.5f) * float(renderer->RenderHeight()));
  }

  std::unique_ptr<Renderer> renderer;
  static inline std::unique_ptr<Window> window_;
};

inline float Brightness(const Color& color) { return (color.r + color.g + color.b) / 3.0f; }

}  // namespace stagor
