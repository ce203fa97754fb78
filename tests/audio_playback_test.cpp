// Playback state: streamed music that seeks, pauses and loops across its seam, and the same states kept
// exactly by a game that has no audio device.
#include "engine/core/log.h"
#include "tests/audio_fixture.h"

namespace stagor::testing {
namespace {

using AudioStream = LoopbackTest;

// A long mono tone whose level climbs from 0.1 to 0.9 over its length, so the level tells the place.
std::string WriteRamp(const TempFolder& folder, double seconds, int rate) {
  std::vector<int16_t> samples = SineSamples(400, seconds, 1, rate);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(samples[i] * (0.1 + 0.8 * double(i) / double(samples.size())));
  std::string path = (folder.Path() / "ramp.wav").string();
  WriteWav(path, samples, rate);
  return path;
}

TEST_F(AudioStream, LongClipStreamsSeeksPausesAndLoopsAcrossTheSeam) {
  TempFolder folder;
  const double kLength = 12;
  auto clip = engine.LoadClip(WriteRamp(folder, kLength, 8000));
  ASSERT_TRUE(clip);
  ASSERT_TRUE(clip->Streamed());
  EXPECT_TRUE(clip->Samples().empty());
  EXPECT_NEAR(clip->Length(), kLength, 1e-3);

  AudioEmitter music(engine);
  music.SetClip(clip);
  music.SetLoop(true);
  music.Play();
  Mix start = Render(2);
  EXPECT_NEAR(music.Time(), 2, 0.02);
  EXPECT_GT(start.Rms(-1, At(1)), 0.05);

  music.Pause();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(Render(0.5).Rms(-1), 0.0);
  EXPECT_NEAR(music.Time(), 2, 0.02);
  music.UnPause();

  music.SetTime(11);
  EXPECT_NEAR(music.Time(), 11, 0.02);
  Mix seam = Render(2);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_NEAR(music.Time(), 1, 0.02);
  // Loud just before the seam, quiet just after it, and never a gap between.
  double before = seam.Rms(-1, At(0.5), At(0.9)), after = seam.Rms(-1, At(1.1), At(1.5));
  EXPECT_GT(before, 4 * after);
  for (double t = 0; t < 1.95; t += 0.05)
    ASSERT_GT(seam.Rms(-1, At(t), At(t + 0.05)), 0.02) << "gap at " << t;

  music.SetLoop(false);
  music.SetTime(11.5);
  Mix end = Render(1);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(end.Rms(-1, At(0.7)), 0.0);
}

TEST_F(AudioStream, UnreadableClipIsAnError) {
  int errors = Log::ErrorCount();
  EXPECT_EQ(engine.LoadClip("no/such/sound.wav"), nullptr);
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
  Log::ResetErrors();
}

TEST(AudioWithoutDevice, SourcesKeepTimeSilentlyAndLogOnce) {
  std::vector<std::string> lines;
  Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
  int errors = Log::ErrorCount();
  AudioEngine engine({AudioOutput::None});
  Log::SetSink(nullptr);
  EXPECT_FALSE(engine.HasDevice());
  EXPECT_EQ(lines.size(), 1u);

  AudioEmitter emitter(engine);
  emitter.SetClip(Tone(300, 0.5));
  emitter.SetSpatialBlend(1);
  emitter.SetGroup("BGM");
  emitter.Play();
  emitter.PlayOneShot(Tone(300, 0.2));
  EXPECT_EQ(emitter.OneShotCount(), 1);
  engine.Update(0.3);
  EXPECT_TRUE(emitter.IsPlaying());
  EXPECT_NEAR(emitter.Time(), 0.3, 1e-6);
  EXPECT_EQ(emitter.OneShotCount(), 0);

  emitter.SetPitch(2);
  emitter.Pause();
  engine.Update(1);
  EXPECT_FALSE(emitter.IsPlaying());
  EXPECT_NEAR(emitter.Time(), 0.3, 1e-6);
  emitter.UnPause();
  engine.Update(0.1);
  EXPECT_FALSE(emitter.IsPlaying());  // 0.3 + 0.1 * 2 reaches the end of 0.5 s

  emitter.SetLoop(true);
  emitter.SetTime(0.4);
  EXPECT_NEAR(emitter.Time(), 0.4, 1e-6);
  emitter.Play();
  engine.Update(0.1);
  EXPECT_NEAR(emitter.Time(), 0.1, 1e-6);  // from 0.4 at twice the speed, wrapped
  EXPECT_TRUE(emitter.IsPlaying());

  EXPECT_TRUE(engine.GetMixer().SetFloat("Master", -80));
  engine.SetListenerVolume(0);
  std::vector<float> mix(64, 1.0f);
  engine.Render(mix);
  EXPECT_EQ(*std::max_element(mix.begin(), mix.end()), 0.0f);
  EXPECT_EQ(Log::ErrorCount(), errors);
}

}  // namespace
}  // namespace stagor::testing
