/*
 * Renders each track of a score to mono samples, then mixes them into two ears. playTrack() builds
 * notes from partials and noise and adds them up at their start times; synthesise() pans the
 * tracks, adds reverberation, folds a loop and finally scales everything to the wanted peak. The
 * order matters: the loop has to take in the reverberation's tail, and the peak can only be
 * measured on the finished mix. Parallel jobs share no output, since each writes its own track or
 * its own ear.
 */
#include "bake/sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "bake/Parallel.h"

namespace bake {
namespace {

using Samples = std::vector<float>;

constexpr double Turn = 2 * std::numbers::pi;
constexpr double HighestPartial = 14000;  // Hz
constexpr double RoomSeconds = 1.4;       // until the reverberation has died away
constexpr float Silence = 0.0005f;        // of the peak

std::size_t samplesIn(double seconds) { return std::size_t(std::lround(seconds * SampleRate)); }

// What is left of something after each sample, if it falls to a third in that many seconds.
double fadePerSample(double seconds) { return std::exp(-1 / (seconds * SampleRate)); }

// A one-pole filter that moves its output a fixed share of the way to each input. At 4500 Hz the
// share is about 0.47; at 0 Hz it is 0 and the output stays silent. It remembers its output, so
// each signal needs a filter of its own.
class LowPass {
 public:
  explicit LowPass(double hertz) : share_(1 - std::exp(-Turn * hertz / SampleRate)) {}
  double operator()(double input) { return output_ += share_ * (input - output_); }

 private:
  double share_;
  double output_ = 0;
};

void addPartials(Samples& voice, const Instrument& instrument, double frequency) {
  constexpr double VibratoOnset = 0.35;  // a player lets the note settle first
  std::vector<double> phases(voice.size());
  for (std::size_t i = 1; i < phases.size(); ++i) {
    const double time = double(i) / SampleRate;
    const double semitones = instrument.bendSemitones * std::exp(-time / instrument.bendTime) +
                             instrument.vibratoSemitones * std::min(time / VibratoOnset, 1.0) *
                                 std::sin(Turn * instrument.vibratoRate * time);
    // The phase is summed up sample by sample because bend and vibrato keep changing the
    // frequency. Computing it from the time and the current frequency would make it jump.
    phases[i] = phases[i - 1] + Turn * frequency * std::exp2(semitones / 12) / SampleRate;
  }
  for (const auto& [ratio, level, fading] : instrument.partials) {
    // Judged by the unbent frequency: for a note of 3520 Hz, a ratio of 4 gives 14080 Hz and is
    // left out.
    if (frequency * ratio > HighestPartial) continue;
    const double fade = fadePerSample(instrument.decay / fading);
    // The level starts at 1 and falls to the sustain, as only this struck part fades.
    double struck = 1 - instrument.sustain;
    // Stops early once the partial is inaudible, which can happen only with next to no sustain.
    for (std::size_t i = 0; i < voice.size() && struck + instrument.sustain > 1e-5; ++i) {
      voice[i] += float(level * (instrument.sustain + struck) * std::sin(phases[i] * ratio));
      struck *= fade;
    }
  }
}

void addNoise(Samples& voice, const Instrument& instrument) {
  // The default seed is the same each time, so a score always gives the same noise.
  std::minstd_rand random;
  LowPass first(instrument.noiseHighest), second(instrument.noiseHighest);
  LowPass rumble(instrument.noiseLowest);
  const double fade = fadePerSample(instrument.decay);
  double struck = 1 - instrument.sustain;
  for (float& sample : voice) {
    // Two passes cut the highs more steeply than one. Subtracting the rumble then takes out the
    // lows, which leaves a band between noiseLowest and noiseHighest.
    const double dull = second(first(2.0 * double(random()) / random.max() - 1));
    sample += float(instrument.noiseLevel * (instrument.sustain + struck) * (dull - rumble(dull)));
    struck *= fade;
  }
}

Samples playNote(const Instrument& instrument, const Note& note) {
  Samples voice(samplesIn(note.length + instrument.release));
  addPartials(voice, instrument, note.frequency);
  if (instrument.noiseLevel != 0) addNoise(voice, instrument);
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const double rise = std::min(double(i) / SampleRate / instrument.attack, 1.0);
    // The fall covers the release, which comes after the note's length. It is squared below, so
    // halfway through the release a quarter of the level is left.
    const double fall = std::min(double(voice.size() - i) / SampleRate / instrument.release, 1.0);
    voice[i] *= float(rise * fall * fall);
  }
  return voice;
}

// The mix grows when the part reaches past its end, and never shrinks.
void mixInto(Samples& mix, std::size_t at, const Samples& part, double gain) {
  mix.resize(std::max(mix.size(), at + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[at + i] += float(gain) * part[i];
}

Samples playTrack(const Track& track) {
  Samples mix;
  std::map<std::pair<double, std::size_t>, Samples> voices;  // music repeats its notes
  for (const Note& note : track.notes) {
    // Loudness is no part of the key because it is applied in the mixing. The length is counted in
    // samples, so that rounding errors in the seconds don't make equal notes differ.
    Samples& voice = voices[{note.frequency, samplesIn(note.length)}];
    if (voice.empty()) voice = playNote(track.instrument, note);
    mixInto(mix, samplesIn(note.start), voice, note.loudness);
  }
  return mix;
}

// A small room: dull echoes of unrelated lengths, smeared by all-pass stages. Each ear has its own.
Samples reverberate(const Samples& dry, std::size_t side) {
  constexpr double EchoSeconds[] = {0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479};
  constexpr double SmearSeconds[] = {0.0113, 0.005, 0.0017};
  constexpr double WallBrightness = 4500;  // Hz
  constexpr float Smear = 0.6f;
  const double stretch = side == 0 ? 1 : 1.043;

  Samples wet(dry.size());
  for (const double seconds : EchoSeconds) {
    const std::size_t delay = samplesIn(seconds * stretch);
    // Chosen so that an echo has dropped to a thousandth after RoomSeconds. The 0.0297 s echo
    // keeps about 0.864 on each round.
    const double feedback = std::pow(0.001, seconds / RoomSeconds);
    LowPass wall(WallBrightness);
    Samples echo(dry.size());
    for (std::size_t i = delay; i < dry.size(); ++i) {
      echo[i] = float(wall(dry[i - delay] + feedback * echo[i - delay]));
    }
    mixInto(wet, 0, echo, 1.0 / std::size(EchoSeconds));
  }
  for (const double seconds : SmearSeconds) {
    const std::size_t delay = samplesIn(seconds * stretch);
    // The stage needs its unchanged input while wet is being overwritten, hence the copy. Samples
    // before the delay can stay, as the shortest echo starts later than the longest smear.
    const Samples input = wet;
    for (std::size_t i = delay; i < wet.size(); ++i) {
      wet[i] = input[i - delay] + Smear * (wet[i - delay] - input[i]);
    }
  }
  return wet;
}

// What runs past the end is added to the beginning: with a length of 4, sample 5 lands on 1. The
// length must not be zero.
Samples foldedInto(std::size_t length, const Samples& samples) {
  Samples loop(length);
  for (std::size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
  return loop;
}

}  // namespace

Stereo synthesise(const Score& score) {
  std::vector<Samples> tracks(score.tracks.size());
  inParallel(tracks.size(), [&](std::size_t i) { tracks[i] = playTrack(score.tracks[i]); });

  Stereo sound;
  const std::size_t loopLength = samplesIn(score.loopLength);
  inParallel(sound.size(), [&](std::size_t side) {
    Samples& mix = sound[side];
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      const double towards = side == 0 ? -score.tracks[i].pan : score.tracks[i].pan;
      // Keeps the power constant across the pan: the middle gives each ear about 0.707, and a pan
      // of 1 gives 0 and 1.
      mixInto(mix, 0, tracks[i], std::sqrt((1 + towards) / 2));
    }
    if (score.reverb > 0) {
      // reverberate() returns as many samples as it gets, so room for the tail is added first.
      mix.resize(mix.size() + samplesIn(RoomSeconds));
      mixInto(mix, 0, reverberate(mix, side), score.reverb);
    }
    if (loopLength > 0) mix = foldedInto(loopLength, mix);
  });

  float peak = 0;
  for (const Samples& side : sound) {
    for (const float sample : side) peak = std::max(peak, std::abs(sample));
  }
  auto& [left, right] = sound;
  // Both ears are cut together to stay equally long. A loop keeps its exact length, and an
  // entirely silent sound isn't cut.
  while (loopLength == 0 && !left.empty() &&
         std::max(std::abs(left.back()), std::abs(right.back())) < peak * Silence) {
    left.pop_back();
    right.pop_back();
  }
  // One gain for both ears preserves the balance. At -9 decibels the peak becomes about 0.355;
  // silence gets 0 instead of a division by zero.
  const float gain = peak > 0 ? float(std::pow(10.0, score.peakDecibels / 20)) / peak : 0;
  for (Samples& side : sound) {
    for (float& sample : side) sample *= gain;
  }
  return sound;
}

}  // namespace bake
