// The fast parser must give the plain parser's document, kind for kind and bit for bit, or leave
// the text to it; never a document of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/JsonText.h"
#include "engine/data/QuickJsonParse.h"
#include "tests/engine/data/SameJsonValue.h"

namespace {

using nlohmann::json;
using namespace std::string_literals;

std::optional<json> PlainParse(const std::string& text) {
  try {
    return json::parse(text);
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

// The text in a buffer with the fast parser's padding after it, as files are read.
std::optional<json> QuickParsePadded(const std::string& text) {
  std::string buffer;
  buffer.reserve(text.size() + engine::kQuickJsonPadding);
  buffer = text;
  return engine::ParseJsonQuickly(buffer, buffer.capacity());
}

std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

const std::vector<std::string>& TrickyTexts() {
  static const std::vector<std::string> texts = {
      // Numbers: the kind follows the spelling, "-0" is a signed integer, "-0.0" keeps its sign.
      R"({"a": 0, "b": -0, "c": 0.0, "d": -0.0, "e": 1e0, "f": 1E+2, "g": -5, "h": 2.5e-3, "i": -0e0})",
      R"([9223372036854775807, 9223372036854775808, -9223372036854775808, 18446744073709551615])",
      R"([18446744073709551616, -9223372036854775809, 123456789012345678901234567890])",
      R"([1.7976931348623157e308, 1e-400, 4.9e-324, 2.2250738585072014e-308, 0.1, 3.4028235e38])",
      "[1e400]",
      "[-1e400]",
      "[1e309]",
      // Members: the last of repeated ones wins, any order, escapes in names.
      R"({"a": 1, "a": 2})",
      R"({"b": 1, "a": {"y": [], "x": {}}})",
      R"({"a\"b": 1, "c\\d": 2, "\u0041": 3, "": 4})",
      // Strings.
      R"(["\u00e9", "\ud83d\ude00", "tab\there", "\"quoted\"", "back\\slash", "\u0000", "\/", "", "é ü"])",
      "[\"\\ud800\"]",
      "[\"\\udc00\"]",
      "[\"\\ud800x\"]",
      "[\"\\ud800\\u0041\"]",
      "[\"\\x\"]",
      "[\"\\u12\"]",
      "[\"a\x01"
      "b\"]",
      "[\"a\tb\"]",
      "[\"a\x7f"
      "b\"]",
      "{\"k\x1f\": 1}",
      // Bytes that are no UTF-8: a stray byte, overlong, an encoded surrogate, cut short, beyond U+10FFFF.
      "[\"\xff\"]",
      "[\"\xc0\xaf\"]",
      "[\"\xed\xa0\x80\"]",
      "[\"\xe2\x82\"]",
      "[\"\xf4\x90\x80\x80\"]",
      "{\"\xff\": 1}",
      "[1, \xff]",
      // Around the document.
      "\xEF\xBB\xBF{\"a\": 1}",
      " \t\r\n{ } \n",
      "{} x",
      "{}}",
      "[1] [2]",
      "{\"a\": 1},",
      "",
      "   ",
      "\xEF\xBB\xBF",
      // Syntax.
      "[01]",
      "[1.]",
      "[.5]",
      "[-]",
      "[+1]",
      "[1,]",
      "[,1]",
      "{\"a\" 1}",
      "{a: 1}",
      "{\"a\": 1,}",
      "[tru]",
      "[nul]",
      "[nulll]",
      "[true false]",
      "[NaN]",
      "[Infinity]",
      "['a']",
      "[1 2]",
      "{\"a\": }",
      "[\"open]",
      "[1",
      "{",
      "[0x10]",
      "[1e]",
      "[1e+]",
      "[-01]",
      "[truex]",
      "[null,]",
      // A member's value followed by anything but a comma or the object's end, and an array's
      // item by anything but a comma or the array's end.
      R"({"network": {"fault": "none": 1}}})",
      R"({"a": [{"type": "RotateObject": 1 } }, {"b": 2}]})",
      R"({"a": 1 "b": 2})",
      R"({"a": 1,, "b": 2})",
      R"({"a": [1 2]})",
      R"({"a": [1, 2}})",
      R"({"a": {"b": 1]})",
      R"({"a": 1} x)",
      // Lone scalars and empty containers.
      "5",
      "-0",
      "\"s\"",
      "null",
      "true",
      "1.5",
      "{}",
      "[]",
      R"([[], {}, [[]], {"a": {}}])",
      // Nesting around the fast parser's limit.
      Nested(engine::kQuickJsonDepth - 1),
      Nested(engine::kQuickJsonDepth),
      Nested(engine::kQuickJsonDepth + 1),
  };
  return texts;
}

TEST(QuickJsonParseTest, GivesThePlainParsersDocumentOrLeavesTheTextToIt) {
  for (const std::string& text : TrickyTexts()) {
    const std::optional<json> plain = PlainParse(text);
    for (const std::optional<json>& quick : {engine::ParseJsonQuickly(text, text.size()), QuickParsePadded(text)}) {
      if (!quick) continue;
      ASSERT_TRUE(plain) << "the plain parser refuses: " << text.substr(0, 80);
      EXPECT_TRUE(engine::test::SameJsonValue(*quick, *plain)) << text.substr(0, 80) << "\nquick: " << quick->dump();
    }
    engine::JsonTextFault fault;
    const std::optional<json> parsed = engine::ParseJsonText(text, fault);
    ASSERT_EQ(parsed.has_value(), plain.has_value()) << text.substr(0, 80);
    if (parsed) {
      EXPECT_TRUE(engine::test::SameJsonValue(*parsed, *plain)) << text.substr(0, 80);
    }
    // The tree the loader reads, from the fast parser or made of the plain parser's document.
    const std::unique_ptr<engine::JsonTree> tree = engine::ParseJsonTree(text, fault);
    ASSERT_EQ(tree != nullptr, plain.has_value()) << text.substr(0, 80);
    if (tree) {
      EXPECT_TRUE(engine::test::SameJsonValue(engine::ToJson(tree->Root()), *plain)) << text.substr(0, 80);
    }
  }
}

// nlohmann takes a NUL byte for the end of the text; our reader refuses it, by either parser.
TEST(QuickJsonParseTest, ANulByteAfterTheDocumentIsRefused) {
  for (const std::string& text : {"{\"a\": 1}\0"s, "{\"a\": 1}\0\0{\"b\": 2}"s}) {
    EXPECT_FALSE(QuickParsePadded(text));
    engine::JsonTextFault fault;
    EXPECT_FALSE(engine::ParseJsonText(text, fault));
    EXPECT_EQ(fault.kind, engine::JsonTextFault::Kind::NulByte);
    EXPECT_FALSE(engine::ParseJsonTree(text, fault));
  }
}

// Far deeper than any stack would take one call per level: the plain parser needs none.
TEST(QuickJsonParseTest, LeavesDeepNestingToThePlainParser) {
  const std::string text = Nested(100000);
  EXPECT_FALSE(QuickParsePadded(text));
  engine::JsonTextFault fault;
  EXPECT_TRUE(engine::ParseJsonText(text, fault));
  EXPECT_TRUE(engine::ParseJsonTree(text, fault));
}

TEST(QuickJsonParseTest, TakesOrdinaryDocumentsItself) {
  const std::string texts[] = {
      R"({"type": "scene", "name": "Level", "objects": [{"name": "A", "transform": {"position": [1, -2.5, 0]}}]})",
      R"({"a": -0, "b": 18446744073709551615, "c": -9223372036854775808, "d": -0.0, "e": "x\"y", "f": [true, null]})",
      Nested(engine::kQuickJsonDepth - 1),
  };
  for (const std::string& text : texts) {
    const std::optional<json> quick = QuickParsePadded(text);
    ASSERT_TRUE(quick) << text.substr(0, 80);
    EXPECT_TRUE(engine::test::SameJsonValue(*quick, json::parse(text))) << text.substr(0, 80);
  }
}

}  // namespace
