/*
 * Takes the player from the first scene to the title, asking for consent where the configuration
 * wants it. StartPL picks a configuration, starts the vendor service and reads OpenDL: false loads
 * the title without a login; true loads it and logs in if consent is stored or the run is
 * unattended. Otherwise the panel stays up until YesButon stores consent and goes on, or NoButon
 * quits. Windows and vendor are reached through SetShown and Vendor, so an absent one skips its
 * step.
 */
#include "game/framework/privacy_panel.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "game/framework/config_client.h"
#include "game/framework/config_fetch.h"
#include "game/framework/startup.h"
#include "game/framework/vendor_login.h"

namespace stagor {

namespace {
void SetShown(Ref<SceneObject>& object, bool shown) {
  if (Alive(object)) object->SetActive(shown);
}

// Callers must test the result: null means that no manager has set itself as the instance, which
// is logged but does not stop the start.
XiaoMiLoginMgr* Vendor() {
  XiaoMiLoginMgr* vendor = XiaoMiLoginMgr::ins.Get();
  if (!vendor) Log::Warn("no XiaoMiLoginMgr in the first scene");
  return vendor;
}

// The configuration as the first scene reads it: the server's, else the shipped copy, else defaults.
std::shared_ptr<ConfigDyncmicClient> MapOrNull(const std::string& text) {
  // A parse error becomes null here, so that StartPL can try its next source instead of ending.
  try {
    return ConfigDyncmicClient::FromJson(text);
  } catch (const std::exception& error) {
    Log::Warn("the configuration cannot be read: {}", ConfigFetch::ForLog(error.what()));
    return nullptr;
  }
}
}  // namespace

void PrivacyPanelBase::Describe(Type<PrivacyPanelBase>& type) {
  type.Field("PrivacyPanel", &PrivacyPanelBase::PrivacyPanel)
      .Field("YSZCWindows", &PrivacyPanelBase::YSZCWindows)
      .Field("QDWindows", &PrivacyPanelBase::QDWindows)
      .Method("NoButon", &PrivacyPanelBase::NoButon)
      .Method("OnAgreement", &PrivacyPanelBase::OnAgreement)
      .Method("OnPrivacy", &PrivacyPanelBase::OnPrivacy)
      .Method("OnQD", &PrivacyPanelBase::OnQD)
      .Method("CloseYSZC", &PrivacyPanelBase::CloseYSZC)
      .Method("CloseQD", &PrivacyPanelBase::CloseQD);
}

void PrivacyPanelBase::NoButon() { Application::Quit(); }
void PrivacyPanelBase::OnAgreement() { Application::OpenUrl(AgreementUrl); }
void PrivacyPanelBase::OnPrivacy() { SetShown(YSZCWindows, true); }
void PrivacyPanelBase::OnQD() { SetShown(QDWindows, true); }
void PrivacyPanelBase::CloseYSZC() { SetShown(YSZCWindows, false); }
void PrivacyPanelBase::CloseQD() { SetShown(QDWindows, false); }
void PrivacyPanelBase::ShowPanel(bool shown) { SetShown(PrivacyPanel, shown); }

int PrivacyPanelBase::GetSubMinutes(double startTimer, double endTimer) {
  // The order of the times does not matter: 150 and 30 lie 120 seconds apart and give 2, while 119
  // seconds give 1.
  return int(std::fabs(endTimer - startTimer) / 60.0);
}

void PrivacyurlPanel::Describe(Type<PrivacyurlPanel>& type) {
  type.Extends<PrivacyPanelBase>()
      .Field("WaitingText", &PrivacyurlPanel::WaitingText)
      .Method("YesButon", &PrivacyurlPanel::YesButon);
}

void PrivacyurlPanel::OnCreate() {
  // Hidden before the routine starts, so that the panel is not up while the configuration is
  // awaited.
  ShowPanel(false);
  StartRoutine(StartPL());
}

Routine PrivacyurlPanel::StartPL() {
  // The server's answer when it came whole and reads, else the shipped copy, else defaults; the panel
  // waits a few seconds at most.
  ConfigFetch fetch(!StartUp::ConfigUrl().empty());
  SetShown(WaitingText, true);
  while (!fetch.Done()) co_await NextFrame();
  SetShown(WaitingText, false);
  fetch.LogAnswers("StartPL");
  std::shared_ptr<ConfigDyncmicClient> record;
  // Each source is tried only if the one before left no record, so a server text that fails to
  // parse falls back to the shipped one. The last step ensures that record is not null when OpenDL
  // is read.
  if (fetch.FromServer()) record = MapOrNull(fetch.ServerText());
  if (!record) record = MapOrNull(fetch.ShippedText());
  if (!record) record = std::make_shared<ConfigDyncmicClient>();
  Log::Info("StartPL");
  bool openDL = record->OpenDL;
  if (XiaoMiLoginMgr* vendor = Vendor()) vendor->InitSDK();
  if (!openDL) {
    ShowPanel(false);
    World::LoadScene(kTitleScene);
  } else if (Preferences::HasKey(kPrivacyKey) || StartUp::Unattended()) {
    // Only the presence of the key counts, not the text stored under it.
    ShowPanel(false);
    World::LoadScene(kTitleScene);
    if (XiaoMiLoginMgr* vendor = Vendor()) vendor->Login();
  } else {
    ShowPanel(true);
  }
}

void PrivacyurlPanel::YesButon() {
  // A later StartPL finds this key and goes on without showing the panel.
  Preferences::SetString(kPrivacyKey, "Agreement");
  World::LoadScene(kTitleScene);
  ShowPanel(false);
  if (XiaoMiLoginMgr* vendor = Vendor()) {
    vendor->InitSDK();
    vendor->Login();
    vendor->XiaoMiAgreenPrivacy();
  }
}

void OtherPP::Describe(Type<OtherPP>& type) {
  // Its YesButon just hides the panel: it stores no consent and loads no scene.
  type.Extends<PrivacyPanelBase>().Method("YesButon", &OtherPP::YesButon);
}

void OpenYszc::Describe(Type<OpenYszc>& type) {
  type.Field("yszc", &OpenYszc::yszc).Method("Open", &OpenYszc::Open);
}

void OpenYszc::Open() {
  if (Alive(yszc)) yszc->SetActive(true);
}

void OpenUrl::Describe(Type<OpenUrl>& type) { type.Method("OpenURL", &OpenUrl::OpenURL); }

void OpenUrl::OpenURL(const std::string& url) { Application::OpenUrl(url); }

}  // namespace stagor
