/*
 * Registers the shatter kit's types, each under its own class name.
 */
#include "engine/core/registration.h"
#include "kits/shatter/shatter.h"

namespace stagor {

void RegisterKitsShatter() {
  Types::Register<Explodable>("Explodable");
  Types::Register<ExplodableOption>("ExplodableOption");
  Types::Register<ShatterFragment>("ShatterFragment");
}

}  // namespace stagor
