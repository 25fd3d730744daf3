/*
 * Runs the schema validator over tables of schemas and documents and compares what it reports.
 * Constructing a JsonSchema throws for a schema that it cannot check, while Validate() returns
 * nothing for a fitting document or else one violation, a pointer and a message. The file cases
 * and the keyword cases go through both steps and compare the pointer and the message in full. The
 * last two tests stop at construction or loading and compare the exception text from its start.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/JsonSchema.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine::test {
namespace {

using nlohmann::json;

const std::filesystem::path kSchemaFolder = std::filesystem::path(ZELVORN_SOURCE_DIR) / "assets" / "schema";
const std::filesystem::path kFixtureFolder =
    std::filesystem::path(ZELVORN_SOURCE_DIR) / "tests" / "engine" / "data" / "fixtures" / "schema";

json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Without this check the parser would meet an empty stream and report a syntax error that does
  // not name the file.
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return json::parse(in);
}

// One row of fixtures/schema/cases.json, which the independent check in check_schemas.py reads too.
struct SchemaFileCase {
  std::string file;    // instance, in the fixture folder
  std::string schema;  // schema file, in assets/schema
  // Empty when the instance is valid.
  std::optional<SchemaViolation> expected;
};
// GoogleTest finds this by argument-dependent lookup and prints a failing row with it; otherwise
// the parameter would be shown as a dump of its bytes.
void PrintTo(const SchemaFileCase& c, std::ostream* os) { *os << c.file << " against " << c.schema; }

std::vector<SchemaFileCase> ReadCases() {
  std::vector<SchemaFileCase> cases;
  for (const json& row : ReadJson(kFixtureFolder / "cases.json")) {
    SchemaFileCase c{row.at("file"), row.at("schema"), std::nullopt};
    // at() throws when the member is absent, so a row for a valid file has to say null outright. A
    // forgotten expectation is therefore not taken for "valid".
    if (const json& v = row.at("violation"); !v.is_null())
      c.expected = SchemaViolation{v.at("pointer"), v.at("message")};
    cases.push_back(std::move(c));
  }
  return cases;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each to be
// unique, so a pair of instance and schema may stand in the table only once.
std::string CaseName(const ::testing::TestParamInfo<SchemaFileCase>& info) {
  // The schema name loses two extensions and the instance name one: "a.json" against
  // "scene.schema.json" becomes "a_against_scene".
  std::string name = std::filesystem::path(info.param.file).stem().string() + "_against_" +
                     std::filesystem::path(info.param.schema).stem().stem().string();
  // The cast in the loop is needed because isalnum is undefined for negative values, which a plain
  // char can hold.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class SchemaFiles : public ::testing::TestWithParam<SchemaFileCase> {};

TEST_P(SchemaFiles, ReportTheExpectedViolation) {
  const SchemaFileCase& c = GetParam();
  const JsonSchema schema = JsonSchema::FromFile(kSchemaFolder / c.schema);
  const std::optional<SchemaViolation> found = schema.Validate(ReadJson(kFixtureFolder / c.file));
  if (!c.expected) {
    // The streamed part is evaluated only when the check fails, which is when found holds a value
    // to read.
    EXPECT_FALSE(found) << found->pointer << ": " << found->message;
    return;
  }
  // ASSERT and not EXPECT, because the next lines read through found.
  ASSERT_TRUE(found) << "accepted";
  EXPECT_EQ(found->pointer, c.expected->pointer) << found->message;
  EXPECT_EQ(found->message, c.expected->message) << found->pointer;
}

// GoogleTest calls ReadCases() while it registers the tests, before any of them runs. An
// unreadable cases.json therefore throws outside every test and does not show up as one failed
// case.
INSTANTIATE_TEST_SUITE_P(JsonSchemaTest, SchemaFiles, ::testing::ValuesIn(ReadCases()), CaseName);

// Keywords and corners the scene schema does not reach.
struct KeywordCase {
  // Also becomes the test's name, so it must stay distinct from the others once spaces and
  // punctuation have turned into underscores.
  const char* what;
  const char* schema;
  const char* instance;
  const char* pointer;  // nullptr: the instance is valid
  const char* message;
};
void PrintTo(const KeywordCase& c, std::ostream* os) { *os << c.what; }

class Keywords : public ::testing::TestWithParam<KeywordCase> {};

TEST_P(Keywords, ReportWhereAndWhat) {
  const KeywordCase& c = GetParam();
  // The schema and the instance are temporaries that are gone after this statement, so the
  // violation must not refer into either of them.
  const std::optional<SchemaViolation> found = JsonSchema(json::parse(c.schema)).Validate(json::parse(c.instance));
  // A null pointer means that no violation is expected. An empty string is something else: a
  // violation at the root of the document.
  if (!c.pointer) {
    EXPECT_FALSE(found) << found->pointer << ": " << found->message;
    return;
  }
  ASSERT_TRUE(found) << "accepted";
  EXPECT_EQ(found->pointer, c.pointer);
  EXPECT_EQ(found->message, c.message);
}

// A node holds an integer and a list of further nodes, so the definition refers to itself. That is
// no endless loop, because each round goes through "items" and so one level deeper into the
// document. The case using it puts a string where the second kid's first kid needs an integer.
constexpr const char* kTree = R"({
  "$defs": { "node": { "type": "object", "additionalProperties": false,
                       "properties": { "value": { "type": "integer" },
                                       "kids": { "type": "array", "items": { "$ref": "#/$defs/node" } } } } },
  "$ref": "#/$defs/node" })";

// Either an array of numbers, or an object whose "size" starts with a number and goes on with
// strings. For {"size":[1,"m",2]} the first branch fails at the root and the second only at
// /size/2, so the second is reported. For "big" both fail at the root, and the first branch wins
// the tie.
constexpr const char* kShapes = R"({
  "anyOf": [ { "type": "array", "items": { "type": "number" } },
             { "type": "object", "properties": { "size": { "type": "array", "prefixItems": [ { "type": "number" } ],
                                                            "items": { "type": "string" } } } } ] })";

INSTANTIATE_TEST_SUITE_P(
    JsonSchemaTest, Keywords,
    ::testing::Values(
        KeywordCase{"whole float is an integer", R"({"type":"integer"})", "2.0", nullptr, nullptr},
        KeywordCase{"fraction is not an integer", R"({"type":"integer"})", "1.5", "", "expected an integer"},
        KeywordCase{"type list in words", R"({"type":["integer","string","null"]})", "true", "",
                    "expected an integer, a string or null"},
        KeywordCase{"pattern is searched, not anchored", R"({"pattern":"b+"})", R"("abba")", nullptr, nullptr},
        KeywordCase{"pattern anchored by the schema", R"({"pattern":"^[a-z]+/[a-z]+\\.json$"})",
                    R"("scenes/Level.json")", "", R"(must match the pattern "^[a-z]+/[a-z]+\\.json$")"},
        KeywordCase{"pattern applies to strings only", R"({"pattern":"^x$"})", "5", nullptr, nullptr},
        KeywordCase{"length counts characters, not bytes", R"({"minLength":2})", R"("\u00fc\u00fc")", nullptr, nullptr},
        KeywordCase{"too short", R"({"minLength":3})", R"("\u00fc\u00fc")", "", "expected at least 3 characters"},
        KeywordCase{"enum compares numbers by value", R"({"enum":[1,"one"]})", "1.0", nullptr, nullptr},
        KeywordCase{"const", R"({"const":{"a":[1]}})", R"({"a":[2]})", "", R"(must be {"a":[1]})"},
        KeywordCase{"bounds are inclusive", R"({"minimum":0.5,"maximum":1})", "1", nullptr, nullptr},
        KeywordCase{"below the minimum", R"({"minimum":0.5})", "0.25", "", "expected at least 0.5"},
        KeywordCase{"too many items", R"({"maxItems":4})", "[1,2,3,4,5]", "", "expected at most 4 items"},
        KeywordCase{"one item too few", R"({"minItems":1})", "[]", "", "expected at least 1 item"},
        KeywordCase{"pointers escape ~ and /", R"({"properties":{"a/b":{"properties":{"c~d":{"type":"integer"}}}}})",
                    R"({"a/b":{"c~d":1.5}})", "/a~1b/c~0d", "expected an integer"},
        KeywordCase{"$ref recursion reaches deep", kTree, R"({"kids":[{"value":1},{"kids":[{"value":"2"}]}]})",
                    "/kids/1/kids/0/value", "expected an integer"},
        KeywordCase{"$ref to the root", R"({"type":"array","items":{"$ref":"#"}})", "[[],[[]],[[{}]]]", "/2/0/0",
                    "expected an array"},
        KeywordCase{"references through references",
                    R"({"$defs":{"a":{"$ref":"#/$defs/b"},"b":{"$ref":"#/$defs/c"},"c":{"minLength":2}},)"
                    R"("properties":{"x":{"$ref":"#/$defs/a"}}})",
                    R"({"x":"y"})", "/x", "expected at least 2 characters"},
        KeywordCase{"a definition of annotations alone takes anything",
                    R"({"$defs":{"any":{"description":"free"}},"items":{"$ref":"#/$defs/any"}})", R"([1,"a",null,{}])",
                    nullptr, nullptr},
        KeywordCase{"escaped $defs name", R"({"$defs":{"a/b":{"type":"null"}},"$ref":"#/$defs/a~1b"})", "0", "",
                    "expected null"},
        KeywordCase{"anyOf reports the branch that got furthest", kShapes, R"({"size":[1,"m",2]})", "/size/2",
                    "expected a string"},
        KeywordCase{"anyOf with no fitting branch reports the first", kShapes, R"("big")", "", "expected an array"},
        KeywordCase{"oneOf with two matches", R"({"oneOf":[{"type":"number"},{"minimum":0}]})", "3", "",
                    "matches 2 of the allowed forms, expected exactly one"},
        KeywordCase{"allOf needs every branch", R"({"allOf":[{"type":"number"},{"maximum":2}]})", "3", "",
                    "expected at most 2"},
        KeywordCase{"not", R"({"not":{"const":"Untagged"}})", R"("Untagged")", "",
                    "matches a form that is not allowed here"},
        KeywordCase{"false schema", R"({"properties":{"old":false}})", R"({"old":1})", "/old", "not allowed here"},
        KeywordCase{"additionalProperties as a schema", R"({"additionalProperties":{"type":"boolean"}})",
                    R"({"on":true,"off":0})", "/off", "expected true or false"}),
    [](const ::testing::TestParamInfo<KeywordCase>& info) {
      // Works on a copy, since the text in the row is a constant and is printed unchanged by
      // PrintTo.
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

struct BadSchemaCase {
  const char* schema;
  const char* message;  // the whole exception text
};

// The loop row goes from a to b and back through anyOf without entering a member or an item, so
// checking a document could never end. The row after it refers to itself through "items", which is
// allowed, and is refused only for its negative minItems.
TEST(JsonSchemaTest, RefusesSchemasItCannotCheckFaithfully) {
  const std::vector<BadSchemaCase> cases = {
      {R"({"properties":{"a":{"type":"string","format":"email"}}})",
       R"(schema /properties/a: unsupported keyword "format")"},
      {R"({"$ref":"#/$defs/missing"})",
       R"(schema /$ref: cannot resolve "#/$defs/missing": only "#" and "#/$defs/NAME" of this file are supported)"},
      {R"({"$ref":"other.json#/$defs/a"})",
       R"(schema /$ref: cannot resolve "other.json#/$defs/a": only "#" and "#/$defs/NAME" of this file are supported)"},
      {R"({"$defs":{"a":{"$ref":"#/$defs/b"},"b":{"anyOf":[{"$ref":"#/$defs/a"}]}},"$ref":"#/$defs/a"})",
       "schema /$defs/a: $ref loop that never goes into the document"},
      {R"({"items":{"$ref":"#"},"minItems":-1})", "schema /minItems: expected a non-negative integer"},
      {R"({"pattern":"(unclosed"})", "schema /pattern: not a valid regular expression"},
      {R"({"$schema":"http://json-schema.org/draft-07/schema#"})",
       R"(schema /$schema: only draft 2020-12 is supported ("https://json-schema.org/draft/2020-12/schema"))"},
      {R"({"items":{"$defs":{}}})", "schema /items/$defs: $defs is only supported at the root"},
      {R"({"type":["string","text"]})", R"(schema /type: unknown type "text")"},
      {R"({"oneOf":[]})", "schema /oneOf: expected a non-empty array of schemas"},
      {R"({"properties":{"a":3}})", "schema /properties/a: expected a schema (an object or true/false)"},
  };
  for (const BadSchemaCase& c : cases) {
    try {
      // No document is given: the refusal has to come from the constructor, before anything can be
      // validated against a schema that is only partly understood.
      JsonSchema schema(json::parse(c.schema));
      ADD_FAILURE() << c.schema << " was accepted";
    } catch (const std::runtime_error& e) {
      // The regex library words its own part; the rest of the message is ours.
      EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message) << c.schema;
    }
  }
}

TEST(JsonSchemaTest, FileErrorsNameTheFile) {
  TempFolder folder;
  // absent.json is left out on purpose, so that the loop below finds no file under that name.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"broken.json", "{\"type\": "},
      {"unsupported.json", R"({"type":"object","dependentRequired":{}})"},
  };
  // Each temporary stream closes at the end of its statement, so the text is on disk before
  // FromFile reads it.
  for (const auto& [name, text] : files) std::ofstream(folder / name) << text;
  const std::map<std::string, std::string> expected = {
      {"absent.json", ": cannot read the schema file"},
      {"broken.json", ": not valid JSON: "},
      {"unsupported.json", R"(: schema /: unsupported keyword "dependentRequired")"},
  };
  for (const auto& [name, message] : expected) {
    // The message must begin with the full path. For broken.json the parser's own words follow the
    // last colon, so only this much of the text is compared.
    const std::string prefix = (folder / name).string() + message;
    try {
      JsonSchema::FromFile(folder / name);
      ADD_FAILURE() << name << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, prefix.size()), prefix);
    }
  }
}

}  // namespace
}  // namespace engine::test
