// bake_music [--time] SCORE.score OUTPUT.ogg: renders a score through the General MIDI sound font.
#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "tools/bake_music/score.h"
#include "tools/bake_music/synth_render.h"

// Exits with 2 for a wrong command line, 1 when an exception is caught, and 0 otherwise.
int main(int argc, char** argv) {
  bool timed = argc == 4 && std::string(argv[1]) == "--time";
  if (argc != 3 && !timed) {
    fmt::print(stderr, "usage: bake_music [--time] SCORE.score OUTPUT.ogg\n");
    return 2;
  }
  // Counting from the end finds both paths with or without --time in front.
  const char* input = argv[argc - 2];
  const char* output = argv[argc - 1];
  try {
    auto begin = std::chrono::steady_clock::now();
    std::ifstream file(input);
    if (!file) throw std::runtime_error("cannot read the score");
    std::stringstream text;
    text << file.rdbuf();
    stagor::music::Song song = stagor::music::ParseScore(text.str());
    stagor::music::RenderSong(song, STAGOR_SOUND_FONT, output);
    // The time covers reading, parsing and rendering, and is printed beside the song's length,
    // which leaves out the tail.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (timed) fmt::print("{:.1f} s of music in {:.2f} s\n", song.length, seconds);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", input, error.what());
    return 1;
  }
  return 0;
}
