/*
 * Runs a countdown that is stored in preferences and opens two scene trips when it ends. OnStart
 * makes sure a start time exists, then looks up the controls by path under the panel and binds
 * them; controls that are absent stay null and are skipped. OnFrame derives the time left from the
 * stored start, so the countdown also runs while the game is closed, and sets the end flag at
 * zero. Trip goes by that flag, not by the clock.
 */
#include "game/world/countdown/city_coming.h"

#include <cmath>
#include <cstdio>

#include <fmt/core.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/framework/scene_changer.h"
#include "game/screens/prize_window.h"
#include "game/screens/star_window.h"
#include "game/screens/unlock_windows.h"

namespace stagor {

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // Counts years from 1 March, which puts the leap day last. For 1970-01-01, y becomes 1969, era
  // 4, yoe 369, doy 306 and doe 135080; 4 × 146097 + 135080 − 719468 gives day 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + (long long)doe - 719468;
}

void CivilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
  z += 719468;
  // The shift by 146096 makes the division round down for negative days, so `doe` stays within 0
  // to 146096.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // `mp` counts months from March as 0, so 10 and 11 are January and February and belong to the
  // next civil year.
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = (long long)yoe + era * 400 + (m <= 2);
}

void ShowWindow(Component* window) {
  if (!window) return;
  if (Transform* bg = window->GetTransform().Find("bg")) bg->Owner().SetActive(true);
}

template <class T>
Ref<T> Control(Transform& root, const char* path) {
  Transform* found = root.Find(path);
  return found ? Ref<T>(found->Owner().GetComponent<T>()) : Ref<T>();
}

}  // namespace

void CityComing::Describe(Type<CityComing>& type) { type.Extends<Behaviour>(); }

std::string CityComing::FormatTime(double epochSeconds) {
  const long long total = (long long)std::floor(epochSeconds);
  long long days = total / 86400, rest = total % 86400;
  // Division truncates toward zero, so times before 1970 need a borrow: −1 gives day −1 and 86399
  // s, written 1969-12-31T23:59:59Z.
  if (rest < 0) rest += 86400, days -= 1;
  long long y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", y, m, d, rest / 3600, rest % 3600 / 60,
                     rest % 60);
}

std::optional<double> CityComing::ParseTime(const std::string& text) {
  long long y;
  unsigned m, d, hh, mm, ss;
  char zone = 0;
  // The seventh conversion takes the zone letter, so text that stops after the seconds or names
  // another zone is rejected.
  if (std::sscanf(text.c_str(), "%lld-%u-%uT%u:%u:%u%c", &y, &m, &d, &hh, &mm, &ss, &zone) != 7 ||
      zone != 'Z')
    return std::nullopt;
  if (m < 1 || m > 12 || d < 1 || d > 31 || hh > 23 || mm > 59 || ss > 60) return std::nullopt;
  return double(DaysFromCivil(y, m, d) * 86400 + hh * 3600 + mm * 60 + ss);
}

std::string CityComing::RemainingText(long long remaining) {
  return std::to_string(remaining / 3600) + "小时" + std::to_string(remaining % 3600 / 60) + "分钟" +
         std::to_string(remaining % 60) + "秒";
}

void CityComing::GetFutureTime() {
  const bool readable = Preferences::HasKey(kStartKey) && ParseTime(Preferences::GetString(kStartKey));
  if (readable) return;
  // Only a missing record clears the end flag. After an unreadable one the clock restarts, but
  // trips already opened stay open.
  if (!Preferences::HasKey(kStartKey)) Preferences::SetInt(kEndKey, 0);
  Preferences::SetString(kStartKey, FormatTime(Time::WallClock()));
}

void CityComing::OnStart() {
  GetFutureTime();
  Transform& root = GetTransform();
  Brisko = Control<ui::Button>(root, "Brisko");
  FutureCity = Control<ui::Button>(root, "FutureCity");
  FutureBoss = Control<ui::Button>(root, "FutureBoss");
  FutureCityTime = Control<ui::Text>(root, "FutureCity/time");
  FutureBossTime = Control<ui::Text>(root, "FutureBoss/time");
  Tip = Control<ui::Text>(root, "Tip");
  if (Tip) Tip->Owner().SetActive(false);
  Price = Control<ui::Button>(root, "Advertising/Price");
  WarMakes = Control<ui::Button>(root, "Advertising/WarMakes");
  Skin = Control<ui::Button>(root, "Advertising/Skin");
  Armor = Control<ui::Button>(root, "Advertising/Armor");
  Weapon = Control<ui::Button>(root, "Advertising/Weapon");
  HideClaimedPrize();
  // A shortcut shows its window's "bg"; the windows are the scene's single instances.
  auto shortcut = [this](const Ref<ui::Button>& button, auto window) {
    // The window is looked up at the press, not here, so one that is created after this panel is
    // still found; a null one is ignored.
    if (button) button->onClick.AddListener(this, [window] { ShowWindow(window()); });
  };
  shortcut(Price, [] { return static_cast<Component*>(PriceWindows::intance.Get()); });
  shortcut(WarMakes, [] { return static_cast<Component*>(WeaponWindows::intances.Get()); });
  shortcut(Skin, [] { return static_cast<Component*>(SkinWindows::instance.Get()); });
  shortcut(Armor, [] { return static_cast<Component*>(ArmorWindows::instance.Get()); });
  shortcut(Weapon, [] { return static_cast<Component*>(WarMakesWindows::instance.Get()); });
  // The buttons are crossed with their names: "FutureCity" goes to the arena, "FutureBoss" to the city.
  if (FutureCity) FutureCity->onClick.AddListener(this, [this] { Trip(kArenaScene); });
  if (FutureBoss) FutureBoss->onClick.AddListener(this, [this] { Trip(kFutureScene); });
}

void CityComing::Trip(const char* sceneName) {
  // A trip whose scene the game does not have yet answers like a locked one.
  if (Preferences::GetInt(kEndKey) == 1 && World::SceneExists(sceneName)) {
    SceneChanger::Load(sceneName);
    return;
  }
  if (!Tip) return;
  Tip->Owner().SetActive(true);
  StartRoutine(CloseTip());
}

Routine CityComing::CloseTip() {
  co_await Seconds(kTipSeconds);
  if (Tip) Tip->Owner().SetActive(false);
}

// A claimed prize has no shortcut any more, also when it is claimed while the panel is up.
void CityComing::HideClaimedPrize() {
  if (Price && Price->Owner().ActiveSelf() && Preferences::GetInt("PriceShow") == 1)
    Price->Owner().SetActive(false);
}

void CityComing::OnFrame() {
  HideClaimedPrize();
  const std::optional<double> start = ParseTime(Preferences::GetString(kStartKey));
  if (!start) {
    // The new record is read on the next frame; until then the labels keep their text.
    GetFutureTime();
    return;
  }
  // The absolute value keeps `elapsed` from being negative, so the time left never exceeds 43200.
  // With 3661 s elapsed, 39539 remain, shown as 10小时58分钟59秒.
  const long long elapsed = (long long)std::floor(std::abs(Time::WallClock() - *start));
  const long long remaining = kCountdownSeconds - elapsed;
  std::string text = RemainingText(remaining);
  if (remaining <= 0) {
    Preferences::SetInt(kEndKey, 1);
    text = "已开启";
  }
  if (FutureCityTime) FutureCityTime->SetText(text);
  if (FutureBossTime) FutureBossTime->SetText(text);
}

}  // namespace stagor
