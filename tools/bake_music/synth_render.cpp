#include "tools/bake_music/synth_render.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "tools/sound_io/sound_writer.h"

namespace stagor::music {

namespace {

constexpr int64_t kBlock = 64;            // the synthesiser's own block: events land on its edges
constexpr int64_t kChunk = 128 * kBlock;  // frames handed from the renderer to the encoder at a time
constexpr double kPreroll = 6;      // seconds rendered before the end so the tail starts in a settled state
constexpr double kFadeOut = 1;      // seconds of fade at the end of a song that does not loop
constexpr float kLimitKnee = 0.8f;  // above this the peaks are bent softly toward full scale

struct Event {
  int64_t frame;
  bool on;
  int channel, key, velocity;
  size_t note;  // which note it belongs to
};

int64_t ToFrame(double seconds) { return int64_t(std::floor(seconds * kSampleRate / kBlock)) * kBlock; }

// The synthesiser with the sound font loaded; owns the FluidSynth objects.
class Synth {
 public:
  explicit Synth(const std::string& soundFont) {
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings_, "synth.gain", 1.0);
    fluid_settings_setint(settings_, "synth.polyphony", 256);
    // The chorus runs on a free clock that would differ between the two renders; the reverb does not.
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    fluid_settings_setint(settings_, "synth.reverb.active", 1);
    fluid_settings_setnum(settings_, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings_, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings_, "synth.reverb.level", 0.6);
    // A second rendering thread keeps dense arrangements well inside the time budget of a bake.
    fluid_settings_setint(settings_, "synth.cpu-cores", 2);
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED)
      throw std::runtime_error("cannot load the sound font " + soundFont);
  }
  ~Synth() {
    if (synth_) delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
  }
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;

  void Reset(const std::vector<ChannelSetup>& channels) {
    fluid_synth_system_reset(synth_);
    for (const ChannelSetup& setup : channels) {
      fluid_synth_program_change(synth_, setup.channel, setup.program);
      fluid_synth_cc(synth_, setup.channel, 7, setup.volume);
      fluid_synth_cc(synth_, setup.channel, 10, std::clamp(setup.pan, 0, 127));
      fluid_synth_cc(synth_, setup.channel, 91, setup.reverb);
      fluid_synth_cc(synth_, setup.channel, 93, setup.chorus);
    }
  }

  /// Plays the events with frames in [from, to) and hands the frames on in chunks (interleaved stereo).
  void Render(const std::vector<Event>& events, int64_t from, int64_t to,
              const std::function<void(std::vector<float>&&)>& sink) {
    auto next = std::lower_bound(events.begin(), events.end(), from,
                                 [](const Event& e, int64_t f) { return e.frame < f; });
    std::map<std::pair<int, int>, size_t>
        sounding;  // which note holds a key, so an old note-off spares a new note
    for (int64_t at = from; at < to;) {
      for (; next != events.end() && next->frame <= at; ++next) {
        auto slot = std::make_pair(next->channel, next->key);
        if (next->on) {
          if (sounding.count(slot)) fluid_synth_noteoff(synth_, next->channel, next->key);
          fluid_synth_noteon(synth_, next->channel, next->key, next->velocity);
          sounding[slot] = next->note;
        } else if (auto held = sounding.find(slot); held != sounding.end() && held->second == next->note) {
          fluid_synth_noteoff(synth_, next->channel, next->key);
          sounding.erase(held);
        }
      }
      int64_t end = std::min({to, at + kChunk, next != events.end() ? next->frame : to});
      std::vector<float> chunk(size_t(end - at) * 2);
      fluid_synth_write_float(synth_, int(end - at), chunk.data(), 0, 2, chunk.data(), 1, 2);
      sink(std::move(chunk));
      at = end;
    }
  }

 private:
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
};

std::vector<Event> Events(const Song& song, double startAtLeast) {
  std::vector<Event> events;
  int64_t floor = ToFrame(startAtLeast);
  for (size_t i = 0; i < song.notes.size(); ++i) {
    const Note& note = song.notes[i];
    int64_t on = std::max(ToFrame(note.start), floor), off = ToFrame(note.start + note.duration);
    if (off <= on) continue;
    events.push_back({on, true, note.channel, note.key, note.velocity, i});
    events.push_back({off, false, note.channel, note.key, 0, i});
  }
  // Offs before ons on the same frame, so a repeated note is struck again rather than cut.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : !a.on && b.on;
  });
  return events;
}

float Limit(float x) {
  float magnitude = std::abs(x);
  if (magnitude <= kLimitKnee) return x;
  float bent = kLimitKnee + (1 - kLimitKnee) * std::tanh((magnitude - kLimitKnee) / (1 - kLimitKnee));
  return std::copysign(bent, x);
}

// Chunks from the rendering thread to the encoder, in order; an empty chunk ends the stream.
class ChunkQueue {
 public:
  void Push(std::vector<float>&& chunk) {
    std::lock_guard lock(mutex_);
    chunks_.push_back(std::move(chunk));
    ready_.notify_one();
  }
  std::vector<float> Pop() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return !chunks_.empty(); });
    std::vector<float> chunk = std::move(chunks_.front());
    chunks_.pop_front();
    return chunk;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::vector<float>> chunks_;
};

}  // namespace

void RenderSong(const Song& song, const std::string& soundFont, const std::string& output) {
  Synth synth(soundFont);
  const int64_t length = int64_t(std::llround(song.length * kSampleRate));
  const int64_t tailFrames = int64_t(song.tail * kSampleRate);
  const int64_t total = song.loop ? length : length + tailFrames;

  // The tail after the loop point, rendered from a little before it.
  std::vector<float> tail;
  if (song.loop) {
    double prerollStart = std::max(0.0, song.length - kPreroll);
    synth.Reset(song.channels);
    std::vector<Event> events = Events(song, prerollStart);
    std::erase_if(events, [&](const Event& e) { return e.on && e.frame >= length; });
    int64_t from = ToFrame(prerollStart);
    std::vector<float> rendered;
    synth.Render(events, from, length + tailFrames, [&](std::vector<float>&& chunk) {
      rendered.insert(rendered.end(), chunk.begin(), chunk.end());
    });
    tail.assign(rendered.begin() + (length - from) * 2, rendered.end());
  }

  std::vector<Event> events = Events(song, 0);
  if (song.loop) std::erase_if(events, [&](const Event& e) { return e.frame >= length; });
  synth.Reset(song.channels);
  ChunkQueue queue;
  std::thread renderer([&] {
    synth.Render(events, 0, total, [&](std::vector<float>&& chunk) { queue.Push(std::move(chunk)); });
    queue.Push({});
  });

  SoundWriter writer(output, 2, kSampleRate);
  const float gain = std::pow(10.0f, song.gain / 20);
  int64_t frame = 0;
  try {
    for (std::vector<float> chunk = queue.Pop(); !chunk.empty(); chunk = queue.Pop()) {
      for (size_t i = 0; i < chunk.size(); ++i) {
        int64_t at = frame + int64_t(i / 2);
        float x = chunk[i];
        if (size_t(at) * 2 + i % 2 < tail.size()) x += tail[size_t(at) * 2 + i % 2];
        if (!song.loop && at > total - int64_t(kFadeOut * kSampleRate))
          x *= float(total - at) / float(kFadeOut * kSampleRate);
        chunk[i] = Limit(x * gain);
      }
      frame += int64_t(chunk.size() / 2);
      writer.Write(chunk);
    }
  } catch (...) {
    renderer.join();
    throw;
  }
  renderer.join();
  writer.Close();
}

}  // namespace stagor::music
