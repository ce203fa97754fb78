// The animals' and villagers' registration list.
#include "engine/core/registration.h"
#include "game/npc/animals/animal_manager.h"
#include "game/npc/animals/emotion.h"
#include "game/npc/animals/feed.h"
#include "game/npc/animals/fireable.h"
#include "game/npc/animals/npc_ai_control.h"
#include "game/npc/animals/npc_manager.h"
#include "game/npc/animals/npc_root.h"
#include "game/npc/animals/popular_rating.h"
#include "game/npc/animals/wander_script.h"

namespace stagor {

void RegisterGameNpcAnimals() {
  // Both NPC tables are checked by a static_assert beside their enum. A new NPCType value also
  // needs a name in NPCTypeName and a higher kNPCTypeCount; a new NPCState value needs one in the
  // brain's own list of state names.
  RegisterEnumTable<NPCType>("NPCType", kNPCTypeNames);
  RegisterEnumTable<NPCState>("NPCState", kNPCStateNames);
  RegisterEnumTable<EmotionType>("EmotionType", kEmotionTypeNames);
  Types::Register<NPCRoot>("NPCRoot");
  Types::Register<Fireable>("Fireable");
  Types::Register<EmotionEntry>("EmotionEntry");
  Types::Register<EmotionEffectConfig>("EmotionEffectConfig");
  Types::Register<EmotionManager>("EmotionManager");
  Types::Register<PopularRatingManager>("PopularRatingManager");
  Types::Register<NPCManager>("NPCManager");
  Types::Register<NPCAIBase>("NPCAIBase");
  // The nested struct is registered under a dotted name of its own, ahead of NPCConfig, whose
  // `NPCs` list holds it.
  Types::Register<NPCConfig::NPC>("NPCConfig.NPC");
  Types::Register<NPCConfig>("NPCConfig");
  Types::Register<Feed>("Feed");
  Types::Register<NPCEat>("NPCEat");
  RegisterEnumTable<WayPointType>("WayPointType", kWayPointTypeNames);
  Types::Register<AIWayPoint>("AIWayPoint");
  Types::Register<ActionZone>("ActionZone");
  Types::Register<NPCAIControl>("NPCAIControl");
  using namespace Fauncraft;
  // The types below live in the Fauncraft namespace and carry it as a prefix in their registered
  // names; this enum table is registered without one.
  RegisterEnumTable<CharacterState>("CharacterState", kCharacterStateNames);
  // The base comes before IdleState and MovementState, whose descriptions extend it.
  Types::Register<AnimalState>("Fauncraft.AnimalState");
  Types::Register<IdleState>("Fauncraft.IdleState");
  Types::Register<MovementState>("Fauncraft.MovementState");
  Types::Register<WanderScript>("Fauncraft.WanderScript");
  // As with NPCConfig, the nested struct goes in before the type it belongs to.
  Types::Register<CharacterConfig::Character>("Fauncraft.CharacterConfig.Character");
  Types::Register<CharacterConfig>("Fauncraft.CharacterConfig");
  Types::Register<AnimalManager>("Fauncraft.AnimalManager");
  Types::Register<AudioManager>("Fauncraft.AudioManager");
  Types::Register<PlaySound>("Fauncraft.PlaySound");
  Types::Register<SurfaceRotation>("Fauncraft.SurfaceRotation");
}

}  // namespace stagor
