// A sound as notes in time, read from its source.
#pragma once

#include "bake/notation/Value.h"

namespace bake {

// Times are in seconds.
struct Instrument {
  struct Partial {
    double ratio;
    double level;
    double fading;  // how many times faster than the instrument's decay
  };

  std::vector<Partial> partials;
  double attack = 0;
  double decay = 0;
  double sustain = 0;
  double release = 0;
  double bendSemitones = 0;
  double bendTime = 1;
  double vibratoSemitones = 0;
  double vibratoRate = 0;
  double noiseLevel = 0;
  double noiseLowest = 0;  // Hz
  double noiseHighest = 0;
};

struct Note {
  double start;
  double length;
  double frequency;
  double loudness;
};

struct Track {
  Instrument instrument;
  double pan = 0;
  std::vector<Note> notes;
};

struct Score {
  std::vector<Track> tracks;
  double peakDecibels = 0;
  double reverb = 0;
  double loopLength = 0;  // 0 when it plays once
};

Score readScore(const Value& source);

}  // namespace bake
