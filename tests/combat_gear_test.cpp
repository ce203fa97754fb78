// Gear beyond the guns: the boots' sets per form, the leg jets' bursts and cool time, the two blade
// pickups' grab and release, and the rhino that comes out of itself.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/template_library.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/held_weapons.h"
#include "game/combat/leg_gear.h"
#include "game/combat/rhino.h"
#include "game/framework/update_manager.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Calls the methods of leg gear, blade pickups and the rhino directly in hand-built worlds and
// reads the outcome from their objects. Boots and blades are judged by which objects are active,
// the jets by the time stamp of their last burst, and the rhino by what appears under its spawn
// parent. Run turns seconds into frames of a sixtieth, so delays and cool times pass without real
// waiting. The jet fixture builds on this one, and one of its tests calls SetUp again to get fresh
// jets.
class GearTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    World::CreateObject("Managers").AddComponent<UpdateManager>();
  }
  static void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 1.2 s gives 72 even if the float product falls just
    // short of it, where plain truncation would give 71.
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Frame();
  }
};

TEST_F(GearTest, BootsShowOnlyTheSetOfTheCurrentFormAndNoneWhenOff) {
  SceneObject& item = World::CreateObject("Boots");
  DEquip_Boots* boots = item.AddComponent<DEquip_Boots>();
  auto model = [](const char* name) {
    SceneObject& made = World::CreateObject(name);
    made.SetActive(false);
    return Ref<SceneObject>(&made);
  };
  Ref<SceneObject> hoof = model("Hoof"), foot = model("Foot"), seat = model("Seat");
  boots->Boots = {{DSTATE::Normal, {hoof}}, {DSTATE::Human, {foot}}, {DSTATE::Ride, {seat}}};
  Frame();
  boots->StateChanged(DSTATE::Human);
  EXPECT_FALSE(foot->ActiveSelf()) << "a state change while the boots are off does nothing";

  boots->OnEquip();
  struct Case {
    DSTATE state;
    SceneObject* shown;
  };
  // Ragdoll has no set of its own in the map above and falls back to the Normal one.
  for (const Case& c : {Case{DSTATE::Normal, hoof.Get()}, Case{DSTATE::Human, foot.Get()},
                        Case{DSTATE::Ride, seat.Get()}, Case{DSTATE::Ragdoll, hoof.Get()}}) {
    boots->StateChanged(c.state);
    // Every set is checked in each state, so the one shown before must have been hidden again.
    for (SceneObject* set : {hoof.Get(), foot.Get(), seat.Get()})
      EXPECT_EQ(set->ActiveSelf(), set == c.shown) << set->name << " in state " << int(c.state);
  }
  // Leaves a set other than the Normal one showing, so OnUnequip has to hide whichever is on.
  boots->StateChanged(DSTATE::Human);
  boots->OnUnequip();
  for (SceneObject* set : {hoof.Get(), foot.Get(), seat.Get()}) EXPECT_FALSE(set->ActiveSelf()) << set->name;
}

class LegJetTest : public GearTest {
 protected:
  void SetUp() override {
    GearTest::SetUp();
    SceneObject& item = World::CreateObject("LA");
    jets = item.AddComponent<DEquip_LA>();
    jets->IsEquipped = true;
    // Has to equal the lastTime of jets that have not fired yet, or the first reading would count
    // a burst that never came. It is reset here because SetUp can run more than once in a test.
    seen_ = -1e9f;
    bursts_ = 0;
    Frame();
  }
  /// Bursts so far, read from the time of the last one: read it after each burst that may have come.
  int Bursts() {
    if (jets->lastTime != seen_) {
      seen_ = jets->lastTime;
      ++bursts_;
    }
    return bursts_;
  }

  DEquip_LA* jets = nullptr;

 private:
  float seen_ = -1e9f;
  int bursts_ = 0;
};

TEST_F(LegJetTest, OneBurstPerCoolTimeAcrossBothForms) {
  struct Case {
    float apart;
    int bursts;
  };
  // One burst at 0.5 s apart and two at 1.2 s place the cool time between those values.
  for (const Case& c : {Case{0.5f, 1}, Case{1.2f, 2}}) {
    SetUp();
    jets->OnJump_Human();
    // Records the first burst before another can overwrite its time; two bursts between readings
    // would count as one.
    Bursts();
    Run(c.apart);
    jets->OnJump_Human();
    EXPECT_EQ(Bursts(), c.bursts) << "jumps " << c.apart << " s apart";
  }
  SetUp();
  jets->OnJump_Human();
  Bursts();
  Run(0.5f);
  jets->OnJump_Deer();
  // Long enough for the deer's delayed burst to fall due, yet only 0.8 s after the first jump, so
  // the cool time still holds it back.
  Run(0.3f);
  EXPECT_EQ(Bursts(), 1) << "the delayed burst keeps the other form's cool time";
}

TEST_F(LegJetTest, TheDelayedBurstComesAfterTheWaitAndNothingFiresWhileOff) {
  jets->OnJump_Deer();
  Run(0.1f);
  EXPECT_EQ(Bursts(), 0);
  // Nothing by 0.1 s and one burst by 0.25 s bracket the delay.
  Run(0.15f);
  EXPECT_EQ(Bursts(), 1);

  // Lets the cool time run out first, so that only being taken off can stop the next burst.
  Run(1.5f);
  jets->OnUnequip();
  jets->EffectPlay();
  EXPECT_EQ(Bursts(), 1) << "not worn";
}

TEST_F(GearTest, TheKatanaHidesWhileHeldAndTheLightsaberHangsUntilFirstGrabbed) {
  SceneObject& blade = World::CreateObject("Katana Pickup");
  Katana* katana = blade.AddComponent<Katana>();
  katana->katana = &World::CreateObject("Sword", &blade.GetTransform());
  katana->effect = &World::CreateObject("Glow", &blade.GetTransform());
  SceneObject& saber = World::CreateObject("Lightsaber Pickup");
  Rigidbody* body = saber.AddComponent<Rigidbody>();
  Lightsaber* lightsaber = saber.AddComponent<Lightsaber>();
  lightsaber->light = &World::CreateObject("Shimmer", &saber.GetTransform());
  Frame();
  EXPECT_EQ(katana->grabType, GrabType::Katana);
  EXPECT_EQ(lightsaber->grabType, GrabType::Lightsaber);
  EXPECT_TRUE(body->isKinematic) << "it hangs still";

  katana->GrabbedStart();
  EXPECT_FALSE(blade.ActiveSelf());
  EXPECT_FALSE(katana->katana->ActiveSelf());
  EXPECT_FALSE(katana->effect->ActiveSelf());
  katana->GrabbedFinish();
  EXPECT_TRUE(blade.ActiveSelf());
  EXPECT_TRUE(katana->katana->ActiveSelf());
  EXPECT_TRUE(katana->effect->ActiveSelf());

  // The first grab frees the body for good, while the light goes off and on with each grab and
  // release.
  lightsaber->GrabbedStart();
  EXPECT_FALSE(body->isKinematic);
  EXPECT_FALSE(lightsaber->light->ActiveSelf());
  lightsaber->GrabbedFinish();
  EXPECT_FALSE(body->isKinematic) << "after the first grab it falls";
  EXPECT_TRUE(lightsaber->light->ActiveSelf());
}

TEST_F(GearTest, TheRhinoSplitsFiveTimesEachTougherAndTheLastLeavesALightsaber) {
  SceneObject& yard = World::Instantiate(TemplateLibrary::Get(RhinoHasHealthBar::kNextRhino));
  Frame();
  // The template's root is only a holder; the rhino is its first child.
  RhinoHasHealthBar* rhino = yard.GetTransform().Child(0)->Owner().GetComponent<RhinoHasHealthBar>();
  ASSERT_NE(rhino, nullptr);
  for (int generation = 1; generation <= RhinoHasHealthBar::kLastGeneration; ++generation) {
    rhino->Destroy();
    rhino->Destroy();  // a second call (fire per particle) changes nothing
    Frame();
    EXPECT_TRUE(rhino->heart->ActiveSelf());
    EXPECT_FALSE(rhino->hitBoxCollider->Enabled()) << "opened";
    Transform& spawn = *rhino->spawnParent;
    ASSERT_EQ(spawn.ChildCount(), 1u) << "one rhino out of generation " << generation - 1;
    // Each spawn is again a holder with the rhino inside, hence two steps down. From here on the
    // loop works on the new rhino, while spawn still belongs to the one just opened.
    rhino = spawn.Child(0)->Child(0)->Owner().GetComponent<RhinoHasHealthBar>();
    ASSERT_NE(rhino, nullptr);
    EXPECT_EQ(rhino->Generation, generation);
    // Durability doubles with each generation: 2, 4, 8 and so on.
    EXPECT_FLOAT_EQ(rhino->Durability, float(1 << generation));
    EXPECT_FLOAT_EQ(rhino->HP, 100);
  }
  rhino->Destroy();
  Frame();
  Transform& spawn = *rhino->spawnParent;
  ASSERT_EQ(spawn.ChildCount(), 1u);
  // The saber sits directly under the spawn parent, with no holder around it as the rhinos have.
  EXPECT_NE(spawn.Child(0)->Owner().GetComponent<Lightsaber>(), nullptr)
      << "the last one leaves a lightsaber";
  // It hangs at the height of the human form's hand, at its own size, however small the last rhino is.
  const Transform& saber = *spawn.Child(0);
  EXPECT_NEAR(saber.Position().y - spawn.Position().y, RhinoHasHealthBar::kSaberHeight, 1e-3f);
  // LossyScale includes the scale of every parent, so it matches the template only if the
  // shrinking of the nested rhinos has been undone.
  EXPECT_NEAR(saber.LossyScale().x,
              TemplateLibrary::Get("combat/pickup_lightsaber").GetTransform().LocalScale().x, 1e-4f);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace stagor::testing
