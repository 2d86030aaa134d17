/*
 * Trims bitmaps to their visible part and turns them into PNG data and back, in memory, through
 * libpng's simplified interface. The box that inkedArea finds is what cropped copies out. Both PNG
 * directions use RGBA and work directly on the bitmap's pixels.
 */
#include "bake/pictures/Pixels.h"

#include <png.h>

#include <algorithm>

#include "bake/Error.h"

namespace bake {

Area inkedArea(const Bitmap& bitmap) {
  // The extremes start inverted, so the first inked pixel sets all four. Right and bottom are
  // exclusive: ink in columns 3 to 7 gives left 3, right 8 and width 5.
  int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.at(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

Bitmap cropped(const Bitmap& bitmap, const Area& area) {
  Bitmap part = Bitmap::filled(area.width, area.height, engine::Transparent);
  for (int y = 0; y < area.height; ++y) {
    std::copy_n(&bitmap.at(area.x, area.y + y), area.width, &part.at(0, y));
  }
  return part;
}

std::optional<Bitmap> decodePng(std::string_view png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap = Bitmap::filled(int(image.width), int(image.height), engine::Transparent);
  // A stride of 0 means tightly packed rows.
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
    return std::nullopt;
  return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(bitmap.width),
                  .height = png_uint_32(bitmap.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0,
                                 nullptr)) {
    throw Error({}, std::string("can't encode a PNG: ") + image.message);
  }
  // The size was an upper bound until the writer set it to the bytes used.
  bytes.resize(size);
  return bytes;
}

}  // namespace bake
