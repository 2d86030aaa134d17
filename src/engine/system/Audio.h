// One piece of music and any number of effects. Without a sound device everything is silent.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Audio {
 public:
  Audio();
  ~Audio();

  void prepareMusic(const std::string& file);
  void playMusic(const std::string& file, bool loop);
  void stopMusic();
  void setMusicPaused(bool paused);
  void setMusicVolume(float volume);  // 0 to 1

  void prepareEffect(const std::string& file);
  // Returns the number by which this playing of the effect can be stopped.
  int playEffect(const std::string& file, bool loop);
  void stopEffect(int instance);
  void stopEffects();
  void setEffectsPaused(bool paused);
  void setEffectsVolume(float volume);

  // Stops everything and frees the sounds.
  void close();

  // What was asked for, heard or not: the music now on ("" for none) and the latest effects.
  const std::string& music() const;
  const std::vector<std::string>& recentEffects() const;

 private:
  class Mixer;

  std::unique_ptr<Mixer> mixer_;  // none without a sound device
  std::string music_;
  std::vector<std::string> recentEffects_;
  int lastInstance_ = 0;
};

Audio& audio();

}  // namespace engine
