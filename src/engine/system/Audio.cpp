/*
 * Plays sounds through SDL_mixer when a device could be opened, and otherwise only keeps account
 * of what was asked for. The public methods note the request and check that the file exists, then
 * hand over to the Mixer, which decodes a file on first use and keeps it for later. An effect is
 * stopped by its instance number, which the Mixer ties to the channel that plays it. Instance
 * numbers, the music's name and the recent effects are kept up without a Mixer too.
 */
#include "engine/system/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/Runtime.h"
#include "engine/base/Misses.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int EffectChannels = 16;
constexpr int AllChannels = -1;
constexpr int Forever = -1;
constexpr std::size_t RememberedEffects = 32;

// Turns 0 to 1 into SDL_mixer's 0 to 128, rounding down: 0.3 gives 38. Values above 1 count as 1;
// negative ones give 0.
int mixerVolume(float volume) {
  return volume > 0 ? static_cast<int>(std::min(volume, 1.0f) * MIX_MAX_VOLUME) : 0;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA prints a page of errors, though silence is fine by us.
// SDL may or may not have been built with it, so it is looked up and not linked.
void hushAlsa() {
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
  }
}

// Checked with or without a device, so that a silent run finds missing sounds too.
bool exists(const std::string& file) {
  if (!files().resolve(file).empty()) return true;
  recordMiss("sound", file);
  return false;
}

}  // namespace

// The open device and the sounds decoded for it.
class Audio::Mixer {
 public:
  // Returns null when there is no device, after undoing what had been started. So a Mixer that
  // exists has an open device, which its destructor may close.
  static std::unique_ptr<Mixer> open() {
    hushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Mix_AllocateChannels(EffectChannels);
    return std::make_unique<Mixer>();
  }

  ~Mixer() {
    // The sounds go first: they must be freed while the mixer is still open.
    freeSounds();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Mix_Music* music(const std::string& file) {
    return load(music_, file, Mix_LoadMUS, Mix_FreeMusic);
  }
  Mix_Chunk* effect(const std::string& file) {
    return load(effects_, file, Mix_LoadWAV, Mix_FreeChunk);
  }

  // A channel keeps its number after the effect ends, until another effect takes it over. With no
  // free channel the effect is dropped and nothing is noted.
  void play(Mix_Chunk* effect, bool loop, int instance) {
    const int channel = Mix_PlayChannel(AllChannels, effect, loop ? Forever : 0);
    if (channel >= 0) instanceOnChannel_[channel] = instance;
  }

  // Once another effect has taken over the channel, the old number matches nothing, so a late stop
  // does not cut off the newer effect.
  void stop(int instance) {
    for (int channel = 0; channel < EffectChannels; ++channel) {
      if (instanceOnChannel_[channel] == instance) Mix_HaltChannel(channel);
    }
  }

  // Freeing a sound stops it.
  void freeSounds() {
    music_.clear();
    effects_.clear();
  }

 private:
  template <class Sound>
  using Cache = std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>>;

  template <class Sound>
  static Sound* load(Cache<Sound>& cache, const std::string& file, Sound* (*decode)(const char*),
                     void (*release)(Sound*)) {
    // A failed decode stays in the cache as null. It is not tried again until the sounds are
    // freed, though each request records the miss.
    const auto [entry, added] = cache.try_emplace(file, nullptr, release);
    if (added) entry->second.reset(decode(files().resolve(file).c_str()));
    if (!entry->second) recordMiss("sound", file);
    return entry->second.get();
  }

  Cache<Mix_Music> music_;
  Cache<Mix_Chunk> effects_;
  // Zero stands for a channel not used yet, as playEffect counts from 1.
  std::array<int, EffectChannels> instanceOnChannel_{};
};

Audio::Audio() : mixer_(Runtime::options().sound ? Mixer::open() : nullptr) {}

Audio::~Audio() = default;

void Audio::prepareMusic(const std::string& file) {
  if (exists(file) && mixer_) mixer_->music(file);
}

void Audio::playMusic(const std::string& file, bool loop) {
  stopMusic();
  music_ = file;
  if (!exists(file) || !mixer_) return;
  // Music counts plays, so 1 is once; for effects the number counts repeats, and 0 is once.
  if (Mix_Music* music = mixer_->music(file)) Mix_PlayMusic(music, loop ? Forever : 1);
}

void Audio::stopMusic() {
  music_.clear();
  if (mixer_) Mix_HaltMusic();
}

void Audio::setMusicPaused(bool paused) {
  if (mixer_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
  if (mixer_) Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::prepareEffect(const std::string& file) {
  if (exists(file) && mixer_) mixer_->effect(file);
}

int Audio::playEffect(const std::string& file, bool loop) {
  if (recentEffects_.size() == RememberedEffects) recentEffects_.erase(recentEffects_.begin());
  recentEffects_.push_back(file);
  ++lastInstance_;
  if (exists(file) && mixer_) {
    if (Mix_Chunk* effect = mixer_->effect(file)) mixer_->play(effect, loop, lastInstance_);
  }
  return lastInstance_;
}

void Audio::stopEffect(int instance) {
  if (mixer_) mixer_->stop(instance);
}

void Audio::stopEffects() {
  if (mixer_) Mix_HaltChannel(AllChannels);
}

void Audio::setEffectsPaused(bool paused) {
  if (mixer_) paused ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels);
}

void Audio::setEffectsVolume(float volume) {
  if (mixer_) Mix_Volume(AllChannels, mixerVolume(volume));
}

void Audio::close() {
  stopMusic();
  if (mixer_) mixer_->freeSounds();
}

const std::string& Audio::music() const { return music_; }

const std::vector<std::string>& Audio::recentEffects() const { return recentEffects_; }

}  // namespace engine
