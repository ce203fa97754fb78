#pragma once
// Writes interleaved float samples (-1..1) as a sound file: 16-bit WAV for a .wav path, Ogg Vorbis for .ogg.
// Writing may go in pieces, so that encoding can keep pace with a renderer. The file is written beside the
// path and renamed into place when closed, so a failed bake never leaves a half file that looks finished.
#include <memory>
#include <span>
#include <string>

typedef struct sf_private_tag SNDFILE;

namespace stagor {

class SoundWriter {
 public:
  /// Opens the file; throws std::runtime_error naming the path when it cannot be written.
  SoundWriter(const std::string& path, int channels, int sampleRate);
  /// Appends frames; throws std::runtime_error on a write failure.
  void Write(std::span<const float> interleaved);
  /// Finishes the file and moves it into place; throws when that fails. Without it nothing appears.
  void Close();
  ~SoundWriter();

 private:
  struct Closer {
    void operator()(SNDFILE* file) const;
  };
  std::string path_;
  std::string partPath_;
  int channels_;
  std::unique_ptr<SNDFILE, Closer> file_;
};

}  // namespace stagor
