/*
 * Turns JSON text into a configuration record, keeps the record the game reads and answers how
 * weapons are tied to ads. Describe ties keys to fields, and FromJson uses that table to fill a
 * new record, so a document that fails leaves the global one as it was. Installing a record
 * through ins parses its weapon list before the swap. GetLimitTimes and WillWatchAD read only the
 * parsed counts, so a record straight from FromJson still answers from the built-in list until
 * Parse runs.
 */
#include "game/framework/config_client.h"

#include <charconv>

#include "engine/core/content_json.h"
#include "game/framework/numbered_fields.h"

namespace stagor {

namespace {
// A 32-bit decimal integer, with an optional sign and blanks around it.
bool ParseCount(std::string text, int& value) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  size_t begin = 0;
  while (begin < text.size() && blank(text[begin])) ++begin;
  // std::from_chars accepts a minus sign but not a plus, so the plus is skipped by hand.
  if (begin < text.size() && text[begin] == '+') ++begin;
  const char* first = text.data() + begin;
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  // The whole rest of the text must be the number: " +12 " gives 12, while "3x" stops at the x and
  // fails. A value beyond int, such as 3000000000, fails through the error code.
  return error == std::errc() && end == last && first != last;
}
}  // namespace

// The strings are the JSON keys, so a field left out here cannot be set by a document. The
// weaponlist map is left out because Parse fills it.
void ConfigDyncmicClient::Describe(Type<ConfigDyncmicClient>& type) {
  using C = ConfigDyncmicClient;
  type.Field("weapon1_ad_list1", &C::weapon1_ad_list1)
      .Field("unlock_ad_infantrys_list", &C::unlock_ad_infantrys_list)
      .Field("victoryPoints", &C::victoryPoints)
      .Field("NetworkMode", &C::NetworkMode)
      .Field("NetworkModeUnlockMatchCount", &C::NetworkModeUnlockMatchCount)
      .Field("version", &C::version)
      .Field("version_msg", &C::version_msg)
      .Field("show_close", &C::show_close)
      .Field("str_loadout", &C::str_loadout)
      .Field("url", &C::url)
      .Field("newGameImageURL", &C::newGameImageURL)
      .Field("newGameClickURL", &C::newGameClickURL)
      .Field("EnableADBanner", &C::EnableADBanner)
      .Field("EnableADFullScreen", &C::EnableADFullScreen)
      .Field("EnableADReward", &C::EnableADReward)
      .Field("EnableAdAutoFire", &C::EnableAdAutoFire)
      .Field("EnableGameLoginAD", &C::EnableGameLoginAD)
      .Field("EnableNewChaPing", &C::EnableNewChaPing)
      .Field("EnableXinXiLiu", &C::EnableXinXiLiu)
      .Field("UmengCode", &C::UmengCode)
      .Field("CSJBanner", &C::CSJBanner)
      .Field("CSJReward", &C::CSJReward)
      .Field("CSJInterstitial", &C::CSJInterstitial)
      .Field("CSJNewFull", &C::CSJNewFull)
      .Field("GDTBanner", &C::GDTBanner)
      .Field("GDTReward", &C::GDTReward)
      .Field("GDTInterstitial", &C::GDTInterstitial)
      .Field("GDTNewFull", &C::GDTNewFull)
      .Field("tip", &C::tip)
      .Field("CSJAppKey", &C::CSJAppKey)
      .Field("CSJStimulateAppPos", &C::CSJStimulateAppPos)
      .Field("CSJFullAppPos", &C::CSJFullAppPos)
      .Field("CSJBannerAppPos", &C::CSJBannerAppPos)
      .Field("CSJDialogADAppPos", &C::CSJDialogADAppPos)
      .Field("CSJNewChaPing", &C::CSJNewChaPing)
      .Field("FirstFullDjsTime", &C::FirstFullDjsTime)
      .Field("FullDjsJGTime", &C::FullDjsJGTime)
      .Field("FullDJS", &C::FullDJS)
      .Field("ChaPingTime", &C::ChaPingTime);
  // The count is the highest number, one less than the array's size, because element 0 is unused:
  // VCode has 10 elements for VCode1 to VCode9. Change the array and the count together.
  NumberedFields(type, "VCode", &C::VCode, 9);
  type.Field("EnableADSettingBtn", &C::EnableADSettingBtn)
      .Field("EnableADSceneLoading", &C::EnableADSceneLoading)
      .Field("EnableADBattleStart", &C::EnableADBattleStart)
      .Field("EnableADMainSingle", &C::EnableADMainSingle)
      .Field("EnableADMainReturn", &C::EnableADMainReturn)
      .Field("EnableADMain", &C::EnableADMain);
  NumberedFields(type, "EnableADBattleSelect", &C::EnableADBattleSelect, 5);
  type.Field("EnableADBattleSelectUIOK", &C::EnableADBattleSelectUIOK)
      .Field("EnableADBattleSelectUIBack", &C::EnableADBattleSelectUIBack)
      .Field("EnableADBattleUIRun", &C::EnableADBattleUIRun)
      .Field("EnableADBattleUISetting", &C::EnableADBattleUISetting)
      .Field("EnableADBattleUIAim", &C::EnableADBattleUIAim)
      .Field("EnableADBattleUIJump", &C::EnableADBattleUIJump)
      .Field("EnableADBattleDie", &C::EnableADBattleDie)
      .Field("OrderADBanner", &C::OrderADBanner)
      .Field("OrderADFullScreen", &C::OrderADFullScreen)
      .Field("OrderADReward", &C::OrderADReward)
      .Field("OrderADInterstitial", &C::OrderADInterstitial);
  NumberedFields(type, "AdPos", &C::AdPos, 19);
  NumberedFields(type, "AdPoint", &C::AdPoint, 19);
  type.Field("OpenDL", &C::OpenDL);
}

std::shared_ptr<ConfigDyncmicClient> ConfigDyncmicClient::FromJson(const std::string& text) {
  if (text.empty()) throw std::runtime_error("the configuration is empty");
  Json json;
  // The parser's own exception is turned into std::runtime_error with its message kept, so callers
  // have one type to catch.
  try {
    json = Json::parse(text);
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string("the configuration is not JSON: ") + error.what());
  }
  if (!json.is_object()) throw std::runtime_error("the configuration is not a JSON object");
  const TypeInfo* info = Types::Of<ConfigDyncmicClient>();
  // Starts from the defaults, which is why missing keys keep them. If ReadValue throws, this
  // half-filled record is simply dropped.
  auto record = std::make_shared<ConfigDyncmicClient>();
  ReadContext ctx{"configuration", ""};
  for (auto& [key, value] : json.items()) {
    const FieldInfo* field = info->FindField(key);
    if (!field) continue;
    ctx.place = key;
    ReadValue(value, *field->type, field->address(record.get()), ctx);
  }
  return record;
}

// A function-local static is built on first use, so the record exists however early it is asked
// for. Code that copies the pointer keeps the old record alive after an install, while a new call
// to ins() sees the new one.
std::shared_ptr<ConfigDyncmicClient>& ConfigDyncmicClient::Global() {
  static std::shared_ptr<ConfigDyncmicClient> global = std::make_shared<ConfigDyncmicClient>();
  return global;
}

const std::shared_ptr<ConfigDyncmicClient>& ConfigDyncmicClient::ins() { return Global(); }

void ConfigDyncmicClient::ins(std::shared_ptr<ConfigDyncmicClient> record) {
  // Ignoring null keeps the global record from ever becoming empty.
  if (!record) return;
  // Added last because later entries win: a document with "RK-44:5" first stores 5, then 0. The
  // built-in default record does not pass through here, so before the first install this weapon is
  // unlisted.
  record->weapon1_ad_list1.push_back("RK-44:0");
  record->Parse();
  Global() = std::move(record);
}

// Adds to the map without clearing it. The built-in "ak" stays at 0 unless the list names it, as
// "ak:3" would.
void ConfigDyncmicClient::Parse() {
  for (const std::string& entry : weapon1_ad_list1) {
    auto colon = entry.find(':');
    // Exactly one colon is allowed, so both "ak" and "ak:1:2" are skipped.
    if (colon == std::string::npos || entry.find(':', colon + 1) != std::string::npos) continue;
    int count = 0;
    if (!ParseCount(entry.substr(colon + 1), count) || count < 0) continue;
    // Only the count was trimmed, not the name: "ak : 2" is stored under "ak " with the blank, and
    // a lookup of "ak" does not find it.
    weaponlist[entry.substr(0, colon)] = count;
  }
}

// With "ak:0" and "m4:2" parsed, "ak" gives 0, "m4" gives 2 and other names give 999. An empty
// name returns before the map is searched.
int ConfigDyncmicClient::GetLimitTimes(const std::string& name) const {
  if (name.empty()) return 0;
  auto it = weaponlist.find(name);
  return it == weaponlist.end() ? 999 : it->second;
}

// Looks only for a listed 0, so unlisted weapons answer true. An empty name gets no special
// treatment here, unlike in GetLimitTimes.
bool ConfigDyncmicClient::WillWatchAD(const std::string& weaponEntry_name) const {
  auto it = weaponlist.find(weaponEntry_name);
  return !(it != weaponlist.end() && it->second == 0);
}

}  // namespace stagor
