/*
 * Keeps a chain of tasks in the preference store and shows the current one on the control panel.
 * Events arrive through TaskCount and TaskEnter, which only change preferences; Task reads them
 * every frame, writes the panel and, at the goal, pays and moves NowTask on. A task is current
 * when its slot, the rank at which it entered, equals NowTask. The remaining routines show or hide
 * popups after a wait and look the panel up afresh at each step, because this object outlives
 * scenes.
 */
#include "game/world/tasks/game_date.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/controls/button_panel.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"
#include "kits/localisation/localisation.h"

namespace stagor {

namespace {

constexpr float kCloseFirstWait = 3, kCloseSecondWait = 5;  // game seconds
constexpr int kTaskOverMark = 99;

// The control panel's task line, below its object.
constexpr const char* kTaskTipPath = "Keyboard/Task/Taskword";
constexpr const char* kTaskNum1Path = "Keyboard/Task/TaskNum1";
constexpr const char* kTaskNum2Path = "Keyboard/Task/TaskNum2";

// Gives null when the panel, the path or the text component is absent, so callers can run in
// scenes without a panel.
ui::Text* PanelText(const char* path) {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  Transform* found = panel ? panel->Owner().GetTransform().Find(path) : nullptr;
  return found ? found->Owner().GetComponent<ui::Text>() : nullptr;
}

void SetPanelText(const char* path, const std::string& value) {
  if (ui::Text* text = PanelText(path)) text->SetText(value);
}

// The panel's popups are its own widgets, which it finds when it is made: the routines outlive scenes
// and panels, so each step asks again and skips what is gone.
using PanelObject = Ref<SceneObject> ButtonPanelManngers::*;

void SetPanelActive(PanelObject field, bool active) {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if (SceneObject* object = panel ? (panel->*field).Get() : nullptr) object->SetActive(active);
}

/// Element `index` of "TaskShow" split at every ";"; empty when the list is shorter.
std::string ShownText(const std::string& show, int index) {
  // For "A;B;" index 1 skips past the first ";" and returns "B". Index 2 starts exactly at the end
  // of the string and gives an empty text.
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    size_t next = show.find(';', start);
    if (next == std::string::npos) return "";
    start = next + 1;
  }
  size_t end = show.find(';', start);
  return show.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

// Info indexes this table by the numeric value of the kind, so the rows must stay in the order of
// TaskKind. Each showText needs exactly one ";", at its end, or the elements of TaskShow no longer
// line up with the slots.
const std::array<TaskInfo, GameDate::kTaskCount>& GameDate::Tasks() {
  static const std::array<TaskInfo, kTaskCount> tasks{{
      {TaskKind::Coin, "Coin", 10, "/10", "任务：拾取十个金币;"},
      {TaskKind::Tree, "Tree", 5, "/5", "任务：摧毁五棵树木;"},
      {TaskKind::Build, "Build", 5, "/5", "任务：摧毁五栋建筑;"},
      {TaskKind::SLM, "SLM", 5, "/5", "击败史莱姆5个;"},
      {TaskKind::Car, "Car", 5, "/5", "任务：摧毁五辆汽车;"},
      {TaskKind::Panda, "Panda", 5, "/5", "任务：击败社会熊五个;"},
      {TaskKind::GaoDa, "GaoDa", 1, "/1", "任务：击败高达一个;"},
      {TaskKind::HouGe, "HouGe", 1, "/1", "任务：击败猴哥一只;"},
      {TaskKind::KeJi, "KeJi", 1, "/1", "任务：击败Boss柯基一个;"},
      {TaskKind::DaShe, "DaShe", 1, "/1", "任务：击败贪吃蛇一只;"},
  }};
  return tasks;
}

// These keys hold saved progress, so changing a task's name abandons it. For Coin they are
// TaskCoin, the count, TaskCoinNum, the slot, and TaskCoinTime, the entered mark.
std::string GameDate::CountKey(TaskKind kind) { return std::string("Task") + Info(kind).name; }
std::string GameDate::SlotKey(TaskKind kind) { return CountKey(kind) + "Num"; }
std::string GameDate::EnteredKey(TaskKind kind) { return CountKey(kind) + "Time"; }

void GameDate::TaskCount(TaskKind kind) {
  const std::string count = CountKey(kind);
  // In a fresh store NowTask and every slot are 0 and so match, which lets the very first event
  // count before its task is entered. Later a kind not yet entered still has slot 0 while NowTask
  // is at least 1, so its first event only enters it. The goal test keeps the count from passing
  // the goal, which Task compares for equality.
  if (Preferences::GetInt("NowTask") == Preferences::GetInt(SlotKey(kind)) &&
      Preferences::GetInt(count) <= Info(kind).goal - 1)
    Preferences::SetInt(count, Preferences::GetInt(count) + 1);
}

// Rank, slot and text have to be added together: slot n finds its text as element n - 1 of
// TaskShow. If Tree is met first and Coin second, Tree gets slot 1, Coin gets slot 2, and the
// texts stand in that order.
void GameDate::TaskEnter(TaskKind kind) {
  if (Preferences::GetInt(EnteredKey(kind)) != 0) return;
  Preferences::SetInt(EnteredKey(kind), 1);
  const int rank = Preferences::GetInt("TaskRank") + 1;
  Preferences::SetInt("TaskRank", rank);
  Preferences::SetInt(SlotKey(kind), rank);
  if (rank == 1) Preferences::SetInt("NowTask", 1);
  Preferences::SetString("TaskShow", Preferences::GetString("TaskShow") + Info(kind).showText);
}

// With the steps swapped, an event that enters a task whose new slot already equals NowTask would
// be counted as well.
void GameDate::TaskEvent(TaskKind kind) {
  TaskCount(kind);
  TaskEnter(kind);
}

void GameDate::CreateMissingKeys() {
  auto intKey = [](const std::string& key) {
    if (!Preferences::HasKey(key)) Preferences::SetInt(key, 0);
  };
  for (const TaskInfo& task : Tasks()) {
    intKey(CountKey(task.kind));
    intKey(SlotKey(task.kind));
    intKey(EnteredKey(task.kind));
  }
  for (const char* key : {"TaskRank", "NowTask", "TaskOver", "CoinNum", "Exp"}) intKey(key);
  for (const char* key : {"TaskShow", "Name"})
    if (!Preferences::HasKey(key)) Preferences::SetString(key, "");
}

void GameDate::Describe(Type<GameDate>& type) {
  type.Extends<Behaviour>()
      .Field("CoinNumer", &GameDate::CoinNumer)
      .Field("ComingGame", &GameDate::ComingGame)
      .Field("CoverPlayer", &GameDate::CoverPlayer)
      .Method("CloseBuySucess", &GameDate::CloseBuySucess)
      .Method("CloseCover", &GameDate::CloseCover)
      .Method("OpenCoverMask", &GameDate::OpenCoverMask)
      .Method("Close", &GameDate::Close)
      .Method("ChangeOther", &GameDate::ChangeOther);
}

void GameDate::OnCreate() {
  if (Alive(instance) && instance.Get() != this) {
    World::DestroyImmediate(&Owner());
    // This object has just been destroyed, so nothing of it may be touched after this point.
    return;
  }
  instance = this;
  // The root is kept, so the whole hierarchy this object belongs to survives scene loads.
  World::KeepAcrossLoads(Owner().GetTransform().Root().Owner());
  CreateMissingKeys();
  // A starting value only; CoinMangger replaces it with a real count when a scene with coins
  // starts.
  CoinNumer = kCoinsInWorld;
}

void GameDate::OnFrame() { Task(); }

void GameDate::Task() {
  if (!ButtonPanelManngers::Instance() || Preferences::GetInt("TaskRank") == 0) return;
  bool current = false;
  for (const TaskInfo& task : Tasks()) {
    const int slot = Preferences::GetInt(SlotKey(task.kind));
    // Slot 0 marks a kind that has not been entered. NowTask is read again for each row, so when
    // Coin in slot 1 finishes, a later row in slot 2 becomes current in the same pass, while an
    // earlier row waits for the next frame.
    if (slot < 1 || slot > kTaskCount || Preferences::GetInt("NowTask") != slot) continue;
    current = true;
    const int count = Preferences::GetInt(CountKey(task.kind));
    SetPanelText(kTaskTipPath, ShownText(Preferences::GetString("TaskShow"), slot - 1));
    SetPanelText(kTaskNum1Path, std::to_string(count));
    SetPanelText(kTaskNum2Path, task.goalText);
    // Moving NowTask on is what makes the reward pay once: the count stays at the goal, but the
    // slot no longer matches.
    if (count == task.goal) {
      Preferences::SetInt("CoinNum", Preferences::GetInt("CoinNum") + kTaskReward);
      Preferences::SetInt("NowTask", slot + 1);
      Preferences::SetInt("TaskOver", kTaskOverMark);
      StartClose();
    }
  }
  // Also reached when NowTask has run ahead of the chain: after task 1 is done and before a second
  // kind is met, no slot equals 2.
  if (!current) ShowIdleLine();
}

// With every task of the chain done, the blanked task line gets the HUD's own line back, so that the
// panel never stands empty.
void GameDate::ShowIdleLine() {
  ui::Text* text = PanelText(kTaskTipPath);
  // A finished task's text stays until CloseRoutine blanks it, and only then is the idle line
  // restored.
  if (!text || !text->text.empty()) return;
  if (auto* line = text->Owner().GetComponent<LocalizedText>()) line->Refresh();
}

void GameDate::StartClose() { StartRoutine(CloseRoutine()); }

// The tracker outlives scenes, so each step looks the HUD up again and skips what is gone.
Routine GameDate::CloseRoutine() {
  co_await Seconds(kCloseFirstWait);
  Log::Info("Coming Time111");
  // If another task is already current, Task writes its text again on the next frame, so the blank
  // lasts only where no task follows.
  for (const char* path : {kTaskTipPath, kTaskNum1Path, kTaskNum2Path}) SetPanelText(path, "");
  if (UIManager* hud = UIManager::Instance(); hud && hud->TaskOver) hud->TaskOver->SetActive(true);
  co_await Seconds(kCloseSecondWait);
  SetPanelActive(&ButtonPanelManngers::TaskOver, false);
}

void GameDate::CloseBuySucess() { StartRoutine(CloseBuySucessRoutine()); }
Routine GameDate::CloseBuySucessRoutine() {
  Log::Info("播放弹窗222");
  co_await RealSeconds(2);
  SetPanelActive(&ButtonPanelManngers::BuySucess, false);
}

// Brings up the panel's NoCover button after three real seconds.
void GameDate::CloseCover() { StartRoutine(CloseCoverRoutine()); }
Routine GameDate::CloseCoverRoutine() {
  co_await RealSeconds(3);
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if (ui::Button* button = panel ? panel->NoCover.Get() : nullptr) button->Owner().SetActive(true);
}

// The delay before the mask appears runs in real time, while the time it stays up runs in game
// time.
void GameDate::OpenCoverMask() { StartRoutine(OpenCoverMaskRoutine()); }
Routine GameDate::OpenCoverMaskRoutine() {
  Log::Info("播放弹窗111");
  co_await RealSeconds(0.5f);
  SetPanelActive(&ButtonPanelManngers::CoverMask, true);
  co_await Seconds(1);
  SetPanelActive(&ButtonPanelManngers::CoverMask, false);
}

void GameDate::Close() { StartRoutine(CloseLaterRoutine()); }
Routine GameDate::CloseLaterRoutine() {
  co_await RealSeconds(5);
  // CoverPlayer is tested after the wait, so clearing it within the five seconds cancels the
  // hiding.
  if (!CoverPlayer) co_return;
  CoverPlayer = false;
  SetPanelActive(&ButtonPanelManngers::CoverMask, false);
}

// Hides the mask at once, whatever the argument, and leaves CoverPlayer as it is.
void GameDate::ChangeOther(const std::string&) { SetPanelActive(&ButtonPanelManngers::CoverMask, false); }

}  // namespace stagor
