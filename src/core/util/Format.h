// Amounts and durations as the player reads them. Durations are in whole seconds.
#pragma once

#include <string>

namespace pell {

// 999, 1.2A (thousands), 5.0B (millions), and so on up to Z.
std::string money2String(double amount);
inline double string2Money(double) { return 0; }
// 1,234,567
std::string insertComma(unsigned value);

// 59:59, then 01:00:00.
std::string MakeTimeString(int seconds);
// Always with the hours.
std::string MakeTimeStringEx(int seconds);
// From an hour on, only the hours.
std::string MakeTimeStringForBuff(int seconds);
std::string MakeTimeStringRemainForMidnight();
inline std::string timeToString(int seconds) { return MakeTimeStringEx(seconds); }

}  // namespace pell
