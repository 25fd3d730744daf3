#pragma once
// The game's date-and-time text: "2000-01-01 00:00:05", in UTC.
#include <chrono>
#include <string>

std::string DateTimeText(std::chrono::sys_seconds time);
