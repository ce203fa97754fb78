// The world's scene helpers: spawn folders, short-lived effects and scene variety.
#include "engine/core/registration.h"
#include "game/world/scene_helpers/contact_effects.h"
#include "game/world/scene_helpers/effect_lifetimes.h"
#include "game/world/scene_helpers/scene_variety.h"
#include "game/world/scene_helpers/spawn_folders.h"

namespace stagor {

// Each type is registered under a string spelled exactly like its class, odd spellings such as
// ObejctHasHealthBarDestroyer and destroyMe included. The string is separate from the class name,
// so renaming a class in code leaves the registered name as it was.
void RegisterGameWorldSceneHelpers() {
  Types::Register<SpawnParentManager>("SpawnParentManager");
  Types::Register<SpawnManagerContainer>("SpawnManagerContainer");
  Types::Register<AutoDestroy>("AutoDestroy");
  Types::Register<DestroyOnParticlesDone>("DestroyOnParticlesDone");
  Types::Register<Flash>("Flash");
  Types::Register<FlyEffect>("FlyEffect");
  Types::Register<TouchAndEffect>("TouchAndEffect");
  Types::Register<TipCS>("TipCS");
  Types::Register<BirthChild>("BirthChild");
  Types::Register<RandomActiveChildren>("RandomActiveChildren");
  Types::Register<RandomAppearance>("RandomAppearance");
  Types::Register<RandomSkinnedMesh>("RandomSkinnedMesh");
  Types::Register<BeBeef>("BeBeef");
  // This type, destroyMe and RigidbodyManager have empty bodies; registering them makes their
  // names known to Types all the same.
  Types::Register<TransformLocker>("TransformLocker");
  Types::Register<destroyMe>("destroyMe");
  Types::Register<RigidbodyManager>("RigidbodyManager");
  Types::Register<DestroyOnStart>("DestroyOnStart");
  Types::Register<ObejctHasHealthBarDestroyer>("ObejctHasHealthBarDestroyer");
  // An animator state behaviour, registered through the same call as the components.
  Types::Register<StateGoForward>("StateGoForward");
}

}  // namespace stagor
