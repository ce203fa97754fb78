#pragma once
// The weapon, armour and skin windows, where the player unlocks items by watching rewarded videos and
// picks the one to carry or wear, and the rack of weapons that the coin shop hands out. Each window sits
// on an object that stays active; its root "bg" is shown by the city's shortcut panel and hidden by its
// own close button. Progress and choices live in the preference keys of unlock_keys.h, which the windows
// read afresh on every refresh. A locked item's click subscribes one completion handler to the ad hub;
// that subscription ends with the completed video or with the window, whichever comes first.
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace stagor {

enum class EADSDKType : int32_t;

namespace ui {
class Button;
class Text;
}  // namespace ui

/// What tells the three windows apart.
struct UnlockWindowKind {
  int items;
  std::string (*counterKey)(int item);
  /// Videos (or clicks) each item needs; 0 marks an item that is always unlocked.
  std::span<const int> targets;
  const char* choiceKey;
  /// Item N is stored as N + this in the choice key.
  int choiceOffset;
  /// The item that a click credits directly, without a video; -1 for none.
  int clickCreditItem;
};

/// What the three windows share; each describes its own type.
class UnlockWindow : public Behaviour {
 public:
  static constexpr int kMaxItems = 8;

  /// Refreshes every label from the counters.
  void ShowWord();
  /// Marks the stored choice; never hides marks.
  void Chose();
  /// Wires the item and close buttons.
  void Onclick();
  /// Whether item `item` is unlocked now.
  bool Unlocked(int item) const;

  // Completion handlers of the unlock videos; both arguments are ignored.
  void Item0Onlcik(EADSDKType type, const std::string& msg);
  void Item1Onlcik(EADSDKType type, const std::string& msg);
  void Item2Onlcik(EADSDKType type, const std::string& msg);
  void Item3Onlcik(EADSDKType type, const std::string& msg);
  void Item4Onlcik(EADSDKType type, const std::string& msg);
  void Item5Onlcik(EADSDKType type, const std::string& msg);
  void Item6Onlcik(EADSDKType type, const std::string& msg);
  void Item7Onlcik(EADSDKType type, const std::string& msg);

  /// Button "bg/ItemN", its label "bg/ItemN/Unlock/Text" (whose parent carries the lock badge) and its
  /// chosen mark "bg/ItemN/chose".
  std::vector<Ref<ui::Button>> Item;
  std::vector<Ref<ui::Text>> Word;
  std::vector<Ref<SceneObject>> Choose;
  Ref<SceneObject> bg;
  Ref<ui::Button> CloseWindow;

  static constexpr const char* kUnlocked = "已解锁";
  static constexpr const char* kChosen = "已装备";

 protected:
  explicit UnlockWindow(const UnlockWindowKind& kind) : kind_(kind) {}
  /// The start common to all three: finds the parts, writes fresh counters, labels, wires, closes.
  void StartWindow();

 private:
  using Handler = void (UnlockWindow::*)(EADSDKType, const std::string&);
  static const Handler kHandlers[kMaxItems];
  int Target(int item) const { return kind_.targets[size_t(item)]; }
  int ChoiceValue(int item) const { return item + kind_.choiceOffset; }
  void Click(int item);
  void Credited(int item);
  void HideBadge(int item);
  const UnlockWindowKind& kind_;
};

/// Eight weapons; "chose" holds the index, 9 none.
class WarMakesWindows : public UnlockWindow {
 public:
  static void Describe(Type<WarMakesWindows>& type);
  static inline Ref<WarMakesWindows> instance;
  WarMakesWindows();
  void OnStart() override;
};

/// Five armours, stored as N + 1 in "Armorchose"; the player gets 34 HP per level.
class ArmorWindows : public UnlockWindow {
 public:
  static void Describe(Type<ArmorWindows>& type);
  static inline Ref<ArmorWindows> instance;
  ArmorWindows();
  void OnStart() override;
};

/// Five skins, stored as N + 1 in "Skinchose"; skin 0 is free and skin 4 is unlocked by clicks alone.
class SkinWindows : public UnlockWindow {
 public:
  static void Describe(Type<SkinWindows>& type);
  static inline Ref<SkinWindows> instance;
  SkinWindows();
  void OnStart() override;
};

/// The rack of weapons that the coin shop hands to the player: each an inactive pickup until bought.
class WarEquip : public Behaviour {
 public:
  static void Describe(Type<WarEquip>& type);
  static inline Ref<WarEquip> instance;
  void OnCreate() override;

  Ref<SceneObject> AK, Grenade, Katana, SubMachineGun, DesertEagle, EG01;
};

}  // namespace stagor
