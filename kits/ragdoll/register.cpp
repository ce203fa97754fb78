// The ragdoll kit's registration list.
#include "engine/core/registration.h"
#include "kits/ragdoll/puppet.h"
#include "kits/ragdoll/puppet_balance.h"

namespace stagor {

void RegisterKitsRagdoll() {
  // Each enum's names go in ahead of the type whose field uses them: PuppetState and PuppetMode
  // before Puppet, BalanceState before PuppetBalance.
  RegisterEnumTable<PuppetState>("PuppetState", kPuppetStateNames);
  RegisterEnumTable<PuppetMode>("PuppetMode", kPuppetModeNames);
  // Puppet holds a list of these.
  Types::Register<Muscle>("Muscle");
  Types::Register<Puppet>("Puppet");
  RegisterEnumTable<BalanceState>("BalanceState", kBalanceStateNames);
  Types::Register<PuppetBalance>("PuppetBalance");
  Types::Register<PuppetContact>("PuppetContact");
}

}  // namespace stagor
