/*
 * Checks that a time in seconds is shown one whole second up, as minutes and seconds: 90 gives
 * 01:31, -0.5 gives 00:00.
 */
#include <gtest/gtest.h>

#include "game/ClockText.h"

namespace {

TEST(ClockText, ShowsTheSecondUnderWay) {
  const std::pair<float, const char*> cases[] = {
      {90.0f, "01:31"},   {59.5f, "01:00"}, {0.2f, "00:01"},   {0.0f, "00:01"},   {-0.5f, "00:00"},
      {-0.999f, "00:00"}, {4.3f, "00:05"},  {599.0f, "10:00"}, {500.0f, "08:21"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Zelvorn::ClockText(seconds), text) << seconds;
}

}  // namespace
