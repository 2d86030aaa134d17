/*
 * Builds captions and the names of nodes and pictures from plain values, keeping no state of its
 * own.
 */
#include "screens/Captions.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "core/util/Strings.h"
#include "economy/staff/EmployeeData.h"

namespace pell {

namespace Text {
constexpr TextId AtFirstTheyPay{5031};
constexpr TextId PercentOfPrice{5032};
}  // namespace Text

std::string slotName(std::string_view prefix, int slot, std::string_view suffix) {
  return fmt::format("{}{}{}", prefix, slot + 1, suffix);
}

std::string levelText(double level) { return "Lv." + money2String(level); }

std::string regularsBonusText(int percent) {
  return fmt::format("{}\n{}{}", localized(Text::AtFirstTheyPay), percent,
                     localized(Text::PercentOfPrice));
}

std::string smallIconOf(std::string portrait) {
  // "staff.png" becomes "staff_icon.png", so the icon has to be named after its portrait.
  replaceStr(portrait, ".png", "_icon.png");
  return portrait;
}

std::string buffIconOf(BuffKind kind) {
  // Pictures are numbered from 1, so the kind with value 0 gives "employee_buff1.png".
  return fmt::format("employee_buff{}.png", underlying(kind) + 1LL);
}

std::string buffValueText(BuffForm form, float value) {
  // The sign belongs to the wording and not to the value: a cut of 2 seconds is passed as 2, not
  // as -2.
  switch (form) {
    case BuffForm::Count:
      return fmt::format("+{}", saturate(value));
    case BuffForm::Percent:
      return fmt::format("+{:.1f}%", value);
    case BuffForm::Seconds:
      return fmt::format("-{}{}", saturate(value), localized(Text::SecondsUnit));
  }
  return {};
}

}  // namespace pell
