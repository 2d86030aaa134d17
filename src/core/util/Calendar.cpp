/*
 * Answers calendar questions from the wall clock, and the time to a daily reset from the game
 * clock.
 */
#include "core/util/Calendar.h"

#include <cstdlib>

#include "core/CGameShare.h"
#include "engine/system/Clock.h"

namespace pell {

int timemday() { return engine::wallClock().localTime().tm_mday; }

std::int64_t changeAbsTime(int year, int month, int day) {
  std::tm date{.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
  return std::mktime(&date);
}

int ToTimeReset(int secondOfDay) {
  constexpr int KoreaAheadOfUtc = 9 * SecondsPerHour;
  const auto now = (CGameShare::getInstance().clock + KoreaAheadOfUtc) % SecondsPerDay;
  const auto apart = static_cast<int>(std::abs(now - secondOfDay));
  // At 23:00 in Korea with a target of 0, apart is 82800 and the result 3600; exactly at the
  // target it is a full day.
  return now < secondOfDay ? apart : SecondsPerDay - apart;
}

}  // namespace pell
