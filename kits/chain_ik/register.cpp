/*
 * Registers the ChainIK component with the type registry under that name.
 */
#include "engine/core/registration.h"
#include "kits/chain_ik/chain_ik.h"

namespace stagor {

void RegisterKitsChainIk() { Types::Register<ChainIK>("ChainIK"); }

}  // namespace stagor
