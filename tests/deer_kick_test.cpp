// The deer's kick in a running physics world: its volume is armed only while the attack is held, and the
// physics meets it only in a step, which not every frame has (50 steps a second against 60 frames).
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "game/combat/destructible.h"
#include "game/combat/hit_colliders.h"
#include "game/framework/data_assets.h"
#include "game/framework/update_manager.h"
#include "game/player/d_attack.h"
#include "tests/deer_attack_table.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

class DeerKick : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    SceneObject& managers = World::CreateObject("Managers");
    managers.AddComponent<UpdateManager>();
    AddDeerAttackTable(managers);

    // A sturdy target, and the kick's volume over it as the deer carries it: off until a press.
    SceneObject& wall = World::CreateObject("Wall");
    wall.AddComponent<BoxCollider>()->size = Vec3(2);
    target = wall.AddComponent<ObjectHasHealthBar>();
    target->Durability = 100;
    SceneObject& volume = World::CreateObject("Attack Volume");
    kick = volume.AddComponent<BoxCollider>();
    kick->isTrigger = true;
    kick->SetEnabled(false);
    volume.AddComponent<DHitColliderSpecial>()->dAttackType = DAttackType::Foot;
    attack = World::CreateObject("Player").AddComponent<DAttack>();
    attack->InAttackCollider = kick;
    Frame();
  }

  ObjectHasHealthBar* target = nullptr;
  BoxCollider* kick = nullptr;
  DAttack* attack = nullptr;
};

TEST_F(DeerKick, AOneFramePressLandsOnWhicheverFrameItFalls) {
  // Presses 37 frames apart, one more than a whole number of the six-frame pattern of 60 frames against
  // 50 steps, fall on each frame of it in turn, steps and step-less frames alike; they are further apart
  // than the target's interval.
  for (int press = 0; press < 6; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    for (int i = 0; i < 34; ++i) Frame();
    const float before = target->HP;
    attack->GetButtonDown_Attack();
    Frame();
    attack->GetButtonUp_Attack();  // held for a single frame
    Frame();
    Frame();
    EXPECT_LT(target->HP, before) << "the kick hurts";
    EXPECT_FALSE(kick->Enabled()) << "and is put away once a step has seen it";
  }
}

TEST_F(DeerKick, APressThatComesBeforeTheStepKeepsTheVolumeArmed) {
  // Paused, no step comes between: the short first press stays armed, and its late disarming must not
  // end the second press, still held.
  Time::SetScale(0);
  attack->GetButtonDown_Attack();
  Frame();
  attack->GetButtonUp_Attack();
  attack->GetButtonDown_Attack();
  Time::SetScale(1);
  Frame();
  Frame();
  EXPECT_TRUE(kick->Enabled()) << "still held";
  EXPECT_LT(target->HP, 100);
  attack->GetButtonUp_Attack();
  Frame();
  EXPECT_FALSE(kick->Enabled());
}

}  // namespace
}  // namespace stagor::testing
