// The animals' and villagers' registration list.
#include "engine/core/registration.h"
#include "game/npc/animals/emotion.h"
#include "game/npc/animals/fireable.h"
#include "game/npc/animals/npc_root.h"
#include "game/npc/animals/popular_rating.h"

namespace stagor {

void RegisterGameNpcAnimals() {
  RegisterEnumNames<NPCType>("NPCType", {"Rabbit", "Penguin", "Human", "Elephant", "Hippo", "Cow", "Panda"});
  RegisterEnumNames<NPCState>("NPCState", {"Normal", "ChaseFeed", "ChaseDeer"});
  RegisterEnumNames<EmotionType>("EmotionType",
                                 {"Trouble", "Cry", "Love", "Question", "Shock", "Dead", "Food"});
  Types::Register<NPCRoot>("NPCRoot");
  Types::Register<Fireable>("Fireable");
  Types::Register<EmotionEntry>("EmotionEntry");
  Types::Register<EmotionEffectConfig>("EmotionEffectConfig");
  Types::Register<EmotionManager>("EmotionManager");
  Types::Register<PopularRatingManager>("PopularRatingManager");
}

}  // namespace stagor
