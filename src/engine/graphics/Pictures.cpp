/*
 * Finds pictures by name and shares the textures behind them. Sheets and `add` fill the table of
 * names, and `get` falls back on whole image files, which it keeps in a table apart. Both routes
 * take textures from one table keyed by path, so a file used by several pictures is one texture.
 * `loadTexture` decodes ahead of need on a worker and hands the result back through the director's
 * queue.
 */
#include "engine/graphics/Pictures.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <unordered_map>
#include <vector>

#include "engine/Runtime.h"
#include "engine/base/Misses.h"
#include "engine/graphics/PixelPack.h"
#include "engine/graphics/Sheet.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

// Lets a map with string keys be searched by string_view without building a string.
struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};

template <class T>
using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

// Absence is answered with null, so T has to be a pointer type.
template <class T>
T lookUp(const ByName<T>& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

struct Pictures::Cache {
  ByName<std::vector<std::string>> sheets;  // the names that each has added
  ByName<PicturePtr> named;
  ByName<PicturePtr> wholeFiles;
  ByName<TexturePtr> textures;  // by full path, as one file may go by several names
  // The future of std::async waits for its job when destroyed, so destroying the cache waits for
  // decodes still running.
  std::vector<std::future<void>> decoding;

  TexturePtr texture(std::string_view file) {
    // Normalised so that "a/../b.png" and "b.png" share an entry.
    const std::string path = std::filesystem::path(files().resolve(file)).lexically_normal();
    if (TexturePtr known = lookUp(textures, path)) return known;
    TexturePtr texture = Texture::ofFile(path);
    // A failure isn't kept, so the file is tried again at the next request.
    if (texture) textures.emplace(path, texture);
    return texture;
  }
};

Pictures::Pictures() : cache_(std::make_unique<Cache>()) {}

Pictures::~Pictures() = default;

bool Pictures::addSheet(const std::string& file) {
  if (cache_->sheets.contains(file)) return true;
  std::optional<Sheet> sheet = Sheet::parse(files().read(file).value_or(""));
  if (!sheet) {
    recordMiss("sheet", file);
    return false;
  }
  // Entered before the check for pictures, so that an empty sheet also counts as added.
  std::vector<std::string>& names = cache_->sheets[file];
  if (sheet->pictures.empty()) return true;

  std::filesystem::path image = file;
  // The image is sought beside the sheet: "ui/icons.plist" leads to "ui/icons.png", or to
  // "ui/a.png" if it names "a.png".
  if (sheet->textureFile.empty()) {
    image.replace_extension(".png");
  } else {
    image.replace_filename(sheet->textureFile);
  }
  const TexturePtr pixels = texture(image);
  const PixelPack pack(image);
  for (auto& [name, picture] : sheet->pictures) {
    picture.texture = pixels;
    // Has to happen before the picture is moved into its shared, constant form.
    pack.separate(picture);
    // Copied before the next line moves the name away.
    names.push_back(name);
    add(std::move(name), std::make_shared<Picture>(std::move(picture)));
  }
  return true;
}

void Pictures::removeSheet(const std::string& file) {
  const auto sheet = cache_->sheets.extract(file);
  if (!sheet) return;
  for (const std::string& name : sheet.mapped()) cache_->named.erase(name);
}

void Pictures::add(std::string name, PicturePtr picture) {
  cache_->named.insert_or_assign(std::move(name), std::move(picture));
}

// Pictures and textures held elsewhere live on through their shared pointers, and running decodes
// aren't cancelled.
void Pictures::clear() {
  cache_->sheets.clear();
  cache_->named.clear();
  cache_->wholeFiles.clear();
  cache_->textures.clear();
}

PicturePtr Pictures::find(std::string_view name) const { return lookUp(cache_->named, name); }

PicturePtr Pictures::get(std::string_view name) {
  if (name.empty()) return nullptr;
  if (PicturePtr picture = find(name)) return picture;
  if (PicturePtr picture = lookUp(cache_->wholeFiles, name)) return picture;

  const TexturePtr pixels = cache_->texture(name);
  if (!pixels) {
    recordMiss("picture", name);
    return nullptr;
  }
  // A whole file counts one design unit to a pixel and has nothing trimmed.
  const Rect whole{0, 0, float(pixels->width()), float(pixels->height())};
  return cache_->wholeFiles[std::string(name)] = std::make_shared<Picture>(
             Picture{.texture = pixels, .region = whole, .size = whole.size(), .trimmed = whole});
}

TexturePtr Pictures::texture(const std::string& file) {
  TexturePtr texture = cache_->texture(file);
  if (!texture) recordMiss("texture", file);
  return texture;
}

void Pictures::loadTexture(const std::string& file, std::function<void(TexturePtr)> loaded) {
  TexturePtr pixels = texture(file);
  if (!loaded) loaded = [](const TexturePtr&) {};
  // On a virtual clock every run must be the same, so nothing may wait for a worker.
  if (!pixels || pixels->resident() || Runtime::options().virtualClock) {
    // Posted even though the answer is known, so that it comes by the same route as a decoded one.
    return director().post([pixels, loaded = std::move(loaded)] { loaded(pixels); });
  }

  // Drops finished jobs without waiting; a zero timeout merely asks for their state.
  std::erase_if(cache_->decoding, [](const std::future<void>& job) {
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // The path is resolved here, on the caller's thread, which leaves the worker just the decoding
  // and the post.
  auto job = [&director = director(), path = files().resolve(file), pixels = std::move(pixels),
              loaded = std::move(loaded)]() mutable {
    // The capture runs `decode` while the closure is being built, so on the worker. The body,
    // which touches the texture and calls back, runs when the director gets to it.
    director.post([decoded = Texture::decode(path), pixels = std::move(pixels),
                   loaded = std::move(loaded)]() mutable {
      if (decoded) pixels->prime(std::move(*decoded));
      loaded(decoded ? pixels : nullptr);
    });
  };
  // The future must be stored: a discarded one would block right here until the decode ended.
  cache_->decoding.push_back(std::async(std::launch::async, std::move(job)));
}

}  // namespace engine
