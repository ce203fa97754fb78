/*
 * Runs the title scene: on start it records itself as the current instance and starts a routine
 * that fetches the promotional picture. That routine tries the cache file first and goes to the
 * network only when the cache gives no picture, waiting frame by frame so the title keeps running.
 * Meanwhile the frame hook asks for the title ad until one request returns true. The addresses and
 * ad switches are read from ConfigDyncmicClient at the moment of use.
 */
#include "game/framework/scene_game_login.h"

#include "engine/core/template_library.h"
#include "engine/core/world.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/store_file.h"
#include "engine/platform/web_request.h"
#include "game/framework/config_client.h"
#include "game/framework/config_fetch.h"
#include "game/framework/game_links.h"
#include "game/framework/login_gate.h"
#include "game/framework/run_forever.h"
#include "game/framework/startup.h"

namespace stagor {

namespace {
bool IsWebAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

bool ShowGeneral(int value) { return GameLinks::adShowGeneral && GameLinks::adShowGeneral(value); }
}  // namespace

void SceneGameLogin::Describe(Type<SceneGameLogin>& type) {
  type.Field("ui", &SceneGameLogin::ui)
      .Field("inputCanvas", &SceneGameLogin::inputCanvas)
      .Method("CheckNewGameStatus", &SceneGameLogin::CheckNewGameStatus)
      .Method("OnClickNewGame", &SceneGameLogin::OnClickNewGame)
      .Method("OnClickPlayerStep1_Go", &SceneGameLogin::OnClickPlayerStep1_Go)
      .Method("OnClickOffLineMode", &SceneGameLogin::OnClickOffLineMode)
      .Method("OnClickPlayerStep2_Back", &SceneGameLogin::OnClickPlayerStep2_Back)
      .Method("OnClickOnLineMode", &SceneGameLogin::OnClickOnLineMode)
      .Method("OnClickPlayerStep1_Setting", &SceneGameLogin::OnClickPlayerStep1_Setting)
      .Method("OnClickWeaponSelectPanelGo", &SceneGameLogin::OnClickWeaponSelectPanelGo)
      .Method("OnClickWeaponSelectPanelBack", &SceneGameLogin::OnClickWeaponSelectPanelBack)
      .Method("SetAllActive", &SceneGameLogin::SetAllActive);
}

void SceneGameLogin::OnStart() {
  ins = this;
  Log::Info("scenceGameLogin Start");
  if (Alive(ui)) ui->SetActive(true);
  RunForever::ClearHasWatchAD();
  if (RunForever::IsFirstGameLogin) RunForever::CheckNetCondition();
  RunForever::IsFirstGameLogin = false;
  CheckNewGameStatus();
  // An unattended run presses start once; a later visit to the title waits like a person would.
  static bool pressedForRun = false;
  if (StartUp::Unattended() && !pressedForRun) {
    // Set before the gate is looked up, so a run without a gate does not try again on a later
    // visit.
    pressedForRun = true;
    if (RealName* gate = RealName::instance.Get()) gate->RealNameInit();
  }
}

void SceneGameLogin::OnDestroy() {
  // A newer title may already have claimed ins; clearing it unconditionally would drop that one.
  if (ins.Get() == this) ins = nullptr;
}

void SceneGameLogin::OnFrame() {
  // Asks on frames whose count divides by 60 (60, 120, 180). Only a true answer sets has_playad,
  // so a refused request is repeated 60 frames later.
  if (has_playad || Time::FrameCount() % kAdEveryFrames != 0) return;
  if (ShowGeneral(ConfigDyncmicClient::ins()->EnableADMain)) has_playad = true;
}

void SceneGameLogin::CheckNewGameStatus() { StartRoutine(AsyncLoadImage()); }

void SceneGameLogin::OnClickNewGame() {
  const std::string& url = ConfigDyncmicClient::ins()->newGameClickURL;
  if (!url.empty()) Application::OpenUrl(url);
}

// The answer is dropped: a button's ad leaves has_playad alone, so OnFrame keeps asking.
void SceneGameLogin::OnClickPlayerStep1_Go() { ShowGeneral(ConfigDyncmicClient::ins()->EnableADMainSingle); }
void SceneGameLogin::OnClickPlayerStep2_Back() {
  ShowGeneral(ConfigDyncmicClient::ins()->EnableADMainReturn);
}

std::string SceneGameLogin::GetWriteablePath() {
  std::string folder = Application::PersistentDataPath();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// An address ending in "/a/pic.png" gives "cache_new_game_pic.png" in the data folder; one ending
// in "/" gives the bare prefix, which AsyncLoadImage refuses.
std::string SceneGameLogin::CachePath(const std::string& url) {
  auto slash = url.rfind('/');
  std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
  return GetWriteablePath() + kCachePrefix + name;
}

Routine SceneGameLogin::AsyncLoadImage() {
  // A copy, since the routine is suspended across frames and must keep one address for the
  // request, the file name and the log.
  std::string url = ConfigDyncmicClient::ins()->newGameImageURL;
  if (url.empty()) co_return;
  if (!IsWebAddress(url)) {
    Log::Warn("the promotional picture {} is not an http or https address", ConfigFetch::ForLog(url));
    co_return;
  }
  std::string cache = CachePath(url);
  // Cuts folder and prefix off again to test the bare name. The prefix has 15 characters and the
  // temporary suffix 4, so names up to 255 - 15 - 4 = 236 bytes pass.
  std::string name = cache.substr(GetWriteablePath().size() + std::string(kCachePrefix).size());
  Log::Info("{} cache file name={}", ConfigFetch::ForLog(url), ConfigFetch::ForLog(name));
  // A name the file system cannot hold is refused before anything touches the disk.
  if (name.empty() || std::string(kCachePrefix).size() + name.size() + kTempSuffixBytes > kMaxFileName ||
      name == "." || name == "..") {
    Log::Warn("the promotional picture's name cannot be a cache file: {}", ConfigFetch::ForLog(name));
    co_return;
  }
  std::error_code error;
  // The error_code form does not throw; a failed check reads as false and leads to the download.
  bool cached = std::filesystem::is_regular_file(cache, error);
  WebLimits limits;
  limits.maxBytes = kMaxPictureBytes;
  if (cached) {
    auto file = WebRequest::Get("file://" + cache, limits);
    while (!file->Done()) co_await NextFrame();
    if (file->Succeeded()) picture_ = Image::Decode(file->Body(), kMaxPicturePixels);
    if (picture_) co_return;
    // A cache file that does not decode (cut short, damaged) is dropped and fetched again.
    Log::Warn("the cached promotional picture {} does not decode; fetching it again",
              ConfigFetch::ForLog(name));
    std::filesystem::remove(cache, error);
  }
  auto request = WebRequest::Get(url, limits);
  while (!request->Done()) co_await NextFrame();
  if (!request->Succeeded()) co_return;
  picture_ = Image::Decode(request->Body(), kMaxPicturePixels);
  if (!picture_) {
    Log::Warn("the promotional picture {} is not a PNG or JPEG of at most {} pixels",
              ConfigFetch::ForLog(url), kMaxPicturePixels);
    co_return;
  }
  // Only a picture that decodes is kept, whole or not at all, so that a failed download is tried again.
  if (auto failed = WriteFileAtomically(cache, request->Body()))
    Log::Warn("the promotional picture is not cached: {}", *failed);
}

Routine SceneGameLogin::Load() {
  // Templates load on first use; the request is done by the end of this frame.
  co_await EndOfFrame();
  if (!TemplateLibrary::Exists(kManagersTemplate)) {
    Log::Warn("there is no template {}", kManagersTemplate);
    co_return;
  }
  // Set only once the template is known to exist, and before instantiating, so code run by the new
  // objects' creation already reads true.
  has_init = true;
  World::Instantiate(TemplateLibrary::Get(kManagersTemplate));
}

}  // namespace stagor
