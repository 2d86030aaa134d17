// The texts that the product panel and the product popups share.
#pragma once

#include "core/text/TextId.h"

namespace pell::Text {

constexpr TextId PiecesUnit{102};
constexpr TextId StarsUnit{103};
constexpr TextId SwapProduct{111};
constexpr TextId StockPerStand{3015};
constexpr TextId Promote{4030};

}  // namespace pell::Text
