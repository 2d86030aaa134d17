/*
 * Loads the sound table and turns sound ids into calls on the engine's audio. LoadData has to run
 * first, as it sets the audio pointer that the other methods test or rely on. The two switches are
 * read only when a sound is started, so turning one off doesn't stop what is already playing.
 */
#include "core/sound/SoundMgr.h"

#include "core/util/JsonView.h"
#include "core/util/Lookup.h"
#include "engine/system/Audio.h"
#include "engine/system/Preferences.h"

namespace pell {

bool SoundMgr::LoadData() {
  constexpr float StartVolume = 0.5f;
  audio_ = &engine::audio();
  // The old rows go before the file is read, so after a failed load no id is found and nothing can
  // be started.
  ClearTable();
  const JsonFile table("Table/SoundTable.json");
  if (!table) return false;
  for (JsonView row : table.root()) {
    const SoundInfo info{row["UID"].as<Sound>(), row["loop"].asBool(),
                         row["type"].as<SoundInfo::Type>(), row["resourceName"].asString()};
    if (info.type == SoundInfo::Type::Music) audio_->prepareMusic(info.resourceName);
    if (info.type == SoundInfo::Type::Effect) audio_->prepareEffect(info.resourceName);
    // A later row with the same UID replaces the earlier one.
    rows_[info.UID] = info;
  }
  SetBgmVolume(StartVolume);
  SetEffectVolume(StartVolume);
  // The stored number means "off", so 0 turns the switch on.
  isBgmOn = engine::preferences().integer(BgmOffKey) == 0;
  isEffectOn = engine::preferences().integer(EffectOffKey) == 0;
  return true;
}

const SoundInfo* SoundMgr::GetSoundInfo(Sound id) const { return findValue(rows_, id); }

// The audio pointer needs no test here, because rows exist only after LoadData has set it.
void SoundMgr::PlayBgm(Sound id) {
  const SoundInfo* info = GetSoundInfo(id);
  if (info && isBgmOn) audio_->playMusic(info->resourceName, info->loop);
}

void SoundMgr::StopBgm() {
  if (audio_) audio_->stopMusic();
}

void SoundMgr::PauseBgm() {
  if (audio_) audio_->setMusicPaused(true);
}

void SoundMgr::ResumeBgm() {
  if (audio_) audio_->setMusicPaused(false);
}

void SoundMgr::SetBgmVolume(float volume) {
  if (audio_) audio_->setMusicVolume(volume);
}

void SoundMgr::PlayEffect(Sound id) {
  const SoundInfo* info = GetSoundInfo(id);
  if (info && isEffectOn) audio_->playEffect(info->resourceName, info->loop);
}

void SoundMgr::StopEffect(int instance) {
  if (audio_) audio_->stopEffect(instance);
}

void SoundMgr::StopAllEffectSound() {
  if (audio_) audio_->stopEffects();
}

void SoundMgr::SetEffectVolume(float volume) {
  if (audio_) audio_->setEffectsVolume(volume);
}

void SoundMgr::StopAllSound() {
  StopAllEffectSound();
  StopBgm();
}

void SoundMgr::PauseAllSound() {
  if (audio_) audio_->setEffectsPaused(true);
  PauseBgm();
}

void SoundMgr::ResumeAllSound() {
  if (audio_) audio_->setEffectsPaused(false);
  ResumeBgm();
}

}  // namespace pell
