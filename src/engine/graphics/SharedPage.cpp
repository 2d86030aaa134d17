#include "engine/graphics/SharedPage.h"

#include <algorithm>
#include <bit>

#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr int BlockSide = 1024;
constexpr int Columns = 4;
constexpr int Rows = 4;  // 64 MB in all
constexpr int Width = Columns * BlockSide;
constexpr int Height = Rows * BlockSide;
// A tenant's edge pixels are repeated around it, so that filtering never reads a neighbour.
constexpr int Border = 1;
constexpr std::uint64_t FramesInUse = 60;                 // longer than a walk cycle
constexpr int SpareBlocks = 3;                            // room for a tab or a popup that opens
constexpr int WorthEmptying = BlockSide * BlockSide / 8;  // idle pixels

// Few heights, so that shelves are shared; none wastes more than a fifth of itself.
int shelfHeightFor(int height) {
  const int step = std::max(int(std::bit_floor(unsigned(height))) / 4, 8);
  return (height + step - 1) / step * step;
}

// Spreads the picture that lies at the end of `all` over the whole of it, from the top down, so
// that no row is overwritten before it has moved.
void addBorder(std::span<Color> all, int width, int height) {
  static_assert(Border == 1);
  const int pitch = width + 2;
  const auto picture = all.end() - width * height;
  for (int y = 0; y < height; ++y) {
    const auto row = all.begin() + (y + 1) * pitch;
    std::copy(picture + y * width, picture + (y + 1) * width, row + 1);
    row[0] = row[1];
    row[width + 1] = row[width];
  }
  std::copy_n(all.begin() + pitch, pitch, all.begin());
  std::copy_n(all.end() - 2 * pitch, pitch, all.end() - pitch);
}

}  // namespace

SharedPage::SharedPage(Gpu& gpu)
    : gpu_(gpu),
      texture_(std::make_shared<Texture>(Width, Height)),
      blocks_(Columns * Rows),
      scratch_(BlockSide * BlockSide) {}

SharedPage::~SharedPage() { std::ranges::for_each(blocks_, empty); }

const SharedPage::Seat* SharedPage::seat(Texture& tenant) {
  if (!tenant.seat_) admit(tenant);
  tenant.lastDrawn_ = gpu_.frame();
  return tenant.seat_ ? &*tenant.seat_ : nullptr;
}

void SharedPage::admit(Texture& tenant) {
  const int width = tenant.width() + 2 * Border;
  const int height = tenant.height() + 2 * Border;
  if (!tenant.decode_ || tenant.broken_ || std::max(width, height) > BlockSide) return;
  if (!texture_->handle(gpu_)) return;
  const std::optional<Spot> spot = reserve(width, height);
  const int area = tenant.width() * tenant.height();
  const auto pixels = std::span(scratch_).first(width * height);
  if (!spot || !tenant.decodeInto(pixels.last(area))) return;

  addBorder(pixels, tenant.width(), tenant.height());
  texture_->write(spot->x, spot->y, width, pixels);
  tenant.unload();
  tenant.gpu_ = &gpu_;
  tenant.seat_ = {{float(spot->x + Border) / Width, float(spot->y + Border) / Height},
                  {float(tenant.width()) / Width, float(tenant.height()) / Height},
                  spot->block};
  blocks_[spot->block].tenants.push_back(&tenant);
  blocks_[spot->block].admittedPixels += area;
}

std::optional<SharedPage::Spot> SharedPage::reserve(int width, int height) {
  const int shelfHeight = shelfHeightFor(height);
  const auto take = [&](const Block& block, Shelf& shelf) {
    const int index = int(&block - blocks_.data());
    shelf.filled += width;
    return Spot{std::size_t(index), index % Columns * BlockSide + shelf.filled - width,
                index / Columns * BlockSide + shelf.top};
  };

  Block* fullest = nullptr;  // of those with room for another shelf
  for (Block& block : blocks_) {
    for (Shelf& shelf : block.shelves) {
      if (shelf.height == shelfHeight && shelf.filled + width <= BlockSide)
        return take(block, shelf);
    }
    const bool hasRoom = block.filled() + shelfHeight <= BlockSide;
    if (hasRoom && (!fullest || block.filled() > fullest->filled())) fullest = &block;
  }
  if (!fullest) return std::nullopt;
  fullest->shelves.push_back({fullest->filled(), shelfHeight});
  return take(*fullest, fullest->shelves.back());
}

void SharedPage::release(Texture& tenant) {
  std::erase(blocks_[tenant.seat_->block].tenants, &tenant);
  tenant.seat_.reset();
}

// Only between frames, when no batch points into the page. What is still in use is copied again at
// its next draw, so a block with little to give back is left alone.
void SharedPage::endFrame() {
  const auto spare = [](const Block& block) { return block.shelves.empty(); };
  if (std::ranges::count_if(blocks_, spare) >= SpareBlocks) return;
  const auto idle = [this](const Block& block) { return idlePixels(block); };
  Block& idlest = *std::ranges::max_element(blocks_, {}, idle);
  if (idle(idlest) >= WorthEmptying) empty(idlest);
}

int SharedPage::idlePixels(const Block& block) const {
  int pixels = block.admittedPixels;
  for (const Texture* tenant : block.tenants) {
    if (gpu_.frame() - tenant->lastDrawn_ <= FramesInUse)
      pixels -= tenant->width() * tenant->height();
  }
  return pixels;
}

void SharedPage::empty(Block& block) {
  for (Texture* tenant : block.tenants) tenant->seat_.reset();
  block = {};
}

}  // namespace engine
