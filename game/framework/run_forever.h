#pragma once
// The persistent runner: its first instance fetches the remote configuration once per run (the server when
// the device has a network, else the copy shipped with the game), installs the record, copies the ad-point
// rules, configures the ad hub, asks it a second later for a rewarded video and tells the title to fetch its
// picture. It also keeps the run's watched weapon ads, the connectivity probe, view counters, experience
// levels and the ad pacing timers.
#include <array>
#include <map>
#include <string>

#include "engine/core/component.h"

namespace stagor {

class RunForever : public Behaviour {
 public:
  static void Describe(Type<RunForever>& type);
  static inline Ref<RunForever> ins;
  static inline bool VersionOut = false;
  static inline bool NetError = false;  // only ever goes from false to true
  static inline int AILevel = 0;
  static inline std::map<std::string, bool> hasWatchAD;
  static inline bool IsFirstGameLogin = true;
  /// Home pages the probe tries in turn (bare domain, then full host); the configuration server's when
  /// empty.
  static inline std::array<std::string, 2> ProbeUrls;
  static constexpr int kRewardVideoType = 1103;

  void OnCreate() override;
  void OnStart() override;

  static void CheckNetCondition();
  static void ClearHasWatchAD() { hasWatchAD.clear(); }
  static void SetHasWatchAD(const std::string& weaponentey_name);
  static bool GetHasWatchAD(const std::string& weaponentey_name);
  static bool HasTimesLimitUp(const std::string& weaponentey_name);
  static void SetWatchAD(const std::string& ADname);
  static void SetWatchADZero(const std::string& ADname);
  static int GeWatchAD(const std::string& ADname);
  static int GetExperience();
  static void SetExperience(int Exp_value);
  static int GetLevel();
  static std::string GetLevelTitle();
  static bool IsOdd(int n) { return n % 2 == 1; }

  /// The configuration server's address up to its path ("https://host/"), or empty without a server.
  static std::string GetURLPre();
  /// Where the second game-data document lies; empty: GetURLPre() + "gamedata.json".
  static inline std::string GameDateUrl;
  /// Fetches the second game-data document, reads it as a configuration record that it then drops, and
  /// logs the program's version.
  Routine GetGameDate();

  /// Starts one of the pacing timers by name ("ChaPingDaoJiShi", "StartNatived"...); false for an unknown
  /// name.
  bool StartPacing(const std::string& name);

  bool IsDeadFull = false, IsWinFull = false, IsWinDeadFull = false;
  int FirstFullDjsTime = 0, FullDjsJGTime = 0, FullDJS = 0, ChaPingTime = 0;  // seconds
  bool IsChaPing = false, IsChaPingTime = false, IsBanner = false;
  bool StartInter = false;
  bool IsNatived = false, IsNatived1 = false, IsNatived2 = false, NativeRun = false;
  /// AdPoint1 .. AdPoint19 by number (0 unused).
  std::array<std::string, 20> AdPoint{};
  double InterstitialOldTime = 0;  // wall-clock seconds, set before the first frame

 private:
  Routine CheckWeapon();
  Routine AsyncLoadAD();
  Routine CheckNetError();
  static std::string ProbeUrl(size_t index);
  Routine Pacing(const std::string& name);
  void Apply(const std::string& text);
  /// Apply, with a failure logged (briefly) instead of thrown; false when nothing was taken.
  bool TryApply(const std::string& text, const char* whose);
  void PacingName(const std::string& name) { StartPacing(name); }
};

}  // namespace stagor
