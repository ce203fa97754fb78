/*
 * Registers the ease names and curve types for content and installs the tween runner in one call.
 */
#include "engine/core/registration.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace stagor {

void RegisterEngineTween() {
  RegisterEaseNames();
  Types::Register<CurveKey>("CurveKey");
  Types::Register<Curve>("Curve");
  detail::TweenRunner::Install();
}

}  // namespace stagor
