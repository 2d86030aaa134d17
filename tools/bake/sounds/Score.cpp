/*
 * Turns the notation of a sound into a Score, with times in seconds and pitches in hertz.
 * readScore() works out the length of a beat first, since each track needs it, and hands the
 * tracks to readTrack(), which reads an instrument and then walks the notes with a Scanner.
 * Settings with limits go through within(), and faults in the notes are reported at their place in
 * the text.
 */
#include "bake/sounds/Score.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/notation/Scanner.h"

namespace bake {
namespace {

constexpr double LongestSound = 600;  // seconds

// The fallback is checked like a given number, so it has to lie within the limits too.
double within(const Value& object, std::string_view key, double fallback, double lowest,
              double highest) {
  const double number = object.number(key, fallback);
  if (number < lowest || number > highest) {
    object[key].fail(fmt::format("{} must be from {} to {}", key, lowest, highest));
  }
  return number;
}

Instrument readInstrument(const Value& source) {
  source.allowOnly(
      {"partials", "attack", "decay", "sustain", "release", "bend", "vibrato", "noise"});
  constexpr double Shortest = 0.0005;  // anything quicker clicks
  // Attack, decay and release can't be zero, because the synthesiser divides by them.
  Instrument instrument{.attack = within(source, "attack", 0.005, Shortest, 10),
                        .decay = within(source, "decay", 0.5, Shortest, 100),
                        .sustain = within(source, "sustain", 0, 0, 1),
                        .release = within(source, "release", 0.1, Shortest, 10)};
  if (const Value* partials = source.find("partials")) {
    for (const Value& partial : partials->list()) {
      // A partial of two numbers gets a fading of 1, which is the instrument's own decay.
      const auto numbers = partial.numbers(partial.list().size() == 2 ? 2 : 3);
      instrument.partials.push_back({numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 1});
    }
  }
  // A missing member leaves the defaults of Instrument alone, among them the bendTime of 1 that
  // the synthesiser divides by.
  const auto read = [&](std::string_view key, std::vector<double*> fields) {
    if (!source.find(key)) return;
    const auto numbers = source[key].numbers(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = numbers[i];
  };
  read("bend", {&instrument.bendSemitones, &instrument.bendTime});
  read("vibrato", {&instrument.vibratoSemitones, &instrument.vibratoRate});
  read("noise", {&instrument.noiseLevel, &instrument.noiseLowest, &instrument.noiseHighest});
  return instrument;
}

// Reads a pitch such as "F#4", as semitones above A4.
int readPitch(Scanner& scanner) {
  constexpr std::string_view Scale = "C_D_EF_G_A_B";
  const std::size_t letter = Scale.find(scanner.nextWord().substr(0, 1));
  // The empty word needs its own test: finding an empty string gives 0, which would pass for a C.
  if (scanner.nextWord().empty() || letter == Scale.npos || Scale[letter] == '_') {
    scanner.unexpected("a pitch such as F#4");
  }
  scanner.take(1);
  const int accidental = scanner.accept("#") ? 1 : scanner.accept("b") ? -1 : 0;
  const double octave = scanner.acceptNumber().value_or(-1);
  if (octave < 0 || octave > 9) scanner.unexpected("an octave from 0 to 9");
  // A letter's index in Scale is its distance from C in semitones. F#4 gives 5 - 9 + 1 + 0 = -3,
  // which readTrack() turns into about 370 Hz.
  return int(letter) - int(Scale.find('A')) + accidental + 12 * (int(octave) - 4);
}

// Without the mark the result is 1, so callers can multiply by it either way.
double readSuffix(Scanner& scanner, std::string_view mark) {
  if (!scanner.accept(mark)) return 1;
  const auto number = scanner.acceptNumber();
  if (!number) scanner.unexpected("a number");
  return *number;
}

Track readTrack(const Value& source, double beatSeconds, double barBeats) {
  source.allowOnly({"instrument", "notes", "step", "gain", "pan", "start", "transpose", "swing"});
  Track track{readInstrument(source["instrument"]), within(source, "pan", 0, -1, 1)};
  const double step = within(source, "step", 1, 0.001, 64);
  const double start = within(source, "start", 0, 0, 1e4);
  const double swing = within(source, "swing", 0, 0, 0.5);
  // Swing makes the middle of each beat late by that fraction of half a beat.
  const auto secondsAt = [&](double beats) {
    // The distance to the nearest whole beat is 0 on the beat and 0.5 midway. With a swing of 0.2,
    // beat 1.5 sounds at 1.6. As swing is at most 0.5, later beats still come later.
    const double offBeat = std::abs(beats - std::round(beats));
    return (start + beats + swing * offBeat) * beatSeconds;
  };

  Scanner scanner(source["notes"].string(), source["notes"].place());
  for (double beat = 0; !scanner.atEnd();) {
    const Place place = scanner.place();
    if (scanner.accept("|")) {
      // The remainder is taken to the nearest multiple, so a beat of 3.9999 in a bar of 4 counts
      // as on the line; fmod would make it almost a whole bar off. A bar line takes no time.
      if (std::abs(std::remainder(beat, barBeats)) < 1e-3) continue;
      throw Error(place, fmt::format("a bar line falls {:g} beats into bar {}",
                                     std::fmod(beat, barBeats), int(beat / barBeats) + 1));
    }
    std::vector<int> chord;
    // A rest leaves the chord empty but still takes its length, so the beat moves on.
    if (!scanner.accept(".")) {
      do chord.push_back(readPitch(scanner));
      while (scanner.accept("+"));
    }
    // The length is a multiple of the step: with a step of 0.5, ":3" lasts 1.5 beats. It is read
    // before the loudness, so ":" has to precede "@".
    const double end = beat + step * readSuffix(scanner, ":");
    const double loudness = source.number("gain", 1) * readSuffix(scanner, "@");
    if (secondsAt(end) > LongestSound) throw Error(place, "the sound is too long");
    for (const int pitch : chord) {
      const double frequency = 440 * std::exp2((pitch + source.number("transpose", 0)) / 12);
      track.notes.push_back(
          {secondsAt(beat), secondsAt(end) - secondsAt(beat), frequency, loudness});
    }
    beat = end;
  }
  return track;
}

}  // namespace

Score readScore(const Value& source) {
  source.allowOnly({"tempo", "bar", "peak", "reverb", "loop", "tracks"});
  const double beatSeconds = 60 / within(source, "tempo", 120, 10, 2000);
  Score score{.peakDecibels = within(source, "peak", -9, -60, 0),
              .reverb = within(source, "reverb", 0, 0, 1),
              .loopLength = beatSeconds * within(source, "loop", 0, 0, LongestSound / beatSeconds)};
  for (const Value& track : source["tracks"].list()) {
    score.tracks.push_back(readTrack(track, beatSeconds, within(source, "bar", 4, 1, 64)));
  }
  return score;
}

}  // namespace bake
