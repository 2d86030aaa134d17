/*
 * Renders short scores to samples and measures the result by counting waves and reading peaks, so
 * pitch, timing, loudness and looping are checked as numbers. Faulty notation is run through the
 * bake for its complaint instead.
 */
#include <algorithm>

#include "bake/Content.h"
#include "bake/sounds/Synthesiser.h"

namespace bake {
namespace {

// The instrument is put in front of the sound, so a score can name SINE, a single pure partial
// whose waves can be counted.
std::vector<float> leftOf(const std::string& sound) {
  const support::TempFolder empty;
  Plan plan(empty.path());
  const std::string sine = "let SINE = {partials: [[1, 1]], sustain: 1, release: .5}: ";
  return synthesise(readScore(plan.notation.evaluate(sine + sound, {"test", 1})))[0];
}

int cyclesIn(const std::vector<float>& samples, double from, double to) {
  int cycles = 0;
  for (auto i = std::size_t(from * SampleRate); i < std::size_t(to * SampleRate); ++i) {
    // A cycle is counted where the wave rises through zero. This reads one sample ahead, and at()
    // throws if the range reaches the end of the sound.
    cycles += samples.at(i) < 0 && samples.at(i + 1) >= 0;
  }
  return cycles;
}

// At tempo 60 a beat is one second: A4 fills second 0, the rest second 1, and Bb5 seconds 2 to 4.
// With its half-second release, A4 is silent by 1.6. A peak of -6 dB is 10^(-6/20) = 0.501, and
// "@.5" halves that for Bb5.
TEST(Sounds, NotesComeInTuneInTimeAndAtTheirPeak) {
  const auto samples =
      leftOf("{tempo: 60, peak: -6, tracks: [{instrument: SINE, notes: 'A4 . Bb5:2@.5 |'}]}");
  EXPECT_NEAR(cyclesIn(samples, 0, 1), 440, 1);
  EXPECT_EQ(cyclesIn(samples, 1.6, 1.99), 0);
  EXPECT_NEAR(cyclesIn(samples, 3, 4), 932, 1);
  EXPECT_NEAR(std::ranges::max(samples), 0.501, 0.002);
  // Skips the first two seconds, where the louder A4 would hide the peak of Bb5.
  EXPECT_NEAR(*std::max_element(samples.begin() + 2 * SampleRate, samples.end()), 0.25, 0.002);
}

// C3 sounds in the loop's last second, so what is heard at the start is its release wrapped round:
// 130.8 Hz for 0.4 seconds is 52 cycles.
TEST(Sounds, ALoopRingsOnIntoItsOwnStart) {
  const auto samples = leftOf("{tempo: 60, loop: 2, tracks: [{instrument: SINE, notes: '. C3'}]}");
  ASSERT_EQ(samples.size(), 2u * SampleRate);
  EXPECT_NEAR(cyclesIn(samples, 0, 0.4), 52, 1);
  EXPECT_NEAR(samples.back(), samples.front(), 0.01);
}

TEST(Sounds, BadNotesStopTheBake) {
  const auto playing = [](const std::string& notes) {
    return "sound 's.wav': {tracks: [{instrument: {}, notes: `C4:4 |\n" + notes + "`}]}";
  };
  expectFailures({
      {playing("C4 D4 E4 |"), "a.def:2: a bar line falls 3 beats into bar 2"},
      {playing("H4"), "a.def:2: expected a pitch"},
      {playing("C4:1e9"), "a.def:2: the sound is too long"},
  });
}

}  // namespace
}  // namespace bake
