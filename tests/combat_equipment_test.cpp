// Wearing and firing: the equipment checker's order of items and its drops, the gun's fire clock, and the
// projectile table and flight.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/chainsaw.h"
#include "game/combat/equipment.h"
#include "game/combat/guns.h"
#include "game/combat/lightning_bolt.h"
#include "game/combat/projectiles.h"
#include "game/combat/rocket_pods.h"
#include "game/framework/update_manager.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Builds small worlds by hand and drives worn gear, shots and single weapons through direct calls,
// with Frame() moving time on between steps. The fixture gives a checker two guns, the DesertEagle
// at index 0 and the AK47 at index 1, each with an inactive stencil that is copied when the gun is
// dropped. Tests of wearing follow one path: Touch offers a pickup, Equip takes it, and the attack
// button calls reach what is worn. The projectile counter is shared by all guns, so tests that
// count shots reset it first. The bolt, saw and rocket pod tests leave the checker aside and call
// their component themselves.
class EquipmentTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
    SceneObject& body = World::CreateObject("Body");
    checker = body.AddComponent<DEquipChecker>();
    for (DEquipType kind : {DEquipType::DesertEagle, DEquipType::AK47}) {
      SceneObject& item = World::CreateObject("Item", &body.GetTransform());
      DEquip_Gun* gun = item.AddComponent<DEquip_Gun>();
      SceneObject& stencil = World::CreateObject("Dropped");
      stencil.SetActive(false);
      checker->DEquipments.push_back({kind, gun, &stencil});
    }
    // One frame lets the new components start before a test uses them.
    Frame();
  }
  // The cast is unchecked and holds for the two guns SetUp adds; a test that appends another item
  // keeps its own typed pointer to it.
  DEquip_Gun& Gun(size_t index) { return static_cast<DEquip_Gun&>(*checker->DEquipments[index].Equipment); }
  /// A pickup touching the player: the marker on the child that holds its trigger.
  SceneObject& Touch(DEquipType kind) {
    SceneObject& pickup = World::CreateObject("Pickup");
    SceneObject& trigger = World::CreateObject("Trigger", &pickup.GetTransform());
    trigger.tag = "EquipTrigger";
    Collider* collider = trigger.AddComponent<SphereCollider>();
    trigger.AddComponent<DEquipChanger>()->EquipType = kind;
    // The trigger callback is called by hand, so no physics step or real overlap is needed. The
    // parent is returned because taking the item removes the whole pickup, not just its trigger.
    checker->OnTriggerStay(*collider);
    return pickup;
  }
  /// Copies of the pickup stencils (the two stencils themselves not counted).
  static size_t Dropped() {
    size_t count = 0;
    for (SceneObject* root : World::Roots())
      if (root->name == "Dropped") ++count;
    // Relies on both stencils being alive and on copies being roots that keep the name. With one
    // gun dropped the loop finds 3 and the result is 1; with fewer than two found, the unsigned
    // subtraction would wrap.
    return count - 2;
  }

  DEquipChecker* checker = nullptr;
};

TEST_F(EquipmentTest, ItemsAreWornInOrderAndTakenOffMostRecentFirst) {
  EXPECT_FALSE(checker->Equip());  // nothing touched
  // Kept as a Ref because Equip does away with the pickup, and a Ref can still be asked whether
  // its object lives.
  Ref<SceneObject> pickup = &Touch(DEquipType::DesertEagle);
  EXPECT_TRUE(checker->Equip());
  Frame();
  EXPECT_FALSE(Alive(pickup));
  EXPECT_TRUE(Gun(0).Owner().ActiveSelf());
  EXPECT_FALSE(Gun(1).Owner().ActiveSelf());
  Touch(DEquipType::AK47);
  checker->Equip();
  Touch(DEquipType::DesertEagle);  // worn already: moves to the end, drops nothing
  checker->Equip();
  // DesertEagle, AK47, then DesertEagle again leaves AK47, DesertEagle: no duplicate, and the last
  // one worn is the first to come off.
  EXPECT_EQ(checker->CurrentEquipTypes, (std::vector<DEquipType>{DEquipType::AK47, DEquipType::DesertEagle}));
  EXPECT_TRUE(checker->IsEquipedGun());

  EXPECT_TRUE(checker->Unequip());
  EXPECT_EQ(checker->CurrentEquipTypes, (std::vector<DEquipType>{DEquipType::AK47}));
  EXPECT_FALSE(Gun(0).Owner().ActiveSelf());
  // A count of one also shows that putting the DesertEagle on a second time dropped nothing.
  EXPECT_EQ(Dropped(), 1u);
  EXPECT_TRUE(checker->Unequip());
  EXPECT_FALSE(checker->Unequip());
  // Two guns came off and the third call found nothing, so it must not have made a copy either.
  EXPECT_EQ(Dropped(), 2u);
  EXPECT_FALSE(checker->GetButtonDown_Attack());  // nothing worn: the body attack runs
  EXPECT_FALSE(checker->isAttacking);
}

TEST_F(EquipmentTest, TakingAGunOffMidAttackEndsItsUse) {
  Touch(DEquipType::AK47);
  checker->Equip();
  EXPECT_TRUE(checker->GetButtonDown_Attack());
  EXPECT_TRUE(Gun(1).IsUsing);
  // The button is never released in this test, so Unequip itself has to end the use; otherwise the
  // gun would be firing as soon as it is worn again.
  checker->Unequip();
  EXPECT_FALSE(Gun(1).IsUsing);
  // Worn again, it stays silent until the next press.
  Touch(DEquipType::AK47);
  checker->Equip();
  EXPECT_FALSE(Gun(1).IsUsing);
}

TEST_F(EquipmentTest, TheLightningGunShowsItsBoltOnlyWhileHeldAndFiresNothing) {
  SceneObject& item = World::CreateObject("Lightning Gun", &checker->GetTransform());
  DEquip_FT01* gun = item.AddComponent<DEquip_FT01>();
  SceneObject& bolt = World::CreateObject("Bolt", &item.GetTransform());
  SceneObject& end = World::CreateObject("Bolt End", &item.GetTransform());
  SceneObject& rest = World::CreateObject("Bolt Rest", &item.GetTransform());
  bolt.SetActive(false);
  end.SetActive(false);
  // The resting place lies 12 ahead while the end starts at the item's origin, so the equality
  // checked later shows that the gun really moved the end there.
  rest.GetTransform().SetLocalPosition({0, 0, 12});
  gun->lightning = &bolt;
  gun->lightningEnd = &end.GetTransform();
  gun->EndOriginalPosition = &rest.GetTransform();
  // The null stencil means there is nothing to copy for this item, and the Unequip below has to
  // cope with that.
  checker->DEquipments.push_back({DEquipType::FT01, gun, nullptr});
  Frame();
  Touch(DEquipType::FT01);
  checker->Equip();
  ProjectileManager::Reset();

  EXPECT_TRUE(checker->GetButtonDown_Attack());  // a gun: the body attack does not run
  EXPECT_TRUE(bolt.ActiveSelf());
  EXPECT_TRUE(end.ActiveSelf());
  // Half a second of holding, so that the zero count covers the hold as well as the press.
  for (int frame = 0; frame < 30; ++frame) Frame();
  // Nothing aimed at: the end rests at its resting place.
  EXPECT_EQ(end.GetTransform().Position(), rest.GetTransform().Position());
  EXPECT_EQ(ProjectileManager::projectileCounter, 0);
  checker->GetButtonUp_Attack();
  EXPECT_FALSE(bolt.ActiveSelf());
  EXPECT_FALSE(end.ActiveSelf());

  // Taken off with the button still held, the bolt goes with it and does not come back on the next wear.
  checker->GetButtonDown_Attack();
  checker->Unequip();
  EXPECT_FALSE(gun->IsUsing);
  EXPECT_FALSE(bolt.ActiveSelf());
  Touch(DEquipType::FT01);
  checker->Equip();
  EXPECT_FALSE(bolt.ActiveSelf());
}

TEST_F(EquipmentTest, TheLightningBoltGrowsToItsEndAndItsHitVolumeSpansItOnAScaledGun) {
  SceneObject& gun = World::CreateObject("Gun");
  // A scale other than 1 makes local and world lengths differ, which exposes a volume sized in the
  // wrong space.
  gun.GetTransform().SetLocalScale(Vec3(3));
  SceneObject& boltObject = World::CreateObject("Bolt", &gun.GetTransform());
  LineRenderer* line = boltObject.AddComponent<LineRenderer>();
  LightningBolt* bolt = boltObject.AddComponent<LightningBolt>();
  SceneObject& volumeObject = World::CreateObject("Bolt Volume", &boltObject.GetTransform());
  bolt->volume = volumeObject.AddComponent<BoxCollider>();
  SceneObject& end = World::CreateObject("Bolt End");
  end.GetTransform().SetPosition({6, 0, 8});  // 10 m away
  bolt->end = &end.GetTransform();
  bolt->LateUpdateMe();
  // Local size times the scale of 3 gives metres. The volume reaches 0.02 of the full length past
  // the grown part: with a step of 0.1 that is 10 * 0.12 = 1.2 m, a local size of 0.4.
  EXPECT_NEAR(bolt->volume->size.z * 3, 10 * (bolt->AddLength + 0.02f), 1e-3f)
      << "the first frame reaches a tenth";
  // With steps of a tenth these calls go past the full length, so a NowLength of exactly 1 shows
  // that growth is capped.
  for (int frame = 0; frame < 12; ++frame) bolt->LateUpdateMe();
  EXPECT_FLOAT_EQ(bolt->NowLength, 1);
  // The volume stops at the end point here, without the extra 0.02 that the material's beam length
  // keeps.
  EXPECT_NEAR(bolt->volume->size.z * 3, 10, 1e-3f);  // metres, whatever the gun's scale
  EXPECT_NEAR(bolt->volume->center.z * 3, 5, 1e-3f);
  // The volume starts at its object's origin and runs along local z, so this far point meets the
  // end only if the object is turned towards it.
  const Vec3 far = volumeObject.GetTransform().TransformPoint({0, 0, bolt->volume->size.z});
  EXPECT_NEAR(glm::length(far - end.GetTransform().Position()), 0, 1e-3f) << "the volume points at the end";
  ASSERT_EQ(line->points.size(), size_t(bolt->segments) + 1);
  EXPECT_EQ(line->points.front(), Vec3(0));
  // The line's points are in world space; in the scaled gun's space the end would be at (2, 0,
  // 8/3).
  EXPECT_EQ(line->points.back(), end.GetTransform().Position());
  EXPECT_FLOAT_EQ(line->OwnMaterial().GetFloat("_BeamLength"), 1.02f);
}

TEST_F(EquipmentTest, AGunFiresAtItsIntervalWhileHeldAndStopsOnRelease) {
  Touch(DEquipType::DesertEagle);
  checker->Equip();
  DEquip_Gun& gun = Gun(0);
  // Set here so that the expected count does not hang on the gun's default interval.
  gun.effect_Gun.FireInterval = 0.5f;
  ProjectileManager::Reset();
  checker->GetButtonDown_Attack();
  // Shots fall at 0, 0.5 and 1.0 s, and the next would be due at 1.5 s, so 1.2 s leaves room for
  // small timing differences on both sides.
  for (int frame = 0; frame < 72; ++frame) Frame();  // 1.2 s
  EXPECT_EQ(ProjectileManager::projectileCounter, 3);
  checker->GetButtonUp_Attack();
  // Another second of holding would have added the shots due at 1.5 and 2.0 s.
  for (int frame = 0; frame < 60; ++frame) Frame();
  EXPECT_EQ(ProjectileManager::projectileCounter, 3);
}

TEST_F(EquipmentTest, GunTypesPickTheirProjectileTemplateAndSpeed) {
  struct Case {
    GunType type;
    const char* stencil;
    float speed;
  };
  const Case cases[] = {{GunType::AK47, "DefaultBullet", 0},
                        {GunType::P01, "P01", 10},
                        {GunType::FT01, "SMG02", 0},
                        {GunType::Rocketpods, "SMG02", 0},
                        {GunType::LA, "SMG02", 0},
                        {GunType::RabbitGun, "RabbitGun", 0},
                        {GunType::Revolver, "Revolver", 0},
                        {GunType::MiniGun, "DefaultBullet", 0},
                        {GunType::Rpg, "Rpg", 30}};
  // Only the table's rows are read and nothing is fired; the number in the message tells which
  // kind failed.
  for (const Case& c : cases) {
    EXPECT_STREQ(ProjectileManager::RowOf(c.type).stencil, c.stencil) << int(c.type);
    EXPECT_FLOAT_EQ(ProjectileManager::RowOf(c.type).speed, c.speed) << int(c.type);
  }
}

TEST_F(EquipmentTest, AShotWithoutDirectionStaysAndEndsAfterItsLife) {
  SceneObject& bullet = World::CreateObject("Bullet");
  Ref<SceneObject> held = &bullet;
  auto data = std::make_shared<ProjectileData>();
  // Only the start is set and the direction is left as it is by default, so the shot has nowhere
  // to fly.
  data->startPosition = Vec3(1, 2, 3);
  bullet.AddComponent<DefaultBullet>()->Initialize(data);
  // 170 frames are about 2.8 s and the 20 below bring it to about 3.2 s, so the life has to end
  // between the two.
  for (int frame = 0; frame < 170; ++frame) Frame();
  ASSERT_TRUE(Alive(held));
  EXPECT_EQ(bullet.GetTransform().Position(), Vec3(1, 2, 3));
  for (int frame = 0; frame < 20; ++frame) Frame();
  EXPECT_FALSE(Alive(held));  // no pool to take it back: gone
}

TEST_F(EquipmentTest, ASawCutEndsWhenWhatItCutIsGoneAndTheNextCutCanStart) {
  SceneObject& saw = World::CreateObject("Saw");
  ChainSaw_Controller* controller = saw.AddComponent<ChainSaw_Controller>();
  Frame();
  controller->Enable();
  SceneObject& tree = World::CreateObject("Tree");
  Collider* trunk = tree.AddComponent<CapsuleCollider>();
  controller->OnZoneEnter(*trunk);
  controller->Start_Cutting();
  // Broken and removed inside the zone: it never reports leaving.
  World::DestroyImmediate(&tree);
  // This one update must both drop the dead entry and end the cut; with is_cutting left set, the
  // controller would not be ready for another tree.
  controller->UpdateMe();
  EXPECT_TRUE(controller->collider_list.empty());
  EXPECT_FALSE(controller->is_cutting);
  EXPECT_TRUE(controller->is_ready);

  SceneObject& next = World::CreateObject("Next");
  Collider* other = next.AddComponent<CapsuleCollider>();
  controller->OnZoneEnter(*other);
  next.SetActive(false);  // switched off inside the zone counts as gone too
  // No cut was started this time, so clearing the list must not depend on one being under way.
  controller->UpdateMe();
  EXPECT_TRUE(controller->collider_list.empty());
}

TEST_F(EquipmentTest, RocketPodsLockOneTargetPerMarkAndForgetThemWhenTakenOff) {
  SceneObject& pods = World::CreateObject("Pods");
  DEquip_RocketPods* gun = pods.AddComponent<DEquip_RocketPods>();
  Frame();  // starts taken off
  for (int i = 0; i < 2; ++i) {
    SceneObject& mark = World::CreateObject("Mark");
    mark.SetActive(false);
    gun->TargetDictionary.emplace_back(mark.AddComponent<ui::RectTransform>(), Ref<Collider>{});
  }
  std::vector<Collider*> targets;
  // More targets than marks: the third finds every mark taken until one is freed.
  for (int i = 0; i < 3; ++i) targets.push_back(World::CreateObject("Target").AddComponent<BoxCollider>());
  gun->DicitionaryAdd(*targets[0]);
  EXPECT_TRUE(gun->DictionaryContainsOrMax(*targets[0]));  // locked already
  EXPECT_FALSE(gun->DictionaryContainsOrMax(*targets[1]));
  gun->DicitionaryAdd(*targets[1]);
  EXPECT_TRUE(gun->DictionaryContainsOrMax(*targets[2]));  // every mark taken
  EXPECT_TRUE(gun->TargetDictionary[1].first->Owner().ActiveSelf());
  // A destroyed target frees its mark for a new one.
  World::DestroyImmediate(&targets[0]->Owner());
  // The answer turns false because the mark's Ref no longer finds its target, without any call to
  // release it.
  EXPECT_FALSE(gun->DictionaryContainsOrMax(*targets[2]));

  SceneObject& shown = gun->TargetDictionary[1].first->Owner();
  // Sets the state of pods taken off in mid-attack: in use, with the launch still to come.
  gun->IsUsing = true;
  gun->isFired = false;
  gun->OnUnequip();
  EXPECT_FALSE(shown.ActiveSelf());
  EXPECT_TRUE(gun->isFired);  // nothing launches by itself later
  // The marks themselves stay in the dictionary and only their targets are cleared, so both are
  // free to lock again.
  for (auto& [mark, target] : gun->TargetDictionary) EXPECT_FALSE(target);
}

}  // namespace
}  // namespace stagor::testing
