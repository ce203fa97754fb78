// What the game asks of the device: links, folders and the system's language.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/app_services.h"
#include "engine/platform/application.h"

namespace stagor {

// Checks the application's answers about links, the data folder, reachability and the language.
// Each test replaces some process-wide state, namely the URL opener, the settings or the LANGUAGE
// variable, and puts it back or clears it at the end so that later tests don't inherit it.
TEST(Application, OpensOnlyWebAddressesAndNeverThroughAShell) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/agreement.html", true},
      {"HTTP://example.org", true},
      {"http://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/a b", false},
      {"https://example.org/$(reboot)", true},  // handed over as one argument, never read by a shell
      {"-https://example.org", false},
  };
  for (auto& [url, opens] : cases) EXPECT_EQ(Application::OpenUrl(url), opens) << url;
  // Refused addresses must never reach the opener, and accepted ones arrive in order with their
  // text unchanged, capitals included.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/agreement.html", "HTTP://example.org",
                                              "https://example.org/$(reboot)"}));
  // The opener holds a reference to the local vector, so it must be cleared before the test
  // returns.
  Application::SetUrlOpener(nullptr);
}

TEST(Application, TheProfileIsTheDataFolderAndTheOfflineGameHasNoInternet) {
  AppSettings saved = App::Settings();
  App::Settings().profile = "/tmp/stagor-profile-test";
  App::Settings().configUrl.clear();
  EXPECT_EQ(Application::PersistentDataPath(), "/tmp/stagor-profile-test");
  EXPECT_FALSE(Application::InternetReachable());
  App::Settings().configUrl = "https://config.example.org";
  EXPECT_TRUE(Application::InternetReachable());
  App::Settings() = saved;
}

TEST(Application, NamesTheSystemLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"ja_JP.UTF-8", "Japanese"},
      {"en_GB.UTF-8", "English"},
      {"C", "Unknown"},
      {"de_DE@euro", "German"},
  };
  const char* saved = std::getenv("LANGUAGE");
  // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer serves
  // only to tell an unset variable from an empty one.
  std::string keep = saved ? saved : "";
  for (auto& [locale, name] : cases) {
    setenv("LANGUAGE", locale, 1);
    EXPECT_EQ(Application::SystemLanguage(), name) << locale;
  }
  if (saved)
    setenv("LANGUAGE", keep.c_str(), 1);
  else
    unsetenv("LANGUAGE");
}

}  // namespace stagor
