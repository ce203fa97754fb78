/*
 * Runs a countdown whose whole state lives in Preferences: a start time, a reached flag and a
 * claimed flag, so it carries on between runs. OnStart stores the start time if there is none,
 * finds the child widgets by path and wires the buttons. OnFrame then recomputes the remaining
 * time from the wall clock and sets the reached flag, which OpenPrize tests.
 */
#include "game/screens/prize_window.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/screens/child_parts.h"
#include "game/screens/unlock_keys.h"
#include "game/world/countdown/city_coming.h"

namespace stagor {

void PriceWindows::Describe(Type<PriceWindows>& type) {
  type.Extends<Behaviour>();
  type.Field("shortcuts", &PriceWindows::shortcuts);
  type.Method("GetFutureTime", &PriceWindows::GetFutureTime)
      .Method("OpenPrize", &PriceWindows::OpenPrize)
      .Method("Claim", &PriceWindows::Claim);
}

std::optional<long long> PriceWindows::Remaining(const std::string& startText, double now) {
  std::optional<double> start = CityComing::ParseTime(startText);
  if (!start) return std::nullopt;
  // Started at 1000 with the clock at 4600.5, 3600 whole seconds have passed and 39600 remain. The
  // result falls to zero and then below it once the time is up.
  return kCountdownSeconds - (long long)std::floor(std::abs(now - *start));
}

std::string PriceWindows::CountdownText(long long remaining) {
  return "倒计时：" + CityComing::RemainingText(remaining);
}

void PriceWindows::GetFutureTime() {
  // The start key doubles as the first-run marker. It is written last, after both flags are
  // cleared, and is never overwritten here, so restarting the game does not restart the countdown.
  if (Preferences::HasKey(unlock_keys::kPrizeStart)) return;
  Preferences::SetInt(unlock_keys::kPrizeReached, 0);
  Preferences::SetInt(unlock_keys::kPrizeClaimed, 0);
  Preferences::SetString(unlock_keys::kPrizeStart, CityComing::FormatTime(Time::WallClock()));
}

void PriceWindows::OpenPrize() {
  if (Preferences::GetInt(unlock_keys::kPrizeReached) == 1 && Alive(GetPrice)) GetPrice->SetActive(true);
}

// Just records the claim; OnFrame reads the flag and hides the shortcuts, in later runs too.
void PriceWindows::Claim() { Preferences::SetInt(unlock_keys::kPrizeClaimed, 1); }

void PriceWindows::OnStart() {
  // A reference left by a destroyed window is not alive, so the next window to start replaces it.
  if (!Alive(intance)) intance = this;
  GetFutureTime();
  Transform& root = GetTransform();
  bg = ChildObject(&root, "bg");
  GetPrice = ChildObject(&root, "GetPrice");
  bgclose = ChildPart<ui::Button>(&root, "bg/close");
  GetPriceclose = ChildPart<ui::Button>(&root, "GetPrice/close");
  Word = ChildPart<ui::Text>(&root, "bg/Word");
  bgGetPrice = ChildPart<ui::Button>(&root, "bg/GetPrice");
  GetGetPrice = ChildPart<ui::Button>(&root, "GetPrice/GetPrice");
  if (Alive(GetPrice)) GetPrice->SetActive(false);
  if (Alive(bg)) bg->SetActive(false);
  if (Alive(bgclose))
    bgclose->onClick.AddListener(this, [this] {
      if (Alive(bg)) bg->SetActive(false);
    });
  if (Alive(GetPriceclose))
    GetPriceclose->onClick.AddListener(this, [this] {
      if (Alive(GetPrice)) GetPrice->SetActive(false);
    });
  if (Alive(bgGetPrice)) bgGetPrice->onClick.AddListener(this, [this] { OpenPrize(); });
  if (Alive(GetGetPrice)) GetGetPrice->onClick.AddListener(this, [this] { Claim(); });
}

void PriceWindows::OnFrame() {
  // Tested each frame, so a shortcut that something else shows again is hidden again.
  if (Preferences::GetInt(unlock_keys::kPrizeClaimed) == 1)
    for (const Ref<SceneObject>& shortcut : shortcuts)
      if (Alive(shortcut) && shortcut->ActiveSelf()) shortcut->SetActive(false);
  std::optional<long long> remaining =
      Remaining(Preferences::GetString(unlock_keys::kPrizeStart), Time::WallClock());
  // With an unreadable start time neither the text nor the reached flag changes.
  if (!remaining) return;
  if (*remaining > 0) {
    if (Alive(Word)) Word->SetText(CountdownText(*remaining));
    return;
  }
  // Nothing in this class clears the flag once the countdown has ended, so moving the clock
  // afterwards does not lock the prize again.
  Preferences::SetInt(unlock_keys::kPrizeReached, 1);
}

}  // namespace stagor
