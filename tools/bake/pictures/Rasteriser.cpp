/*
 * Renders a drawing's SVG with librsvg on a cairo surface and returns a straight-alpha bitmap,
 * going through a folder of PNG files when one is given. On a cache miss, emoji references in the
 * SVG are first replaced by embedded images, which pango paints and which are trimmed to their
 * ink. Both kinds of painting share one routine that owns the surface and converts the pixels.
 * Using a cache entry renews its file time, which is what pruning goes by.
 */
#include "bake/pictures/Rasteriser.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <mutex>

// These libraries keep their font and type tables until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libpango\nleak:librsvg\nleak:libglib\nleak:libcairo\n";
}

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* EmojiFont = "Noto Color Emoji 109px";  // the size of its own bitmaps
constexpr int EmojiCell = 160;
constexpr auto CacheLife = std::chrono::days(3);

// Takes a C library's release function as a template argument, so the pointer carries no deleter
// state. unique_ptr doesn't call it for null.
template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

Bitmap paint(int width, int height, const std::function<void(cairo_t*)>& painter) {
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  painter(Owned<cairo_t, cairo_destroy>(cairo_create(surface.get())).get());
  // Cairo may hold drawing back, so it has to be flushed before the pixels are read.
  cairo_surface_flush(surface.get());

  Bitmap bitmap = Bitmap::filled(width, height, engine::Transparent);
  // ARGB32 rows have no padding, so the whole surface can be walked as one run of 32-bit values.
  const auto* premultiplied =
      reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  for (Color& pixel : bitmap.pixels) {
    const std::uint32_t argb = *premultiplied++;
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) continue;
    const auto channel = [&](int shift) {
      // Undoes the premultiplication, rounding to nearest: red 64 at alpha 128 gives (64 * 255 +
      // 64) / 128 = 128.
      return std::uint8_t(std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    pixel = {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
  }
  return bitmap;
}

// The SVG rasteriser draws colour glyphs as black blots, so they are handed to it as images.
std::string glyphAddress(const std::string& emoji, const Place& place) {
  const Bitmap cell = paint(EmojiCell, EmojiCell, [&](cairo_t* cairo) {
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo));
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(EmojiFont));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), emoji.c_str(), -1);
    // Pango would draw a placeholder box for an unknown glyph. Leaving the cell empty leads to the
    // error below instead.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) == 0) {
      pango_cairo_show_layout(cairo, layout.get());
    }
  });
  const Area inked = inkedArea(cell);
  if (inked.width == 0) throw Error(place, "the emoji font has no glyph \"" + emoji + "\"");
  const std::string png = encodePng(cropped(cell, inked));
  const Owned<gchar, g_free> base64(
      g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
  return std::string("data:image/png;base64,") + base64.get();
}

std::string withGlyphs(const Drawing& drawing) {
  const std::string marker = fmt::format("href=\"{}", GlyphScheme);
  std::string svg = drawing.svg;
  // The search resumes at the same spot, where the data address no longer matches the marker.
  for (auto at = svg.find(marker); at != svg.npos; at = svg.find(marker, at)) {
    const std::size_t emoji = at + marker.size();
    const std::size_t address = emoji - GlyphScheme.size();
    const std::size_t end = svg.find('"', emoji);
    svg.replace(address, end - address,
                glyphAddress(svg.substr(emoji, end - emoji), drawing.place));
  }
  return svg;
}

// The libraries set themselves up on first use, which two threads must not do at once.
void warmUp() {
  static std::once_flag once;
  std::call_once(once, [] {
    g_type_ensure(RSVG_TYPE_HANDLE);
    g_slist_free(gdk_pixbuf_get_formats());
    g_object_unref(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  });
}

Bitmap draw(const Drawing& drawing) {
  warmUp();
  const std::string svg = withGlyphs(drawing);
  return paint(drawing.width, drawing.height, [&](cairo_t* cairo) {
    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
    const RsvgRectangle viewport{0, 0, double(drawing.width), double(drawing.height)};
    if (handle && rsvg_handle_render_document(handle.get(), cairo, &viewport, &failure)) return;
    const Owned<GError, g_error_free> error(failure);
    throw Error(drawing.place,
                fmt::format("can't draw {}: {}", drawing.name, error ? error->message : "bad SVG"));
  });
}

}  // namespace

Bitmap rasterise(const Drawing& drawing, const fs::path& cacheFolder) {
  if (cacheFolder.empty()) return draw(drawing);
  // The name comes from the SVG before its glyphs are replaced, so a hit needs no emoji painting.
  const fs::path entry = cacheFolder / fmt::format("{:016x}.png", hashOf(drawing.svg));
  // A missing or damaged entry decodes to nothing and is drawn afresh; "none" is simply not a PNG.
  if (auto cached = decodePng(readFile(entry).value_or("none"))) {
    std::error_code ignored;
    fs::last_write_time(entry, fs::file_time_type::clock::now(), ignored);
    return std::move(*cached);
  }
  Bitmap bitmap = draw(drawing);
  writeFile(entry, encodePng(bitmap));
  return bitmap;
}

void pruneCache(const fs::path& cacheFolder) {
  std::error_code ignored;
  const auto oldest = fs::file_time_type::clock::now() - CacheLife;
  // With the error code, a folder that can't be opened gives an empty loop rather than an
  // exception.
  for (const auto& entry : fs::directory_iterator(cacheFolder, ignored)) {
    if (entry.path().extension() == ".png" && entry.last_write_time(ignored) < oldest) {
      fs::remove(entry, ignored);
    }
  }
}

}  // namespace bake
