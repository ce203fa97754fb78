/*
 * Moves the game between scenes by way of a loading scene. SceneChanger and LoadSceneAcync share
 * one Change record and one preference key: Load fills in both before adding the loading scene,
 * whose loader takes the key, starts the target's load and attaches it to the record. Changing
 * reads that record to turn away overlapping requests. The manager container's set-up and a direct
 * scene loader for UI events are here too.
 */
#include "game/framework/scene_changer.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_library.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/gamepad.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/game_links.h"
#include "game/framework/login_gate.h"
#include "game/framework/sound_manager.h"
#include "game/framework/time_scale_manager.h"

namespace stagor {

namespace {
constexpr const char* kLoadCanvas = "Load Canvas";
constexpr int kMainAdPoint = 1;
constexpr const char* kLvKey = "LV";

// The change under way: asked for by Load, and the loading scene's load once it has begun.
struct Change {
  // Stays true after the target has landed; from then on Changing decides by the load and its
  // loader.
  bool requested = false;
  uint64_t frame = 0;  // when it was asked for
  std::shared_ptr<LoadProgress> load;
  Ref<LoadSceneAcync> loader;
};
// The loading scene arrives with the next frame; a change whose loader never came is over.
constexpr uint64_t kFramesToLoader = 2;
// A function-level static outlives the scene components that write to it, so the state carries
// over from one scene to the next.
Change& Current() {
  static Change change;
  return change;
}

void InstantiateStencil(const std::string& name) {
  std::string path = "Stencils/" + name;
  // A missing template is logged and skipped; the caller carries on without it.
  if (!TemplateLibrary::Exists(path)) {
    Log::Error("there is no template \"{}\"", path);
    return;
  }
  World::Instantiate(TemplateLibrary::Get(path));
}
}  // namespace

void SceneChanger::Describe(Type<SceneChanger>& type) {
  type.Method("Load_ForEvent", &SceneChanger::Load_ForEvent)
      .Method("Reload_ForEvent", &SceneChanger::Reload_ForEvent)
      .Method("RealNames", &SceneChanger::RealNames);
}

bool SceneChanger::Changing() {
  const Change& change = Current();
  if (!change.requested) return false;
  // Before the loader has reported, only the frame count can tell. A change asked for in frame 100
  // holds through frame 102 and is over in 103, so a loader that never appears does not block
  // later changes.
  if (!change.load) return Time::FrameCount() - change.frame <= kFramesToLoader;
  // The loader's end also ends the change, even if the load has been marked neither done nor
  // failed.
  return !change.load->done && !change.load->failed && Alive(change.loader);
}

void SceneChanger::Load(const std::string& sceneName) {
  // A second change before the first has landed would add a second loader reading a cleared key.
  if (Changing()) {
    Log::Info("SceneChanger: already loading; {} ignored", sceneName);
    return;
  }
  // Tested before anything is touched, so a missing loading scene leaves the music, the time scale
  // and the stored key as they were.
  if (!World::SceneExists(kLoadingScene)) {
    Log::Error("there is no scene \"{}\"", kLoadingScene);
    return;
  }
  // Replaces the whole record. Keeping the previous load would make Changing judge the new request
  // by a load that has already finished.
  Current() = {true, Time::FrameCount(), nullptr, {}};
  InstantiateStencil(kLoadCanvas);
  Application::SetCursorVisible(true);
  Gamepad::Current().ResetHaptics();
  BGMManager::StopBGM();
  SoundManager::SceneLoadStart();
  TimeScaleManager::ToOne();
  // Must precede LoadScene, because the loader reads this key as soon as it is created.
  Preferences::SetString(kLoadSceneKey, sceneName);
  // Additive keeps the old scene in place behind the overlay; the target's own load, in Single
  // mode, is what replaces it.
  World::LoadScene(kLoadingScene, LoadMode::Additive);
}

void SceneChanger::Reload() { Load(World::ActiveScene().name); }

void SceneChanger::Load_ForEvent(const std::string& sceneName) {
  if (sceneName == "Main")
    if (GameLinks::showAD) GameLinks::showAD(kMainAdPoint);
  Load(sceneName);
}

void SceneChanger::Reload_ForEvent() {
  Log::Info("开始游戏");
  Reload();
}

void SceneChanger::RealNames() {
  if (RealName* gate = RealName::instance.Get())
    gate->RealNameInit();
  else
    Log::Warn("no RealName to log in with");
}

// ---- LoadSceneAcync ------------------------------------------------------------------------------------

void LoadSceneAcync::Describe(Type<LoadSceneAcync>& type) {
  type.Field("loadSlider", &LoadSceneAcync::loadSlider)
      .Field("neck", &LoadSceneAcync::neck)
      .Field("head", &LoadSceneAcync::head)
      .Field("sceneName", &LoadSceneAcync::sceneName)
      .Field("sliderMoveSpeed", &LoadSceneAcync::sliderMoveSpeed)
      .Field("neckGrowth", &LoadSceneAcync::neckGrowth)
      .Method("ChangeOther", &LoadSceneAcync::ChangeOther);
}

void LoadSceneAcync::OnCreate() {
  // The authored sizes must be read before Begin, since the routine it starts stretches the neck
  // from them.
  if (Alive(neck)) neckBase_ = neck->GetTransform().LocalScale().y;
  if (Alive(head)) headBase_ = head->anchoredPosition;
  Begin();
}

void LoadSceneAcync::Begin() {
  // Both a missing key and an empty name lead to "Main".
  sceneName = Preferences::GetString(SceneChanger::kLoadSceneKey, "Main");
  if (sceneName.empty()) sceneName = "Main";
  // Once the key is gone, a later Begin without a new name goes to "Main" instead of repeating
  // this target.
  Preferences::DeleteKey(SceneChanger::kLoadSceneKey);
  // A restart stops the earlier routine, so that two of them do not move the bar at once.
  if (routine_) StopRoutine(routine_);
  routine_ = StartRoutine(LoadRoutine());
}

void LoadSceneAcync::ChangeOther(const std::string&) { Begin(); }

void LoadSceneAcync::OnFrame() {
  // The hook is asked every frame while it is set; a true answer starts over with the name the key
  // holds then.
  if (GameLinks::takeComingGame && GameLinks::takeComingGame()) Begin();
}

Routine LoadSceneAcync::LoadRoutine() {
  std::shared_ptr<LoadProgress> load = World::LoadSceneAsync(sceneName, LoadMode::Single);
  // From here on Changing follows this load and no longer counts frames.
  Current().load = load;
  Current().loader = this;
  float shown = 0;
  while (!load->done && !load->failed) {
    // Eases towards the real progress rather than jumping to it. At speed 5 and a frame of 0.02 s
    // it covers a tenth of the gap: from 0 towards 0.5 it shows 0.05.
    shown = math::Lerp(shown, load->progress, sliderMoveSpeed * Time::Delta());
    ShowProgress(shown);
    co_await NextFrame();
  }
  if (load->failed) Log::Error("the scene \"{}\" could not be loaded", sceneName);
}

void LoadSceneAcync::ShowProgress(float shown) {
  if (Alive(loadSlider)) loadSlider->UpdateBar(shown, 0, 1);
  if (!Alive(neck)) return;
  Transform& stretch = neck->GetTransform();
  Vec3 scale = stretch.LocalScale();
  // With a base of 1, a growth of 3 and half the progress shown, the scale is 1 * (1 + 3 * 0.5) =
  // 2.5. A neck 100 units high then lifts the head by 100 * (2.5 - 1) = 150.
  scale.y = neckBase_ * (1 + neckGrowth * shown);
  stretch.SetLocalScale(scale);
  // The neck grows up from its pivot at the bottom; the head keeps to its top.
  if (Alive(head)) head->anchoredPosition.y = headBase_.y + neck->sizeDelta.y * (scale.y - neckBase_);
}

// ---- Main and the manager container ----------------------------------------------------------------------

void Main::OnCreate() { InstantiateStencil(kContainer); }

void ManagerContainer::Describe(Type<ManagerContainer>& type) {
  type.Field("ButtonPanel", &ManagerContainer::ButtonPanel);
}

void ManagerContainer::OnCreate() {
  Application::SetTargetFrameRate(kFrameRate);
  SingletonBehaver<ManagerContainer>::OnCreate();
  // Written only when absent, so a value from an earlier run is kept.
  if (!Preferences::HasKey(kLvKey)) Preferences::SetInt(kLvKey, 0);
}

void ManagerContainer::OnStart() {
  // Only the registered instance is kept across loads; any other copy takes the branch that
  // destroys it.
  if (Instance() == this) {
    World::KeepAcrossLoads(Owner());
    Log::Info("ManagerContainer Start");
  } else {
    World::Destroy(this);
    Log::Info("ManagerContainer 被った");
  }
}

void LoadExamples::Describe(Type<LoadExamples>& type) {
  type.Method("LoadExample", &LoadExamples::LoadExample);
}

void LoadExamples::LoadExample(const std::string& level) {
  if (!World::SceneExists(level)) {
    Log::Warn("no scene {}", level);
    return;
  }
  World::LoadScene(level);
}

}  // namespace stagor
