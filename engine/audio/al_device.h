#pragma once
// The OpenAL device and its context: the one place that opens, closes and renders. Other files of this
// folder call OpenAL directly on the current context; nothing outside this folder sees OpenAL.
#include <memory>
#include <string>

namespace stagor {

class AudioClip;

/// Where the mix goes.
enum class AudioOutput {
  System,    // the default playback device of the machine
  Loopback,  // rendered on request into memory (tests)
  None,      // nowhere: sources keep time but nothing is heard
};

class AlDevice : public std::enable_shared_from_this<AlDevice> {
 public:
  /// Opens the device and makes its context current. Null with error set when there is no such device.
  static std::shared_ptr<AlDevice> Open(AudioOutput output, int loopbackRate, std::string& error);
  ~AlDevice();
  AlDevice(const AlDevice&) = delete;
  AlDevice& operator=(const AlDevice&) = delete;

  int SampleRate() const { return sampleRate_; }
  bool IsLoopback() const { return loopback_; }

  /// Renders frames of interleaved stereo floats; loopback devices only.
  void Render(float* interleavedStereo, int frames);

  /// A new source name, or 0 when the device has no more voices.
  unsigned NewSource();
  void DeleteSource(unsigned source);

  /// The device's buffer holding a decoded clip, made on first use and freed with the clip.
  unsigned BufferFor(const AudioClip& clip);

 private:
  AlDevice() = default;

  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
  bool loopback_ = false;
  int sampleRate_ = 0;
  void* render_ = nullptr;  // alcRenderSamplesSOFT
};

/// Clears OpenAL's error flag and logs a failure of the named call. Returns true when there was none.
bool CheckAl(const char* what);

}  // namespace stagor
