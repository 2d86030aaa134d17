#include "screens/Captions.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Numbers.h"
#include "core/util/Strings.h"
#include "economy/staff/EmployeeData.h"

namespace pell {

std::string smallIconOf(std::string portrait) {
  replaceStr(portrait, ".png", "_icon.png");
  return portrait;
}

std::string buffIconOf(BuffKind kind) {
  return fmt::format("employee_buff{}.png", underlying(kind) + 1LL);
}

std::string buffValueText(BuffForm form, float value) {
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
