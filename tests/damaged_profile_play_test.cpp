// The game started on a profile whose stores are damaged in the ways a disk, a crash or a prankster
// leaves them: every start reaches the title, sets the damaged files aside and loads the last good copies.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/run_program.h"

namespace stagor {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// resize or the game's start; binary mode keeps them exactly as given.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Nested(3) is [[[]]], well-formed JSON whose only trouble is its depth.
std::string Nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(DamagedProfilePlay, EveryDamagedStoreIsSetAsideAndTheGameStartsFromTheLastGoodCopies) {
  fs::path folder = fs::temp_directory_path() / ("stagor_damaged_" + std::to_string(::getpid()));
  using Damage = std::function<void(const fs::path&)>;
  struct Case {
    const char* what;
    Damage prefs, save;
  } cases[] = {
      {"a pipe and a value nested 100,000 deep",
       [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
       [](const fs::path& f) {
         Write(f, "{\"format\": 1, \"values\": {\"TutorialDone\": " + Nested(100000) + "}}");
       }},
      {"256 MB and a cut file",
       [](const fs::path& f) {
         // The string is opened and never closed; growing the file then fills it with zero bytes
         // up to 268,435,456.
         Write(f, "{\"Privacy\": \"");
         fs::resize_file(f, size_t(256) << 20);
       },
       [](const fs::path& f) { Write(f, "{\"format\": 1, \"values\": {\"RecordEasy\": 612"); }},
      {"a number out of range and zeroes", [](const fs::path& f) { Write(f, "{\"CoinNum\": 99999999999}"); },
       [](const fs::path& f) { Write(f, std::string(4096, '\0')); }},
      {"flipped bytes in numbers", [](const fs::path& f) { Write(f, "{\"CoinNum\": 7\xb7}"); },
       [](const fs::path& f) {
         // The literal is split because a hex escape takes every hex digit after it: unsplit, 250
         // would join \xb1.
         Write(f,
               "{\"format\": 1, \"values\": {\"RecordEasy\": 6\xb1"
               "250}}");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an empty folder: mkfifo fails on an existing name, and a .bad-1 file from an
    // earlier case would satisfy the checks at the end.
    fs::remove_all(folder);
    fs::path profile = folder / "profile";
    fs::create_directories(profile);
    // The value 77 appears in none of the damaged files, so finding it in the dump shows that this
    // copy was read.
    Write(profile / "prefs.json.bak", "{\"Privacy\": \"Agreement\", \"CoinNum\": 77}");
    Write(profile / "save.json.bak", "{\"format\": 1, \"values\": {\"TutorialDone\": true}}");
    c.prefs(profile / "prefs.json");
    c.save(profile / "save.json");
    fs::path script = folder / "script.txt", dump = folder / "dump.json", log = folder / "log.txt";
    Write(script, "wait 0.2\ndump " + dump.string() + "\n");
    int status = testing::RunProgram("stagor",
                                     {"--headless", "--profile", profile.string(), "--scene", "Title",
                                      "--script", script.string(), "--seed", "0"},
                                     log.string());
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    // A failed run returns here, before the final remove_all, leaving its profile and log on disk;
    // the dump is opened only after exit status 0.
    ASSERT_EQ(status, 0) << text.str().substr(0, 4000);
    std::ifstream in(dump);
    nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["scene"], "Title");
    EXPECT_EQ(state["prefs"]["CoinNum"], 77) << "the last good copy of the preferences";
    // symlink_status asks about the name without opening it, so the pipe moved aside counts as
    // existing.
    EXPECT_TRUE(fs::exists(fs::symlink_status(profile / "prefs.json.bad-1")));
    EXPECT_TRUE(fs::exists(profile / "save.json.bad-1"));
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace stagor
