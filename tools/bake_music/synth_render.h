#pragma once
// Renders a song through FluidSynth and a General MIDI sound font into a sound file.
//
// A looping song must sound the same across its seam as anywhere else: what rings on after its end (held
// notes, releases, reverb) also rings over its start when it loops. So the last seconds are rendered first,
// on into a tail, and that tail is laid over the head of the full render, which then goes to the encoder
// while it is being made.
#include <string>

#include "tools/bake_music/score.h"

namespace stagor::music {

constexpr int kSampleRate = 44100;

/// Writes the song to `output` (Ogg for .ogg, else WAV). Throws std::runtime_error on failure.
void RenderSong(const Song& song, const std::string& soundFont, const std::string& output);

}  // namespace stagor::music
