/*
 * Applies the fetched configuration and answers for timers, view counters and levels. OnCreate
 * starts CheckWeapon on the kept instance; it waits for ConfigFetch and offers the texts to
 * TryApply, and Apply passes an accepted record on to the ad points, the ad hub and the login.
 * Work that has to wait runs in routines that are resumed on later frames. View counts and
 * experience live in Preferences, whereas hasWatchAD and NetError are static members and start
 * afresh with the program.
 */
#include "game/framework/run_forever.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/web_request.h"
#include "game/framework/config_client.h"
#include "game/framework/config_fetch.h"
#include "game/framework/game_links.h"
#include "game/framework/numbered_fields.h"
#include "game/framework/scene_game_login.h"
#include "game/framework/startup.h"

namespace stagor {

namespace {
constexpr float kPreloadDelay = 1;  // seconds of game time after the ad hub is configured
constexpr int kStartExperience = 50;
constexpr int kTopLevel = 30;
// Level 2 starts at 100 and each further level takes 200, so level 30 starts at 100 + 28 * 200 =
// 5700. At 5900 the same steps would reach 31, which is where the cap takes over.
constexpr int kLevelTwoAt = 100, kTopLevelAt = 5900, kExperiencePerLevel = 200;

// Indexed by level minus one, so it needs an entry for each level up to kTopLevel.
const std::array<const char*, 30> soldierRank = {
    "列兵1", "列兵2", "三等兵", "二等兵", "一等兵",  "下士1",   "下士2",   "下士3",   "中士1",  "中士2",
    "中士3", "上士1", "上士2",  "上士3",  "军士长4", "军士长3", "军士长2", "军士长1", "少尉3",  "少尉2",
    "少尉1", "中尉3", "中尉2",  "中尉1",  "上尉3",   "上尉2",   "上尉1",   "将军",    "大将军", "元帅"};

// A pacing timer: a flag set at the start, a wait, and flags set at the end, with optional log lines.
struct PacingTimer {
  const char* name;
  // Members are named by pointer, so one constant table serves the instance that runs the timer.
  // Null here means that no flag changes at the start.
  bool RunForever::*startFlag;
  bool startValue;
  int RunForever::*waitField;  // null: waitSeconds
  int waitSeconds;
  bool RunForever::*endFlag;
  bool endValue;
  bool RunForever::*endFlag2;  // a second flag cleared at the end, or null
  const char* startLog;
  const char* endLog;
};
using R = RunForever;
// StartFullDaoJiShi, for example, raises IsWinFull, waits FullDjsJGTime seconds, then raises
// IsDeadFull and lowers IsWinFull again.
const PacingTimer kTimers[] = {
    {"ChaPingDaoJiShi", &R::IsChaPing, false, &R::ChaPingTime, 0, &R::IsChaPing, true, nullptr, "", ""},
    {"ChaPingDaoJiShiTime", &R::IsChaPingTime, true, &R::ChaPingTime, 0, &R::IsChaPingTime, false, nullptr,
     "", ""},
    {"BannerDaoJiShi", nullptr, false, &R::ChaPingTime, 0, &R::IsBanner, true, nullptr, "", ""},
    {"FullDaoJiShi", nullptr, false, &R::FirstFullDjsTime, 0, &R::IsDeadFull, true, nullptr, "22222",
     "333333"},
    {"StartFullDaoJiShi", &R::IsWinFull, true, &R::FullDjsJGTime, 0, &R::IsDeadFull, true, &R::IsWinFull,
     "4444", "5555"},
    {"WinStartFullDaoJiShi", &R::IsWinDeadFull, true, &R::FullDjsJGTime, 0, &R::IsWinDeadFull, false, nullptr,
     "88888", "9999999"},
    {"StartInterTime", &R::StartInter, true, &R::ChaPingTime, 0, &R::StartInter, false, nullptr, "", ""},
    {"StartNatived", &R::IsNatived, true, nullptr, 20, &R::IsNatived, false, nullptr, "", ""},
    {"StartNatived1", &R::IsNatived1, true, nullptr, 180, &R::IsNatived1, false, nullptr, "", ""},
    {"StartNatived2", &R::IsNatived2, true, nullptr, 15, &R::IsNatived2, false, nullptr, "", ""},
    {"NativeRunJsTime", &R::NativeRun, true, nullptr, 30, &R::NativeRun, false, nullptr, "", ""},
};

// Gives null for a name without a row.
const PacingTimer* FindTimer(const std::string& name) {
  for (const PacingTimer& timer : kTimers)
    if (name == timer.name) return &timer;
  return nullptr;
}

// The fallback stands in for a missing key before the amount is added, so it must match the
// fallback used by the key's readers.
void AddToInt(const std::string& key, int amount, int fallback) {
  Preferences::SetInt(key, Preferences::GetInt(key, fallback) + amount);
  Preferences::Save();
}
}  // namespace

void RunForever::Describe(Type<RunForever>& type) {
  type.Field("IsDeadFull", &R::IsDeadFull)
      .Field("IsWinFull", &R::IsWinFull)
      .Field("IsWinDeadFull", &R::IsWinDeadFull)
      .Field("FirstFullDjsTime", &R::FirstFullDjsTime)
      .Field("FullDjsJGTime", &R::FullDjsJGTime)
      .Field("FullDJS", &R::FullDJS)
      .Field("ChaPingTime", &R::ChaPingTime);
  NumberedFields(type, "AdPoint", &R::AdPoint, 19);
  type.Method("StartPacing", &R::PacingName);
}

void RunForever::OnCreate() {
  // A refused copy returns before the fetch, so the configuration is not requested a second time.
  if (!StartUp::KeepFirst(ins, this)) return;
  StartRoutine(CheckWeapon());
}

void RunForever::OnStart() {
  if (ins.Get() == this) InterstitialOldTime = Time::WallClock();
}

Routine RunForever::CheckWeapon() {
  bool online = Application::InternetReachable();
  Log::Info("{}", online ? "已经连接到互联网" : "没有连接到互联网");
  ConfigFetch fetch(online);
  while (!fetch.Done()) co_await NextFrame();
  fetch.LogAnswers("RunForever");
  // A server that fails in any way counts as no network: the shipped copy configures the game.
  bool taken = false;
  // Being offline does not set NetError here; it is set only when the device was online and the
  // server's text could not be applied.
  if (online) {
    taken = TryApply(fetch.ServerText(), "the server's");
    if (!taken) NetError = true;
  }
  if (!taken) TryApply(fetch.ShippedText(), "the shipped");
  Log::Info("SyncWeaponConfig");
}

bool RunForever::TryApply(const std::string& text, const char* whose) {
  try {
    Apply(text);
    return true;
  } catch (const std::exception& error) {
    Log::Warn("{} configuration was not taken: {}", whose, ConfigFetch::ForLog(error.what()));
    return false;
  }
}

// Parsing and the version check come before any change to the game's state. Both report trouble by
// throwing, so a text rejected here leaves nothing half applied and CheckWeapon can still offer
// the shipped copy.
void RunForever::Apply(const std::string& text) {
  std::shared_ptr<ConfigDyncmicClient> record = ConfigDyncmicClient::FromJson(text);
  if (record->version.empty()) throw std::runtime_error("the document has no version");
  // A record without this list is not installed as the shared one, yet its ad points are still
  // copied below.
  if (!record->weapon1_ad_list1.empty()) ConfigDyncmicClient::ins(record);
  VersionOut = false;
  // Numbers 15 to 19 are not taken from the record and keep their present values.
  for (int i = 1; i <= 14; ++i) AdPoint[size_t(i)] = record->AdPoint[size_t(i)];
  // This inner handler keeps an ad hub failure away from TryApply, which would otherwise report
  // the record as not taken and let the shipped copy replace it.
  try {
    Log::Info("AD init ");
    // The hook may be unset; the preload is started only when it is present and returns true.
    if (GameLinks::adInitSDK && GameLinks::adInitSDK(text)) StartRoutine(AsyncLoadAD());
  } catch (const std::exception& error) {
    Log::Error("AD init Err:{} ", ConfigFetch::ForLog(error.what()));
  }
  if (SceneGameLogin* login = SceneGameLogin::ins.Get()) login->CheckNewGameStatus();
}

Routine RunForever::AsyncLoadAD() {
  co_await Seconds(kPreloadDelay);
  if (GameLinks::adLoad)
    GameLinks::adLoad(kRewardVideoType, std::to_string(Random::Range(1, 10000000)), false);
}

// Does nothing when no runner is alive, because the probe needs an instance to run its routine.
void RunForever::CheckNetCondition() {
  if (RunForever* runner = ins.Get()) runner->StartRoutine(runner->CheckNetError());
}

std::string RunForever::ProbeUrl(size_t index) {
  if (!ProbeUrls[index].empty()) return ProbeUrls[index];
  return GetURLPre();
}

std::string RunForever::GetURLPre() {
  std::string config = StartUp::ConfigUrl();
  if (config.empty()) return {};
  // With "//" at index 6 the search for the path starts at 8, past both slashes, and finds the one
  // that ends the host. Without "//" it starts at 0. An address that has no path gets a closing
  // slash.
  size_t host = config.find("//");
  size_t path = config.find('/', host == std::string::npos ? 0 : host + 2);
  return path == std::string::npos ? config + "/" : config.substr(0, path + 1);
}

Routine RunForever::GetGameDate() {
  std::string url = GameDateUrl.empty() ? GetURLPre() : GameDateUrl;
  if (url.empty()) {
    Log::Info("no game data server");
    co_return;
  }
  // The file name is added only to the derived server address; a configured GameDateUrl is used
  // whole.
  if (GameDateUrl.empty()) url += "gamedata.json";
  auto request = WebRequest::Get(url, WebLimits{20, 10, ConfigFetch::kMaxBytes});
  while (!request->Done()) co_await NextFrame();
  try {
    // Only a whole 2xx answer is a document; a failed one maps as nothing.
    std::shared_ptr<ConfigDyncmicClient> record =
        ConfigDyncmicClient::FromJson(request->Succeeded() ? request->Body() : std::string());
    (void)record;  // read and dropped: only its arrival is of interest
  } catch (const std::exception& error) {
    Log::Warn("the game data was not read: {}", ConfigFetch::ForLog(error.what()));
  }
  Log::Info("{}", Application::Version());
}

// A body of more than 3 bytes counts as a working connection. The second request is made only if
// the first falls short, and NetError is raised only if both do.
Routine RunForever::CheckNetError() {
  std::string first = ProbeUrl(0), second = ProbeUrl(1);
  // With no address to ask, the probe reports an error without sending a request.
  if (first.empty()) {
    NetError = true;
    co_return;
  }
  auto bare = WebRequest::Get(first);
  while (!bare->Done()) co_await NextFrame();
  if (bare->Body().size() > 3) co_return;
  // Without a second address the first is tried once more.
  auto full = WebRequest::Get(second.empty() ? first : second);
  while (!full->Done()) co_await NextFrame();
  if (full->Body().size() <= 3) NetError = true;
}

bool RunForever::StartPacing(const std::string& name) {
  // Pacing dereferences the row it looks up, so an unknown name has to be turned away before the
  // routine starts.
  if (!FindTimer(name)) {
    Log::Warn("RunForever has no timer {}", name);
    return false;
  }
  StartRoutine(Pacing(name));
  return true;
}

Routine RunForever::Pacing(const std::string& name) {
  // The row belongs to a static table, so this reference stays valid across the wait.
  const PacingTimer& timer = *FindTimer(name);
  if (*timer.startLog) Log::Info("{}", timer.startLog);
  if (timer.startFlag) this->*timer.startFlag = timer.startValue;
  // The wait field is read once, here; changing it later does not affect a timer already waiting.
  co_await Seconds(float(timer.waitField ? this->*timer.waitField : timer.waitSeconds));
  if (*timer.endLog) Log::Info("{}", timer.endLog);
  this->*timer.endFlag = timer.endValue;
  if (timer.endFlag2) this->*timer.endFlag2 = false;
}

// The map only remembers that the weapon was seen in this run, while the stored count rises with
// each call: two views leave one entry and add 2 to the count.
void RunForever::SetHasWatchAD(const std::string& name) {
  hasWatchAD.emplace(name, true);
  AddToInt("wp_ad_" + name, 1, 0);
}

bool RunForever::GetHasWatchAD(const std::string& name) { return hasWatchAD.count(name) > 0; }

bool RunForever::HasTimesLimitUp(const std::string& name) {
  // The limit itself counts as reached: with a limit of 3 this turns true at the third view.
  return Preferences::GetInt("wp_ad_" + name, 0) >= ConfigDyncmicClient::ins()->GetLimitTimes(name);
}

void RunForever::SetWatchAD(const std::string& ADname) { AddToInt("AD" + ADname, 1, 0); }

void RunForever::SetWatchADZero(const std::string& ADname) {
  Preferences::SetInt("AD" + ADname, 0);
  Preferences::Save();
}

int RunForever::GeWatchAD(const std::string& ADname) { return Preferences::GetInt("AD" + ADname, 0); }
int RunForever::GetExperience() { return Preferences::GetInt("Exp", kStartExperience); }
// The value is added to the total, not stored in its place. A first call with 10 leaves 50 + 10 =
// 60.
void RunForever::SetExperience(int Exp_value) { AddToInt("Exp", Exp_value, kStartExperience); }

// Whole-number division gives the steps: 50 is level 1, 100 and 299 are level 2, 300 is level 3
// and 5899 is level 30.
int RunForever::GetLevel() {
  int experience = GetExperience();
  if (experience < 0) return 0;
  if (experience < kLevelTwoAt) return 1;
  if (experience >= kTopLevelAt) return kTopLevel;
  return 2 + (experience - kLevelTwoAt) / kExperiencePerLevel;
}

std::string RunForever::GetLevelTitle() {
  int level = GetLevel();
  // Level 0, which comes from negative experience, has no rank and would index before the table.
  if (level <= 0) return {};
  return "等级" + std::to_string(level) + "     " + soldierRank[size_t(level - 1)];
}

}  // namespace stagor
