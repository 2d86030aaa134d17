#include "engine/graphics/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/base/Misses.h"

namespace engine {
namespace {

constexpr std::size_t BudgetPixels = 20 << 20;  // 80 MB
constexpr std::uint64_t FramesUntilIdle = 300;

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The fixed start of every PNG file.
struct PngHeader {
  static constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
  static constexpr Uint32 LongestSide = 16384;

  char signature[8];
  char firstChunk[8];
  Uint32 width;
  Uint32 height;
};

}  // namespace

Gpu::Gpu(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, premultipliedBlend());
}

Gpu::~Gpu() {
  while (!residents_.empty()) residents_.back()->unload();
}

void Gpu::endFrame() {
  ++frame_;
  std::size_t pixels = 0;
  for (const Texture* texture : residents_)
    pixels += std::size_t(texture->width_) * texture->height_;
  if (pixels <= BudgetPixels) return;
  Texture* oldest = std::ranges::min(residents_, {}, &Texture::lastDrawn_);
  if (frame_ - oldest->lastDrawn_ > FramesUntilIdle) oldest->unload();
}

Texture::Texture(int width, int height, Use use, Fill fill)
    : width_(width), height_(height), use_(use), fill_(std::move(fill)) {}

Texture::~Texture() { unload(); }

std::shared_ptr<Texture> Texture::ofFile(const std::string& path) {
  PngHeader header{};
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
  const Uint32 width = SDL_SwapBE32(header.width);
  const Uint32 height = SDL_SwapBE32(header.height);
  if (!std::ranges::equal(header.signature, PngHeader::Signature) || std::min(width, height) == 0 ||
      std::max(width, height) > PngHeader::LongestSide) {
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, Use::Upload, [path](Texture& texture, Gpu&) {
    std::optional<Bitmap> pixels = std::exchange(texture.primed_, std::nullopt);
    if (!pixels) pixels = decode(path);
    if (!pixels || pixels->width != texture.width_ || pixels->height != texture.height_) {
      recordMiss("texture", path);
      return false;
    }
    texture.write(0, 0, *pixels);
    return true;
  });
}

std::optional<Bitmap> Texture::decode(const std::string& path) {
  std::optional<Bitmap> bitmap = Bitmap::load(path);
  if (!bitmap) return std::nullopt;
  for (Color& pixel : bitmap->pixels) {
    if (pixel.a < 255) pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : pixel.premultiplied();
  }
  return bitmap;
}

void Texture::prime(Bitmap decoded) {
  if (!resident()) primed_ = std::move(decoded);
}

SDL_Texture* Texture::handle(Gpu& gpu) {
  if (!handle_ && !broken_) load(gpu);
  lastDrawn_ = gpu.frame_;
  return handle_;
}

void Texture::load(Gpu& gpu) {
  const int access = use_ == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
  handle_ = SDL_CreateTexture(gpu.renderer(), SDL_PIXELFORMAT_RGBA32, access, width_, height_);
  if (handle_) {
    gpu_ = &gpu;
    gpu.residents_.push_back(this);
    SDL_SetTextureBlendMode(handle_, premultipliedBlend());
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
  }
  broken_ = !handle_ || (fill_ && !fill_(*this, gpu));
  if (broken_) unload();
}

void Texture::unload() {
  if (!handle_) return;
  SDL_DestroyTexture(std::exchange(handle_, nullptr));
  std::erase(std::exchange(gpu_, nullptr)->residents_, this);
}

void Texture::write(int x, int y, const Bitmap& premultiplied) {
  const SDL_Rect part{x, y, premultiplied.width, premultiplied.height};
  SDL_UpdateTexture(handle_, &part, premultiplied.pixels.data(), part.w * int(sizeof(Color)));
}

}  // namespace engine
