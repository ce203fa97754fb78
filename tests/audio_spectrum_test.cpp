// The listener's spectrum: what plays, at its level and place, heard without an audio device.
#include "engine/audio/audio_spectrum.h"
#include "tests/audio_fixture.h"

namespace stagor::testing {
namespace {

// 256 bins over 512 samples at 48 kHz: each bin is 93.75 Hz wide.
constexpr size_t kBins = 256;
constexpr float kBinHz = float(kMixRate) / float(2 * kBins);

TEST(AudioSpectrum, AToneShowsInItsBinAtHalfItsAmplitudeScaledByVolumeAndDistance) {
  AudioEngine engine({AudioOutput::None});
  AudioEmitter emitter(engine);
  // 8 * 93.75 = 750 Hz sits exactly on a bin's centre, so the peak belongs in bin 8.
  emitter.SetClip(Tone(8 * kBinHz, 2, 0.5f));
  emitter.SetLoop(true);
  std::vector<float> bins(kBins);
  ASSERT_TRUE(engine.Spectrum(bins, 1));
  EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f) << "nothing plays yet";

  emitter.Play();
  // Without a device, Update() is what moves the clip's time on.
  engine.Update(0.5);
  const struct {
    float volume, spatialBlend, distance, expected;
  } cases[] = {{1, 0, 0, 0.25f}, {0.5f, 0, 0, 0.125f}, {1, 1, 2, 0.125f}, {1, 1, 0.5f, 0.25f}};
  // Amplitude 0.5 shows as 0.25; half volume, or 2 m with a minimum distance of 1, halves that,
  // and 0.5 m gains nothing. The source lies toward +X, yet channel 0 is expected to carry the
  // full level, so panning plays no part.
  for (const auto& c : cases) {
    emitter.SetVolume(c.volume);
    emitter.SetSpatialBlend(c.spatialBlend);
    emitter.SetDistances(1, 500);
    emitter.SetPosition({c.distance, 0, 0});
    ASSERT_TRUE(engine.Spectrum(bins, 0));
    EXPECT_NEAR(bins[8], c.expected, 0.01f) << "volume " << c.volume << ", distance " << c.distance;
    EXPECT_LT(bins[4], 0.01f);
    EXPECT_LT(bins[20], 0.01f);
  }
}

// Both limits are included. 32 and 16384 are powers of two out of range; 100 is in range but no
// power of two.
TEST(AudioSpectrum, OnlyPowersOfTwoFrom64To8192BinsOfChannel0Or1) {
  AudioEngine engine({AudioOutput::None});
  const struct {
    size_t bins;
    int channel;
    bool taken;
  } cases[] = {{64, 0, true},     {8192, 1, true}, {32, 0, false},  {100, 0, false},
               {16384, 0, false}, {256, 2, false}, {256, -1, false}};
  for (const auto& c : cases) {
    // Filled with ones so that clearing shows, even when the request is refused.
    std::vector<float> bins(c.bins, 1.0f);
    EXPECT_EQ(engine.Spectrum(bins, c.channel), c.taken) << c.bins << " bins of channel " << c.channel;
    EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f) << "the bins are cleared";
  }
}

}  // namespace
}  // namespace stagor::testing
