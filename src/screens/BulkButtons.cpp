/*
 * Offers two bulk purchases, a power of ten and a tenth of it, sized to what the purse can pay. A
 * purchase opens the offer and a timer closes it, but the buttons change only when refresh runs.
 */
#include "screens/BulkButtons.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"

namespace pell {

namespace Text {
constexpr TextId LevelUp{1005};
}

namespace {
constexpr double LargestCount = 1e20;
constexpr float OfferSeconds = 5;
}  // namespace

BulkButtons::BulkButtons(engine::Node& rowLayout, const double& purse, Cost costOf)
    : LayoutView(rowLayout), purse_(purse), costOf_(std::move(costOf)) {}

void BulkButtons::offerAfterPurchase() {
  offered_ = affords(SmallestCount / 10);
  searchRoot().stop(timer_);
  timer_ = searchRoot().after(OfferSeconds, [this] {
    offered_ = false;
    refresh();
  });
}

void BulkButtons::refresh() {
  // Starts over at 100 each time, since the purse may have shrunk: money for 5000 levels gives
  // 1000 and 100, money for 50 leaves just the smaller button, with 10.
  count_ = SmallestCount;
  while (count_ < LargestCount && affords(count_ * 10)) count_ *= 10;

  for (const auto& [suffix, levels] : {std::pair{"lv10", count_ / 10}, {"lv_f", count_}}) {
    const bool shown = offered_ && affords(levels);
    setNodeVisible(fmt::format("upgrade_Button_{}", suffix), shown);
    if (!shown) continue;
    setText(fmt::format("time_num_{}", suffix),
            fmt::format("{}x{}", localized(Text::LevelUp), money2String(levels)));
    setText(fmt::format("gold_num_main_{}", suffix), money2String(costOf_(levels)));
  }
}

}  // namespace pell
