/*
 * Puts up a message box and yields false, so a check can end in `condition ||
 * refuseWithNotice(key)` and show the box just when the condition fails.
 */
#include "world/decorations/editing/Refusal.h"

#include "core/frame/CFrameMgr.h"
#include "core/text/CStringUtil.h"

namespace pell {

bool refuse(const std::string& title, const std::string& text) {
  CFrameMgr::getInstance().popupMsg(title, text);
  return false;
}

bool refuseWithNotice(const std::string& textKey) {
  CStringUtil& strings = CStringUtil::getInstance();
  return refuse(strings.getString("POPUP_ERROR_NOTICE"), strings.getString(textKey));
}

}  // namespace pell
