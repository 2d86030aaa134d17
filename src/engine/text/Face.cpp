/*
 * Reads one face of a font file through SDL_ttf and gives its measures in ems and its glyphs as
 * coverage maps. Opening maps the file and opens the face twice over that memory: the ruler stays
 * at 1000 pixels to the em for advances and kerning, while the brush is resized to draw. Drawing
 * at a new size therefore leaves the measures alone. Both fonts read from the mapping while they
 * are open, so it is released after them.
 */
#include "engine/text/Face.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int RulerSize = 1000;

struct Metrics {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int advance = 0;
};

Metrics metricsOf(TTF_Font* font, char32_t character) {
  Metrics m;
  TTF_GlyphMetrics32(font, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
  return m;
}

bool isBlank(char32_t character) {
  return std::u32string_view(U" \u00a0\u3000").find(character) != std::u32string_view::npos;
}

// Empty when it can't be read.
std::span<const std::byte> mapFile(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  // The seek moves only the file position; the mapping has its own offset of 0 and outlives the
  // descriptor. A file of no length makes mmap fail, so it comes out empty too.
  const auto size = std::size_t(lseek(file, 0, SEEK_END));
  const void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
  close(file);
  if (start == MAP_FAILED) return {};
  return {static_cast<const std::byte*>(start), size};
}

}  // namespace

Face::Face() { TTF_Init(); }

Face::~Face() {
  TTF_CloseFont(ruler_);
  TTF_CloseFont(brush_);
  TTF_Quit();
  if (!file_.empty()) munmap(const_cast<std::byte*>(file_.data()), file_.size());
}

std::unique_ptr<Face> Face::open(const std::string& path, int index) {
  std::unique_ptr<Face> face(new Face);
  const auto file = face->file_ = mapFile(path);
  if (file.empty()) return nullptr;
  for (TTF_Font** font : {&face->ruler_, &face->brush_}) {
    // Each font gets its own stream, as a stream has a single read position. SDL_TRUE hands the
    // stream over to SDL_ttf to close.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), int(file.size()));
    *font = TTF_OpenFontIndexRW(stream, SDL_TRUE, RulerSize, index);
    if (!*font) return nullptr;
    TTF_SetFontHinting(*font, TTF_HINTING_NONE);
  }
  return face;
}

std::optional<float> Face::advance(char32_t character) {
  // A character without a usable glyph keeps its empty entry, so the font is asked about it just
  // once.
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew && TTF_GlyphIsProvided32(ruler_, character)) {
    // Some fonts list characters for which they have no drawing.
    const Metrics metrics = metricsOf(ruler_, character);
    if (metrics.right > metrics.left || isBlank(character)) {
      // At 1000 pixels to the em, an advance of 520 becomes 0.52.
      entry->second = float(metrics.advance) / RulerSize;
    }
  }
  return entry->second;
}

float Face::kerning(char32_t first, char32_t second) {
  return float(TTF_GetFontKerningSizeGlyphs32(ruler_, first, second)) / RulerSize;
}

Coverage Face::rasterise(char32_t character, int pixelsPerEm) {
  if (pixelsPerEm != brushSize_) TTF_SetFontSize(brush_, brushSize_ = pixelsPerEm);
  const Metrics metrics = metricsOf(brush_, character);
  if (metrics.right <= metrics.left) return {};
  // A shaded surface's palette runs from the background to the ink, so an index is a coverage.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
      TTF_RenderGlyph32_Shaded(brush_, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
      SDL_FreeSurface);
  if (!line) return {};

  // The surface is a whole line high; only the glyph's own box is kept.
  const int penX = std::max(0, -metrics.left);
  // With left -3, right 20, top 30, bottom -5 and an ascent of 40, the pen is at (3, 40) on the
  // surface. The box then starts at (0, 10), is 23 by 35, and has its pen at (3, 30).
  const int penY = std::max(TTF_FontAscent(brush_), metrics.top);
  const int left = std::min(penX + metrics.left, line->w);
  const int top = std::min(penY - metrics.top, line->h);
  Coverage coverage{std::min(penX + metrics.right, line->w) - left,
                    std::min(penY - metrics.bottom, line->h) - top,
                    {float(penX - left), float(penY - top)}};
  for (int y = top; y < top + coverage.height; ++y) {
    // Rows lie `pitch` bytes apart, which can be more than the surface's width.
    const auto* row = static_cast<const Uint8*>(line->pixels) + y * line->pitch + left;
    coverage.values.insert(coverage.values.end(), row, row + coverage.width);
  }
  return coverage;
}

}  // namespace engine
