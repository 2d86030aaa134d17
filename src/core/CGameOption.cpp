/*
 * Keeps a fixed table of options that are found by key, and copies the stored ones to and from the
 * user data. Each setOption saves at once, and low mode also resets the frame rate.
 */
#include "core/CGameOption.h"

#include "core/CGameShare.h"
#include "core/data/DataUser.h"
#include "core/util/Lookup.h"
#include "engine/scene/Director.h"

namespace pell {

bool CGameOption::getOption(std::string_view key) const {
  const Option* option = findRow(options_, &Option::key, key);
  return option && option->on;
}

void CGameOption::setOption(std::string_view key, bool on) {
  if (Option* option = findRow(options_, &Option::key, key)) option->on = on;
  if (key == LowMode) setFPS(on, false);
  SaveOptionData();
}

void CGameOption::setFPS(bool lowMode, bool active) {
  // Activity raises the normal rate from 35 to 50 frames a second, but lowers that of low mode
  // from 20 to 15.
  const int framesPerSecond = lowMode ? (active ? 15 : 20) : (active ? 50 : 35);
  const float interval = 1.f / framesPerSecond;
  CGameShare::getInstance().fixedStep = interval;
  engine::director().setFrameInterval(interval);
}

void CGameOption::SaveOptionData() const {
  for (const Option& option : options_) {
    if (option.stored) DataUser::getInstance().setValue(std::string(option.key), option.on);
  }
}

void CGameOption::LoadOptionData() {
  const DataUser& user = DataUser::getInstance();
  for (Option& option : options_) {
    // An option that was never saved keeps its default from the table.
    if (option.stored && user.isKey(std::string(option.key)))
      option.on = user.getValue(option.key) != 0;
  }
  setFPS(getOption(LowMode), false);
}

}  // namespace pell
