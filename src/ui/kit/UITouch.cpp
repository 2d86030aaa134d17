/*
 * Gives touch ranks and touch menus a place in a shared registry for just as long as they live,
 * and builds input labels whose touch area is scaled by `fitScale`.
 */
#include "ui/kit/UITouch.h"

#include "core/CGameShare.h"
#include "core/text/CStringUtil.h"

namespace pell {

using namespace engine;

// Ranks ascend in the list, so the last is the highest: with 1, 2 and 3 held, dropping 2 makes the
// next one 4, while dropping 3 hands out 3 again.
int UITouchMgr::getNextPriority() {
  return priorities_.emplace_back(priorities_.empty() ? 1 : priorities_.back() + 1);
}

TouchRank::~TouchRank() {
  if (UITouchMgr* registry = UITouchMgr::findInstance()) registry->removePriority(priority_);
}

UITouchInputLabel::Ptr UITouchInputLabel::CreateUI(std::string_view layoutName,
                                                   const std::string& textKey, int value) {
  const CGameShare& share = CGameShare::getInstance();
  CStringUtil& strings = CStringUtil::getInstance();
  auto input = create();
  const auto label = input->add(strings.CreateUI(layoutName, strings.textOrKey(textKey)));
  const Size size = label->size();
  // The label's position is taken as its middle, so half its size comes off to reach the corner.
  const Point corner = label->position() - size.middle() + share.centringOffset;
  input->touchRect_ = Rect::of(corner * share.fitScale,
                               {size.width * share.fitScale, size.height * share.fitScale});
  input->value_ = value;
  return input;
}

UITouchMenu::UITouchMenu(const MenuItems& items) : Menu(items) {
  UITouchMgr::getInstance().addTouchMenu(this);
}

UITouchMenu::~UITouchMenu() {
  if (UITouchMgr* registry = UITouchMgr::findInstance()) registry->removeTouchMenu(this);
}

}  // namespace pell
