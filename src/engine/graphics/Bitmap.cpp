#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>

#include <cstdio>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
constexpr int BytesPerPixel = sizeof(Color);

// The codec's own start on first use isn't safe on two threads at once.
void startCodec() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::string& path) {
  startCodec();
  Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) {
    SDL_TLSCleanup();  // the error's text, which nothing would free when a worker ends
    return std::nullopt;
  }

  Bitmap bitmap{surface->w, surface->h};
  bitmap.pixels.reserve(std::size_t(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    const Color* row = static_cast<const Color*>(surface->pixels) +
                       std::size_t(y) * (surface->pitch / BytesPerPixel);
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
  }
  return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
  startCodec();
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                         width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // The encoder doesn't notice a write that fails, as on a full disk; the file does.
  std::FILE* file = surface ? std::fopen(path.c_str(), "wb") : nullptr;
  if (!file) return false;
  const bool written =
      IMG_SavePNG_RW(surface.get(), SDL_RWFromFP(file, SDL_FALSE), SDL_TRUE) == 0 &&
      !std::ferror(file);
  return std::fclose(file) == 0 && written;
}

}  // namespace engine
