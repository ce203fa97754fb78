/*
 * Reads a JSON score into a Song: channel setups plus a flat list of notes timed in seconds and
 * sorted by start. ParseScore sets up the tracks, then walks the form section by section.
 * ParseTokens and ParseDrums turn the named patterns into Hits, which are repeated to fill the
 * section; only then are chord degrees resolved, against the chord in force at that beat. Times
 * stay in beats until a note is stored. Errors leave as exceptions, so no half-read Song is
 * returned.
 */
#include "tools/bake_music/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "tools/bake_music/harmony.h"

namespace stagor::music {

using nlohmann::ordered_json;

namespace {

// General MIDI's percussion channel, counted from 0.
constexpr int kDrumChannel = 9;
constexpr int kAccent = 22, kSoft = -28, kGhost = -40;  // velocity changes

struct Track {
  std::string name;
  bool drums = false;
  int channel = 0;
  int velocity = 90;
  int octave = 4;
  // Steps to a whole note: 8 makes a token half a beat, 16 a quarter of one.
  int step = 8;
  // Shortens a note's end by (1 - legato) of one step, however many steps it holds.
  double legato = 0.9;
};

// One step of a pattern: what sounds, in beats from the pattern's start.
struct Hit {
  double beat;
  double beats;                              // how long it holds
  std::vector<int> keys;                     // written notes
  std::vector<std::pair<int, int>> degrees;  // chord tones: degree and octave shift in semitones
  bool wholeChord = false;
  int velocity;  // a change from the track's own
};

// `beats` counts rests too, so it can reach past the end of the last hit; ParseScore uses it to
// lay patterns end to end.
struct Pattern {
  double beats = 0;
  std::vector<Hit> hits;
};

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Bars count from the pattern's start. Beat 6 in a meter of 4 is 1.5 bars and throws, reporting 2
// beats. The tolerance absorbs rounding from steps such as 4.0 / 12.
void CheckBar(double beat, int meter, const std::string& where) {
  double bars = beat / meter;
  if (std::abs(bars - std::round(bars)) > 1e-6)
    throw std::runtime_error(
        fmt::format("{}: a bar line falls {} beats into a bar", where, std::fmod(beat, meter)));
}

// At step 8, "c4 - . 5!" gives c4 at beat 0 held for 1 beat, a rest, then chord degree 5 at beat
// 1.5 with velocity +22, for 2 beats in all.
Pattern ParseTokens(const std::string& text, int step, int meter, const std::string& where) {
  Pattern pattern;
  double stepBeats = 4.0 / step;
  // Points into pattern.hits, whose storage may move as it grows, so it is set anew after each
  // push.
  Hit* last = nullptr;
  for (const std::string& token : Words(text)) {
    if (token == "|") {
      CheckBar(pattern.beats, meter, where);
      continue;
    }
    if (token == "-") {
      // With no note to hold, at the start or after a rest, the step just passes in silence.
      if (last) last->beats += stepBeats;
    } else if (token == ".") {
      last = nullptr;
    } else {
      Hit hit{pattern.beats, stepBeats, {}, {}, false, 0};
      std::string body = token;
      if (body.back() == '!' || body.back() == '?') {
        hit.velocity = body.back() == '!' ? kAccent : kSoft;
        body.pop_back();
      }
      std::stringstream items(body);
      for (std::string item; std::getline(items, item, '+');) {
        int key = 0;
        if (item == "*") {
          hit.wholeChord = true;
        } else if (!item.empty() && std::isdigit(item[0])) {
          int shift = 0;
          for (size_t i = 1; i < item.size(); ++i) {
            if (item[i] == '\'')
              shift += 12;
            else if (item[i] == ',')
              shift -= 12;
            else
              throw std::runtime_error(fmt::format("{}: bad token \"{}\"", where, token));
          }
          // "5" is the degree alone, "5'" an octave up and "5,," two down. A digit ChordTone does
          // not know, such as 0, throws only when the hit is placed.
          hit.degrees.emplace_back(item[0] - '0', shift);
        } else if (ParseNote(item, key)) {
          hit.keys.push_back(key);
        } else {
          throw std::runtime_error(fmt::format("{}: bad token \"{}\"", where, token));
        }
      }
      pattern.hits.push_back(std::move(hit));
      last = &pattern.hits.back();
    }
    pattern.beats += stepBeats;
  }
  return pattern;
}

int DrumKey(const std::string& name) {
  static const std::map<std::string, int> kKeys = {
      {"kick", 36},  {"kick2", 35},    {"snare", 38},   {"snare2", 40}, {"rim", 37},    {"clap", 39},
      {"hat", 42},   {"pedal", 44},    {"open", 46},    {"crash", 49},  {"crash2", 57}, {"ride", 51},
      {"bell", 53},  {"china", 52},    {"splash", 55},  {"tom1", 50},   {"tom2", 48},   {"tom3", 45},
      {"floor", 41}, {"tamb", 54},     {"cowbell", 56}, {"shaker", 70}, {"conga", 63},  {"congalow", 64},
      {"bongo", 60}, {"bongolow", 61}, {"timbale", 65}, {"clave", 75},  {"block", 76},  {"whistle", 72}};
  auto found = kKeys.find(name);
  if (found == kKeys.end()) throw std::runtime_error("unknown drum \"" + name + "\"");
  return found->second;
}

// Each drum's line starts again from beat 0, so hits are grouped by drum and not by time;
// ParseScore's final sort puts them in order. "step" is read up front and so may stand anywhere in
// the object.
Pattern ParseDrums(const ordered_json& object, int meter, const std::string& where) {
  Pattern pattern;
  int step = object.value("step", 16);
  double stepBeats = 4.0 / step;
  for (const auto& [name, value] : object.items()) {
    if (name == "step") continue;
    int key = DrumKey(name);
    double beat = 0;
    for (char c : value.get<std::string>()) {
      if (c == ' ') continue;
      if (c == '|') {
        CheckBar(beat, meter, where + "." + name);
        continue;
      }
      // x is a plain stroke, X an accent, o a ghost note and a dot a rest.
      static const std::string kMarks = "xXo.";
      if (kMarks.find(c) == std::string::npos)
        throw std::runtime_error(fmt::format("{}.{}: bad step '{}'", where, name, c));
      if (c != '.')
        pattern.hits.push_back({beat,
                                stepBeats,
                                {key},
                                {},
                                false,
                                c == 'X'   ? kAccent
                                : c == 'o' ? kGhost
                                           : 0});
      beat += stepBeats;
    }
    // The first line sets the length the later ones must match; 0 means none has been read yet.
    if (pattern.beats != 0 && std::abs(pattern.beats - beat) > 1e-6)
      throw std::runtime_error(fmt::format("{}: the drum lines differ in length", where));
    pattern.beats = beat;
  }
  return pattern;
}

// Off-beat eighths move late by up to a third of a beat (a triplet feel), off-beat sixteenths by half that.
double SwingDelay(double beat, double swing) {
  // With swing 1, beat 2.5 sounds at 2.667, two thirds into the beat, and 2.25 at 2.333. Positions
  // off the sixteenth grid, such as triplets, are not moved.
  double within = beat - std::floor(beat);
  if (std::abs(within - 0.5) < 1e-6) return swing / 6;
  if (std::abs(within - 0.25) < 1e-6 || std::abs(within - 0.75) < 1e-6) return swing / 12;
  return 0;
}

// Repeatable small variations of loudness, so repeated notes do not sound stamped out.
int Humanise(uint32_t& state) {
  // A linear congruential step that relies on unsigned wrap-around. The result, from -4 to 4, uses
  // the top byte because the low bits of such a generator repeat after short cycles.
  state = state * 1664525u + 1013904223u;
  return int((state >> 24) % 9) - 4;
}

}  // namespace

Song ParseScore(const std::string& text) {
  // The ordered type keeps keys as written, which decides the channel numbers and the order in
  // which loudness variations are drawn.
  ordered_json root = ordered_json::parse(text, nullptr, true, /*ignore_comments=*/true);
  for (const auto& [key, value] : root.items()) {
    static const char* const kKeys[] = {"tempo", "meter",  "key",      "swing",    "loop", "gain",
                                        "tail",  "tracks", "patterns", "sections", "form"};
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
      throw std::runtime_error("the score has an unknown key \"" + key + "\"");
  }
  Song song;
  double tempo = root.at("tempo").get<double>();
  int meter = root.value("meter", 4);
  if (tempo < 20 || tempo > 400 || meter < 1 || meter > 16)
    throw std::runtime_error("tempo or meter out of range");
  int offset = KeyOffset(root.value("key", std::string("C")));
  double swing = root.value("swing", 0.0);
  song.loop = root.value("loop", true);
  song.gain = root.value("gain", 0.0f);
  song.tail = root.value("tail", 3.0);
  double secondsPerBeat = 60.0 / tempo;

  std::map<std::string, Track> tracks;
  int nextChannel = 0;
  for (const auto& [name, spec] : root.at("tracks").items()) {
    for (const auto& [key, value] : spec.items()) {
      static const char* const kKeys[] = {"program", "drums",    "kit",    "volume", "pan",   "reverb",
                                          "chorus",  "velocity", "octave", "step",   "legato"};
      if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
        throw std::runtime_error(fmt::format("track {} has an unknown key \"{}\"", name, key));
    }
    Track track{name, spec.value("drums", false)};
    // Pitched tracks take channels 0 to 8 and then 10 to 15, leaving 9 to the drums.
    if (!track.drums && nextChannel == kDrumChannel) ++nextChannel;
    if (nextChannel > 15) throw std::runtime_error("more than 15 pitched tracks");
    track.channel = track.drums ? kDrumChannel : nextChannel++;
    track.velocity = spec.value("velocity", 90);
    track.octave = spec.value("octave", 4);
    track.step = spec.value("step", 8);
    track.legato = spec.value("legato", 0.9);
    ChannelSetup setup{track.channel,
                       spec.value(track.drums ? "kit" : "program", 0),
                       track.drums ? 128 : 0,
                       spec.value("volume", 100),
                       64 + spec.value("pan", 0),
                       spec.value("reverb", 40),
                       spec.value("chorus", 0)};
    // Drum tracks share one channel, so the kit, volume, pan and effects of the first hold for all
    // of them; velocity stays per track.
    if (std::none_of(song.channels.begin(), song.channels.end(),
                     [&](auto& c) { return c.channel == setup.channel; }))
      song.channels.push_back(setup);
    tracks[name] = track;
  }

  const ordered_json& patterns = root.at("patterns");
  const ordered_json& sections = root.at("sections");
  // The fixed seed gives the same score the same velocities on each run.
  uint32_t humanise = 12345;
  double sectionStart = 0;  // beats
  for (const ordered_json& sectionName : root.at("form")) {
    std::string name = sectionName.get<std::string>();
    if (!sections.contains(name)) throw std::runtime_error("the form names an unknown section " + name);
    const ordered_json& section = sections[name];
    double sectionBeats = section.at("bars").get<double>() * meter;
    int transpose = offset + section.value("transpose", 0);
    std::vector<Chord> chords;
    for (const std::string& chord : Words(section.value("chords", std::string("C")))) {
      if (chord == "|") continue;
      chords.push_back(ParseChord(chord));
      // % keeps the sign of a negative number, hence the second wrap: root 2 moved by -5 gives -3
      // and then 9.
      chords.back().root = ((chords.back().root + transpose) % 12 + 12) % 12;
    }
    for (const auto& [trackName, list] : section.items()) {
      if (trackName == "bars" || trackName == "chords" || trackName == "transpose") continue;
      std::string where = fmt::format("section {}, track {}", name, trackName);
      auto trackIt = tracks.find(trackName);
      if (trackIt == tracks.end()) throw std::runtime_error(where + ": no such track");
      const Track& track = trackIt->second;
      // The named patterns in turn, then the whole list again until the section is full.
      std::vector<Pattern> sequence;
      for (const std::string& word : Words(list.get<std::string>())) {
        size_t star = word.find('*');
        std::string patternName = word.substr(0, star);
        int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
        if (!patterns.contains(patternName)) throw std::runtime_error(where + ": no pattern " + patternName);
        const ordered_json& source = patterns[patternName];
        std::string at = "pattern " + patternName;
        // An object is a drum grid with its own step; a string is read with the track's step, so
        // the same text lasts twice as long at step 8 as at 16.
        Pattern pattern = source.is_object() ? ParseDrums(source, meter, at)
                                             : ParseTokens(source.get<std::string>(), track.step, meter, at);
        for (int i = 0; i < times; ++i) sequence.push_back(pattern);
      }
      double listBeats = 0;
      for (const Pattern& pattern : sequence) listBeats += pattern.beats;
      // Eight bars of 4 are 32 beats: an 8-beat list repeats 4 times, a 12-beat list is refused.
      // An empty list gives 0, which the next check rejects too.
      double repeats = listBeats > 0 ? sectionBeats / listBeats : 0;
      if (repeats < 1 - 1e-6 || std::abs(repeats - std::round(repeats)) > 1e-6)
        throw std::runtime_error(fmt::format("{}: its patterns last {} beats, which do not fill {} evenly",
                                             where, listBeats, sectionBeats));
      double base = 0;
      for (int repeat = 0; repeat < int(std::round(repeats)); ++repeat) {
        for (const Pattern& pattern : sequence) {
          for (const Hit& hit : pattern.hits) {
            double beat = base + hit.beat;
            // Chords share the section equally: with four in 32 beats, beat 17 falls on index 2.
            // The hit's start decides, so a held note keeps its chord.
            const Chord& chord =
                chords[std::min(chords.size() - 1, size_t(beat / sectionBeats * double(chords.size())))];
            std::vector<int> keys;
            // Drum keys choose an instrument, not a pitch, so they are not transposed. Degrees
            // need no shift either, as the chord roots already carry it.
            for (int key : hit.keys) keys.push_back(track.drums ? key : key + transpose);
            for (auto [degree, shift] : hit.degrees)
              keys.push_back(ChordTone(chord, degree, track.octave) + shift);
            if (hit.wholeChord)
              for (int tone : chord.tones) keys.push_back(ChordTone(chord, 1, track.octave) + tone);
            double start = (sectionStart + beat + SwingDelay(beat, swing)) * secondsPerBeat;
            // At step 8 and legato 0.9 the cut is 0.05 beats, so a one-beat note sounds for 0.95.
            double beats = track.drums ? hit.beats : hit.beats - (1 - track.legato) * 4.0 / track.step;
            for (int key : keys) {
              // Drawn per key, so the notes of a chord differ slightly. The floor is 1 because
              // MIDI treats a note-on of velocity 0 as a note-off.
              int velocity = std::clamp(track.velocity + hit.velocity + Humanise(humanise), 1, 127);
              song.notes.push_back(
                  {start, beats * secondsPerBeat, track.channel, std::clamp(key, 0, 127), velocity});
            }
          }
          base += pattern.beats;
        }
      }
    }
    sectionStart += sectionBeats;
  }
  song.length = sectionStart * secondsPerBeat;
  if (song.length <= 0) throw std::runtime_error("the form is empty");
  // Notes were added track by track. A stable sort keeps that order for notes that start together.
  std::stable_sort(song.notes.begin(), song.notes.end(),
                   [](const Note& a, const Note& b) { return a.start < b.start; });
  return song;
}

}  // namespace stagor::music
