// Small sums on the local calendar.
#pragma once

#include <cstdint>

namespace pell {

inline constexpr int SecondsPerMinute = 60;
inline constexpr int SecondsPerHour = 3600;
inline constexpr int SecondsPerDay = 86400;

// Today's day of the month, from 1.
int timemday();
constexpr int timehour(int seconds) { return seconds / SecondsPerHour; }
constexpr int timeminute(int seconds) { return seconds % SecondsPerHour / SecondsPerMinute; }
// The start of that day in local standard time, in seconds since the epoch.
std::int64_t changeAbsTime(int year, int month, int day);
// Seconds until the game clock next shows that second of the day in Korea.
int ToTimeReset(int secondOfDay);

}  // namespace pell
