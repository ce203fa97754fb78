// The ragdoll kit's registration list.
#include "engine/core/registration.h"
#include "kits/ragdoll/puppet.h"
#include "kits/ragdoll/puppet_balance.h"

namespace stagor {

void RegisterKitsRagdoll() {
  RegisterEnumNames<PuppetState>("PuppetState", {"Alive", "Dead", "Frozen"});
  RegisterEnumNames<PuppetMode>("PuppetMode", {"Active", "Kinematic", "Disabled"});
  Types::Register<Muscle>("Muscle");
  Types::Register<Puppet>("Puppet");
  RegisterEnumNames<BalanceState>("BalanceState", {"Balanced", "KnockedOver", "GettingUp"});
  Types::Register<PuppetBalance>("PuppetBalance");
  Types::Register<PuppetContact>("PuppetContact");
}

}  // namespace stagor
