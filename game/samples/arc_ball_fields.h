#pragma once
// What both forms of the orbit camera share: their fields, in declared order, and the orbit on a sphere
// about the world origin that their input turns.
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"

namespace stagor {

class SceneObject;

struct ArcBallOrbit {
  float radius = 5, minRadius = 1.5f, maxRadius = 10;
  float scale = 0.002f;     // read by nothing
  Ref<SceneObject> target;  // read by nothing
  float targetRadius = 8;
  float mouseX = 0, mouseZ = 0;
  Vec3 up{0, 1, 0};
  Vec3 right{0, 0, 1};
  Vec3 newPosition{0};

  /// Turns the way to the camera by `mouseX` and `mouseZ` (a quarter of the radius each) and the frame
  /// round it.
  void Turn(const Transform& camera) {
    newPosition =
        math::Normalize(camera.Position() + right * mouseX * radius / 4.0f - up * mouseZ * radius / 4.0f);
    right = math::Normalize(glm::cross(up, newPosition));
    up = math::Normalize(glm::cross(newPosition, right));
  }
  /// Puts the camera on the sphere of the radius, looking at the origin with `up` up.
  void Place(Transform& camera) const {
    camera.SetPosition(math::Normalize(newPosition) * radius);
    camera.LookAt(Vec3(0), up);
  }
};

template <class T>
void DescribeArcBallFields(Type<T>& type) {
  using O = ArcBallOrbit;
  type.Field("radius", static_cast<float T::*>(&O::radius))
      .Field("minRadius", static_cast<float T::*>(&O::minRadius))
      .Field("maxRadius", static_cast<float T::*>(&O::maxRadius))
      .Field("scale", static_cast<float T::*>(&O::scale))
      .Field("target", static_cast<Ref<SceneObject> T::*>(&O::target))
      .Field("targetRadius", static_cast<float T::*>(&O::targetRadius))
      .Field("mouseX", static_cast<float T::*>(&O::mouseX))
      .Field("mouseZ", static_cast<float T::*>(&O::mouseZ))
      .Field("up", static_cast<Vec3 T::*>(&O::up))
      .Field("right", static_cast<Vec3 T::*>(&O::right))
      .Field("newPosition", static_cast<Vec3 T::*>(&O::newPosition));
}

}  // namespace stagor
