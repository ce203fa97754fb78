#pragma once
// The fields that both forms of the orbit camera describe, in their declared order.
#include "engine/core/type.h"

namespace stagor {

template <class T>
void DescribeArcBallFields(Type<T>& type) {
  type.Field("radius", &T::radius)
      .Field("minRadius", &T::minRadius)
      .Field("maxRadius", &T::maxRadius)
      .Field("scale", &T::scale)
      .Field("target", &T::target)
      .Field("targetRadius", &T::targetRadius)
      .Field("mouseX", &T::mouseX)
      .Field("mouseZ", &T::mouseZ)
      .Field("up", &T::up)
      .Field("right", &T::right)
      .Field("newPosition", &T::newPosition);
}

}  // namespace stagor
