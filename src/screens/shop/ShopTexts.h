// Wordings that the shop shares with its popups.
#pragma once

#include <algorithm>

#include "core/text/TextId.h"
#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"
#include "ui/base/LayoutAccess.h"

namespace pell {

namespace Text {
constexpr TextId CashSection{6104};
}

// What the shop's box 0, 1 or 2 holds at this stretch of the game.
inline TextId boxCardsText(int box) {
  return TextId{6160} + (10 * wallet().GetThemaGradeIndex() + box);
}
inline TextId boxRaritiesText(int box) {
  return TextId{6147} + (3 * wallet().GetThemaGradeIndex() + box);
}

inline std::string withCommas(int amount) { return insertComma(std::max(amount, 0)); }

// A price turns red when it is more than the player has.
inline void showPrice(LayoutAccess& layout, std::string_view name, std::string price,
                      bool affordable) {
  layout.setText(name, std::move(price));
  layout.setTextColor(name, engine::Color::hex(affordable ? 0xfff3a0 : 0xffab9e));
}

}  // namespace pell
