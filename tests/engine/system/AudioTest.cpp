/*
 * Plays a good, an absent and an undecodable sound with and without an audio device, and compares
 * which files are reported as missed. Each run starts its own Runtime on a temporary folder, so
 * the driver can differ between the tests.
 */
#include "engine/system/Audio.h"

#include <gmock/gmock.h>

#include "engine/base/Misses.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Runs with SDL's audio driver of that name, and returns what was missed.
std::vector<std::string> missesWithDriver(const char* driver) {
  const support::TempFolder home;
  const char wave[] =
      "RIFF\x28\0\0\0WAVEfmt "
      "\x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\0\0\0\0";
  // The bytes contain zeros, so the length comes from the array, less the closing zero of the
  // literal.
  home.put("good.wav", {wave, sizeof wave - 1});
  home.put("noise.wav", "this is no sound");
  // SDL reads this variable when it starts its audio, so it has to be set before the Runtime
  // exists.
  setenv("SDL_AUDIODRIVER", driver, true);
  const Runtime runtime({.home = home.path(), .sound = true});
  forgetMisses();

  audio().playMusic("good.wav", true);
  for (const char* file : {"good.wav", "absent.wav", "noise.wav"}) {
    // Whatever playEffect() returns for a file it could not play must be accepted here as well.
    audio().stopEffect(audio().playEffect(file, false));
  }
  audio().close();
  return misses();
}

TEST(Audio, WithoutADeviceOnlyAbsentFilesAreMissed) {
  // Without a device the noise file is not reported: only its presence counts.
  EXPECT_THAT(missesWithDriver("no-such-driver"), ElementsAre("sound:absent.wav"));
}

TEST(Audio, WithADeviceUndecodableFilesAreMissedToo) {
  EXPECT_THAT(missesWithDriver("dummy"), ElementsAre("sound:absent.wav", "sound:noise.wav"));
}

}  // namespace
