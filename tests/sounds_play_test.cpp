// The city heard through a recording of the real mix: with the music off, the deer's steps, jump and
// landing, a coin taken, a UI click and the pause menu each sound at their moment; and each escalation
// level's music sounds different from the one before it.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/content.h"
#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

constexpr int kRate = 48000;

/// The recorded mix, summed to mono; times are seconds of the script, counted back from the recording's
/// end (the run ends with the script's last wait, and the recording begins before the script, with the
/// start-up).
struct Recording {
  std::vector<float> mono;
  double scriptSeconds = 0;

  size_t At(double seconds) const {
    double back = (scriptSeconds - seconds) * kRate;
    return back >= double(mono.size()) ? 0 : mono.size() - size_t(back);
  }
  /// Level in decibels of full scale over script seconds [from, to).
  double Db(double from, double to) const {
    size_t a = At(from), b = std::max(At(to), a + 1);
    double sum = 0;
    for (size_t i = a; i < b && i < mono.size(); ++i) sum += double(mono[i]) * mono[i];
    return 10 * std::log10(sum / double(b - a) + 1e-12);
  }
  /// Strength of one frequency over [from, to) (Goertzel), normalised by the length.
  double Strength(double hz, double from, double to) const {
    double coefficient = 2 * std::cos(2 * M_PI * hz / kRate), s1 = 0, s2 = 0;
    size_t a = At(from), b = At(to);
    for (size_t i = a; i < b; ++i) {
      double s = mono[i] + coefficient * s1 - s2;
      s2 = s1;
      s1 = s;
    }
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2)) / double(b - a);
  }
};

Recording Read(const std::filesystem::path& path, double scriptSeconds) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Recording recording;
  recording.scriptSeconds = scriptSeconds;
  // The recorder writes a plain 44-byte header: RIFF, fmt (float, stereo), data.
  if (bytes.size() < 44 || std::memcmp(bytes.data() + 36, "data", 4) != 0) return recording;
  size_t frames = (bytes.size() - 44) / (2 * sizeof(float));
  recording.mono.resize(frames);
  for (size_t i = 0; i < frames; ++i) {
    float pair[2];
    std::memcpy(pair, bytes.data() + 44 + i * sizeof(pair), sizeof(pair));
    recording.mono[i] = pair[0] + pair[1];
  }
  return recording;
}

class SoundsPlay : public ScenePlay {
 protected:
  SoundsPlay() : ScenePlay("Main") {}

  Recording Record(const std::string& script, double scriptSeconds) {
    EXPECT_EQ(Play(script, "320x180", {"--record-audio", (folder / "mix.wav").string()}), 0);
    return Read(folder / "mix.wav", scriptSeconds);
  }
};

constexpr const char* kDeer = "Player/Stagor Root/CharacterController";

TEST_F(SoundsPlay, WithTheMusicOffEachActionIsHeardAtItsMoment) {
  // A coin lies at (-132, -141), alone in a corner of the park.
  std::string script = std::string("mixer BGM -80\nwait 3\nkey W down\nwait 2\nkey W up\nwait 1.5\n") +
                       "key Space tap\nwait 2\nmove \"" + kDeer + "\" -132 0.3 -141\nwait 1.5\n" +
                       "click \"Keyboard/HelpBtn/Keyboard\"\nwait 1\nkey Escape tap\nwait 1\n" +
                       "key Tab tap\nwait 1\nkey Tab tap\nwait 1\n";
  Recording mix = Record(script, 14);
  ASSERT_GT(mix.mono.size(), size_t(14 * kRate)) << "the mix was recorded";

  const double quiet = mix.Db(9.3, 9.9);
  EXPECT_LT(quiet, -70) << "standing still with the music off is silent";
  struct Moment {
    const char* what;
    double from, to;  // script seconds where it sounds
  };
  const Moment moments[] = {
      {"the steps while walking", 3.4, 4.9},
      {"the jump", 6.5, 6.9},
      {"the landing", 7.0, 7.5},
      {"the coin", 8.5, 8.9},
      {"the click", 9.95, 10.2},
      {"the pause", 12.0, 12.4},
      {"the resume", 13.0, 13.4},
  };
  for (const Moment& moment : moments) {
    double heard = mix.Db(moment.from, moment.to);
    EXPECT_GT(heard, -55) << moment.what << " is heard";
    EXPECT_GT(heard, quiet + 25) << moment.what << " stands out from the silence";
  }
  // At their moments: silence just before the coin, the click and the pause (the count back from the end
  // is good to a few frames).
  for (double at : {8.5, 10.0, 12.0}) EXPECT_LT(mix.Db(at - 0.2, at - 0.08), -60) << "before " << at << " s";
}

TEST_F(SoundsPlay, EachEscalationLevelsMusicIsHeardToChange) {
  // Thrill to reach D, C, B and A in turn (the thresholds are 20, 55, 100, 160 and 260 in all).
  constexpr double kHold = 8;
  std::string script = "wait 2\nmixer SE -80\nmixer SE_Timeline -80\nwait 6\n";
  for (int add : {25, 35, 45, 60})
    script +=
        "call ThrillManager.AddThrill " + std::to_string(add) + "\nwait " + std::to_string(kHold) + "\n";
  const double total = 8 + 4 * kHold;
  Recording mix = Record(script, total);
  ASSERT_GT(mix.mono.size(), size_t(total * kRate));

  // Each level's score has a tempo of its own: the beat heard in the mix tells which music plays. The
  // beat is found in the rises of loudness (10 ms steps), which repeat at the beat's period.
  const char* levels = "EDCBA";
  std::vector<double> tempos;
  for (char level : std::string(levels)) {
    auto score = Content::Resolve(std::string("music/city_") + char(std::tolower(level)) + ".score");
    ASSERT_TRUE(score);
    std::ifstream in(*score);
    tempos.push_back(nlohmann::json::parse(in, nullptr, true, true)["tempo"].get<double>());
  }
  auto beatStrength = [&](double from, double to, double tempo) {
    std::vector<double> rises;
    double last = 0;
    for (double t = from; t < to; t += 0.01) {
      double loud = mix.Db(t, t + 0.01);
      rises.push_back(std::max(0.0, loud - last));
      last = loud;
    }
    double mean = 0;
    for (double v : rises) mean += v / double(rises.size());
    for (double& v : rises) v -= mean;
    auto correlation = [&](double lag) {
      size_t whole = size_t(lag);
      double part = lag - double(whole), sum = 0;
      size_t count = rises.size() - whole - 1;
      for (size_t i = 0; i < count; ++i)
        sum += rises[i] * ((1 - part) * rises[i + whole] + part * rises[i + whole + 1]);
      return sum / double(count);
    };
    double beat = 6000 / tempo;  // steps
    return (correlation(beat) + correlation(2 * beat) + correlation(4 * beat)) / 3;
  };
  for (int level = 0; level < 5; ++level) {
    double from = level == 0 ? 2 : 8 + (level - 1) * kHold + 2, to = level == 0 ? 8 : from + kHold - 2;
    EXPECT_GT(mix.Db(from, to), -40) << "music plays at level " << levels[level];
    int heard = 0;
    std::vector<double> strengths;
    for (double tempo : tempos) strengths.push_back(beatStrength(from, to, tempo));
    for (int other = 1; other < 5; ++other)
      if (strengths[size_t(other)] > strengths[size_t(heard)]) heard = other;
    EXPECT_EQ(levels[heard], levels[level]) << "the beat heard at level " << levels[level];
  }
}

}  // namespace
}  // namespace stagor::testing
