#pragma once
// The first scene's consent panel. It fetches the remote configuration and starts the vendor account
// service; then it goes on to the title at once (consent switched off, or given before), or shows the
// panel: accepting stores "Privacy" and goes on, refusing quits. OtherPP is the same panel with no network
// and no login; OpenYszc and OpenUrl are buttons' helpers.
#include <string>

#include "engine/core/component.h"

namespace stagor {

class SceneObject;

/// The windows and handlers both panels share.
class PrivacyPanelBase : public Behaviour {
 public:
  static void Describe(Type<PrivacyPanelBase>& type);
  /// The page that OnAgreement opens.
  static inline std::string AgreementUrl = "https://example.org/";

  void NoButon();
  void OnAgreement();
  void OnPrivacy();
  void OnQD();
  /// Bound to the two close buttons of each window.
  void CloseYSZC();
  void CloseQD();
  /// Whole minutes between two wall-clock times in seconds, fractions cut off.
  static int GetSubMinutes(double startTimer, double endTimer);

  Ref<SceneObject> PrivacyPanel;
  Ref<SceneObject> YSZCWindows;
  Ref<SceneObject> QDWindows;

 protected:
  void ShowPanel(bool shown);
};

class PrivacyurlPanel : public PrivacyPanelBase {
 public:
  static void Describe(Type<PrivacyurlPanel>& type);
  static constexpr const char* kPrivacyKey = "Privacy";
  static constexpr int kTitleScene = 1;

  void OnCreate() override;
  void YesButon();

  /// Shown while the configuration is awaited (a few seconds at most), so that the screen is never bare.
  Ref<SceneObject> WaitingText;

 private:
  Routine StartPL();
};

class OtherPP : public PrivacyPanelBase {
 public:
  static void Describe(Type<OtherPP>& type);
  void YesButon() { ShowPanel(false); }
};

/// A button that shows a window.
class OpenYszc : public Behaviour {
 public:
  static void Describe(Type<OpenYszc>& type);
  void Open();
  Ref<SceneObject> yszc;
};

class OpenUrl : public Behaviour {
 public:
  static void Describe(Type<OpenUrl>& type);
  void OpenURL(const std::string& url);
};

}  // namespace stagor
