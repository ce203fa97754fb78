/*
 * Lets the player replace enemy counts per disaster level and kind, and keeps them in the save
 * file. Typed text goes through EnemyCountChanger::ValueChanged, which turns it into a number in
 * range and passes it to EnemyEditorManager, whose store writes the whole map. Setup is the way
 * back: it offers the data's count as a fallback and shows the stored one if there is one. Opening
 * the panel stops game time and closing it starts time again, so each opening needs its closing.
 */
#include "game/npc/enemy_editor.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/save_file.h"
#include "engine/ui/input_field.h"
#include "game/controls/button_panel.h"
#include "game/framework/data_assets.h"
#include "game/framework/game_links.h"
#include "game/framework/save_keys.h"
#include "game/framework/time_scale_manager.h"
#include "game/screens/menus.h"
#include "game/screens/ui_manager.h"

namespace stagor {

void DisasterEnemyStruct::Describe(Type<DisasterEnemyStruct>& type) {
  type.Field("disasterLevel", &DisasterEnemyStruct::disasterLevel)
      .Field("enemyType", &DisasterEnemyStruct::enemyType);
}

// The flag, not an empty map, marks the load as done, since an empty map is a proper result when
// nothing was edited or all was reset. Changes made through the returned reference are not saved
// until SetEnemyCountDictionary runs.
EnemyCountMap& EnemyCountStore::EnemyCountDictionary() {
  if (!loaded_) {
    loaded_ = true;
    Log::Info("EnemyCountDictionary初期化");
    _EnemyCountDictionary = SaveFile::Main().Get<EnemyCountMap>(SaveKeyUtility::EnemyCountDictionary, {});
    if (_EnemyCountDictionary.empty()) Log::Info("null ");
  }
  return _EnemyCountDictionary;
}

void EnemyCountStore::SetEnemyCountDictionary(EnemyCountMap counts) {
  _EnemyCountDictionary = std::move(counts);
  // Counts set before the first read are the current ones, so that read must not go to the file
  // again.
  loaded_ = true;
  Log::Info("セーブ");
  SaveFile::Main().Set(SaveKeyUtility::EnemyCountDictionary, _EnemyCountDictionary);
}

// The count passed in is the fallback for a pair without an entry. A stored 0 is an answer, not a
// gap: with a fallback of 6 and 0 stored, the result is 0.
int EnemyCountStore::Count(int count, DisasterLevel disasterLevel, EnemyType enemyType) {
  const EnemyCountMap& counts = EnemyCountDictionary();
  auto found = counts.find({disasterLevel, enemyType});
  return found == counts.end() ? count : found->second;
}

void EnemyCountStore::ValueChanged(DisasterLevel disasterLevel, EnemyType enemyType, int count) {
  // Edits a copy and hands it over whole, so that memory and save file change in one place.
  EnemyCountMap counts = EnemyCountDictionary();
  counts[{disasterLevel, enemyType}] = count;
  SetEnemyCountDictionary(std::move(counts));
}

namespace {
SelectableButtonParent* EditorPanel() {
  UIManager* hud = UIManager::Instance();
  return hud ? hud->EnemyEditorParent.Get() : nullptr;
}

void OpenPanel(bool open) {
  if (SelectableButtonParent* panel = EditorPanel()) panel->SetActive(open);
  if (open)
    TimeScaleManager::ToZero();
  else
    TimeScaleManager::ToOne();
}

/// Every active row below the panel, found once.
void ResetRows(EnemyCountStore& store, std::vector<Ref<EnemyCountChanger>>& rows) {
  Log::Info("リセット");
  // Cleared before the rows refresh, because Setup asks EnemyEditorManager for its counts and
  // would otherwise show the old numbers again.
  store.SetEnemyCountDictionary({});
  if (rows.empty())
    if (SelectableButtonParent* panel = EditorPanel())
      for (EnemyCountChanger* row : panel->Owner().GetComponentsInChildren<EnemyCountChanger>())
        rows.push_back(row);
  for (Ref<EnemyCountChanger>& row : rows)
    if (row) row->Setup();
}
}  // namespace

void EnemyEditorManager::Describe(Type<EnemyEditorManager>& type) {
  type.Method("PanelOpen", &EnemyEditorManager::PanelOpen)
      .Method("PanelClose", &EnemyEditorManager::PanelClose)
      .Method("Reset", &EnemyEditorManager::Reset);
}

bool EnemyEditorManager::IsOpen() {
  SelectableButtonParent* panel = EditorPanel();
  return Instance() && panel && panel->IsOpen();
}

void EnemyEditorManager::PanelOpen() {
  Log::Info("22222");
  OpenPanel(true);
}

void EnemyEditorManager::PanelClose() {
  OpenPanel(false);
  if (ButtonPanelManngers* buttons = ButtonPanelManngers::Instance()) buttons->IsF = false;
}

void EnemyEditorManager::Reset() { ResetRows(*this, enemyCountChangers); }

void EnemyEditorManagerFuture::Describe(Type<EnemyEditorManagerFuture>& type) {
  type.Method("PanelOpen", &EnemyEditorManagerFuture::PanelOpen)
      .Method("PanelClose", &EnemyEditorManagerFuture::PanelClose)
      .Method("Reset", &EnemyEditorManagerFuture::Reset);
}

// Hides the base method and does not override it, so a call through an EnemyCountStore reference
// skips the era test. Outside the Normal era the given count comes back unchanged, whatever is
// stored.
int EnemyEditorManagerFuture::Count(int count, DisasterLevel disasterLevel, EnemyType enemyType) {
  if (GameLinks::CurrentEra() != EraType::Normal) return count;
  return EnemyCountStore::Count(count, disasterLevel, enemyType);
}

void EnemyEditorManagerFuture::PanelOpen() { OpenPanel(true); }
void EnemyEditorManagerFuture::PanelClose() { OpenPanel(false); }
void EnemyEditorManagerFuture::Reset() { ResetRows(*this, enemyCountChangers); }

// ---- Rows ---------------------------------------------------------------------------------------------

void EnemyCountChanger::Describe(Type<EnemyCountChanger>& type) {
  type.Field("disasterLevel", &EnemyCountChanger::disasterLevel)
      .Field("enemyType", &EnemyCountChanger::enemyType)
      .Method("ValueChanged", &EnemyCountChanger::ValueChanged)
      .Method("Setup", &EnemyCountChanger::Setup);
}

ui::InputField* EnemyCountChanger::Field() {
  if (!_inputField) _inputField = GetComponent<ui::InputField>();
  return _inputField.Get();
}

void EnemyCountChanger::OnCreate() {
  if (ui::InputField* field = Field())
    field->onEndEdit.AddListener(this, [this] {
      if (ui::InputField* edited = Field()) ValueChanged(edited->text);
    });
}

int EnemyCountChanger::Limit(EnemyType enemyType) {
  switch (enemyType) {
    case EnemyType::Sheep:
      return 99;
    case EnemyType::Car_Panda:
      return 50;
    case EnemyType::Rabbit:
      return 20;
    default:
      return 10;
  }
}

void EnemyCountChanger::Setup() {
  EnemyDataScriptable* data = DatassetManager::EnemyData();
  if (!data) return;
  const bool present = GameLinks::CurrentEra() == EraType::Normal;
  const std::vector<EnemySpawn>& waves = present ? data->EnemySpawnList : data->EnemySpawnList_Future;
  const size_t level = size_t(disasterLevel);
  // A level beyond the end of the era's wave list gives 0 instead of a read past the end.
  const int fallback = level < waves.size() ? waves[level].EnemySpawnCount(enemyType) : 0;
  const bool counted = disasterLevel == DisasterLevel::D || disasterLevel == DisasterLevel::C ||
                       disasterLevel == DisasterLevel::B;
  if (counted && level < data->EnemySpawnList.size() &&
      !data->EnemySpawnList[level].EnemySpawnCountList.empty())
    data->EnemySpawnList[level].EnemySpawnCountList[0].Count = 6;
  EnemyEditorManager* editor = EnemyEditorManager::Instance();
  SetValueText(editor ? editor->Count(fallback, disasterLevel, enemyType) : fallback);
}

// The whole text must be a plain integer: an empty field, 12a or a number too large for int all
// count as 0. The range comes after that: in a Sheep row 150 becomes 99, -5 becomes 0 and 42
// stays.
void EnemyCountChanger::ValueChanged(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || rest != end) value = 0;
  value = std::clamp(value, 0, Limit(enemyType));
  // The number goes back into the field, so the player sees what is stored and not what was typed.
  SetValueText(value);
  if (EnemyEditorManager* editor = EnemyEditorManager::Instance())
    editor->ValueChanged(disasterLevel, enemyType, value);
}

void EnemyCountChanger::SetValueText(int count) {
  if (ui::InputField* field = Field()) field->SetText(std::to_string(count));
}

}  // namespace stagor
