#pragma once
// The remote configuration record: one JSON document whose top-level keys set the fields of the same
// name. Keys that name no field (the ad adapters' sections among them) are ignored, and missing keys keep
// the defaults. ConfigDyncmicClient::ins() is the global copy the game reads; it is never empty.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace stagor {

class ConfigDyncmicClient {
 public:
  static void Describe(Type<ConfigDyncmicClient>& type);

  /// Maps a document. Throws std::runtime_error for an empty text, text that is not a JSON object, or a
  /// value of the wrong kind for its field.
  static std::shared_ptr<ConfigDyncmicClient> FromJson(const std::string& text);

  /// The global record; a fresh default record until a fetched one is installed.
  static const std::shared_ptr<ConfigDyncmicClient>& ins();
  /// Installs a fetched record: appends "RK-44:0" to its weapon list and parses the list first.
  static void ins(std::shared_ptr<ConfigDyncmicClient> record);

  /// Fills the weapon ad counts from weapon1_ad_list1: entries "name:count" with a count of 0 or more; other
  /// entries are skipped, and a later entry for the same name wins.
  void Parse();
  /// 0 for an empty name, the listed count, or 999 for an unlisted weapon.
  int GetLimitTimes(const std::string& name) const;
  /// False only for a weapon listed with count 0.
  bool WillWatchAD(const std::string& weaponEntry_name) const;

  std::vector<std::string> weapon1_ad_list1 = {"ak:0"};
  std::vector<std::string> unlock_ad_infantrys_list;
  int victoryPoints = 0;
  bool NetworkMode = true;
  int NetworkModeUnlockMatchCount = 3;
  std::string version;  // must not be empty for a fetched document to be taken
  std::string version_msg;
  bool show_close = false;
  std::string str_loadout;
  std::string url;
  std::string newGameImageURL;  // the login scene's promotional image; empty: none
  std::string newGameClickURL;  // the page its button opens; empty: none
  bool EnableADBanner = true;
  bool EnableADFullScreen = true;
  bool EnableADReward = true;
  bool EnableAdAutoFire = true;
  bool EnableGameLoginAD = true;
  bool EnableNewChaPing = true;
  bool EnableXinXiLiu = false;
  std::string UmengCode;
  int CSJBanner = 0, CSJReward = 0, CSJInterstitial = 0, CSJNewFull = 0;
  int GDTBanner = 0, GDTReward = 0, GDTInterstitial = 0, GDTNewFull = 0;
  std::string tip;
  std::string CSJAppKey, CSJStimulateAppPos, CSJFullAppPos, CSJBannerAppPos, CSJDialogADAppPos, CSJNewChaPing;
  int FirstFullDjsTime = 0, FullDjsJGTime = 0, FullDJS = 0, ChaPingTime = 0;
  std::array<bool, 10> VCode{};  // VCode1 .. VCode9 by number; 0 unused
  int EnableADSettingBtn = 0, EnableADSceneLoading = 0, EnableADBattleStart = 0;
  int EnableADMainSingle = 0;                 // the login scene's first-step go button
  int EnableADMainReturn = 0;                 // the login scene's second-step back button
  int EnableADMain = 0;                       // the login scene, every 60th frame
  std::array<int, 6> EnableADBattleSelect{};  // EnableADBattleSelect1 .. 5 by number; 0 unused
  int EnableADBattleSelectUIOK = 0, EnableADBattleSelectUIBack = 0, EnableADBattleUIRun = 0,
      EnableADBattleUISetting = 0, EnableADBattleUIAim = 0, EnableADBattleUIJump = 0, EnableADBattleDie = 0;
  std::vector<std::string> OrderADBanner;      // networks for banners, by name
  std::vector<std::string> OrderADFullScreen;  // networks for full-screen ads, by name
  std::vector<std::string> OrderADReward;
  std::vector<std::string> OrderADInterstitial;
  /// Placement ids AdPos1 .. AdPos19 by number (0 unused): 1-2 banners, 3-10 interstitials, 11-18 natives.
  std::array<std::string, 20> AdPos{};
  /// Ad-point rules AdPoint1 .. AdPoint19 by number (0 unused).
  std::array<std::string, 20> AdPoint{};
  bool OpenDL = false;  // consent and vendor login in the first scene

 private:
  static std::shared_ptr<ConfigDyncmicClient>& Global();
  std::map<std::string, int> weaponlist = {{"ak", 0}};
};

}  // namespace stagor
