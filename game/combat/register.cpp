// The combat registration list.
#include "engine/core/registration.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/anim_effects.h"
#include "game/combat/auto_rotate.h"
#include "game/combat/beam_lines.h"
#include "game/combat/beams.h"
#include "game/combat/bone_socket.h"
#include "game/combat/chainsaw.h"
#include "game/combat/destructible.h"
#include "game/combat/equipment.h"
#include "game/combat/grenades.h"
#include "game/combat/guns.h"
#include "game/combat/hamster.h"
#include "game/combat/health_bar_manager.h"
#include "game/combat/hit_colliders.h"
#include "game/combat/item_drop_manager.h"
#include "game/combat/leg_gear.h"
#include "game/combat/lightning_bolt.h"
#include "game/combat/particle_homing.h"
#include "game/combat/projectiles.h"
#include "game/combat/rhino.h"
#include "game/combat/rocket_pods.h"
#include "game/combat/simple_equipment.h"
#include "game/combat/smart_missile.h"
#include "game/combat/weapon_scripts.h"

namespace stagor {

void RegisterGameCombat() {
  // The three enum tables go through their own call, which takes the table of value and name pairs
  // along with the string.
  RegisterEnumTable<HitType>("HitType", kHitTypeNames);
  Types::Register<HitCollider>("HitCollider");
  Types::Register<Fighter>("Fighter");
  Types::Register<DHitCollider>("DHitCollider");
  Types::Register<DHitColliderSpecial>("DHitColliderSpecial");
  Types::Register<AttackStateMachineBehaviour>("AttackStateMachineBehaviour");
  Types::Register<ObjectHasHealthBar>("ObjectHasHealthBar");
  // Its Describe extends ObjectHasHealthBar, registered just above, and adds the rhino's own
  // fields to it.
  Types::Register<RhinoHasHealthBar>("RhinoHasHealthBar");
  Types::Register<HamsterHasHealthBar>("HamsterHasHealthBar");
  Types::Register<HealthBarManager>("HealthBarManager");
  Types::Register<BeamParam>("BeamParam");
  Types::Register<VeskBeamHit>("VeskBeamHit");
  Types::Register<VeskBeam>("VeskBeam");
  Types::Register<BM_WaveEffect>("BM_WaveEffect");
  Types::Register<BeamWave>("BeamWave");
  Types::Register<ShotParticleEmitter>("ShotParticleEmitter");
  Types::Register<ShotParticle_Scale>("ShotParticle_Scale");
  Types::Register<ScaleWiggle>("ScaleWiggle");
  Types::Register<AutoRotate>("AutoRotate");
  Types::Register<BeamLine>("BeamLine");
  Types::Register<BeamCollision>("BeamCollision");
  Types::Register<BeamEmitter>("BeamEmitter");
  Types::Register<GetColor_BeamLine>("GetColor_BeamLine");
  Types::Register<GetColor_Flash>("GetColor_Flash");
  Types::Register<GetColor_Particle>("GetColor_Particle");
  Types::Register<SmartMissile>("SmartMissile");
  // A second SmartMissile, an instance of a template in another namespace. Its string spells out
  // the arguments, which keeps it apart from the plain one above, and says Vector3 where the C++
  // type is Vec3.
  Types::Register<generic::SmartMissile<Rigidbody, Vec3>>("SmartMissile<Rigidbody,Vector3>");
  Types::Register<BlazoProjectileScript>("BlazoProjectileScript");
  Types::Register<Canon>("Canon");
  Types::Register<WeaponAttack>("WeaponAttack");
  Types::Register<BasicBullet>("BasicBullet");
  Types::Register<ShooterRotate>("ShooterRotate");
  Types::Register<PEDestoryTimed>("PEDestoryTimed");
  Types::Register<AnimationAction>("AnimationAction");
  Types::Register<AnimationActions>("AnimationActions");
  // A nested type is registered under its outer class's name, with a dot in place of the C++
  // double colon, and ahead of that class.
  Types::Register<AnimationEventEffects::EffectInfo>("AnimationEventEffects.EffectInfo");
  Types::Register<AnimationEventEffects>("AnimationEventEffects");
  // A different type from the EffectInfo above; only the outer class's name in the string tells
  // the two apart.
  Types::Register<AnimationEventEffectsOpt::EffectInfo>("AnimationEventEffectsOpt.EffectInfo");
  Types::Register<AnimationEventEffectsOpt>("AnimationEventEffectsOpt");
  Types::Register<AnimeDashShake>("AnimeDashShake");
  Types::Register<LightTimer>("LightTimer");
  Types::Register<Create_MyLineMesh>("Create_MyLineMesh");
  // Registered ahead of particleHomingMultiTarget, whose `targetSelection` is of this enum. The
  // table pairs its two values with "random" and "closest".
  RegisterEnumTable<particleHomingMultiTarget::TSOP>("particleHomingMultiTarget.TSOP", kTSOPNames);
  Types::Register<particleHoming>("particleHoming");
  Types::Register<particleHomingMultiTarget>("particleHomingMultiTarget");
  // AddFlight never attaches this class: the "P01" row of the projectile table flies as a
  // DefaultBullet, so the same string stands there for a template and here for a type.
  Types::Register<P01>("P01");
  // A plain record and not a behaviour; its Describe lists two string fields.
  Types::Register<ImpactData>("ImpactData");
  Types::Register<ItemScriptable::DEquipInfo>("ItemScriptable.DEquipInfo");
  Types::Register<ItemScriptable>("ItemScriptable");

  RegisterEnumTable<DEquipType>("DEquipType", kDEquipTypeNames);
  Types::Register<DEquipChanger>("DEquipChanger");
  Types::Register<DEquipment>("DEquipment");
  // Shares its short name with ItemScriptable.DEquipInfo but is a type of its own, so the prefix
  // matters here too.
  Types::Register<DEquipChecker::DEquipInfo>("DEquipChecker.DEquipInfo");
  Types::Register<DEquipChecker>("DEquipChecker");
  Types::Register<DEquip_Gun>("DEquip_Gun");
  Types::Register<DEquip_DesertEagle>("DEquip_DesertEagle");
  Types::Register<DEquip_AK47>("DEquip_AK47");
  Types::Register<DEquip_MiniGun>("DEquip_MiniGun");
  Types::Register<DEquip_Remington>("DEquip_Remington");
  Types::Register<DEquip_Rpg>("DEquip_Rpg");
  Types::Register<DEquip_GAT01>("DEquip_GAT01");
  Types::Register<DEquip_SG01>("DEquip_SG01");
  Types::Register<DEquip_EG01>("DEquip_EG01");
  Types::Register<DEquip_FT01>("DEquip_FT01");
  Types::Register<DEquip_GLA01>("DEquip_GLA01");
  Types::Register<LightningBolt>("LightningBolt");
  // The launcher that DEquip_RocketPods fires through its `Missiles` list.
  Types::Register<HomingMissile>("HomingMissile");
  // Extends DEquip_Gun, so the gun's described fields come with it and Describe adds only
  // `Missiles` and `coolTime`.
  Types::Register<DEquip_RocketPods>("DEquip_RocketPods");
  Types::Register<DEquip_FlightUnit>("DEquip_FlightUnit");
  Types::Register<DEquip_Boots::BootSet>("DEquip_Boots.BootSet");
  Types::Register<DEquip_Boots>("DEquip_Boots");
  Types::Register<DEquip_LA>("DEquip_LA");
  Types::Register<DeerJumpBehaviour>("DeerJumpBehaviour");
  Types::Register<DEquip_Juke>("DEquip_Juke");
  Types::Register<DEquip_MaxPower>("DEquip_MaxPower");
  Types::Register<DEquip_NoDamage>("DEquip_NoDamage");
  Types::Register<ChainSaw_Controller>("ChainSaw_Controller");
  Types::Register<DEquip_ChainSaw>("DEquip_ChainSaw");
  Types::Register<BoneSocket>("BoneSocket");
  Types::Register<ItemDropManager>("ItemDropManager");
  // The last four are the flight behaviours that AddFlight attaches to a projectile when it is
  // fired. DefaultBullet and RabbitGun describe no fields; their shared base Projectile has no
  // entry in this list.
  Types::Register<DefaultBullet>("DefaultBullet");
  Types::Register<RabbitGun>("RabbitGun");
  Types::Register<Grenade>("Grenade");
  Types::Register<GLA01>("GLA01");
}

}  // namespace stagor
