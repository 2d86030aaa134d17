/*
 * Creates SDL textures on demand and destroys them once they have gone undrawn for a while.
 * `handle` loads a texture at its first use, and `load` fills it by decoding or rendering. The
 * callback is kept, so an unloaded texture can be built again later. `Gpu` lists the textures that
 * have a handle by raw pointer, and `load` and `unload` keep that list in step.
 */
#include "engine/graphics/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/base/Misses.h"

namespace engine {
namespace {

constexpr std::uint64_t FramesUntilIdle = 300;

// The colour already contains its alpha, so its source factor is one. Half-transparent white is
// stored as 128 in all four channels and gives 128 over black; multiplying by alpha again would
// give 64.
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

// False when the file was unreadable, or has been replaced by one of another size.
bool copyDecoded(const std::optional<Bitmap>& decoded, std::span<Color> pixels) {
  if (!decoded || decoded->pixels.size() != pixels.size()) return false;
  std::ranges::copy(decoded->pixels, pixels.begin());
  return true;
}

}  // namespace

Gpu::Gpu(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, premultipliedBlend());
}

// Each unload takes its texture off the list, which ends the loop. A texture that outlives the
// renderer is thus left without a stale handle.
Gpu::~Gpu() {
  while (!residents_.empty()) residents_.back()->unload();
}

// At most one texture goes per frame. One last drawn in frame 100 qualifies once the counter
// reaches 401.
void Gpu::endFrame() {
  page_.endFrame();
  ++frame_;
  // The page can't be decoded again, and stays.
  const auto idle = std::ranges::find_if(residents_, [this](const Texture* texture) {
    return frame_ - texture->lastDrawn_ > FramesUntilIdle && texture != page_.texture().get();
  });
  if (idle != residents_.end()) (*idle)->unload();
}

Texture::Texture(int width, int height, Decode decode)
    : width_(width), height_(height), decode_(std::move(decode)) {}

Texture::Texture(int width, int height, Render render)
    : width_(width), height_(height), render_(std::move(render)) {}

// The resident list and the page's blocks hold raw pointers to this texture, so it has to leave
// them first.
Texture::~Texture() { unload(); }

std::shared_ptr<Texture> Texture::ofFile(const std::string& path) {
  // Starts as zeros, so a missing or cut-off file fails the checks below. The fields add up to 24
  // bytes without padding, and PNG stores the sizes big-endian.
  PngHeader header{};
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
  const Uint32 width = SDL_SwapBE32(header.width);
  const Uint32 height = SDL_SwapBE32(header.height);
  if (!std::ranges::equal(header.signature, PngHeader::Signature) || std::min(width, height) == 0 ||
      std::max(width, height) > PngHeader::LongestSide) {
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, [path](std::span<Color> pixels) {
    if (copyDecoded(decode(path), pixels)) return true;
    recordMiss("texture", path);
    return false;
  });
}

std::optional<Bitmap> Texture::decode(const std::string& path) {
  std::optional<Bitmap> bitmap = Bitmap::load(path);
  if (!bitmap) return std::nullopt;
  for (Color& pixel : bitmap->pixels) {
    // Colour left in a fully clear pixel would still be added to the screen, as the source factor
    // is one.
    if (pixel.a < 255) pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : pixel.premultiplied();
  }
  return bitmap;
}

void Texture::prime(Bitmap decoded) {
  if (!resident()) primed_ = std::move(decoded);
}

SDL_Texture* Texture::handle(Gpu& gpu) {
  // A texture that failed stays broken, so its file isn't decoded again on every draw.
  if (!handle_ && !broken_) load(gpu);
  lastDrawn_ = gpu.frame_;
  return handle_;
}

bool Texture::decodeInto(std::span<Color> pixels) {
  // Primed pixels serve once and are then freed. `decode_` runs only when there are none or their
  // count doesn't match.
  broken_ = !copyDecoded(std::exchange(primed_, std::nullopt), pixels) && !decode_(pixels);
  return !broken_;
}

bool Texture::fill(Gpu& gpu) {
  // The handle is set by now, so a callback that asks for it doesn't start a second load.
  if (render_) return render_(*this, gpu);
  if (!decode_) return true;
  std::vector<Color> pixels(std::size_t(width_) * height_);
  if (decodeInto(pixels)) write(0, 0, width_, pixels);
  return !broken_;
}

void Texture::load(Gpu& gpu) {
  const int access = render_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
  handle_ = SDL_CreateTexture(gpu.renderer(), SDL_PIXELFORMAT_RGBA32, access, width_, height_);
  if (handle_) {
    gpu_ = &gpu;
    gpu.residents_.push_back(this);
    SDL_SetTextureBlendMode(handle_, premultipliedBlend());
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
  }
  // Comes after the registration above, because `unload` needs `gpu_` and the list entry to undo a
  // failed load.
  broken_ = !handle_ || !fill(gpu);
  if (broken_) unload();
}

void Texture::unload() {
  if (seat_) gpu_->page_.release(*this);
  if (!handle_) return;
  SDL_DestroyTexture(std::exchange(handle_, nullptr));
  std::erase(gpu_->residents_, this);
}

void Texture::write(int x, int y, int width, std::span<const Color> pixels) {
  // The height follows from the pixel count: 12 pixels at width 4 make 3 rows.
  const SDL_Rect part{x, y, width, int(pixels.size()) / width};
  SDL_UpdateTexture(handle_, &part, pixels.data(), width * int(sizeof(Color)));
}

}  // namespace engine
