// The shipped configuration that names every ad adapter, played through the real program: each network's
// stand-in loads an ad that the hub then shows, the video covers the window and counts down to its
// completion, and a banner shows as a strip.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/content.h"
#include "tests/run_program.h"

namespace stagor {
namespace {

namespace fs = std::filesystem;

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(AdNetworksPlay, EveryNetworkShowsThroughTheHubWithTheConfigurationThatNamesAllAdapters) {
  auto config = Content::Resolve("ad_networks/kvpt/XM/GameDate_Pemmo_Gai_XM.json");
  ASSERT_TRUE(config);
  std::string base = "file://" + fs::absolute(*config).parent_path().parent_path().parent_path().string();
  fs::path folder = fs::temp_directory_path() / ("stagor_ad_networks_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "profile");

  // Type, and what the listener logs for it: one rewarded video of each network, then two banners.
  const std::pair<int, const char*> shown[] = {
      {1103, "XMADVideo"},  {701, "GDTReward"}, {502, "ADUnionVideo"},    {401, "CSJReward"},
      {802, "MetaAdVideo"}, {201, "LGReward"},  {602, "IronSourceVideo"}, {301, "FBReward"},
      {703, "GDTBanner"},   {303, "FBBanner"}};
  std::ostringstream script;
  script << "wait 0.5\n";
  for (auto [type, name] : shown)
    script << "call ADMgr.LoadAD " << type << "\nwait 1.1\ncall ADMgr.ShowADByADType " << type
           << "\nwait 0.3\nscreenshot " << (folder / (std::string(name) + ".png")).string() << "\nwait 3\n";
  // The inert adapters reach no network: asked through the hub they do nothing.
  script << "call ADMgr.LoadAD 101\ncall ADMgr.ShowADByADType 101\nwait 0.2\n";
  script << "dump " << (folder / "dump.json").string() << "\n";
  std::ofstream(folder / "script.txt") << script.str();

  fs::path log = folder / "log.txt";
  int status = testing::RunProgram(
      "stagor",
      {"--headless", "--size", "640x360", "--profile", (folder / "profile").string(), "--scene", "Main",
       "--config-url", base, "--script", (folder / "script.txt").string(), "--seed", "0"},
      log.string());
  std::stringstream text;
  text << std::ifstream(log).rdbuf();
  ASSERT_EQ(status, 0) << text.str();
  EXPECT_EQ(Occurrences(text.str(), "the desktop's stand-in network"), 45) << "every bridge adapter started";
  EXPECT_EQ(Occurrences(text.str(), "ad package: the desktop's stand-in"), 3);
  for (auto [type, name] : shown) {
    SCOPED_TRACE(name);
    EXPECT_NE(text.str().find(std::string("OnADShow:") + name + " Msg:"), std::string::npos);
    EXPECT_TRUE(fs::file_size(folder / (std::string(name) + ".png")) > 0);
    if (type == 703 || type == 303) continue;
    EXPECT_NE(text.str().find(std::string("OnADComplete:") + name + " Msg:"), std::string::npos)
        << "the stand-in's video ran to its end";
  }
  EXPECT_EQ(text.str().find("OnADShow:GADReward"), std::string::npos);

  nlohmann::json dump = nlohmann::json::parse(std::ifstream(folder / "dump.json"));
  int adapters = 0;
  for (const auto& object : dump["objects"])
    for (const auto& [component, fields] : object["components"].items())
      if (fields.contains("m_WhenLoadFailTimes")) ++adapters;
  EXPECT_EQ(adapters, 51) << "each adapter's state is in the dump";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace stagor
