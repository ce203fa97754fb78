/*
 * Runs three unlock windows from one base class; they differ in the constant record that each
 * constructor passes up. At start the base finds its child objects by path, prepares the counters,
 * fills the labels and wires the buttons. A click then picks an unlocked item, credits a step
 * directly, or connects a handler to the ad hub and asks for a video, whose completion credits the
 * item later. Counters and choices are held in preferences, not in the windows, so the labels are
 * rebuilt from there after each change.
 */
#include "game/screens/unlock_windows.h"

#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ads/ad_hub.h"
#include "game/ads/ad_mgr_helper.h"
#include "game/screens/unlock_keys.h"

namespace stagor {

namespace keys = unlock_keys;

namespace {

// UnlockWindow keeps only a reference to its record, so these must outlive the windows; static
// storage takes care of that.
const UnlockWindowKind kWeapons{8, &keys::WeaponCounter, keys::kWeaponTargets, keys::kWeaponChoice, 0, -1};
const UnlockWindowKind kArmours{5, &keys::ArmourCounter, keys::kArmourTargets, keys::kArmourChoice, 1, -1};
constexpr int kClickCreditedSkin = 4;
const UnlockWindowKind kSkins{5, &keys::SkinCounter, keys::kSkinTargets, keys::kSkinChoice,
                              1, kClickCreditedSkin};

/// The shared methods, described on each window's own type.
template <class W>
void DescribeWindow(Type<W>& type) {
  // The casts turn pointers to base class methods into pointers to methods of W, the type being
  // described.
  type.template Extends<Behaviour>()
      .Method("ShowWord", static_cast<void (W::*)()>(&UnlockWindow::ShowWord))
      .Method("Chose", static_cast<void (W::*)()>(&UnlockWindow::Chose));
}

// The first live object keeps the instance; a later one takes over only when the earlier is no
// longer alive.
template <class W>
void Claim(Ref<W>& instance, W* window) {
  if (!Alive(instance)) instance = window;
}

}  // namespace

// The signal's arguments carry no item number, so each item has a method of its own. Entry N must
// credit item N, because Click connects and Credited disconnects through the same index.
const UnlockWindow::Handler UnlockWindow::kHandlers[kMaxItems] = {
    &UnlockWindow::Item0Onlcik, &UnlockWindow::Item1Onlcik, &UnlockWindow::Item2Onlcik,
    &UnlockWindow::Item3Onlcik, &UnlockWindow::Item4Onlcik, &UnlockWindow::Item5Onlcik,
    &UnlockWindow::Item6Onlcik, &UnlockWindow::Item7Onlcik};

void UnlockWindow::Item0Onlcik(EADSDKType, const std::string&) { Credited(0); }
void UnlockWindow::Item1Onlcik(EADSDKType, const std::string&) { Credited(1); }
void UnlockWindow::Item2Onlcik(EADSDKType, const std::string&) { Credited(2); }
void UnlockWindow::Item3Onlcik(EADSDKType, const std::string&) { Credited(3); }
void UnlockWindow::Item4Onlcik(EADSDKType, const std::string&) { Credited(4); }
void UnlockWindow::Item5Onlcik(EADSDKType, const std::string&) { Credited(5); }
void UnlockWindow::Item6Onlcik(EADSDKType, const std::string&) { Credited(6); }
void UnlockWindow::Item7Onlcik(EADSDKType, const std::string&) { Credited(7); }

void UnlockWindow::StartWindow() {
  Transform& root = GetTransform();
  auto find = [&](const std::string& path) -> SceneObject* {
    Transform* found = root.Find(path);
    if (!found) Log::Error("the window \"{}\" has no \"{}\"", Owner().name, path);
    return found ? &found->Owner() : nullptr;
  };
  bg = find("bg");
  SceneObject* close = find("bg/Close");
  CloseWindow = close ? close->GetComponent<ui::Button>() : nullptr;
  // The slots start out null, so a missing child leaves a gap at its own index and the later items
  // keep their numbers.
  Item.assign(size_t(kind_.items), nullptr);
  Word.assign(size_t(kind_.items), nullptr);
  Choose.assign(size_t(kind_.items), nullptr);
  for (int i = 0; i < kind_.items; ++i) {
    const std::string item = "bg/Item" + std::to_string(i);
    if (SceneObject* button = find(item)) Item[size_t(i)] = button->GetComponent<ui::Button>();
    if (SceneObject* word = find(item + "/Unlock/Text")) Word[size_t(i)] = word->GetComponent<ui::Text>();
    Choose[size_t(i)] = find(item + "/chose");
  }
  // The key of item 0 stands for the whole set: when it is missing, the counters of all items are
  // written as 0.
  if (!Preferences::HasKey(kind_.counterKey(0)))
    for (int i = 0; i < kind_.items; ++i) Preferences::SetInt(kind_.counterKey(i), 0);
  // Chose only switches marks on, so marks left active in the scene have to be hidden before it
  // runs.
  for (const Ref<SceneObject>& mark : Choose)
    if (Alive(mark)) mark->SetActive(false);
  // Chose must come after ShowWord, because it replaces the label that ShowWord has just given the
  // chosen item.
  ShowWord();
  Onclick();
  Chose();
  if (Alive(bg)) bg->SetActive(false);
}

bool UnlockWindow::Unlocked(int item) const {
  // The zero target is tested first, so skin 0 passes whatever its counter holds, while skin 1
  // needs a stored 4.
  return Target(item) == 0 || Preferences::GetInt(kind_.counterKey(item)) == Target(item);
}

void UnlockWindow::HideBadge(int item) {
  const Ref<ui::Text>& word = Word[size_t(item)];
  if (!Alive(word) || !word->GetTransform().Parent()) return;
  // Only the image component is disabled; its object stays active, and with it the label
  // underneath.
  if (ui::Image* badge = word->GetTransform().Parent()->Owner().GetComponent<ui::Image>())
    badge->SetEnabled(false);
}

void UnlockWindow::ShowWord() {
  for (int i = 0; i < int(Word.size()); ++i) {
    if (!Alive(Word[size_t(i)])) continue;
    if (Unlocked(i)) {
      Word[size_t(i)]->SetText(kUnlocked);
      HideBadge(i);
    } else {
      // Weapon 4 with one credit of its three reads "1/3解锁".
      Word[size_t(i)]->SetText(std::to_string(Preferences::GetInt(kind_.counterKey(i))) + "/" +
                               std::to_string(Target(i)) + "解锁");
    }
  }
}

void UnlockWindow::Chose() {
  // The value 9 lies outside the choice values of all three windows (0 to 7 or 1 to 5), so the
  // loop below marks nothing.
  if (!Preferences::HasKey(kind_.choiceKey)) Preferences::SetInt(kind_.choiceKey, keys::kNoChoice);
  const int stored = Preferences::GetInt(kind_.choiceKey);
  for (int i = 0; i < kind_.items; ++i) {
    if (ChoiceValue(i) != stored) continue;
    if (Alive(Choose[size_t(i)])) Choose[size_t(i)]->SetActive(true);
    if (Alive(Word[size_t(i)])) Word[size_t(i)]->SetText(kChosen);
  }
}

void UnlockWindow::Onclick() {
  // The index is captured by value, so each button keeps its own item number after the loop ends.
  for (int i = 0; i < int(Item.size()); ++i)
    if (Alive(Item[size_t(i)])) Item[size_t(i)]->onClick.AddListener(this, [this, i] { Click(i); });
  if (Alive(CloseWindow))
    CloseWindow->onClick.AddListener(this, [this] {
      if (Alive(bg)) bg->SetActive(false);
    });
}

void UnlockWindow::Click(int item) {
  if (Unlocked(item)) {
    Preferences::SetInt(kind_.choiceKey, ChoiceValue(item));
    // Marks are set both ways here, since Chose would leave the previous item's mark on.
    for (int i = 0; i < kind_.items; ++i)
      if (Alive(Choose[size_t(i)])) Choose[size_t(i)]->SetActive(i == item);
    HideBadge(item);
  } else if (item == kind_.clickCreditItem) {
    // Skin 4 has a target of 7: seven clicks fill the counter, and the eighth takes the branch
    // above and picks it.
    keys::Credit(kind_.counterKey(item), Target(item));
  } else {
    ADMgr* hub = ADMgr::Instance();
    if (!hub) return;
    // Connected before the video is requested, so that a completion reported during that call
    // still reaches the handler.
    hub->OnADComplete.Connect(this, kHandlers[item]);
    AdMgrHelper::ShowReward(0);
  }
  ShowWord();
  Chose();
}

void UnlockWindow::Credited(int item) {
  // Ends the subscription made in Click; left connected, it would credit this item on later
  // completions too.
  if (ADMgr* hub = ADMgr::Instance()) hub->OnADComplete.Disconnect(this, kHandlers[item]);
  Preferences::SetInt(keys::kWatchedVideos, Preferences::GetInt(keys::kWatchedVideos) + 1);
  // There are eight handlers, but armours and skins have five items. A higher index adds to the
  // video total and touches no counter.
  if (item < kind_.items) keys::Credit(kind_.counterKey(item), Target(item));
  ShowWord();
}

// ---- The three windows -----------------------------------------------------------------------------------

WarMakesWindows::WarMakesWindows() : UnlockWindow(kWeapons) {}
ArmorWindows::ArmorWindows() : UnlockWindow(kArmours) {}
SkinWindows::SkinWindows() : UnlockWindow(kSkins) {}

void WarMakesWindows::Describe(Type<WarMakesWindows>& type) { DescribeWindow(type); }
void ArmorWindows::Describe(Type<ArmorWindows>& type) { DescribeWindow(type); }
void SkinWindows::Describe(Type<SkinWindows>& type) { DescribeWindow(type); }

void WarMakesWindows::OnStart() {
  // Claiming does not stop a second window: it still starts and wires its own buttons, but is not
  // reachable through instance.
  Claim(instance, this);
  StartWindow();
}

void ArmorWindows::OnStart() {
  Claim(instance, this);
  StartWindow();
}

void SkinWindows::OnStart() {
  Claim(instance, this);
  StartWindow();
}

// ---- The coin shop's rack --------------------------------------------------------------------------------

void WarEquip::Describe(Type<WarEquip>& type) {
  type.Extends<Behaviour>()
      .Field("AK", &WarEquip::AK)
      .Field("Grenade", &WarEquip::Grenade)
      .Field("Katana", &WarEquip::Katana)
      .Field("SubMachineGun", &WarEquip::SubMachineGun)
      .Field("DesertEagle", &WarEquip::DesertEagle)
      .Field("EG01", &WarEquip::EG01);
}

// With two live racks, instance stays on the one created first.
void WarEquip::OnCreate() { Claim(instance, this); }

}  // namespace stagor
