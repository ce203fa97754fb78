// The timeline player's registration list.
#include "engine/core/registration.h"
#include "engine/timeline/director.h"

namespace stagor {

// Lists the enum tables first, then the clip and key structs ahead of the tracks that hold them,
// and the director last. The three enums here are the ones used by described fields; PlayState is
// not such a field and has no table. The quoted names are what content refers to, as in "type":
// "PlayableDirector".
void RegisterEngineTimeline() {
  RegisterEnumTable<DirectorUpdateMode>("DirectorUpdateMode", kDirectorUpdateModeNames);
  RegisterEnumTable<DirectorWrapMode>("DirectorWrapMode", kDirectorWrapModeNames);
  RegisterEnumTable<ActivationPostPlayback>("ActivationPostPlayback", kActivationPostPlaybackNames);
  Types::Register<TimelineClip>("TimelineClip");
  Types::Register<ActivationTrack>("ActivationTrack");
  Types::Register<TimelineAnimationClip>("TimelineAnimationClip");
  Types::Register<TransformKey>("TransformKey");
  Types::Register<AnimationTrack>("AnimationTrack");
  Types::Register<FadeClip>("FadeClip");
  Types::Register<FadeTrack>("FadeTrack");
  Types::Register<TimeDilationClip>("TimeDilationClip");
  Types::Register<TimeDilationTrack>("TimeDilationTrack");
  Types::Register<LightControlBehaviour>("LightControlBehaviour");
  Types::Register<LightControlTrack>("LightControlTrack");
  Types::Register<SignalMarker>("SignalMarker");
  Types::Register<SignalTrack>("SignalTrack");
  Types::Register<PlayableDirector>("PlayableDirector");
}

}  // namespace stagor
