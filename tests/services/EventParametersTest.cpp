/*
 * Pins the exact JSON text that ToJson writes for a list of named values, then parses the text of
 * floats back to check that no bit is lost. The tests build their parameters inline and share no
 * state.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "services/EventParameters.h"

namespace {

TEST(EventParametersTest, WritesCompactJsonInInsertionOrder) {
  // Order matters in these texts. Inserting k, j, k leaves two entries: the repeated key takes its
  // new value but keeps its first place, so the result starts with k.
  const std::pair<EventParameters, const char*> cases[] = {
      {EventParameters{}, "{}"},
      {EventParameters{{"session_number", 3}}, R"({"session_number":3})"},
      {EventParameters{{"z", 1}, {"a", 2}, {"m", 3}}, R"({"z":1,"a":2,"m":3})"},
      {EventParameters{{"min", std::numeric_limits<int32_t>::min()}}, R"({"min":-2147483648})"},
      {EventParameters{{"whole", 1.0}, {"tenth", 0.1}, {"huge", 1e300}, {"tiny", 1e-7}, {"minus zero", -0.0}},
       R"({"whole":1.0,"tenth":0.1,"huge":1e+300,"tiny":1e-07,"minus zero":-0.0})"},
      {EventParameters{{"nan", std::nan("")}, {"inf", std::numeric_limits<double>::infinity()}},
       R"({"nan":null,"inf":null})"},
      {EventParameters{{"text", "say \"hi\"\n\\"}, {"utf8", "Grüße"}}, R"({"text":"say \"hi\"\n\\","utf8":"Grüße"})"},
      {EventParameters{{"missing", std::monostate{}}}, R"({"missing":null})"},
      {EventParameters{{"k", 1}, {"j", 2}, {"k", "again"}}, R"({"k":"again","j":2})"},
  };
  for (const auto& [parameters, json] : cases) EXPECT_EQ(parameters.ToJson(), json);
}

TEST(EventParametersTest, FloatsReadBackToTheSameBitsAndStayFloats) {
  for (double value : {0.1, 1.0, 2.5, 1.0 / 3.0, 123456789.0, 1e16, 5e-324, std::numeric_limits<double>::max(), -0.0}) {
    const nlohmann::json back = nlohmann::json::parse(EventParameters{{"v", value}}.ToJson());
    // A whole float written as 1 rather than 1.0 would parse as an integer and stop here.
    ASSERT_TRUE(back["v"].is_number_float()) << back.dump();
    // Bits are compared because 0.0 == -0.0 holds, which would hide a lost sign.
    EXPECT_EQ(std::bit_cast<uint64_t>(back["v"].get<double>()), std::bit_cast<uint64_t>(value)) << back.dump();
  }
}

}  // namespace
