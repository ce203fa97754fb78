// The real mix, rendered through the loopback device: mixer groups, listener volume, positional sound,
// distance, overlapping one-shots, loops, pitch and doppler.
#include "tests/audio_fixture.h"

namespace stagor::testing {
namespace {

using AudioMix = LoopbackTest;

// A looping tone on an emitter, flat unless placed.
std::unique_ptr<AudioEmitter> LoopingTone(AudioEngine& engine, const std::string& group, float hz = 440) {
  auto emitter = std::make_unique<AudioEmitter>(engine);
  // One second of tone, looped, so the source outlasts the renders made here; callers place it
  // after Play() but before their first Render().
  emitter->SetClip(Tone(hz, 1.0));
  emitter->SetLoop(true);
  emitter->SetGroup(group);
  emitter->Play();
  return emitter;
}

// Each case is measured against its own emitter's level before the change, so expectedGain is a
// ratio. The table pins the routing: SE and BGM both follow Master but not each other, SE_Timeline
// ignores SE, and a source with no group bypasses even Master.
TEST_F(AudioMix, GroupLevelsFollowTheirChainAndSilenceAtMinus80) {
  struct Case {
    const char* sourceGroup;
    const char* parameter;  // a mixer parameter, or "listener" for the listener's volume
    float value;            // decibels, or the listener's linear volume
    double expectedGain;
  };
  // Decibels convert as 10^(dB/20): -6.0206 gives 0.5 and -12.041 gives 0.25.
  const Case cases[] = {
      {"SE", "SE", -80, 0},
      {"SE", "Master", -80, 0},
      {"SE", "BGM", -80, 1},
      {"BGM", "SE", -80, 1},
      {"SE_Timeline", "SE", -80, 1},
      {"SE", "SE", -6.0206f, 0.5},
      {"BGM", "Master", -12.041f, 0.25},
      {"", "Master", -80, 1},
      {"SE", "listener", 0, 0},
      {"BGM", "listener", 0.5f, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} source, {} at {}", c.sourceGroup, c.parameter, c.value));
    auto emitter = LoopingTone(engine, c.sourceGroup);
    double reference = Render(0.2).Rms(-1, At(0.05));
    // A silent reference would make the ratio below meaningless and let the zero cases pass
    // without proving anything.
    ASSERT_GT(reference, 0.1);
    if (std::string(c.parameter) == "listener")
      engine.SetListenerVolume(c.value);
    else
      ASSERT_TRUE(engine.GetMixer().SetFloat(c.parameter, c.value));
    // -80 dB taken literally would still leave a gain of 0.0001, so comparing with exactly 0
    // checks that the floor mutes the group.
    Mix after = Render(0.2);
    if (c.expectedGain == 0)
      EXPECT_EQ(after.Rms(-1, At(0.05)), 0.0);
    else
      EXPECT_NEAR(after.Rms(-1, At(0.05)) / reference, c.expectedGain, 0.02);
    // The engine outlives the case: SE left at -80 by the first row would silence the second row's
    // reference.
    for (const char* name : {"Master", "BGM", "SE", "SE_Timeline"}) engine.GetMixer().SetFloat(name, 0);
    engine.SetListenerVolume(1);
  }
}

TEST_F(AudioMix, MixerParametersReadBackClampedAndUnknownNamesAreRefused) {
  Mixer& mixer = engine.GetMixer();
  // The 7 is a marker: a refused GetFloat must leave the caller's variable untouched.
  float value = 7;
  EXPECT_FALSE(mixer.SetFloat("Music", -3));
  EXPECT_FALSE(mixer.GetFloat("Music", value));
  EXPECT_EQ(value, 7);
  ASSERT_TRUE(mixer.SetFloat("SE", 1));
  ASSERT_TRUE(mixer.GetFloat("SE", value));
  EXPECT_EQ(value, 1);
  mixer.SetFloat("BGM", -200);
  mixer.GetFloat("BGM", value);
  EXPECT_EQ(value, Mixer::kSilentDb);
}

TEST_F(AudioMix, PositionalSourceSoundsOnTheSideItIsOn) {
  struct Case {
    float listenerYaw;  // degrees about +Y
    Vec3 source;
    bool louderRight;
  };
  // At yaw 180 the listener's right is -X, so a source at +X is heard on the left.
  const Case cases[] = {
      {0, {3, 0, 0}, true},     {0, {-3, 0, 0}, false},
      {180, {3, 0, 0}, false},  {90, {0, 0, -3}, true},  // facing +X, the listener's right is -Z
      {-90, {0, 0, -3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        fmt::format("yaw {}, source at {} {} {}", c.listenerYaw, c.source.x, c.source.y, c.source.z));
    engine.SetListener(Vec3(0), math::Euler(0, c.listenerYaw, 0));
    auto emitter = LoopingTone(engine, "SE");
    emitter->SetSpatialBlend(1);
    emitter->SetPosition(c.source);
    Mix mix = Render(0.2);
    double left = mix.Rms(0, At(0.05)), right = mix.Rms(1, At(0.05));
    ASSERT_GT(left + right, 0.01);
    if (c.louderRight)
      EXPECT_GT(right, 2 * left);
    else
      EXPECT_GT(left, 2 * right);
  }
}

// With a minimum of 1 and a maximum of 8, 4 m gives 1/4 and 8 m gives 1/8; 20 m stays at 1/8
// instead of fading further.
TEST_F(AudioMix, DistanceFallsOffAsMinOverDistanceAndHoldsBeyondTheMaximum) {
  const struct {
    float distance;
    double gain;
  } cases[] = {{1, 1}, {2, 0.5}, {4, 0.25}, {8, 0.125}, {20, 0.125}};
  // Taken from the first case, which must therefore stay the one with gain 1.
  double reference = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("at {} m", c.distance));
    auto emitter = LoopingTone(engine, "SE");
    emitter->SetSpatialBlend(1);
    emitter->SetDistances(1, 8);
    // Straight ahead along Z, so only the distance changes between cases, not the direction.
    emitter->SetPosition({0, 0, c.distance});
    double level = Render(0.2).Rms(-1, At(0.05));
    if (reference == 0) reference = level;
    EXPECT_NEAR(level / reference, c.gain, 0.01);
  }
}

// The first shot lasts from 0 to 0.4 s and the second from 0.1 to 0.5 s. The second render covers
// 0.1 to 0.3 s, where both sound; the last starts at 0.3 s, so its tail from 0.25 s on lies past
// 0.55 s.
TEST_F(AudioMix, OneShotsOverlapAndEndOnTheirOwn) {
  AudioEmitter emitter(engine);
  emitter.SetGroup("SE");
  emitter.PlayOneShot(Tone(440, 0.4));
  Render(0.1);
  emitter.PlayOneShot(Tone(660, 0.4));
  EXPECT_EQ(emitter.OneShotCount(), 2);
  Mix both = Render(0.2);
  double a = both.Strength(440, 0, both.Frames()), b = both.Strength(660, 0, both.Frames());
  EXPECT_GT(a, 0.1);
  EXPECT_GT(b, 0.1);
  EXPECT_TRUE(emitter.IsPlaying());
  Mix later = Render(0.3);
  EXPECT_EQ(later.Rms(-1, At(0.25)), 0.0);
  EXPECT_EQ(emitter.OneShotCount(), 0);
  EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(AudioMix, LoopedClipKeepsSoundingAndAPlainOneStops) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "looped" : "plain");
    AudioEmitter emitter(engine);
    emitter.SetClip(Tone(500, 0.1));
    emitter.SetLoop(loop);
    emitter.Play();
    // 0.45 s is four and a half passes of the 0.1 s clip: the looped one is mid-pass with its time
    // wrapped, while the plain one ended long before the tail at 0.3 s.
    Mix mix = Render(0.45);
    double tail = mix.Rms(-1, At(0.3));
    if (loop) {
      EXPECT_GT(tail, 0.1);
      EXPECT_TRUE(emitter.IsPlaying());
      EXPECT_LT(emitter.Time(), 0.1);
    } else {
      EXPECT_EQ(tail, 0.0);
      EXPECT_FALSE(emitter.IsPlaying());
    }
  }
}

TEST_F(AudioMix, PitchAndDopplerShiftTheFrequency) {
  const float kSound = 343.3f;
  const struct {
    const char* name;
    float pitch;
    float listenerSpeed;  // along +Z, toward the source
    float sourceSpeed;    // along +Z, away from the listener
    // Expected frequency over 600 Hz. A source approaching at a tenth of the speed of sound gives
    // 1/0.9 = 1.111, about 667 Hz, while a listener approaching as fast gives only 1.1, or 660 Hz.
    double ratio;
  } cases[] = {
      {"still", 1, 0, 0, 1},
      {"pitch 2", 2, 0, 0, 2},
      {"pitch 0.5", 0.5f, 0, 0, 0.5},
      {"source approaching", 1, 0, -kSound / 10, kSound / (kSound - kSound / 10)},
      {"source receding", 1, 0, kSound / 10, kSound / (kSound + kSound / 10)},
      {"listener approaching", 1, kSound / 10, 0, (kSound + kSound / 10) / kSound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set in every case, zero included, because the listener belongs to the engine and would keep
    // the previous speed.
    engine.SetListenerVelocity({0, 0, c.listenerSpeed});
    auto emitter = LoopingTone(engine, "SE", 600);
    emitter->SetSpatialBlend(1);
    emitter->SetPosition({0, 0, 5});
    emitter->SetVelocity({0, 0, c.sourceSpeed});
    emitter->SetPitch(c.pitch);
    Mix mix = Render(0.3);
    EXPECT_NEAR(mix.Frequency(At(0.05), mix.Frames()) / 600, c.ratio, 0.01);
  }
}

}  // namespace
}  // namespace stagor::testing
