#pragma once
// The task tracker: a chain of ten tasks whose order is the order in which the player first meets each
// kind of event. One task is current; the HUD shows its text and count, and finishing it pays 25 coins
// and makes the next task of the chain current. Every bit of task state lives in the preference store,
// so the chain survives restarts. Writers of task events (coins, enemy deaths, bosses, destroyed objects)
// go through TaskEvent, or through its two halves when their events differ.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/framework/game_types.h"

namespace stagor {

struct TaskInfo {
  TaskKind kind;
  const char* name;  // the X of the keys "Task<X>", "Task<X>Num", "Task<X>Time"
  int goal;
  const char* goalText;
  const char* showText;  // appended to "TaskShow", ";" included
};

class GameDate : public Behaviour {
 public:
  static void Describe(Type<GameDate>& type);
  static inline Ref<GameDate> instance;
  static constexpr int kTaskCount = 10;
  static constexpr int kCoinsInWorld = 250;
  static constexpr int kTaskReward = 25;
  static const std::array<TaskInfo, kTaskCount>& Tasks();
  static const TaskInfo& Info(TaskKind kind) { return Tasks()[size_t(kind)]; }

  static std::string CountKey(TaskKind kind);
  static std::string SlotKey(TaskKind kind);
  static std::string EnteredKey(TaskKind kind);

  /// Both steps of the writers' protocol, count first.
  static void TaskEvent(TaskKind kind);
  /// Counts the event when the task is current and not yet at its goal.
  static void TaskCount(TaskKind kind);
  /// Puts the task at the end of the chain the first time; the first task becomes current at once.
  static void TaskEnter(TaskKind kind);
  /// Creates every missing task key with its default; existing keys are never reset.
  static void CreateMissingKeys();

  int CoinNumer = kCoinsInWorld;  // coins lying in the world
  bool ComingGame = false;
  bool CoverPlayer = false;

  void OnCreate() override;
  void OnFrame() override;

  /// Per-frame evaluation of the chain against the HUD; public for the tests that step it.
  void Task();
  void StartClose();
  void CloseBuySucess();
  void CloseCover();
  void OpenCoverMask();
  void Close();
  void ChangeOther(const std::string& str);

 private:
  void ShowIdleLine();
  Routine CloseRoutine();
  Routine CloseBuySucessRoutine();
  Routine CloseCoverRoutine();
  Routine OpenCoverMaskRoutine();
  Routine CloseLaterRoutine();
};

}  // namespace stagor
