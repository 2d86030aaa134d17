/*
 * Converts between PNG files and rows of straight-alpha RGBA pixels, and measures or copies parts
 * of them. Both directions use libpng's simplified interface, which reads and writes the pixel
 * vector directly. Input that can't be read gives no bitmap, while a failure to encode throws.
 */
#include "bake/pictures/Bitmap.h"

#include <png.h>

#include <algorithm>

#include "bake/Error.h"

namespace bake {

std::optional<Bitmap> Bitmap::fromPng(std::string_view png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
  // The header has been read by now, which gives the size. The format set here is what libpng
  // converts the pixels to, whatever the file holds.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(int(image.width), int(image.height));
  // A row stride of 0 means rows without padding, as Bitmap stores them.
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
    return std::nullopt;
  return bitmap;
}

Area Bitmap::inkedArea() const {
  // Starts inside out, so the first inked pixel sets all four. Right and bottom are exclusive: a
  // single pixel at (3, 2) gives {3, 2, 1, 1}.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

// The area must lie within the bitmap, as nothing is clipped.
Bitmap Bitmap::cropped(const Area& area) const {
  Bitmap part(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
  }
  return part;
}

std::string Bitmap::png() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the buffer; writing replaces it with the size used.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    throw Error({}, std::string("can't encode a PNG: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace bake
