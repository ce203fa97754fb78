// The framework's registration list.
#include "engine/core/registration.h"
#include "game/framework/data_assets.h"
#include "game/framework/game_types.h"
#include "game/framework/update_manager.h"

namespace stagor {

void RegisterGameFramework() {
  RegisterEnumNames<EraType>("EraType", {"Normal", "Future", "BossDeer"});
  RegisterEnumNames<DisasterLevel>("DisasterLevel", {"E", "D", "C", "B", "A", "S"});
  RegisterEnumNames<EffectType>(
      "EffectType",
      {"Foot", "BlowOff_Car", "HumanAttack", "AntlersStuck", "Explosion_S", "Explosion_M", "Explosion_L",
       "EnemyAttack", "CowSummon_Red", "CowSummon_Blue", "None", "Explosion_Grenade", "Ricochet_Normal",
       "Ricochet_Rabbit", "FlyEffect", "Ricochet_Robo", "PunchFinish", "LightSaber", "LightningExplosion"});
  RegisterEnumNames<GunType>(
      "GunType", {"Other",   "DesertEagle", "AK47",  "RabbitGun",  "FishWater", "Grenade", "SubMachineGun",
                  "RoboGun", "Revolver",    "P01",   "GLA01",      "GAT01",     "SG01",    "FT01",
                  "DMR01",   "SMG02",       "LMG01", "Rocketpods", "LA",        "EG01"});

  Types::Register<BehaverWithInit>("BehaverWithInit");
  Types::Register<SerializedBehaverWithInit>("SerializedBehaverWithInit");
  Types::Register<UpdateTest>("UpdateTest");
  Types::Register<UpdateFromEx>("UpdateFromEx");
  Types::Register<UpdateFromExSerialized>("UpdateFromExSerialized");
  Types::Register<UpdateManager>("UpdateManager");

  Types::Register<Vector2Int>("Vector2Int");
  Types::Register<Effect>("Effect");
  Types::Register<Effect_Gun>("Effect_Gun");
  Types::Register<BGM>("BGM");
  Types::Register<ConstantScriptable>("ConstantScriptable");
  Types::Register<EffectDataScriptable>("EffectDataScriptable");
  Types::Register<DatassetManager>("DatassetManager");
}

}  // namespace stagor
