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

// Enters the framework's enum tables and then its types under the names by which they are looked
// up. The string is separate from the C++ identifier: renaming a class leaves its registered name
// alone, while changing the string changes the name that content has to use. A new component needs
// its header included above and a line here.
void RegisterGameFramework() {
  // Each line pairs an enumeration with the array of its value names, so a value added to the
  // enumeration needs a row in that array as well.
  RegisterEnumTable<EraType>("EraType", kEraTypeNames);
  RegisterEnumTable<DisasterLevel>("DisasterLevel", kDisasterLevelNames);
  RegisterEnumTable<EnemyType>("EnemyType", kEnemyTypeNames);
  RegisterEnumTable<TaskKind>("TaskKind", kTaskKindNames);
  RegisterEnumTable<DeathTaskStep>("DeathTaskStep", kDeathTaskStepNames);
  RegisterEnumTable<EffectType>("EffectType", kEffectTypeNames);
  RegisterEnumTable<GunType>("GunType", kGunTypeNames);
  RegisterEnumTable<DAttackType>("DAttackType", kDAttackTypeNames);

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

  // The component that PoolManager::Initialize adds to "Pools". PoolManager and PoolData have no
  // line because they are plain classes, not components.
  Types::Register<PoolVisualizer>("PoolVisualizer");
  Types::Register<TimeScaleManager>("TimeScaleManager");
  Types::Register<TransitionHelper>("TransitionHelper");
  Types::Register<EventScript>("EventScript");
  Types::Register<ProgressBar>("ProgressBar");
  Types::Register<PhysicsCutter>("PhysicsCutter");
  // A nested type is registered with a dot where C++ writes "::". PlainName in the pool code cuts
  // such a dotted name to its last part, here "ConnectBone".
  Types::Register<PhysicsManager::ConnectBone>("PhysicsManager.ConnectBone");
  Types::Register<PhysicsManager>("PhysicsManager");
  Types::Register<ShakeManager>("ShakeManager");
  Types::Register<Scaler>("Scaler");
  Types::Register<ChangeSence>("ChangeSence");
  Types::Register<JumpScene>("JumpScene");
  Types::Register<SceneMaster>("SceneMaster");
  // The qualifier matters: this is the class in the nested framework namespace, not the engine's
  // SceneObject that the pools and panels use. The prefix in the string keeps the two names apart
  // as well.
  Types::Register<framework::SceneObject>("Framework.SceneObject");
  Types::Register<ConfigDyncmicClient>("ConfigDyncmicClient");
  Types::Register<SoundManager>("SoundManager");
  Types::Register<SoundEvent>("SoundEvent");
  Types::Register<BGMManager>("BGMManager");
  Types::Register<BGMVolumeTimeUI>("BGMVolumeTimeUI");
  // Its Describe offers the two switches by name; the contact signals are not described, so
  // subscribers attach to them in code.
  Types::Register<Collider_Assistant>("Collider_Assistant");
  Types::Register<EffectManager>("EffectManager");
  Types::Register<SceneChanger>("SceneChanger");
  Types::Register<LoadSceneAcync>("LoadSceneAcync");
  Types::Register<LoadExamples>("LoadExamples");
  Types::Register<Main>("Main");
  Types::Register<ManagerContainer>("ManagerContainer");
  // Its Describe lists the request and the three answers, so those method names must stay in step
  // with what the platform calls.
  Types::Register<RealName>("RealName");
  Types::Register<TalkingDateMangger>("TalkingDateMangger");
  Types::Register<MaiDian>("MaiDian");
  Types::Register<XiaoMiLoginMgr>("XiaoMiLoginMgr");
  Types::Register<RunForever>("RunForever");
  Types::Register<SceneGameLogin>("SceneGameLogin");
  // The shared base comes before PrivacyurlPanel and OtherPP, whose Describe functions name it
  // through Extends and add their own YesButon.
  Types::Register<PrivacyPanelBase>("PrivacyPanelBase");
  Types::Register<PrivacyurlPanel>("PrivacyurlPanel");
  Types::Register<OtherPP>("OtherPP");
  Types::Register<OpenYszc>("OpenYszc");
  Types::Register<OpenUrl>("OpenUrl");
}

}  // namespace stagor
