/*
 * Formats a UTC time by splitting it into a calendar date and the time since that day's midnight.
 */
#include "services/DateTimeText.h"

#include <cstdio>

std::string DateTimeText(std::chrono::sys_seconds time) {
  // Floor rounds down even before 1970, which keeps the clock part from going negative.
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(time - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}
