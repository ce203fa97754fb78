// Broken models, sounds and templates, as a careless artist or a damaged download would leave them: each
// load ends in an error that names the file and the object that uses it, never in a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"

namespace stagor {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The buffer of the model below: 3 positions (36 bytes), 3 indices as shorts (6 bytes + 2 padding), one
// inverse bind matrix (64 bytes), 2 key times (8 bytes) and 2 translations (24 bytes).
std::string ModelBytes() {
  // The zero fill already supplies the first vertex, the first index, the first key time and both
  // translations; only non-zero values are written below.
  std::string bytes(140, '\0');
  auto put = [&](size_t at, float value) { std::memcpy(&bytes[at], &value, 4); };
  // Byte 12 is the x of the second position and byte 28 (24 + 4) the y of the third, giving the
  // corners (0,0,0), (1,0,0) and (0,1,0), which agree with the accessor's min and max.
  put(12, 1);
  put(28, 1);
  // The shorts start at bytes 36, 38 and 40. Setting the low byte of the last two gives the
  // indices 0, 1, 2 in glTF's little-endian order.
  bytes[38] = 1;
  bytes[40] = 2;
  // A 4×4 matrix has its diagonal every fifth float, 20 bytes apart: 44, 64, 84 and 104.
  for (int k = 0; k < 4; ++k) put(44 + size_t(k) * 20, 1);  // identity
  put(112, 1);
  return bytes;
}

// A small valid skinned glTF: one triangle, two nodes (a root and its child joint), one skin, one clip.
json GoodModel() {
  // Accessor i reads buffer view i, and the damage cases below address these entries by index, so
  // reordering them would change what each case breaks.
  return json::parse(R"({
    "asset": {"version": "2.0"},
    "buffers": [{"byteLength": 140, "uri": "model.bin"}],
    "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 6},
                    {"buffer": 0, "byteOffset": 44, "byteLength": 64}, {"buffer": 0, "byteOffset": 108, "byteLength": 8},
                    {"buffer": 0, "byteOffset": 116, "byteLength": 24}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0,0,0], "max": [1,1,0]},
                  {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
                  {"bufferView": 2, "componentType": 5126, "count": 1, "type": "MAT4"},
                  {"bufferView": 3, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
                  {"bufferView": 4, "componentType": 5126, "count": 2, "type": "VEC3"}],
    "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
    "nodes": [{"name": "Root", "mesh": 0, "skin": 0, "children": [1]}, {"name": "Bone"}],
    "skins": [{"joints": [1], "inverseBindMatrices": 2, "skeleton": 1}],
    "animations": [{"name": "Wag", "samplers": [{"input": 3, "output": 4}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
    "scenes": [{"nodes": [0]}], "scene": 0})");
}

class BrokenContent : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    roots_ = Content::Roots();
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("stagor_broken_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    for (const char* sub : {"models", "templates", "sounds"}) fs::create_directories(folder_ / sub);
    Write(folder_ / "models" / "model.bin", ModelBytes());
    std::vector<fs::path> roots{folder_};
    // The real roots stay in the list behind the temporary folder.
    roots.insert(roots.end(), roots_.begin(), roots_.end());
    Content::SetRoots(roots);
    // The sink captures this fixture, so it must be removed before the fixture is destroyed. Only
    // errors are kept, which lets a test count them exactly.
    Log::SetSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors_.push_back(line);
    });
  }
  void TearDown() override {
    // Detached first, so nothing logged during the rest of the teardown reaches errors_.
    Log::SetSink(nullptr);
    Log::ResetErrors();
    TemplateLibrary::Clear();
    World::Reset();
    Content::SetRoots(roots_);
    fs::remove_all(folder_);
  }
  static void Write(const fs::path& file, const std::string& text) {
    // Binary mode keeps the model and sound bytes unchanged, and the temporary stream closes at
    // the end of the statement, so the file is complete before anything loads it.
    std::ofstream(file, std::ios::binary) << text;
  }
  // The error of building template `name`, or empty when it built.
  static std::string TemplateError(const std::string& name) {
    // Only ContentError becomes text; an exception of another type escapes and fails the test.
    try {
      TemplateLibrary::Get(name);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "";
  }
  fs::path folder_;
  std::vector<fs::path> roots_;
  std::vector<std::string> errors_;
};

TEST_F(BrokenContent, EveryBrokenModelIsAnErrorNamingTheFileAndTheObject) {
  struct Case {
    const char* what;
    std::function<void(json&)> damage;
  } cases[] = {
      {"sound", [](json&) {}},
      {"a buffer view index out of range", [](json& m) { m["accessors"][0]["bufferView"] = 9; }},
      {"a buffer index out of range", [](json& m) { m["bufferViews"][0]["buffer"] = 4; }},
      {"a count that overflows the bounds check",
       [](json& m) { m["accessors"][1]["count"] = uint64_t(1) << 62; }},
      {"a stride shorter than the element", [](json& m) { m["bufferViews"][0]["byteStride"] = 4; }},
      {"a view past its buffer", [](json& m) { m["bufferViews"][4]["byteOffset"] = 130; }},
      {"an unknown component type", [](json& m) { m["accessors"][0]["componentType"] = 5130; }},
      {"positions that are not vectors of three", [](json& m) { m["accessors"][0]["type"] = "SCALAR"; }},
      {"a node cycle apart from the root",
       [](json& m) {
         // The new nodes get indices 2 and 3 and name each other as children. The scene lists only
         // node 0, so a walk from the root would never meet this cycle.
         m["nodes"].push_back({{"name", "A"}, {"children", {3}}});
         m["nodes"].push_back({{"name", "B"}, {"children", {2}}});
       }},
      {"a node that is its own child", [](json& m) { m["nodes"][1]["children"] = {1}; }},
      {"a skin joint out of range", [](json& m) { m["skins"][0]["joints"] = {7}; }},
      {"a skeleton out of range", [](json& m) { m["skins"][0]["skeleton"] = 40; }},
      {"inverse binds of the wrong type", [](json& m) { m["skins"][0]["inverseBindMatrices"] = 4; }},
      {"a node naming a missing mesh", [](json& m) { m["nodes"][1]["mesh"] = 3; }},
      {"a clip naming a missing sampler", [](json& m) { m["animations"][0]["channels"][0]["sampler"] = 2; }},
      {"a clip moving a missing node",
       [](json& m) { m["animations"][0]["channels"][0]["target"]["node"] = 12; }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case damages a fresh copy, so it holds one fault and its error can't come from an
    // earlier case.
    json model = GoodModel();
    c.damage(model);
    // A new name for each case keeps an earlier case's model or template from being found in its
    // place.
    std::string name = "case" + std::to_string(++n);
    Write(folder_ / "models" / (name + ".gltf"), model.dump());
    // The model sits on a child object, so the error has to give the whole path Holder/Body and
    // not just one name.
    Write(
        folder_ / "templates" / (name + ".json"),
        R"({"name": "Holder", "children": [{"name": "Body", "components": [{"type": "Model", "model": "models/)" +
            name + R"(.gltf"}]}]})");
    std::string error = TemplateError(name);
    // Relies on the undamaged model being first in the table. It shows that the base model loads,
    // so the later errors come from the damage.
    if (n == 1) {
      EXPECT_EQ(error, "") << "the undamaged model loads";
      continue;
    }
    EXPECT_NE(error.find("models/" + name + ".gltf"), std::string::npos) << error;
    EXPECT_NE(error.find("Holder/Body"), std::string::npos) << error;
  }
}

TEST_F(BrokenContent, BrokenSoundsAndDeepTemplatesAreErrorsNamingFileAndObject) {
  Audio::Start(true);
  SceneObject& player = World::CreateObject("Radio");
  AudioSource* source = player.AddComponent<AudioSource>();
  // A 16-bit mono WAV of `frames` frames at `rate` samples a second.
  auto wav = [](uint32_t rate, uint32_t frames) {
    std::string bytes;
    auto u32 = [&](uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes - 8 = 36, plus 2 bytes a
    // frame. For 100 frames that is 236.
    u32(36 + frames * 2);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes a second, at one channel of 2 bytes: a rate of 22050 gives 44100.
    u32(rate * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(frames * 2);
    bytes += std::string(size_t(frames) * 2, '\x01');
    return bytes;
  };
  struct Case {
    const char* what;
    // Writes the broken file at the given path. The short header keeps 30 of 44 bytes and so ends
    // inside the byte rate field. The pipe has no writer, so a plain blocking open for reading
    // would hang the test instead of failing it.
    std::function<void(const fs::path&)> make;
  } sounds[] = {
      {"garbage", [](const fs::path& f) { Write(f, "not a sound at all"); }},
      {"a header cut short", [&](const fs::path& f) { Write(f, wav(22050, 100).substr(0, 30)); }},
      {"one sample a second", [&](const fs::path& f) { Write(f, wav(1, 400)); }},
      {"no frames", [&](const fs::path& f) { Write(f, wav(22050, 0)); }},
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
  };
  int n = 0;
  for (const Case& c : sounds) {
    SCOPED_TRACE(c.what);
    std::string name = "sounds/broken" + std::to_string(++n) + ".wav";
    c.make(folder_ / name);
    // Drops the previous sound's error, so the count below covers this sound alone.
    errors_.clear();
    source->PlayOneShot(name);
    // Playing reports through the log and not by an exception. This is an ASSERT because the next
    // lines read errors_[0], which must exist.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(name), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find("Radio"), std::string::npos) << errors_[0];
  }
  Audio::Stop();

  // A template whose objects nest 20,000 deep.
  std::string deep;
  // Each round leaves one object and one array open, and the second loop closes them in reverse,
  // so the JSON is well formed and its depth is the only thing wrong. Unbounded recursion over it
  // could exhaust the stack.
  for (int i = 0; i < 20000; ++i) deep += R"({"name": "L", "children": [)";
  deep += R"({"name": "Leaf"})";
  for (int i = 0; i < 20000; ++i) deep += "]}";
  Write(folder_ / "templates" / "deep.json", deep);
  std::string error = TemplateError("deep");
  // The failure text is cut to 300 characters, since an error that quotes the nesting could be
  // very long.
  EXPECT_NE(error.find("templates/deep.json"), std::string::npos) << error.substr(0, 300);
  // Less deep than the file limit, deeper than objects may nest: the path of the deepest object is named.
  deep.clear();
  // With 150 levels the file has to get past the file limit and be refused while its objects are
  // built, where the names leading to the object are known.
  for (int i = 0; i < 150; ++i) deep += R"({"name": "L", "children": [)";
  deep += R"({"name": "Leaf"})";
  for (int i = 0; i < 150; ++i) deep += "]}";
  Write(folder_ / "templates" / "deeper.json", deep);
  error = TemplateError("deeper");
  EXPECT_NE(error.find("templates/deeper.json"), std::string::npos) << error.substr(0, 300);
  // Every level is named L, so a run of them joined by slashes shows that the message holds the
  // object path and not only the file.
  EXPECT_NE(error.find("L/L/L/L"), std::string::npos) << error.substr(0, 300);
  EXPECT_NE(error.find("nest deeper than"), std::string::npos) << error.substr(0, 300);
}

}  // namespace
}  // namespace stagor
