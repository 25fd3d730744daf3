// The tree must say what nlohmann's document says: members by name, the same sameness of values
// (which decides what a blueprint shares), the same kinds when made back into a document.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/JsonText.h"
#include "engine/data/JsonTree.h"
#include "tests/engine/data/SameJsonValue.h"

namespace {

using nlohmann::json;

// Callers read through the result at once, so the text given here has to parse.
std::unique_ptr<engine::JsonTree> Tree(const std::string& text) {
  engine::JsonTextFault fault;
  std::unique_ptr<engine::JsonTree> tree = engine::ParseJsonTree(text, fault);
  EXPECT_TRUE(tree) << text;
  return tree;
}

TEST(JsonTreeTest, FindsMembersByNameWhateverTheirOrderInTheText) {
  const auto tree = Tree(R"({"c": 3, "a": 1, "b": {"y": 2, "x": 1}, "a": 4, "": 5})");
  const engine::JsonNode& root = tree->Root();
  // Five members are written but "a" appears twice, so four remain.
  ASSERT_EQ(root.count, 4u);
  EXPECT_EQ(root.Find("a")->integer, 4) << "the last of repeated members wins";
  EXPECT_EQ(root.Find("c")->whole, 3u);
  EXPECT_EQ(root.Find("")->whole, 5u);
  EXPECT_EQ(root.Find("b")->Find("x")->whole, 1u);
  EXPECT_EQ(root.Find("d"), nullptr);
  EXPECT_EQ(root.Find("c")->Find("x"), nullptr) << "a number has no members";
  std::string names;
  for (const engine::JsonNode& member : root.Children()) names += "[" + std::string(member.Key()) + "]";
  // Children come out sorted by name, with the empty name first, and not in the order of the text.
  EXPECT_EQ(names, "[][a][b][c]");
}

// Pairs of texts and whether the loader may share one value for both.
TEST(JsonTreeTest, CallsValuesTheSameExactlyWhenTheirDocumentsAre) {
  const std::pair<const char*, const char*> pairs[] = {
      {"[1, 2.5, \"x\", true, null]", "[1, 2.5, \"x\", true, null]"},
      {"[1]", "[1.0]"},
      {"[-1]", "[-1.0]"},
      {"[0]", "[-0]"},
      {"[0.0]", "[-0.0]"},
      {"[1, 2]", "[1, 2, 3]"},
      {"[[1, 2]]", "[[1], [2]]"},
      {R"({"a": 1, "b": 2})", R"({"b": 2, "a": 1})"},
      {R"({"a": 1})", R"({"b": 1})"},
      {R"({"a": [1]})", "[[1]]"},
      {R"(["a\u0041"])", R"(["aA"])"},
      {"[true]", "[false]"},
      {"[{}]", "[[]]"},
  };
  for (const auto& [first, second] : pairs) {
    const auto a = Tree(first);
    const auto b = Tree(second);
    // The expected answer comes from comparing the two parsed documents, so the tree is held to
    // their notion of sameness.
    const bool same = engine::test::SameJsonValue(json::parse(first), json::parse(second));
    EXPECT_EQ(engine::SameJsonNode(a->Root(), b->Root()), same) << first << " / " << second;
    // Same values must hash alike or a lookup by hash would miss them. Different values may share
    // a hash, so nothing is asked of them.
    if (same) {
      EXPECT_EQ(engine::HashJsonNode(a->Root()), engine::HashJsonNode(b->Root())) << first;
    }
  }
}

TEST(JsonTreeTest, ViewsADocumentAsTheParserWouldHaveReadIt) {
  // The values sit at the edges of number kinds: a negative zero, the largest unsigned 64-bit
  // integer and a double far beyond float range. An escape, a null and an empty array complete the
  // kinds that must survive.
  const std::string text = R"({"n": [-0, 18446744073709551615, 1.5e300, "s\n"], "o": {"k": null}, "e": []})";
  const json document = json::parse(text);
  const auto viewed = engine::JsonTree::Of(document);
  const auto adopted = engine::JsonTree::Adopting(document);
  EXPECT_TRUE(engine::test::SameJsonValue(engine::ToJson(viewed->Root()), document));
  EXPECT_TRUE(engine::SameJsonNode(viewed->Root(), adopted->Root()));
  // All routes are compared with the viewed tree, so a view, an adopted document and a direct
  // parse must agree with one another.
  EXPECT_TRUE(engine::SameJsonNode(viewed->Root(), Tree(text)->Root()));
}

}  // namespace
