// The hash behind fingerprints and the notation's random numbers. The same on every machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace bake {

// FNV-1a, with a final stir so that inputs which differ in their last byte land far apart.
constexpr std::uint64_t hashOf(std::string_view bytes, std::uint64_t seed = 0) {
  std::uint64_t hash = 0xcbf29ce484222325 ^ seed;
  for (const char byte : bytes) hash = (hash ^ std::uint8_t(byte)) * 0x100000001b3;
  hash = (hash ^ hash >> 30) * 0xbf58476d1ce4e5b9;
  hash = (hash ^ hash >> 27) * 0x94d049bb133111eb;
  return hash ^ hash >> 31;
}

}  // namespace bake
