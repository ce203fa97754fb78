// The title's promotional picture from a server on the loopback: only a PNG or JPEG within its limits is
// decoded and cached, the cache is written whole, a cached file that does not decode is fetched again, and
// a name the file system cannot hold is refused without an engine error.
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/web_request.h"
#include "game/framework/config_client.h"
#include "game/framework/scene_game_login.h"
#include "tests/loopback_server.h"

namespace stagor {
namespace {

namespace fs = std::filesystem;

std::string Png(int width, int height) {
  std::vector<uint8_t> pixels(size_t(width) * size_t(height), 200);
  std::string bytes;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
      },
      &bytes, width, height, 1, pixels.data(), width);
  return bytes;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class PromotionalPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    profile_ = fs::temp_directory_path() / ("stagor_picture_" + std::to_string(::getpid()));
    fs::remove_all(profile_);
    fs::create_directories(profile_);
    App::Settings().profile = profile_.string();
    Log::SetSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning) warnings_.push_back(line);
    });
    Log::ResetErrors();
  }
  void TearDown() override {
    WebRequest::AbortAll();
    Log::SetSink(nullptr);
    App::Settings().profile.clear();
    ConfigDyncmicClient::ins(std::make_shared<ConfigDyncmicClient>());
    World::Reset();
    fs::remove_all(profile_);
  }
  // Starts a title controller for the picture at `url` and runs frames until its fetch is over.
  const std::optional<Image>& Fetch(const std::string& url) {
    auto record = std::make_shared<ConfigDyncmicClient>();
    record->newGameImageURL = url;
    ConfigDyncmicClient::ins(record);
    World::Reset();
    SceneGameLogin* login = World::CreateObject("Title").AddComponent<SceneGameLogin>();
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; std::chrono::steady_clock::now() - start < std::chrono::seconds(5); ++frame) {
      // The routine resumes in the frame after its request is done, and may start another.
      WebRequest::PollAll();
      World::Frame(1.0f / 60);
      if (frame > 3 && WebRequest::Running() == 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return login->PromotionImage();
  }
  fs::path profile_;
  std::vector<std::string> warnings_;
};

TEST_F(PromotionalPicture, AGoodPictureIsCachedWholeAndADamagedCacheIsFetchedAgain) {
  const std::string good = Png(32, 16);
  testing::LoopbackServer server(good);
  const std::string url = server.Url() + "/promo/picture.png";
  ASSERT_TRUE(Fetch(url));
  fs::path cache = SceneGameLogin::CachePath(url);
  EXPECT_EQ(Read(cache), good);
  EXPECT_FALSE(fs::exists(cache.string() + ".tmp"));
  EXPECT_EQ(server.Requests(), 1);

  // The next start reads the cache; a cache cut short is fetched again and replaced.
  ASSERT_TRUE(Fetch(url));
  EXPECT_EQ(server.Requests(), 1);
  fs::resize_file(cache, good.size() / 2);
  const std::optional<Image>& again = Fetch(url);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->width, 32);
  EXPECT_EQ(server.Requests(), 2);
  EXPECT_EQ(Read(cache), good);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PromotionalPicture, PicturesPastTheLimitsOrNotPngOrJpegAndOverlongNamesAreRefusedQuietly) {
  struct Case {
    const char* what;
    std::string body, name;
  } cases[] = {
      {"16 million pixels", Png(4000, 4000), "bomb.png"},
      {"a bitmap", "BM" + std::string(200, '\x10'), "old.bmp"},
      {"a page", "<html>not a picture</html>", "page.png"},
      {"a name too long for the file system", Png(8, 8), std::string(300, 'n') + ".png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::LoopbackServer server(c.body);
    warnings_.clear();
    const std::string url = server.Url() + "/" + c.name;
    EXPECT_FALSE(Fetch(url));
    EXPECT_FALSE(warnings_.empty());
    std::error_code error;
    EXPECT_FALSE(fs::exists(SceneGameLogin::CachePath(url), error));
    EXPECT_EQ(Log::ErrorCount(), 0) << "a refusal is no engine error";
  }
}

}  // namespace
}  // namespace stagor
