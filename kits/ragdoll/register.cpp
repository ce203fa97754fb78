// The ragdoll kit's registration list.
#include "engine/core/registration.h"
#include "kits/ragdoll/puppet.h"

namespace stagor {

void RegisterKitsRagdoll() {
  RegisterEnumNames<PuppetState>("PuppetState", {"Alive", "Dead"});
  RegisterEnumNames<PuppetMode>("PuppetMode", {"Active", "Kinematic"});
  Types::Register<Muscle>("Muscle");
  Types::Register<Puppet>("Puppet");
}

}  // namespace stagor
