/*
 * Turns amounts and durations into short display texts. The duration functions build on one
 * another: the buff form falls back to the plain one below an hour, and the plain one hands over
 * to the form with hours from an hour on.
 */
#include "core/util/Format.h"

#include <fmt/core.h>

#include <cmath>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Calendar.h"
#include "core/util/Numbers.h"
#include "engine/system/Clock.h"

namespace pell {
namespace Text {
constexpr TextId HoursUnit{106};
}

std::string money2String(double amount) {
  constexpr int LastLetter = 26;
  constexpr double BeyondLastLetter = 1e81;
  // Written as a negation so that NaN also ends here, where saturate makes it 0.
  if (!(amount >= 1000)) return std::to_string(saturate(amount));
  if (amount >= BeyondLastLetter) return "999.9Z";
  // The power of 1000 picks the letter: 1234567 gives 2, hence "1.2B". The cap holds if rounding
  // lifts an amount just under 1e81 to 27.
  const int thousands = std::min(static_cast<int>(std::log(amount) / std::log(1000.0)), LastLetter);
  return fmt::format("{:.1f}{}", amount / std::pow(1000.0, thousands),
                     static_cast<char>('A' - 1 + thousands));
}

std::string insertComma(unsigned value) {
  std::string text = std::to_string(value);
  // Working from the right keeps the earlier positions valid: "1234567" gets commas at 4, then 1.
  // The signed size lets short texts start at or below 0.
  for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, ",");
  return text;
}

std::string MakeTimeString(int seconds) {
  if (seconds >= SecondsPerHour) return MakeTimeStringEx(seconds);
  return fmt::format("{:02}:{:02}", timeminute(seconds), seconds % SecondsPerMinute);
}

std::string MakeTimeStringEx(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", timehour(seconds), timeminute(seconds),
                     seconds % SecondsPerMinute);
}

std::string MakeTimeStringForBuff(int seconds) {
  if (seconds < SecondsPerHour) return MakeTimeString(seconds);
  return fmt::format("{:02}:{}", timehour(seconds), localized(Text::HoursUnit));
}

std::string MakeTimeStringRemainForMidnight() {
  const std::tm now = engine::wallClock().localTime();
  // Each field counts down from its highest value, so nothing is borrowed: 21:30:15 gives
  // 02:29:44, and 23:59:59 gives zeros.
  return fmt::format("{:02}:{:02}:{:02}", 23 - now.tm_hour, 59 - now.tm_min, 59 - now.tm_sec);
}

}  // namespace pell
