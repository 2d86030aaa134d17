// The guides that a player is shown once, each only after the one before it.
#pragma once

#include "engine/system/Preferences.h"

namespace pell {

enum class Guide { AfterIntro = 1, AfterFirstBuild, AfterFirstInstall, AfterFirstDisplay };

// Whether this guide is due now. If so, it is marked as seen.
inline bool takeGuide(Guide guide) {
  const auto key = [](int number) { return "Guide" + std::to_string(number) + "Clear"; };
  const int number = static_cast<int>(guide);
  engine::Preferences& stored = engine::preferences();
  const bool previousSeen = guide == Guide::AfterIntro || stored.integer(key(number - 1)) == 1;
  if (!previousSeen || stored.integer(key(number)) != 0) return false;
  stored.setInteger(key(number), 1);
  return true;
}

}  // namespace pell
