/*
 * Drives the boss life display on the HUD from static calls that reach a scene singleton and do
 * nothing when it is absent. The named bar takes an HP value, fills itself and picks a name plate.
 * The slider strip works by slot number, and its calls pass through one lookup that turns a bad
 * slot or a missing slider into null. Both start hidden, and the strip finds its sliders by path
 * at start, so it shows nothing before that has run.
 */
#include "game/npc/bosses/boss_life_bars.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/slider.h"
#include "kits/bars/value_bar.h"

namespace stagor {

void BossHPManager::Describe(Type<BossHPManager>& type) {
  type.Field("BossHPObject", &BossHPManager::BossHPObject)
      .Field("bossBar", &BossHPManager::bossBar)
      .Field("currentBoss", &BossHPManager::currentBoss);
}

void BossHPManager::OnStart() {
  if (BossHPObject) BossHPObject->SetActive(false);
}

void BossHPManager::DisplayHealthBar(int leftHP, EnemyType bossType) {
  if (BossHPManager* manager = Instance()) manager->Display(leftHP, bossType);
}

// Leaves `value` and `currentBoss` alone, so when the same boss type is displayed again its plate
// is still the right one.
void BossHPManager::HideHealthBar() {
  BossHPManager* manager = Instance();
  if (manager && manager->BossHPObject) manager->BossHPObject->SetActive(false);
}

void BossHPManager::Display(int leftHP, EnemyType bossType) {
  value = leftHP;
  if (bossBar) bossBar->SetFraction(float(leftHP), kFullHP);
  if (BossHPObject) BossHPObject->SetActive(leftHP > 0);
  // Plates are touched only when the type changes. A first call with the type `currentBoss`
  // already holds therefore leaves them as the scene set them.
  if (bossType == currentBoss) return;
  currentBoss = bossType;
  if (!BossHPObject) return;
  const bool koala = bossType == EnemyType::Koala_Big;
  if (Transform* plate = BossHPObject->GetTransform().Find("Names/Koala")) plate->Owner().SetActive(koala);
  if (Transform* plate = BossHPObject->GetTransform().Find("Names/BossDog")) plate->Owner().SetActive(!koala);
}

void BossLifebar::Describe(Type<BossLifebar>& type) {
  type.Field("Blood0", &BossLifebar::Blood0)
      .Field("Blood1", &BossLifebar::Blood1)
      .Field("Blood2", &BossLifebar::Blood2)
      .Field("Blood3", &BossLifebar::Blood3)
      .Field("Blood4", &BossLifebar::Blood4)
      .Field("Blood5", &BossLifebar::Blood5);
}

// Returns the field itself, so OnStart can assign through it. `at` throws on an index outside
// 0..5, and a negative one becomes a huge size_t and throws too; SlotOf checks the range first.
Ref<ui::Slider>& BossLifebar::Slot(int index) {
  std::array<Ref<ui::Slider>*, kSlots> slots{&Blood0, &Blood1, &Blood2, &Blood3, &Blood4, &Blood5};
  return *slots.at(size_t(index));
}

void BossLifebar::OnStart() {
  for (int i = 0; i < kSlots; ++i) {
    Ref<ui::Slider>& slot = Slot(i);
    Transform* found = GetTransform().Find("Scroll View/Viewport/Content/Blood" + std::to_string(i));
    // The path lookup replaces whatever reference the field held. A slot that isn't found becomes
    // null, and later calls for it are ignored.
    slot = found ? found->Owner().GetComponent<ui::Slider>() : nullptr;
    if (!slot) continue;
    slot->Owner().SetActive(false);
    slot->Set(1, false);
  }
}

namespace {
ui::Slider* SlotOf(int slot) {
  BossLifebar* strip = BossLifebar::Instance();
  if (!strip || slot < 0 || slot >= BossLifebar::kSlots) return nullptr;
  return strip->Slot(slot).Get();
}
}  // namespace

// For example, 25 HP shows the slot at 0.25 and 0 HP hides it. At 100 or more neither branch runs,
// so a slot that is already showing keeps its last fill.
void BossLifebar::ShowWhileHurt(int slot, float hp) {
  if (hp <= 0)
    Hide(slot);
  else if (hp < BossHPManager::kFullHP)
    Show(slot, hp / BossHPManager::kFullHP);
}

void BossLifebar::Show(int slot, float fill) {
  if (ui::Slider* bar = SlotOf(slot)) {
    bar->Owner().SetActive(true);
    bar->Set(fill, false);
  }
}

void BossLifebar::Hide(int slot) {
  if (ui::Slider* bar = SlotOf(slot)) bar->Owner().SetActive(false);
}

bool BossLifebar::Shown(int slot) {
  ui::Slider* bar = SlotOf(slot);
  return bar && bar->Owner().ActiveSelf();
}

}  // namespace stagor
