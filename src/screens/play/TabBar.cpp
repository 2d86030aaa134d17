/*
 * Turns a Tab into the numbered node names of the layout, and through them sets titles, highlight,
 * notice dots and locks. The methods share numberOf, so a change in the layout's numbering is made
 * there alone.
 */
#include "screens/play/TabBar.h"

#include <fmt/core.h>

#include <array>

#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"

namespace pell {

namespace Text {
// Node numbers start at 1, so the first title is 201.
constexpr TextId BeforeTabTitles{200};
}

namespace {

constexpr std::array Tabs{Tab::Decorate, Tab::Products, Tab::Stores,
                          Tab::Staff,    Tab::Regulars, Tab::Shop};

// The number in the names of a tab's nodes. The last two tabs are numbered the other way round.
int numberOf(Tab tab) {
  // Indexed by the enum's value: Tab::Shop is 5 and gives "Bottom_button5", while Tab::Regulars is
  // 4 and gives "Bottom_button6".
  constexpr std::array Numbers{1, 2, 3, 4, 6, 5};
  return Numbers[underlying(tab)];
}

std::string buttonOf(Tab tab) { return fmt::format("Bottom_button{}", numberOf(tab)); }

std::string dotOf(Tab tab) { return fmt::format("red_dot{}", numberOf(tab)); }

}  // namespace

TabBar::TabBar(engine::Node& layout) : LayoutView(layout) {
  for (const Tab tab : Tabs) {
    setNodeVisible(dotOf(tab), false);
    setLocked(tab, true);
  }
}

void TabBar::showTitles() {
  for (const Tab tab : Tabs)
    setText(fmt::format("Text_{}", numberOf(tab)), Text::BeforeTabTitles + numberOf(tab));
}

void TabBar::highlight(Tab chosen) {
  for (const Tab tab : Tabs) setNodeVisible(buttonOf(tab) + "_select", tab == chosen);
}

// These three tabs alone have a flag in the wallet; the other dots stay hidden as the constructor
// left them.
void TabBar::showNotices() {
  setNodeVisible(dotOf(Tab::Decorate), wallet().noticeDeco);
  setNodeVisible(dotOf(Tab::Products), wallet().noticeSale);
  setNodeVisible(dotOf(Tab::Stores), wallet().noticeStore);
}

void TabBar::unlockAll() {
  for (const Tab tab : Tabs) unlock(tab);
}

// The cover and the button must change together, or a tab would look locked yet take taps, or the
// reverse.
void TabBar::setLocked(Tab tab, bool locked) {
  setNodeVisible(fmt::format("Bottom_off{}", numberOf(tab)), locked);
  setWidgetEnabled(buttonOf(tab), !locked);
}

}  // namespace pell
