// Turns drawings into pixels.
#pragma once

#include "bake/pictures/Drawing.h"
#include "bake/pictures/Pixels.h"

namespace bake {

// Keeps the result in the cache folder, if there is one, so that editing one picture of a sheet
// doesn't redraw the other thousand. Safe on any thread.
Bitmap rasterise(const Drawing& drawing, const std::filesystem::path& cacheFolder);

// Drops what hasn't been wanted for some days.
void pruneCache(const std::filesystem::path& cacheFolder);

}  // namespace bake
