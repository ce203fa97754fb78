// The preference store and the save file on disk: failed writes, unreadable files, a real kill in the
// middle of writing, background writes, typed values and erase-all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/platform/kept_store.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "engine/platform/store_file.h"

namespace stagor {

namespace fs = std::filesystem;

namespace {
enum class Era { Normal, Future, BossDeer };

// Serves both as a map key and as a value stored by itself, so the last test can save and reload a
// described type in either place.
struct LevelKey {
  static void Describe(Type<LevelKey>& type) {
    type.Field("era", &LevelKey::era).Field("level", &LevelKey::level);
  }
  Era era = Era::Normal;
  int level = 0;
  // Compares era first and then level, so {Normal, 2} sorts before {Future, 0}. std::map needs
  // this order for its keys, and the defaulted form also supplies the == used when two maps are
  // compared.
  auto operator<=>(const LevelKey&) const = default;
};

// A file that cannot be opened gives an empty string, so callers may poll for one that does not
// exist yet. Binary mode keeps damaged bytes comparable one for one.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Goes around StoreFile, so the last good copy stays as it was. The temporary stream closes at the
// end of the statement, which puts the text in the file before the caller goes on.
void WriteRaw(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The last argument turns exceptions off, so bad text yields a discarded value instead of a throw.
// Any JSON value passes, even a bare array.
bool ValidJson(const std::string& text) {
  return !nlohmann::json::parse(text, nullptr, false).is_discarded();
}

class StoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    // The process id and the test's name keep tests running at the same time out of each other's
    // files.
    folder = fs::temp_directory_path() / ("stagor-stores-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    Log::SetSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning) warnings.push_back(line);
    });
  }
  void TearDown() override {
    // Comes first, because an injector still in place could make the deletions below fail. The
    // stores are closed before their folder is removed.
    StoreFile::SetFaultInjector(nullptr);
    Preferences::DeleteAll();
    Preferences::Close();
    SaveFile::Main().DeleteAll();
    SaveFile::Main().Close();
    Log::SetSink(nullptr);
    fs::remove_all(folder);
  }
  fs::path folder;
  std::vector<std::string> warnings;
};

// The injector is a plain function with no captured state, so the step to fail is passed through
// this variable. Set it before installing FailOne.
WriteStep failing = WriteStep::Open;
bool FailOne(WriteStep step) { return step == failing; }
}  // namespace

TEST_F(StoresTest, AFailedWriteAtAnyStepLeavesTheLastCompletedWrite) {
  StoreFile file(folder / "store.json");
  for (WriteStep step :
       {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::KeepCopy, WriteStep::Rename}) {
    SCOPED_TRACE(int(step));
    // Write returns a value only on failure, so a false result here means success.
    ASSERT_FALSE(file.Write("{\"n\": 1}"));
    // Two good writes put every round in the same state before the failure. The load must then
    // give 2: a 3 would mean the failed write got through, a 1 that an older copy was used.
    ASSERT_FALSE(file.Write("{\"n\": 2}"));
    failing = step;
    StoreFile::SetFaultInjector(&FailOne);
    EXPECT_TRUE(file.Write("{\"n\": 3}").has_value());
    StoreFile::SetFaultInjector(nullptr);
    StoreFile::Loaded loaded = file.Load(ValidJson);
    ASSERT_TRUE(loaded.text);
    EXPECT_EQ(*loaded.text, "{\"n\": 2}");
    EXPECT_FALSE(fs::exists(file.TempPath()));
  }
}

TEST_F(StoresTest, AnUnreadableFileIsSetAsideAndTheLastGoodCopyLoads) {
  // The garbled text needs its explicit length of 5, since it holds a zero byte at which a plain
  // literal would end. The wrongly typed one is valid JSON but an array, so a check of syntax
  // alone would accept it.
  const std::pair<const char*, std::string> cases[] = {
      {"truncated", "{\"coins\": 2"},
      {"garbled", std::string("\x89\x00\xff{{", 5)},
      {"wrongly typed", "[1, 2]"},
      {"empty", ""},
  };
  for (auto& [what, bad] : cases) {
    SCOPED_TRACE(what);
    // Also removes the file set aside by the case before, so each case finds its own under the
    // number 1.
    fs::remove_all(folder);
    warnings.clear();
    Preferences::Open(folder.string());
    Preferences::SetInt("coins", 1);
    Preferences::Flush();
    // The second flush is what leaves a copy holding 1 beside a file holding 2. With a single
    // flush there would be no older value to fall back to.
    Preferences::SetInt("coins", 2);
    Preferences::Flush();
    Preferences::Close();
    WriteRaw(folder / "prefs.json", bad);

    Preferences::Open(folder.string());
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
    EXPECT_EQ(Read(folder / "prefs.json.bad-1"), bad);
    EXPECT_FALSE(warnings.empty());
    // New writes go beside the set-aside file and never over it.
    Preferences::SetInt("coins", 3);
    Preferences::Flush();
    EXPECT_EQ(Read(folder / "prefs.json.bad-1"), bad);
    Preferences::Close();
    // Opening again makes the 3 come from disk and not from memory.
    Preferences::Open(folder.string());
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
    Preferences::Close();
  }
}

TEST_F(StoresTest, AKillInTheMiddleOfWritingNeverLosesTheLastCompletedWrite) {
  fs::path path = folder / "save.json";
  // The fixed seed repeats the same delays on every run, though the exact point of each kill still
  // depends on scheduling.
  std::mt19937 random(7);
  // Makes each write long enough for a kill to land inside it.
  std::string padding(20000, 'x');
  auto number = [](const std::string& text) { return nlohmann::json::parse(text).at("n").get<int>(); };
  for (int round = 0; round < 50; ++round) {
    // The writer reports every completed write; the file must hold that one or a later one.
    int done[2];
    ASSERT_EQ(pipe(done), 0);
    // Gives each round its own range of numbers: round 3 starts at 3000000, above what the rounds
    // before it wrote. A file left over from an earlier round therefore fails the check at the
    // end.
    int first = round * 1000000;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves only through _exit or the kill, so it does not run the test framework's or
    // the fixture's cleanup on the parent's folder.
    if (child == 0) {
      close(done[0]);
      StoreFile file(path);
      for (int n = first;; ++n) {
        if (file.Write("{\"n\": " + std::to_string(n) + ", \"pad\": \"" + padding + "\"}")) _exit(2);
        // Reports only after Write has returned, so a number in the pipe stands for a completed
        // write. Pipe writes this small are atomic, so the parent cannot read half a number.
        if (write(done[1], &n, sizeof n) != sizeof n) _exit(3);
      }
    }
    // The parent must drop its own writing end, or the draining loop below would wait forever for
    // an end of file after the child is dead.
    close(done[1]);
    int reported = -1, n = 0;
    // Blocks until the first write is complete, so there is a file to load however early the kill
    // comes.
    ASSERT_EQ(read(done[0], &n, sizeof n), ssize_t(sizeof n));
    reported = n;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(done[0], &n, sizeof n) == ssize_t(sizeof n)) reported = n;
    close(done[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);
    StoreFile::Loaded loaded = StoreFile(path).Load(ValidJson);
    ASSERT_TRUE(loaded.text) << "round " << round;
    ASSERT_TRUE(ValidJson(*loaded.text));
    // At least, not equal: the kill can fall between a completed write and its report. With
    // 3000041 reported last, the file may already hold 3000042.
    EXPECT_GE(number(*loaded.text), reported) << "round " << round << ": a completed write was lost";
  }
}

// Writes "coins" 1 and then 2 through the store, so that the last good copy holds 1.
void WriteTwoGenerations(const fs::path& folder) {
  Preferences::Open(folder.string());
  Preferences::SetInt("coins", 1);
  Preferences::Flush();
  Preferences::SetInt("coins", 2);
  Preferences::Flush();
  // Closed on return, so callers can damage the file while the store is not using it.
  Preferences::Close();
}

TEST_F(StoresTest, ADamagedStoreOfAnyKindIsSetAsideUnreadAndTheLastGoodCopyLoads) {
  // Puts all the openings before all the closings: two levels of "[" and "]" under "coins" give
  // {"coins": [[]]}.
  auto deep = [](size_t levels, const std::string& open, const std::string& close, const std::string& key) {
    std::string text;
    for (size_t i = 0; i < levels; ++i) text += open;
    for (size_t i = 0; i < levels; ++i) text += close;
    return "{\"" + key + "\": " + text + "}";
  };
  struct Case {
    const char* what;
    std::function<void(const fs::path& file)> damage;
  } cases[] = {
      {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"zeroed", [](const fs::path& f) { WriteRaw(f, std::string(fs::file_size(f), '\0')); }},
      {"random",
       [](const fs::path& f) {
         std::mt19937 random(3);
         std::string bytes(300, ' ');
         for (char& c : bytes) c = char(random());
         WriteRaw(f, bytes);
       }},
      {"nested 100,000 deep", [&](const fs::path& f) { WriteRaw(f, deep(100000, "[", "]", "coins")); }},
      {"a FIFO",
       [](const fs::path& f) {
         // Opening a FIFO for reading normally blocks until a writer appears, so a store that
         // simply opened it would hang here.
         fs::remove(f);
         ASSERT_EQ(mkfifo(f.c_str(), 0600), 0);
       }},
      {"a folder",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       }},
      {"256 MB",
       [](const fs::path& f) {
         WriteRaw(f, "{\"coins\": 2, \"pad\": \"");
         // Growing the file fills the rest with zero bytes, so 256 MB need not be built in memory.
         fs::resize_file(f, size_t(256) << 20);
       }},
      {"out of range", [](const fs::path& f) { WriteRaw(f, "{\"coins\": 99999999999}"); }},
      {"a flipped byte in a number", [](const fs::path& f) { WriteRaw(f, "{\"coins\": 2\x80}"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteTwoGenerations(folder);
    c.damage(folder / "prefs.json");
    auto start = std::chrono::steady_clock::now();
    Preferences::Open(folder.string());
    // Bounds the opening alone, which must recognise a huge, deep or blocking file without working
    // through it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
    // Looks at the directory entry itself without opening it, so a FIFO or a folder counts as kept
    // too.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "prefs.json.bad-1"))) << "the damaged file is kept";
    Preferences::SetInt("coins", 3);
    Preferences::Flush();
    Preferences::Close();
    Preferences::Open(folder.string());
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
    Preferences::Close();
  }
  // The save file too, which keeps values of any shape.
  fs::remove_all(folder);
  fs::create_directories(folder);
  SaveFile& save = SaveFile::Main();
  save.Open(folder / "save.json");
  save.Set("RecordEasy", 100);
  save.Flush();
  save.Set("RecordEasy", 200);
  // No flush comes before this, so closing has to write the 200 itself and keep the 100 as the
  // copy expected below.
  save.Close();
  WriteRaw(folder / "save.json", "{\"format\": 1, \"values\": " + deep(100000, "{\"a\": ", "}", "x") + "}");
  save.Open(folder / "save.json");
  EXPECT_EQ(save.Get<int>("RecordEasy"), 100);
  EXPECT_TRUE(fs::exists(folder / "save.json.bad-1"));
  // A whole number past its field's range reads as the fallback, never as a wrapped number.
  save.Set("RecordImpossible", int64_t(99999999999));
  // Cut to 32 bits the number would be 1215752191, which could pass for a real record.
  EXPECT_EQ(save.Get<int>("RecordImpossible", -1), -1);
  save.Close();
}

TEST_F(StoresTest, AStoppedEraseNeverBringsBackTheCopyAndABadFileThatStaysIsNeverWrittenOver) {
  // Erase-all stopped before the file itself goes: the older copy is already gone, so the next start
  // finds the file or nothing, never the copy's older values.
  WriteTwoGenerations(folder);
  StoreFile file(folder / "prefs.json");
  // Without a copy at this point, finding none after the erase would prove nothing.
  ASSERT_TRUE(fs::exists(file.CopyPath()));
  failing = WriteStep::RemoveFile;
  StoreFile::SetFaultInjector(&FailOne);
  EXPECT_FALSE(file.Remove());
  StoreFile::SetFaultInjector(nullptr);
  EXPECT_FALSE(fs::exists(file.CopyPath()));
  Preferences::Open(folder.string());
  EXPECT_EQ(Preferences::GetInt("coins"), 2);
  Preferences::DeleteAll();
  Preferences::Close();
  EXPECT_FALSE(fs::exists(file.Path()));

  // A damaged file that cannot be set aside stays as it is: no write replaces it or keeps it as the copy.
  WriteTwoGenerations(folder);
  WriteRaw(file.Path(), "{\"coins\": ");
  failing = WriteStep::SetAside;
  StoreFile::SetFaultInjector(&FailOne);
  Preferences::Open(folder.string());
  // The injector is active only while opening, so the store itself must remember that the bad file
  // is still there and hold back the later writes.
  StoreFile::SetFaultInjector(nullptr);
  EXPECT_EQ(Preferences::GetInt("coins"), 1) << "the last good copy still loads";
  Preferences::SetInt("coins", 5);
  Preferences::Flush();
  Preferences::Close();
  EXPECT_EQ(Read(file.Path()), "{\"coins\": ");
  // Opened without a fault this time. The 5 lived only in memory, so the copy's 1 is what loads.
  Preferences::Open(folder.string());
  EXPECT_EQ(Preferences::GetInt("coins"), 1) << "the copy was not replaced by the damaged file";
  Preferences::Close();
}

TEST_F(StoresTest, PreferencesAreWrittenWithinASecondOfAChange) {
  Preferences::Open(folder.string());
  Preferences::SetInt("LV", 3);
  // 0.5 is exact in binary, so it compares equal after its trip through the text.
  Preferences::SetFloat("volume", 0.5f);
  Preferences::SetString("Privacy", "Agreement");
  EXPECT_EQ(Preferences::GetInt("Privacy", -1), -1) << "a text read as an int gives the fallback";
  EXPECT_EQ(Preferences::GetString("LV", "none"), "none");
  auto start = std::chrono::steady_clock::now();
  nlohmann::json written;
  // Waits longer than the one second allowed, so a late write fails on its time and not on missing
  // values.
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
    World::Frame(1.0f / 60);
    KeptStore::ForEach([](KeptStore& store) { store.Tick(); });
    // Until the first write there is no file: the empty text parses to a discarded value and the
    // loop goes on.
    written = nlohmann::json::parse(Read(folder / "prefs.json"), nullptr, false);
    if (written.is_object() && written.contains("Privacy")) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(written, nlohmann::json::parse(R"({"LV": 3, "Privacy": "Agreement", "volume": 0.5})"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(StoresTest, TheSaveFileKeepsTypedValuesAndEraseAllRemovesEveryCopy) {
  // The type table outlives a single test, so a repeated run in the same process must not register
  // the names twice.
  if (!Types::Find("Test.Era")) {
    static constexpr EnumRow<Era> kEras[] = {
        {Era::Normal, "Normal"}, {Era::Future, "Future"}, {Era::BossDeer, "BossDeer"}};
    RegisterEnumTable<Era>("Test.Era", kEras);
    Types::Register<LevelKey>("Test.LevelKey");
  }
  SaveFile& save = SaveFile::Main();
  save.Open(folder / "save.json");
  std::map<LevelKey, int> counts{{{Era::Normal, 2}, 5}, {{Era::Future, 0}, 9}};
  save.Set("ReachedLV_B", true);
  save.Set("RecordEasy", 61250);
  save.Set("CurrentZoneType", Era::Future);
  save.Set("EnemyCountDictionary", counts);
  save.Set("ResoIndex", -1);
  save.Set("Depth", LevelKey{Era::Normal, -3});
  save.Flush();
  EXPECT_EQ(nlohmann::json::parse(Read(folder / "save.json"))["values"]["ResoIndex"], -1)
      << "a negative whole number is written as such, not as its unsigned twin";
  save.Set("RecordEasy", 60000);  // makes a last good copy
  save.Close();

  // Reopening makes the checks below read what was written and not what was set.
  save.Open(folder / "save.json");
  EXPECT_TRUE(save.Get<bool>("ReachedLV_B"));
  EXPECT_EQ(save.Get<int>("RecordEasy"), 60000);
  EXPECT_EQ(save.Get<Era>("CurrentZoneType"), Era::Future);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // template.
  EXPECT_EQ((save.Get<std::map<LevelKey, int>>("EnemyCountDictionary")), counts);
  EXPECT_EQ(save.Get<int>("ResoIndex", 0), -1);
  EXPECT_EQ(save.Get<LevelKey>("Depth").level, -3);
  EXPECT_FALSE(save.Get<bool>("TimeTraveled"));
  EXPECT_EQ(save.Get<int>("ReachedLV_B", -1), -1) << "a bool read as an int gives the fallback";
  EXPECT_TRUE(fs::exists(folder / "save.json.bak"));

  save.DeleteAll();
  EXPECT_FALSE(save.HasKey("ReachedLV_B"));
  EXPECT_FALSE(fs::exists(folder / "save.json"));
  EXPECT_FALSE(fs::exists(folder / "save.json.bak"));
  save.Close();
  // A second start must find nothing either, neither in the file nor in a copy.
  save.Open(folder / "save.json");
  EXPECT_FALSE(save.Get<bool>("ReachedLV_B"));
}

}  // namespace stagor
