/*
 * Fills the about popup from a configured text, in which a backslash followed by an n stands for a
 * line break and is replaced by a real one.
 */
#include "popups/system/AboutPopupUI.h"

#include "core/util/Strings.h"
#include "platform/ZQMgr.h"
#include "screens/Captions.h"

namespace pell {

std::string AboutPopupUI::replaceString(std::string text, std::string_view from,
                                        std::string_view to) {
  replaceStr(text, from, to);
  return text;
}

void AboutPopupUI::onShow() {
  setText("tap_name", Text::About);
  setText("txt_about",
          replaceString(ZQMgr::getInstance().onGetJsonInfo("text_about", ""), "\\n", "\n"));
}

}  // namespace pell
