/*
 * Turns play counters into stars and stars into awards, with all progress kept in Preferences.
 * OnStart finds the widgets, fills the vectors that later code indexes and adds the click
 * listeners; OnFrame reads the counters and shows the claim buttons that are due. ClaimTask adds
 * stars to the total, and ClaimAward compares that total with a threshold and fills the counter of
 * a weapon or skin. Tasks are numbered from 1 and awards from 0.
 */
#include "game/screens/star_window.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/screens/child_parts.h"
#include "game/screens/unlock_keys.h"
#include "game/screens/unlock_windows.h"

namespace stagor {

namespace {

namespace keys = unlock_keys;

// Both paths are prefixes to which the item's number is appended: awards start at Item0, tasks at
// Item1.
constexpr const char* kAwardContent = "Viewport/Content/Item";
constexpr const char* kTaskContent = "Scroll View/Viewport/Content/Item";

int Pref(const std::string& key) { return Preferences::GetInt(key); }

void SetObjectActive(const Ref<SceneObject>& object, bool active) {
  if (Alive(object)) object->SetActive(active);
}

template <class T>
void SetPartEnabled(const Ref<T>& part, bool enabled) {
  if (Alive(part)) part->SetEnabled(enabled);
}

/// Task n (1..40) as its series and level.
const keys::StarSeries& SeriesOf(int task) { return keys::kStarSeries[size_t((task - 1) / 4)]; }
const StarLevels& LevelsOf(int task) { return WeaponWindows::Levels()[size_t((task - 1) / 4)]; }
// Four tasks in a row form a series. Task 7 has (7 - 1) / 4 = 1, the second series, and (7 - 1) %
// 4 + 1 = 3, its third level.
int LevelOf(int task) { return (task - 1) % 4 + 1; }
int Flag(int task, int level) { return Pref(keys::StarLevelClaimed(SeriesOf(task), level)); }

/// The row of a task: the parent of its claim button.
SceneObject* Row(const Ref<ui::Button>& button) {
  // Null when the button is gone or has no parent, which SetRowActive takes as nothing to do.
  if (!Alive(button)) return nullptr;
  Transform* parent = button->GetTransform().Parent();
  return parent ? &parent->Owner() : nullptr;
}

void SetRowActive(const Ref<ui::Button>& button, bool active) {
  if (SceneObject* row = Row(button)) row->SetActive(active);
}

}  // namespace

const std::array<StarLevels, 10>& WeaponWindows::Levels() {
  // Each entry holds four targets, the stars for each and the exact flag, in the same order as the
  // series table. In the second entry level 3 asks for 25 and pays 4 stars.
  static const std::array<StarLevels, 10> levels = {{
      {{60, 120, 360, 1200}, {1, 2, 3, 4}, true},  // Time: the play-time milestone in seconds
      {{5, 10, 25, 50}, {2, 3, 4, 5}, false},
      {{5, 10, 25, 50}, {2, 3, 4, 5}, false},
      {{1, 2, 5, 10}, {2, 3, 4, 5}, false},
      {{1, 5, 15, 20}, {2, 3, 4, 5}, false},
      {{1, 2, 5, 10}, {2, 3, 4, 5}, false},
      {{1, 2, 5, 10}, {2, 3, 4, 5}, false},
      {{1, 2, 3, 4}, {2, 3, 4, 5}, false},
      {{1, 2, 3, 4}, {5, 10, 15, 25}, false},
      {{1, 2, 3, 4}, {5, 10, 15, 25}, false},
  }};
  return levels;
}

const std::array<StarAward, WeaponWindows::kAwardCount>& WeaponWindows::Awards() {
  // Thresholds rise down the list. The last number indexes the weapons when the flag is true and
  // the skins when it is false, so the entry at 12 stars grants skin 1 and the one at 8 grants
  // weapon 2.
  static const std::array<StarAward, kAwardCount> awards = {{
      {5, "恭喜获得沙漠之鹰", true, 1},
      {8, "恭喜获得冲锋枪", true, 2},
      {12, "恭喜获得绿野仙踪", false, 1},
      {18, "恭喜获得武士剑", true, 4},
      {25, "恭喜获得AK47", true, 0},
      {35, "恭喜获得激光枪", true, 7},
      {45, "恭喜获得黄金万两", false, 2},
      {55, "恭喜获得黑白双煞", false, 4},
  }};
  return awards;
}

void WeaponWindows::Describe(Type<WeaponWindows>& type) {
  type.Extends<Behaviour>();
  type.Method("ShowAwardTab", &WeaponWindows::ShowAwardTab)
      .Method("ShowTaskTab", &WeaponWindows::ShowTaskTab);
}

void WeaponWindows::OnStart() {
  // A window destroyed with its scene no longer counts: the next one to start takes its place.
  if (!Alive(intances)) intances = this;
  Transform& root = GetTransform();
  bg = ChildObject(&root, "bg");
  Close = ChildPart<ui::Button>(bg, "Close");
  Award = ChildObject(bg, "Award");
  Task = ChildObject(bg, "Task");
  SetObjectActive(Task, false);
  tip = ChildPart<ui::Text>(bg, "tip");
  MostStarNum = ChildPart<ui::Text>(bg, "MostStarNum");

  // The first award's key stands for all of them: if it is missing, every claim flag is written as
  // 0.
  if (!Preferences::HasKey(keys::AwardClaimed(0)))
    for (int k = 0; k < kAwardCount; ++k) Preferences::SetInt(keys::AwardClaimed(k), 0);

  slider = ChildPart<ui::Slider>(Award, "Viewport/Content/Slider");
  ItemBg.clear();
  ItemBtn.clear();
  for (int k = 0; k < kAwardCount; ++k) {
    std::string item = kAwardContent + std::to_string(k);
    // A missing child is pushed as well, so that position k in both vectors remains award k.
    ItemBg.push_back(ChildObject(Award, item + "/bg"));
    ItemBtn.push_back(ChildPart<ui::Button>(Award, item + "/BG"));
    // Each mark starts hidden; ShowChose, called through AwardOnclck below, turns on those of
    // claimed awards.
    SetPartEnabled(ChildPart<ui::Image>(Award, item + "/Unlock"), false);
  }
  AwardOnclck();

  by = ChildObject(Award, "Viewport/Content/by");
  byy = ChildObject(Award, "Viewport/Content/byy");
  price = ChildPart<ui::Button>(bg, "price");
  task = ChildPart<ui::Button>(bg, "task");
  priceChange = ChildPart<ui::Image>(bg, "price/change");
  taskChange = ChildPart<ui::Image>(bg, "task/change");
  SetPartEnabled(taskChange, false);

  TaskBtn.clear();
  TaskNum.clear();
  for (int n = 1; n <= kTaskCount; ++n) {
    std::string item = kTaskContent + std::to_string(n);
    TaskBtn.push_back(ChildPart<ui::Button>(Task, item + "/GetPriceBtn"));
    // Claim buttons start hidden and OnFrame brings them up once their target is reached.
    if (Alive(TaskBtn.back())) TaskBtn.back()->Owner().SetActive(false);
  }
  for (int n = 1; n <= kTaskCount; ++n)
    TaskNum.push_back(ChildPart<ui::Text>(Task, kTaskContent + std::to_string(n) + "/TaskNum"));
  // This and OnClick index TaskBtn for all tasks, so they must come after the loop that fills it.
  ShowTask();
  OnClick();

  if (Alive(price)) price->onClick.AddListener(this, [this] { ShowAwardTab(); });
  if (Alive(task)) task->onClick.AddListener(this, [this] { ShowTaskTab(); });
  SetObjectActive(bg, false);
  if (Alive(Close)) Close->onClick.AddListener(this, [this] { SetObjectActive(bg, false); });
}

void WeaponWindows::AwardOnclck() {
  ShowChose();
  for (int k = 0; k < kAwardCount; ++k)
    if (Alive(ItemBtn[size_t(k)]))
      ItemBtn[size_t(k)]->onClick.AddListener(this, [this, k] { ClaimAward(k); });
}

// Only turns marks on, never off, so it can be repeated after each claim.
void WeaponWindows::ShowChose() {
  for (int k = 0; k < kAwardCount; ++k)
    if (Pref(keys::AwardClaimed(k)) == 1)
      SetPartEnabled(ChildPart<ui::Image>(Award, kAwardContent + std::to_string(k) + "/Unlock"), true);
}

void WeaponWindows::ShowTask() {
  // Hiding the whole row matters, because OnFrame may still activate the button inside it.
  for (int n = 1; n <= kTaskCount; ++n)
    if (Flag(n, LevelOf(n)) == 1) SetRowActive(TaskBtn[size_t(n - 1)], false);
}

void WeaponWindows::OnClick() {
  for (int n = 1; n <= kTaskCount; ++n)
    if (Alive(TaskBtn[size_t(n - 1)]))
      TaskBtn[size_t(n - 1)]->onClick.AddListener(this, [this, n] { ClaimTask(n); });
}

// Each tab has its own image and a change image that are never on together: the open tab shows the
// change image, the other its own.
void WeaponWindows::SetTabs(bool awards) {
  SetObjectActive(Award, awards);
  SetObjectActive(Task, !awards);
  if (Alive(price)) SetPartEnabled(Ref<ui::Image>(price->GetComponent<ui::Image>()), !awards);
  SetPartEnabled(priceChange, awards);
  if (Alive(task)) SetPartEnabled(Ref<ui::Image>(task->GetComponent<ui::Image>()), awards);
  SetPartEnabled(taskChange, !awards);
}

void WeaponWindows::ShowAwardTab() { SetTabs(true); }
void WeaponWindows::ShowTaskTab() { SetTabs(false); }

void WeaponWindows::OnFrame() {
  const int total = Pref(keys::kStarTotal);
  // The bar and the number stop at kBarStars, while the award thresholds below are compared with
  // the uncapped total.
  const int shown = std::min(total, kBarStars);
  if (Alive(slider)) slider->Set(float(shown) / float(kBarStars), false);
  // The object by goes with the first star, byy not until the bar is full.
  if (shown >= 1) {
    SetObjectActive(by, false);
    if (total >= kBarStars) SetObjectActive(byy, false);
  }
  if (Alive(MostStarNum)) MostStarNum->SetText("总星星数量：" + std::to_string(shown));
  for (int k = 0; k < kAwardCount; ++k)
    if (Pref(keys::kStarTotal) >= Awards()[size_t(k)].threshold) SetObjectActive(ItemBg[size_t(k)], false);

  for (int n = 1; n <= kTaskCount; ++n) {
    const int level = LevelOf(n), counter = Pref(SeriesOf(n).counter);
    // Level 1 is open until it is claimed; a higher level opens when the one before it is claimed.
    // Task 6 is level 2 of the second series, so it waits for the claim of task 5 and then for a
    // counter of 10.
    const bool open = level == 1 ? Flag(n, 1) == 0 : Flag(n, level - 1) == 1;
    const Ref<ui::Button>& button = TaskBtn[size_t(n - 1)];
    if (open && LevelsOf(n).Reached(counter, level) && Alive(button)) button->Owner().SetActive(true);
    // The play-time series keeps the texts the scene gives it.
    if (n > 4 && Alive(TaskNum[size_t(n - 1)]))
      TaskNum[size_t(n - 1)]->SetText(std::to_string(counter) + "/" +
                                      std::to_string(LevelsOf(n).targets[size_t(level - 1)]));
  }
}

void WeaponWindows::ClaimTask(int n) {
  if (n < 1 || n > kTaskCount) return;
  const keys::StarSeries& series = SeriesOf(n);
  const StarLevels& levels = LevelsOf(n);
  const int level = LevelOf(n);
  // Checked again at the click, since the button stays visible after it was shown even if the
  // counter has since been reset.
  if (!levels.Reached(Pref(series.counter), level)) return;
  Preferences::SetInt(keys::StarLevelClaimed(series, level), 1);
  // Outside the exact series each level counts from zero: after claiming at 5 in the second
  // series, the next level needs 10 more.
  if (!levels.exact) Preferences::SetInt(series.counter, 0);
  Preferences::SetInt(keys::kStarTotal, Pref(keys::kStarTotal) + levels.stars[size_t(level - 1)]);
  SetRowActive(TaskBtn[size_t(n - 1)], false);
  // TaskBtn counts from 0, so index n is the task after n. For n = 7 this shows the row of task 8.
  // The level test keeps it within the series and, for task 40, within the vector.
  if (level < 4) SetRowActive(TaskBtn[size_t(n)], true);
}

void WeaponWindows::ClaimAward(int k) {
  if (k < 0 || k >= kAwardCount) return;
  const StarAward& award = Awards()[size_t(k)];
  // Stars are compared but not spent, so one total can satisfy several awards, each claimed once.
  if (Pref(keys::kStarTotal) < award.threshold || Pref(keys::AwardClaimed(k)) != 0) return;
  if (Alive(tip)) tip->SetText(award.message);
  StartRoutine(HideTip());
  // The item's full target unlocks it at once.
  if (award.weapon)
    Preferences::SetInt(keys::WeaponCounter(award.item), keys::kWeaponTargets[size_t(award.item)]);
  else
    Preferences::SetInt(keys::SkinCounter(award.item), keys::kSkinTargets[size_t(award.item)]);
  Preferences::SetInt(keys::AwardClaimed(k), 1);
  // Comes after the weapon's counter has been written, so the other window is told once the new
  // value is stored.
  if (award.weapon && Alive(WarMakesWindows::instance)) WarMakesWindows::instance->ShowWord();
  ShowChose();
}

Routine WeaponWindows::HideTip() {
  // The routine resumes after the wait, and the text may be gone by then, hence the check that
  // follows.
  co_await Seconds(kTipSeconds);
  if (Alive(tip)) tip->SetText("");
}

}  // namespace stagor
