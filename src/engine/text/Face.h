// One face of a font file: what it has, how wide that is, and how it looks.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

struct _TTF_Font;

namespace engine {

// How much of each pixel a glyph covers, row by row from the top left.
struct Coverage {
  int width = 0;
  int height = 0;
  Point pen;  // where the glyph starts on the baseline, from the top left
  std::vector<unsigned char> values;
};

class Face {
 public:
  // None when the file at that full path isn't a font.
  static std::unique_ptr<Face> open(const std::string& path, int index);
  ~Face();

  // In ems and unhinted, so that a text is as wide on every screen. None for a glyph it lacks.
  std::optional<float> advance(char32_t character);
  float kerning(char32_t first, char32_t second);
  Coverage rasterise(char32_t character, int pixelsPerEm);

 private:
  Face();

  std::span<const std::byte> file_;  // mapped: read from a stream, each glyph costs several seeks
  _TTF_Font* ruler_ = nullptr;       // stays at one large size
  _TTF_Font* brush_ = nullptr;
  int brushSize_ = 0;
  std::unordered_map<char32_t, std::optional<float>> advances_;
};

}  // namespace engine
