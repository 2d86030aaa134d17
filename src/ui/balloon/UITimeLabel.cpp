/*
 * Turns a number of seconds into the label's text, in the format chosen by the type. The type is
 * only stored when set, so it must be in place before setTime, which does all the writing;
 * changing it later shows at the next setTime.
 */
#include "ui/balloon/UITimeLabel.h"

#include <fmt/core.h>

#include "core/data/DataUIMgr.h"
#include "core/text/CStringUtil.h"
#include "core/util/Calendar.h"
#include "core/util/Format.h"
#include "core/util/Numbers.h"

namespace pell {

UITimeLabel::Ptr UITimeLabel::create(float x, float y, Type type) {
  auto label = create();
  label->setPosition({x, y});
  label->setType(type);
  return label;
}

UITimeLabel::Ptr UITimeLabel::create(std::string_view layoutName, Type type) {
  const engine::Rect rect = DataUIMgr::getInstance().getUI(layoutName);
  auto label = create(rect.x, rect.y, type);
  label->setSize(rect.size());
  return label;
}

void UITimeLabel::setUIPosition(std::string_view layoutName) {
  setPosition(DataUIMgr::getInstance().getPosition(layoutName));
}

void UITimeLabel::setTime(int seconds) {
  // time() answers the number as given, even a negative one; only the text stops at zero.
  seconds_ = seconds;
  seconds = std::max(seconds, 0);
  const int ofDay = seconds % SecondsPerDay;
  CStringUtil& words = CStringUtil::getInstance();
  switch (type_) {
    case Type::None:
      // This type writes only the zero; at other times the text stays as it was.
      if (seconds == 0) setText(words.toTimeStr(0));
      break;
    case Type::OneUnit:
    case Type::TwoUnits:
    case Type::ThreeUnits:
    case Type::FourUnits:
      // The enum's own values, 1 to 4, serve as the number of units, so their order matters.
      return setText(words.leadingUnits(seconds, underlying(type_)));
    case Type::Remaining:
      return setText(words.toTimeStr(seconds) +
                     (seconds > 0 ? " " + words.getString("REMAIN") : ""));
    case Type::HoursMinutesSeconds:
      return setText(timeToString(ofDay));
    case Type::MinutesSeconds:
      // Whole hours are dropped: 3725 seconds show as the clock for 125.
      return setText(MakeTimeString(seconds % SecondsPerHour));
    case Type::DaysAndClock:
      // From one day up, the largest unit stands before the clock: 90061 seconds leave 3661 for
      // the clock.
      return setText((seconds >= SecondsPerDay ? words.leadingUnits(seconds, 1) + " " : "") +
                     timeToString(ofDay));
    case Type::HoursMinutes:
      return setText(getHourString(timehour(ofDay)) + ":" + getMinString(timeminute(ofDay)));
  }
}

// Pads to two digits: 7 gives "07", while 123 stays whole.
std::string UITimeLabel::getHourString(int hours) { return fmt::format("{:02}", hours); }

}  // namespace pell
