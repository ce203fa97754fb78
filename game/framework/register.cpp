// The framework's registration list.
#include "engine/core/registration.h"
#include "game/framework/bgm_countdown_text.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/config_client.h"
#include "game/framework/data_assets.h"
#include "game/framework/effect_manager.h"
#include "game/framework/game_types.h"
#include "game/framework/login_gate.h"
#include "game/framework/physics_helpers.h"
#include "game/framework/pool_manager.h"
#include "game/framework/privacy_panel.h"
#include "game/framework/reporting.h"
#include "game/framework/run_forever.h"
#include "game/framework/scene_changer.h"
#include "game/framework/scene_components.h"
#include "game/framework/scene_game_login.h"
#include "game/framework/scene_helpers.h"
#include "game/framework/sound_manager.h"
#include "game/framework/time_scale_manager.h"
#include "game/framework/transform_helpers.h"
#include "game/framework/update_manager.h"
#include "game/framework/vendor_login.h"

namespace stagor {

void RegisterGameFramework() {
  RegisterEnumNames<EraType>("EraType", {"Normal", "Future", "BossDeer"});
  RegisterEnumNames<DisasterLevel>("DisasterLevel", {"E", "D", "C", "B", "A", "S"});
  RegisterEnumNames<EnemyType>(
      "EnemyType",
      {"Other",   "CivilMale", "CivilFemale", "Police",      "Sheep",   "Car_Panda", "Rabbit", "TVMan",
       "Fish",    "Dragon",    "Mech",        "GunSpawner",  "Dog",     "BossDog",   "Robot",  "Koala_Big",
       "BigSaru", "Snake",     "SheepMuscle", "Deer_Future", "Soldier", "Zombie",    "HouGe",  "JiJia"});
  RegisterEnumNames<EffectType>(
      "EffectType",
      {"Foot", "BlowOff_Car", "HumanAttack", "AntlersStuck", "Explosion_S", "Explosion_M", "Explosion_L",
       "EnemyAttack", "CowSummon_Red", "CowSummon_Blue", "None", "Explosion_Grenade", "Ricochet_Normal",
       "Ricochet_Rabbit", "FlyEffect", "Ricochet_Robo", "PunchFinish", "LightSaber", "LightningExplosion"});
  RegisterEnumNames<GunType>(
      "GunType", {"Other",     "DesertEagle", "AK47",  "RabbitGun",  "FishWater", "Grenade", "SubMachineGun",
                  "RoboGun",   "Revolver",    "P01",   "GLA01",      "GAT01",     "SG01",    "FT01",
                  "DMR01",     "SMG02",       "LMG01", "Rocketpods", "LA",        "EG01",    "MiniGun",
                  "Remington", "Rpg"});
  RegisterEnumNames<DAttackType>("DAttackType", {"Other",         "Foot",         "Beam",
                                                 "Beam_Big",      "Car_Tackle",   "Human_Tackle",
                                                 "Horse_Tackle",  "Horse_Attack", "ChainSaw",
                                                 "Truck_Tackle",  "DesertEagle",  "AK47",
                                                 "FishWater",     "Grenade",      "RabbitGun",
                                                 "SubMachineGun", "RoboGun",      "PunchRuch",
                                                 "PunchFinish",   "Katana",       "LightSaber",
                                                 "Revolver",      "P01",          "GLA01",
                                                 "GAT01",         "SG01",         "FT01",
                                                 "DMR01",         "SMG02",        "LMG01",
                                                 "Rocketpods",    "EG01",         "Car_Tackle_Future"});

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
  Types::Register<DeerAttack>("DeerAttack");
  Types::Register<DeerAttackDataScriptable>("DeerAttackDataScriptable");
  Types::Register<EnemyAttack>("EnemyAttack");
  Types::Register<Enemy>("Enemy");
  Types::Register<EnemySpawnCount>("EnemySpawnCount");
  Types::Register<EnemySpawn>("EnemySpawn");
  Types::Register<EnemyDataScriptable>("EnemyDataScriptable");
  Types::Register<ConstantScriptable>("ConstantScriptable");
  Types::Register<EffectDataScriptable>("EffectDataScriptable");
  Types::Register<DatassetManager>("DatassetManager");

  Types::Register<PoolVisualizer>("PoolVisualizer");
  Types::Register<TimeScaleManager>("TimeScaleManager");
  Types::Register<TransitionHelper>("TransitionHelper");
  Types::Register<EventScript>("EventScript");
  Types::Register<ProgressBar>("ProgressBar");
  Types::Register<PhysicsCutter>("PhysicsCutter");
  Types::Register<PhysicsManager::ConnectBone>("PhysicsManager.ConnectBone");
  Types::Register<PhysicsManager>("PhysicsManager");
  Types::Register<ShakeManager>("ShakeManager");
  Types::Register<Scaler>("Scaler");
  Types::Register<ChangeSence>("ChangeSence");
  Types::Register<JumpScene>("JumpScene");
  Types::Register<SceneMaster>("SceneMaster");
  Types::Register<framework::SceneObject>("Framework.SceneObject");
  Types::Register<ConfigDyncmicClient>("ConfigDyncmicClient");
  Types::Register<SoundManager>("SoundManager");
  Types::Register<SoundEvent>("SoundEvent");
  Types::Register<BGMManager>("BGMManager");
  Types::Register<BGMVolumeTimeUI>("BGMVolumeTimeUI");
  Types::Register<Collider_Assistant>("Collider_Assistant");
  Types::Register<EffectManager>("EffectManager");
  Types::Register<SceneChanger>("SceneChanger");
  Types::Register<LoadSceneAcync>("LoadSceneAcync");
  Types::Register<LoadExamples>("LoadExamples");
  Types::Register<Main>("Main");
  Types::Register<ManagerContainer>("ManagerContainer");
  Types::Register<RealName>("RealName");
  Types::Register<TalkingDateMangger>("TalkingDateMangger");
  Types::Register<MaiDian>("MaiDian");
  Types::Register<XiaoMiLoginMgr>("XiaoMiLoginMgr");
  Types::Register<RunForever>("RunForever");
  Types::Register<SceneGameLogin>("SceneGameLogin");
  Types::Register<PrivacyPanelBase>("PrivacyPanelBase");
  Types::Register<PrivacyurlPanel>("PrivacyurlPanel");
  Types::Register<OtherPP>("OtherPP");
  Types::Register<OpenYszc>("OpenYszc");
  Types::Register<OpenUrl>("OpenUrl");
}

}  // namespace stagor
