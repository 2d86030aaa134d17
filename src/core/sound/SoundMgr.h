// Plays the music and the sound effects by id, and honours the player's two switches.
#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"

namespace engine {
class Audio;
}

namespace pell {

enum class Sound : unsigned {
  Music = 1,
  CustomerEnters = 1001,
  ThemeComplete = 1002,
  QuestStart = 1003,
  Rebirth = 1004,
  Tap = 1005,
  QuestBanner = 1006,
};

struct SoundInfo {
  enum class Type { Music, Effect };

  Sound UID{};
  bool loop = false;
  Type type{};
  std::string resourceName;
};

// Silent until the table is loaded.
class SoundMgr : public Singleton<SoundMgr> {
 public:
  // The key-value store holds 1 under these while the player wants silence.
  static constexpr const char* BgmOffKey = "OptionBgmOff";
  static constexpr const char* EffectOffKey = "OptionEffectOff";

  bool LoadData();
  void ClearTable() { rows_.clear(); }
  void Clear() { ClearTable(); }
  const SoundInfo* GetSoundInfo(Sound id) const;

  void PlayBgm(Sound id);
  void StopBgm();
  void PauseBgm();
  void ResumeBgm();
  void SetBgmVolume(float volume);
  float GetBgmVolume() const { return 0; }

  void PlayEffect(Sound id);
  void StopEffect(int instance);
  void StopAllEffectSound();
  void SetEffectVolume(float volume);
  float GetEffectVolume() const { return 0; }
  void OnEndPlaySound(const std::string& /*file*/) {}

  void StopAllSound();
  void PauseAllSound();
  void ResumeAllSound();

  bool isBgmOn = true;
  bool isEffectOn = true;

 private:
  engine::Audio* audio_ = nullptr;
  std::map<Sound, SoundInfo> rows_;
};

inline void playSound(Sound id) { SoundMgr::getInstance().PlayEffect(id); }

}  // namespace pell
