// The level arithmetic that stores, products and guests share.
#pragma once

namespace pell {

// Each level adds `factor` times the first level's margin.
inline double marginAtLevel(double margin, float factor, double level) {
  return factor * margin * (level - 1) + margin;
}

// The price of `count` levels from `level` on, when the step from level L costs `cost` times L.
inline double costOfLevels(double cost, double level, double count) {
  return count * (cost * level + cost * (level + count - 1)) * 0.5;
}

}  // namespace pell
