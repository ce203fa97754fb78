#pragma once
// The enemy-count editor: a pause panel of rows, one per disaster level and enemy kind, where the player
// types how many enemies a wave should hold. Edits are clamped per kind and saved at once, all under one
// key of the save file. The waves themselves keep the data's counts.
#include <map>
#include <string>
#include <vector>

#include "game/framework/game_types.h"
#include "game/framework/singleton.h"

namespace stagor {

namespace ui {
class InputField;
}  // namespace ui

/// The key of a stored count.
struct DisasterEnemyStruct {
  static void Describe(Type<DisasterEnemyStruct>& type);
  DisasterLevel disasterLevel = DisasterLevel::E;
  EnemyType enemyType = EnemyType::Other;
  bool operator==(const DisasterEnemyStruct&) const = default;
  auto operator<=>(const DisasterEnemyStruct&) const = default;
};

using EnemyCountMap = std::map<DisasterEnemyStruct, int>;

class EnemyCountChanger;

/// What both editors share: the stored counts, loaded on first use and saved on every change.
class EnemyCountStore {
 public:
  EnemyCountMap& EnemyCountDictionary();
  void SetEnemyCountDictionary(EnemyCountMap counts);
  int Count(int count, DisasterLevel disasterLevel, EnemyType enemyType);
  void ValueChanged(DisasterLevel disasterLevel, EnemyType enemyType, int count);

 private:
  EnemyCountMap _EnemyCountDictionary;
  bool loaded_ = false;
};

class EnemyEditorManager : public SingletonBehaver<EnemyEditorManager>, public EnemyCountStore {
 public:
  static void Describe(Type<EnemyEditorManager>& type);
  std::vector<Ref<EnemyCountChanger>> enemyCountChangers;

  void ValueChangedRow(DisasterLevel disasterLevel, EnemyType enemyType, int count) {
    ValueChanged(disasterLevel, enemyType, count);
  }
  static bool IsOpen();
  void PanelOpen();
  void PanelClose();
  void Reset();
};

class EnemyEditorManagerFuture : public SingletonBehaver<EnemyEditorManagerFuture>, public EnemyCountStore {
 public:
  static void Describe(Type<EnemyEditorManagerFuture>& type);
  std::vector<Ref<EnemyCountChanger>> enemyCountChangers;

  /// The stored count only in the present era.
  int Count(int count, DisasterLevel disasterLevel, EnemyType enemyType);
  void PanelOpen();
  void PanelClose();
  void Reset();
};

/// One row: shows the stored count (or the data's) and stores what the player types, clamped.
class EnemyCountChanger : public Behaviour {
 public:
  static void Describe(Type<EnemyCountChanger>& type);
  DisasterLevel disasterLevel = DisasterLevel::E;
  EnemyType enemyType = EnemyType::Other;

  /// Listens to its field: an edit that ends is stored.
  void OnCreate() override;
  void OnEnable() override { Setup(); }
  void Setup();
  void ValueChanged(const std::string& text);
  void SetValueText(int count);
  /// The highest count a row of a kind takes.
  static int Limit(EnemyType enemyType);

 private:
  ui::InputField* Field();
  Ref<ui::InputField> _inputField;
};

}  // namespace stagor
