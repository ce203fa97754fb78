// The platform's part of the start-up and of the frame: the stores, the bridge's messages and the dump's
// preferences.
#include <filesystem>

#include "engine/core/app_services.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/ad_package.h"
#include "engine/platform/application.h"
#include "engine/platform/bridge.h"
#include "engine/platform/desktop_ads.h"
#include "engine/platform/desktop_services.h"
#include "engine/platform/kept_store.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "engine/platform/web_request.h"

namespace stagor {

namespace {
class PlatformSystem : public EngineSystem {
 public:
  // Bridge messages, ad notices and web requests are handled here at the start of the frame; the
  // stores tick at its end, so changes made during the frame are already in memory by then.
  void OnFrameBegin() override {
    Bridge::DeliverMessages();
    AdPackage::DeliverNotices();
    WebRequest::PollAll();
  }
  void OnFrameEnd() override {
    KeptStore::ForEach([](KeptStore& store) { store.Tick(); });
  }
  void OnSceneUnload() override { WriteAll(); }
  static void WriteAll() {
    KeptStore::ForEach([](KeptStore& store) { store.WriteNow(); });
  }
};

void StartPlatform() {
  // Static, so that the pointer given to World stays valid after this function returns.
  static PlatformSystem system;
  World::AddSystem(&system);
  std::filesystem::path folder = Application::PersistentDataPath();
  std::error_code error;
  // The folder is made before either store opens in it. The error_code form does not throw, so a
  // failure is logged and start-up goes on.
  std::filesystem::create_directories(folder, error);
  if (error)
    Log::Warn("the data folder {} cannot be made ({}); nothing will be saved", folder.string(),
              error.message());
  Preferences::Open(folder.string());
  DesktopServices::Provide();
  DesktopAds::Provide();
  SaveFile::Main().Open(folder / "save.json");
  // Only losing the focus starts a write; gaining it does nothing.
  Application::FocusChanged().Connect(nullptr, [](bool focused) {
    if (!focused) PlatformSystem::WriteAll();
  });
}

void StopPlatform() {
  WebRequest::AbortAll();
  Preferences::Close();
  SaveFile::Main().Close();
}
}  // namespace

// Only hooks things up: the stores open later, when the start-up callback runs.
void RegisterEnginePlatform() {
  Dump::SetPrefsSource(&Preferences::ToJson);
  DesktopAds::RegisterCommands();
  App::AddStartup(&StartPlatform);
  App::AddShutdown(&StopPlatform);
}

}  // namespace stagor
