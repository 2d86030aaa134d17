// Music and effect sounds, as 16-bit stereo WAV files.
#include <cmath>

#include "bake/Recipes.h"
#include "bake/sounds/Synthesiser.h"

namespace bake {
namespace {

std::string littleEndian(std::size_t number, int bytes) {
  // The lowest byte goes first, and the cast drops the higher bits: 44100, or 0xAC44, in four
  // bytes is 44 AC 00 00.
  std::string text;
  for (int i = 0; i < bytes; ++i) text += char(number >> 8 * i);
  return text;
}

// The size counts the body alone, without the tag and the size itself. RIFF pads odd bodies, but
// those made here are all even.
std::string chunk(const char* tag, const std::string& body) {
  return tag + littleEndian(body.size(), 4) + body;
}

std::string waveFile(const Stereo& sound) {
  constexpr int Pcm = 1, Channels = 2, SampleBytes = 2, FrameBytes = Channels * SampleBytes;
  const std::string format = littleEndian(Pcm, 2) + littleEndian(Channels, 2) +
                             littleEndian(SampleRate, 4) +
                             littleEndian(SampleRate * FrameBytes, 4) +
                             littleEndian(FrameBytes, 2) + littleEndian(8 * SampleBytes, 2);
  std::string frames(sound[0].size() * FrameBytes, '\0');
  char* next = frames.data();
  for (std::size_t i = 0; i < sound[0].size(); ++i) {
    for (const auto& side : sound) {
      // Fits 16 bits because samples stay from -1 to 1. Left and right alternate within each
      // frame.
      const long sample = std::lround(side[i] * INT16_MAX);
      *next++ = char(sample);
      *next++ = char(sample >> 8);
    }
  }
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", frames));
}

}  // namespace

void planSounds(Plan& plan) {
  for (const auto& [kind, name, source, place] : plan.statements("sound")) {
    // The score is read while planning, so a mistake in it shows before the job runs, and the job
    // keeps its own copy.
    const auto make = [score = readScore(source)] {
      return std::vector{waveFile(synthesise(score))};
    };
    plan.addJob({{name.string()}, hashOf(source.json()), make}, place);
  }
}

}  // namespace bake
