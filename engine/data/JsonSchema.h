#pragma once
// Checks a JSON document against a JSON Schema (draft 2020-12), limited to the keywords our
// schema files use, so that a refused scene file says where it went wrong and what was expected.
//
// Supported: type, properties, required, additionalProperties, items, prefixItems, minItems,
// maxItems, enum, const, minimum, maximum, minLength, pattern (ECMAScript), $ref ("#" or
// "#/$defs/NAME"), $defs (root only), allOf, anyOf, oneOf, not, and the annotations title,
// description, $comment, $id and $schema. Any other keyword refuses the schema, so a schema that
// grows beyond this validator is noticed instead of silently half-checked.
//
// Why not Debian's valijson (1.0, draft 7, nlohmann adapter): on our scene schema it checked the
// shipped level scene in about 150 µs against 27 µs here and a 500-object scene in 6-9 ms against
// 1 ms, over the 5 ms budget of a cold scene load; and for one mistake it reports every failed
// branch of the file-type oneOf (8 to 14 errors), so picking the one to show would still be ours.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

struct JsonNode;

struct SchemaViolation {
  std::string pointer;  // RFC 6901 JSON pointer into the checked document; "" for the whole document
  std::string message;  // what was expected, in plain words, e.g. "expected at most 4 items"
};

class JsonSchema {
 public:
  // Reads and compiles a schema file; throws std::runtime_error starting with the file's path when
  // the file cannot be read, is not JSON, or is not a schema this validator supports.
  static JsonSchema FromFile(const std::filesystem::path& schemaFile);

  // Compiles a schema; throws std::runtime_error naming the schema location of an unsupported
  // keyword, a malformed keyword value, an unresolvable $ref or a $ref loop that never descends.
  explicit JsonSchema(nlohmann::json schema);

  // The first violation found, or nothing when the instance conforms. Members are checked in
  // name order, each before the object's "required" list. When no branch of anyOf/oneOf matches,
  // the violation reported is that of the branch that passed the most checks before failing (ties:
  // the deeper pointer, then the earlier branch), so a typo deep inside points at its own place.
  // Safe to call from several threads at once.
  std::optional<SchemaViolation> Validate(const nlohmann::json& instance) const;
  // The same for a document read as a tree, without making it an nlohmann document first.
  std::optional<SchemaViolation> ValidateTree(const JsonNode& instance) const;

  struct Compiled;  // the schema as a graph of checks; opaque outside JsonSchema.cpp

 private:
  std::shared_ptr<const Compiled> compiled_;  // immutable, shared by copies of this schema
};

}  // namespace engine
