// Icons of goods and quests are drawn larger than the kit's slots.
#pragma once

#include <algorithm>

#include "ui/movie/CMoviePlay.h"

namespace pell {

inline constexpr float KitIconSide = 48;

// Scaled to the kit's size for an icon, times `scale`.
inline CMoviePlay::Ptr fittedIcon(std::string_view name, engine::Point at, float scale = 1) {
  auto icon = CMoviePlay::create(at.x, at.y, name);
  const engine::Size size = icon->size();
  if (!size.empty()) icon->setScale(scale * KitIconSide / std::max(size.width, size.height));
  return icon;
}

}  // namespace pell
