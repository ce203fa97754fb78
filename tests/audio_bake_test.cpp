// The bakers' sound side: a tiny effect recipe and a tiny score each come out with the length they ask
// for and something to hear, and a broken recipe fails the bake without leaving a file behind.
#include <fstream>

#include "tests/audio_fixture.h"
#include "tests/run_program.h"

namespace stagor::testing {
namespace {

// Runs the sound and music bakers as separate programs on recipes written to a temporary folder.
// Good recipes must exit with 0 and give a file that loads with the expected channels, length and
// loudness. Broken ones must exit with 1 and leave no output. One table row describes a good bake,
// and its text is the whole recipe.
struct BakeCase {
  const char* tool;
  const char* output;
  const char* text;
  double seconds;  // expected length
  int channels;
};

// The tune's length follows from its form: one section of 2 bars of 4 beats is 8 beats, and at 120
// a minute each lasts 0.5 s, giving 4.0 s.
const BakeCase kCases[] = {
    {"bake_sounds", "blip.wav", R"({
       // A short rising blip with a noise tick.
       "length": 0.25, "peak": -3,
       "layers": [{"wave": "square", "freq": [[0, 400], [0.2, 800]], "env": {"attack": 0.002, "decay": 0.2}},
                  {"wave": "noise", "gain": -12, "env": {"attack": 0.001, "decay": 0.02}}]})",
     0.25, 1},
    {"bake_music", "tune.ogg", R"({
       // Two bars at 120 beats a minute: four seconds that loop.
       "tempo": 120, "key": "D",
       "tracks": {"lead": {"program": 0}, "bass": {"program": 33, "octave": 2}, "drums": {"drums": true}},
       "patterns": {"tune": "c5 - e5 - g5 - e5 - | d5 - f5 - a5 - - -", "low": "1 - 5 - 8 - 5 -",
                    "beat": {"kick": "x...x...x...x...", "snare": "....x.......x..."}},
       "sections": {"A": {"bars": 2, "chords": "C Dm", "lead": "tune", "bass": "low", "drums": "beat"}},
       "form": ["A"]})",
     4.0, 2},
};

TEST(AudioBake, RecipesComeOutWithTheirLengthAndASignal) {
  TempFolder folder;
  for (const BakeCase& c : kCases) {
    SCOPED_TRACE(c.tool);
    std::string recipe = (folder.Path() / "recipe").string(), output = (folder.Path() / c.output).string();
    // The unnamed stream is destroyed at the end of the statement, so the recipe is flushed and
    // closed before the baker opens it.
    std::ofstream(recipe) << c.text;
    ASSERT_EQ(RunProgram(c.tool, {recipe, output}), 0);
    std::string error;
    auto clip = AudioClip::Load(output, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_NEAR(clip->Length(), c.seconds, 0.002);
    double sum = 0;
    // Summed as double because a single squared sample can reach 2^30, and a few of those would
    // overflow an int.
    for (int16_t sample : clip->Samples()) sum += double(sample) * sample;
    // The root mean square runs over the samples of all channels together; 1000 out of 32767 is
    // about 3% of full scale, or -30 dB.
    EXPECT_GT(std::sqrt(sum / double(clip->Samples().size())), 1000) << "too quiet to be heard";
  }
}

TEST(AudioBake, BrokenRecipeFailsAndLeavesNoFile) {
  TempFolder folder;
  const struct {
    const char* tool;
    const char* text;
  } cases[] = {
      {"bake_sounds", R"({"length": 0.1, "layers": [{"wave": "sine", "frequency": 440}]})"},
      {"bake_sounds", R"({"length": 0.1, "layers": [{"wave": "buzz"}]})"},
      {"bake_music", R"({"tempo": 100, "tracks": {"a": {}}, "patterns": {"p": "c4 - | d4"},
                         "sections": {"A": {"bars": 1, "a": "p"}}, "form": ["A"]})"},
      {"bake_music", R"({"tempo": 100, "tracks": {"a": {}}, "patterns": {"p": "c4 - - x9"},
                         "sections": {"A": {"bars": 1, "a": "p"}}, "form": ["A"]})"},
  };
  // The cases share one folder and one output path, so a file left by one would also fail those
  // after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string recipe = (folder.Path() / "broken").string(), output = (folder.Path() / "out.wav").string();
    std::ofstream(recipe) << c.text;
    EXPECT_EQ(RunProgram(c.tool, {recipe, output}), 1);
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

}  // namespace
}  // namespace stagor::testing
