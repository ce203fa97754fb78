// The audio engine in scenes: sources that play, pause and change clips, and the listener's mute.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// Drives audio sources on scene objects and checks their play state, one-shot count and error
// reporting. The fixture sets up the framework first and then starts the audio engine; on the way
// out the framework is torn down while audio still runs, and the engine stops last.
class AudioComponents : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Audio::Start(true);
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    Audio::Stop();
  }
};

TEST_F(AudioComponents, ASourcePlaysPausesAndChangesItsClip) {
  AudioSource* source = World::CreateObject("Music").AddComponent<AudioSource>();
  source->SetLoop(true);
  source->SetClip("music/title.ogg");
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  // Resuming takes no second Play: the pause is lifted and the source counts as playing again.
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  source->SetClip("music/boss.ogg");
  EXPECT_FALSE(source->IsPlaying()) << "a new clip stops the one that played";
  source->PlayOneShot("sounds/coin.wav");
  source->PlayOneShot("sounds/coin.wav");
  EXPECT_EQ(source->OneShotCount(), 2) << "one-shots overlap";
  source->Owner().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioComponents, AMissingSoundIsAnErrorAndPlaysNothing) {
  AudioSource* source = World::CreateObject("Player").AddComponent<AudioSource>();
  source->PlayOneShot("sounds/no_such_sound.wav");
  // The failed load must add no one-shot and log exactly one error, with no exception reaching the
  // caller.
  EXPECT_EQ(source->OneShotCount(), 0);
  EXPECT_EQ(Log::ErrorCount(), 1);
  Log::ResetErrors();
  Audio::SetListenerVolume(0);
  EXPECT_EQ(Audio::ListenerVolume(), 0);
}

}  // namespace
}  // namespace stagor::testing
