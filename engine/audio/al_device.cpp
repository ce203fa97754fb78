/*
 * Opens an OpenAL output or loopback device and manages the sources and buffers on it. Open must
 * succeed first, as it makes current the context that the al calls work on. Clip data is uploaded
 * the first time a clip is asked for, then kept with the clip and reused by later requests to the
 * same device. The clip holds its buffer strongly and the buffer its device weakly, so either may
 * go first.
 */
#include "engine/audio/al_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace stagor {

// The device's copy of a clip. It dies with the clip, or is forgotten when its device is gone first.
struct DeviceBuffer {
  unsigned name = 0;
  std::weak_ptr<AlDevice> device;
  ~DeviceBuffer() {
    if (!device.expired()) alDeleteBuffers(1, &name);
  }
};

namespace {
constexpr float kSpeedOfSound = 343.3f;  // metres per second

ALCdevice* Device(void* device) { return static_cast<ALCdevice*>(device); }
}  // namespace

bool CheckAl(const char* what) {
  ALenum error = alGetError();
  if (error == AL_NO_ERROR) return true;
  Log::Error("audio: {} failed ({})", what, alGetString(error));
  return false;
}

std::shared_ptr<AlDevice> AlDevice::Open(AudioOutput output, int loopbackRate, std::string& error) {
  if (output == AudioOutput::None) {
    error = "audio output is off";
    return nullptr;
  }
  // Held by a shared_ptr from the start, so each early return below runs the destructor, which
  // closes whatever was opened.
  std::shared_ptr<AlDevice> self(new AlDevice());
  std::vector<ALCint> attributes;
  if (output == AudioOutput::Loopback) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
      error = "the OpenAL library has no loopback device";
      return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    // Set for loopback alone; Render tests it before calling.
    self->render_ = alcGetProcAddress(nullptr, "alcRenderSamplesSOFT");
    self->device_ = open(nullptr);
    self->loopback_ = true;
    self->sampleRate_ = loopbackRate;
    // Plain stereo panning without head-related filters, so that left and right are easy to measure.
    attributes = {ALC_FORMAT_CHANNELS_SOFT,
                  ALC_STEREO_SOFT,
                  ALC_FORMAT_TYPE_SOFT,
                  ALC_FLOAT_SOFT,
                  ALC_FREQUENCY,
                  loopbackRate,
                  ALC_HRTF_SOFT,
                  ALC_FALSE,
                  0};
  } else {
    self->device_ = alcOpenDevice(nullptr);
    attributes = {0};
  }
  if (!self->device_) {
    error = "no audio device could be opened";
    return nullptr;
  }
  self->context_ = alcCreateContext(Device(self->device_), attributes.data());
  if (!self->context_ || !alcMakeContextCurrent(static_cast<ALCcontext*>(self->context_))) {
    error = "the audio device refused a context";
    return nullptr;
  }
  if (!self->loopback_) {
    ALCint rate = 0;
    alcGetIntegerv(Device(self->device_), ALC_FREQUENCY, 1, &rate);
    // The device decides its own rate, so it is asked once the context exists.
    self->sampleRate_ = rate;
  }
  // Distances as authored: full level inside the minimum distance, then 1/d, held beyond the maximum.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alSpeedOfSound(kSpeedOfSound);
  alDopplerFactor(1.0f);
  // Clears any pending error, so that later checks report only their own calls.
  alGetError();
  return self;
}

AlDevice::~AlDevice() {
  if (context_) {
    // OpenAL will not close a device that still has contexts, and a context should not be current
    // when it is destroyed, hence this order.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  if (device_) alcCloseDevice(Device(device_));
}

void AlDevice::Render(float* interleavedStereo, int frames) {
  if (render_ && frames > 0)
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_)(Device(device_), interleavedStereo, frames);
}

unsigned AlDevice::NewSource() {
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  // Allows mixer groups above 0 dB; OpenAL caps at 1 by default.
  alSourcef(source, AL_MAX_GAIN, 16.0f);
  return source;
}

void AlDevice::DeleteSource(unsigned source) {
  if (!source) return;
  alSourceStop(source);
  // OpenAL refuses to delete a buffer while a source still has it attached, so the source lets go
  // of it first.
  alSourcei(source, AL_BUFFER, 0);
  alDeleteSources(1, &source);
  CheckAl("deleting a source");
}

unsigned AlDevice::BufferFor(const AudioClip& clip) {
  auto& held = clip.deviceBuffer_;
  // A buffer made on another device, or on one since closed, fails this test and is replaced.
  if (held && held->device.lock().get() == this) return held->name;
  auto buffer = std::make_shared<DeviceBuffer>();
  alGenBuffers(1, &buffer->name);
  ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // The size is in bytes: 2000 samples of 16 bits are 4000.
  alBufferData(buffer->name, format, clip.Samples().data(), ALsizei(clip.Samples().size() * sizeof(int16_t)),
               clip.SampleRate());
  if (!CheckAl("uploading a clip")) {
    // Deleted by hand because device is not set yet, and the destructor skips buffers without a
    // live device.
    alDeleteBuffers(1, &buffer->name);
    return 0;
  }
  buffer->device = weak_from_this();
  held = buffer;
  return buffer->name;
}

}  // namespace stagor
