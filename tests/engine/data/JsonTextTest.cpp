// Parsing JSON text from outside: where a refusal is placed, and what the plain parser lets by.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/JsonText.h"

namespace {

using engine::JsonTextFault;
using Kind = JsonTextFault::Kind;

// The text is a std::string so that the rows with a NUL byte keep their full length.
struct RefusedText {
  std::string text;
  Kind kind;
  std::string pointer;
  // Counted from 1. For a number it is the last digit: "1e400" gives 5. For a NUL or a bad byte it
  // is that byte, and for text that ends too early it is one past the end: six bytes give 7.
  size_t byte;
};

// The nested rows show the pointer following the reader back out of finished containers: after "b"
// and "c" have closed inside "a", the fault is at /d.
TEST(JsonTextTest, RefusalsArePlacedAtTheValueBeingRead) {
  using namespace std::string_literals;
  const RefusedText cases[] = {
      {R"({"a": [1, 2, 1e400]})", Kind::NumberOutOfRange, "/a/2", 18},
      {R"({"a": {"b~/c": -1e400}})", Kind::NumberOutOfRange, "/a/b~0~1c", 21},
      {R"([[1], [2, [3, 1e999]], 4])", Kind::NumberOutOfRange, "/1/1/1", 19},
      {R"({"a": {"b": [], "c": {}}, "d": 1e400})", Kind::NumberOutOfRange, "/d", 36},
      {"1e400", Kind::NumberOutOfRange, "", 5},
      // The plain parser stops at a NUL and would take what comes before for the whole text.
      {"{\"a\": 1}\0garbage"s, Kind::NulByte, "", 9},
      {"{\"a\": \"x\0\"}"s, Kind::NulByte, "", 9},
      {R"({"a": )", Kind::Syntax, "", 7},
      {"{\"a\": \"\xff\"}", Kind::Syntax, "", 8},
  };
  for (const RefusedText& c : cases) {
    JsonTextFault fault;
    EXPECT_FALSE(engine::ParseJsonText(c.text, fault)) << c.text;
    EXPECT_EQ(fault.kind, c.kind) << c.text;
    EXPECT_EQ(fault.Pointer(), c.pointer) << c.text;
    EXPECT_EQ(fault.byte, c.byte) << c.text;
  }
}

TEST(JsonTextTest, DescriptionsNeverQuoteTheText) {
  JsonTextFault fault;
  ASSERT_FALSE(engine::ParseJsonText(R"({"key": "secret-value" ,, })", fault));
  EXPECT_EQ(fault.Description(), "not valid JSON (at byte 25)");
  // The parser's own wording, which can quote what it last read, is kept apart from the
  // description.
  EXPECT_NE(fault.parserMessage.find("syntax error"), std::string::npos) << fault.parserMessage;

  // The same fault object is used again, so the second refusal has to replace what the first one
  // left.
  ASSERT_FALSE(engine::ParseJsonText(R"({"key": "secret-value", "n": 1e400})", fault));
  EXPECT_EQ(fault.Description(), "a number too large to hold (at byte 34)");
}

TEST(JsonTextTest, GoodTextGivesTheDocument) {
  JsonTextFault fault;
  const auto document = engine::ParseJsonText(R"({"big": 3.5e38, "list": [1, "two", null]})", fault);
  ASSERT_TRUE(document);
  // 3.5e38 lies above the largest float, so this value survives only if numbers are held as
  // doubles.
  EXPECT_EQ((*document)["big"].get<double>(), 3.5e38);
  EXPECT_EQ((*document)["list"].size(), 3u);
}

}  // namespace
