/*
 * Compiles a JSON Schema document once into a flat list of nodes and then checks documents against
 * that list. The Compiler reads the keywords, turns references into node indices, refuses
 * reference loops that would never end and shortens chains of plain references. The Checker walks
 * a document and the nodes together from node 0 and returns the first violation it settles on, or
 * nothing. A keyword the Compiler does not know is an error when the schema is built, so a schema
 * cannot quietly check less than it says. The nodes stay unchanged after construction, and each
 * validation uses a Checker of its own.
 */
#include "engine/data/JsonSchema.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/data/JsonPointerPath.h"
#include "engine/data/JsonTree.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr const char* kDraft = "https://json-schema.org/draft/2020-12/schema";

// One bit for each type name, so that a node's allowed types fit in one mask. The value 3 answers
// to both kNumber and kInteger, 3.5 to kNumber alone.
enum TypeBit : unsigned {
  kNull = 1u << 0,
  kBoolean = 1u << 1,
  kObject = 1u << 2,
  kArray = 1u << 3,
  kNumber = 1u << 4,
  kString = 1u << 5,
  kInteger = 1u << 6,
};

struct TypeName {
  const char* keyword;
  TypeBit bit;
  const char* inWords;
};
// Serves both sides: the compiler looks up the keyword, the checker the wording for its message. A
// new type needs a row here and a case in HasType.
constexpr TypeName kTypeNames[] = {
    {"null", kNull, "null"},
    {"boolean", kBoolean, "true or false"},
    {"object", kObject, "an object"},
    {"array", kArray, "an array"},
    {"number", kNumber, "a number"},
    {"string", kString, "a string"},
    {"integer", kInteger, "an integer"},
};

// One schema (object or boolean) with its keywords read; children are indices into the node list.
struct Node {
  std::string location;  // JSON pointer of this schema inside the schema document
  // Set by the schema `false`.
  bool rejectsEverything = false;
  bool acceptsAnything = false;  // set once compiled
  std::optional<int> ref;
  unsigned types = 0;                 // TypeBit mask; 0 = any type
  std::vector<TypeBit> typesInOrder;  // for the message, in the order the schema lists them
  std::optional<json> constValue;
  std::optional<json> enumValues;
  // Kept as JSON, so that each bound is compared by its own number kind and can be printed in the
  // message.
  std::optional<json> minimum, maximum;
  std::optional<size_t> minLength;
  std::optional<std::regex> pattern;
  // Kept beside the compiled pattern for the message, because a std::regex cannot give its source
  // text back.
  std::string patternText;
  std::optional<size_t> minItems, maxItems;
  std::vector<int> prefixItems;
  // Applies to the items after those covered by prefixItems.
  std::optional<int> items;
  // The order comes from walking a nlohmann object, whose default map sorts by key. CheckObject
  // relies on it.
  std::vector<std::pair<std::string, int>> properties;  // by name
  std::optional<int> additionalProperties;
  std::vector<std::string> required;
  std::vector<int> allOf, anyOf, oneOf;
  std::optional<int> notSchema;

  // Subschemas applied to the same instance value: a cycle through these alone never ends.
  std::vector<int> InPlace() const {
    // Subschemas for items and members are left out on purpose: they step down into the document,
    // which is finite, so a cycle through them ends.
    std::vector<int> out(allOf);
    out.insert(out.end(), anyOf.begin(), anyOf.end());
    out.insert(out.end(), oneOf.begin(), oneOf.end());
    if (ref) out.push_back(*ref);
    if (notSchema) out.push_back(*notSchema);
    return out;
  }

  // Every subschema, wherever it applies.
  template <class Visit>
  void ForEachChild(Visit visit) {
    // The visitor gets each index by reference and may change it, which is how SkipPlainReferences
    // redirects children.
    for (std::vector<int>* list : {&prefixItems, &allOf, &anyOf, &oneOf})
      for (int& child : *list) visit(child);
    for (auto& [name, child] : properties) visit(child);
    for (std::optional<int>* child : {&ref, &items, &additionalProperties, &notSchema})
      if (*child) visit(**child);
  }

  // A schema of annotations alone passes every value without counting a check; one that only
  // refers to another (`besidesRef`) checks exactly what that one does.
  bool AcceptsAnything(bool besidesRef = false) const {
    // A new keyword field must be tested here as well, or a schema that uses nothing else would be
    // passed without being checked.
    return !rejectsEverything && (besidesRef || !ref) && types == 0 && !constValue && !enumValues && !minimum &&
           !maximum && !minLength && !pattern && !minItems && !maxItems && prefixItems.empty() && !items &&
           properties.empty() && !additionalProperties && required.empty() && allOf.empty() && anyOf.empty() &&
           oneOf.empty() && !notSchema;
  }
  // {"$ref": "#/$defs/a", "title": "x"} only refers on; with a "type" beside the reference it
  // checks something itself and has to stay in the path.
  bool OnlyRefers() const { return ref && AcceptsAnything(true); }
};

// Escapes in one pass, so the "~" it writes is not escaped again: "a/b" becomes "a~1b" and "a~b"
// becomes "a~0b".
std::string EscapeToken(std::string_view token) {
  std::string out;
  for (char c : token) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// Reads both escapes in one pass, so "~01" gives "~1"; replacing "~0" first and "~1" afterwards
// would turn it into "/". A "~" that starts no escape is kept.
std::string UnescapeToken(std::string_view token) {
  std::string out;
  for (size_t i = 0; i < token.size(); ++i) {
    if (token[i] == '~' && i + 1 < token.size() && (token[i + 1] == '0' || token[i + 1] == '1')) {
      out += token[i + 1] == '0' ? '~' : '/';
      ++i;
    } else {
      out += token[i];
    }
  }
  return out;
}

std::string Child(const std::string& pointer, std::string_view member) { return pointer + "/" + EscapeToken(member); }
std::string Child(const std::string& pointer, size_t index) { return pointer + "/" + std::to_string(index); }

// Being [[noreturn]], it lets functions such as Resolve and ReadPattern end in an error without a
// return value. FromFile adds the file name to the message.
[[noreturn]] void SchemaError(const std::string& where, const std::string& message) {
  throw std::runtime_error("schema " + (where.empty() ? std::string("/") : where) + ": " + message);
}

bool IsInteger(const JsonNode& v) {
  if (v.kind == JsonKind::Integer || v.kind == JsonKind::Unsigned) return true;
  if (v.kind != JsonKind::Float) return false;
  // A float without a fraction counts as an integer: 2.0 passes, 2.5 does not. Infinity needs its
  // own test because its floor equals itself.
  return std::isfinite(v.real) && std::floor(v.real) == v.real;
}

bool HasType(const JsonNode& v, TypeBit bit) {
  switch (bit) {
    case kNull:
      return v.kind == JsonKind::Null;
    case kBoolean:
      return v.kind == JsonKind::Bool;
    case kObject:
      return v.kind == JsonKind::Object;
    case kArray:
      return v.kind == JsonKind::Array;
    case kNumber:
      return v.IsNumber();
    case kString:
      return v.kind == JsonKind::String;
    case kInteger:
      return IsInteger(v);
  }
  return false;
}

// long double holds every 64-bit integer exactly, so large integer bounds compare without rounding.
long double NumberValue(const json& v) {
  // The unsigned test comes first because is_number_integer is true for unsigned values too, and
  // reading a large one as int64_t would change it.
  if (v.is_number_unsigned()) return static_cast<long double>(v.get<uint64_t>());
  if (v.is_number_integer()) return static_cast<long double>(v.get<int64_t>());
  return static_cast<long double>(v.get<double>());
}

long double NumberValue(const JsonNode& v) {
  if (v.kind == JsonKind::Unsigned) return static_cast<long double>(v.whole);
  if (v.kind == JsonKind::Integer) return static_cast<long double>(v.integer);
  return static_cast<long double>(v.real);
}

// Counts no further than `enough`: a minimum length needs no more.
size_t CodePoints(std::string_view utf8, size_t enough) {
  size_t count = 0;
  // Continuation bytes of UTF-8 have the form 10xxxxxx and are not counted, so a two-byte letter
  // such as "é" counts once.
  for (size_t i = 0; i < utf8.size() && count < enough; ++i)
    count += (static_cast<unsigned char>(utf8[i]) & 0xC0u) != 0x80u;
  return count;
}

std::string Plural(size_t n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

// With " or " as `last`, three words join as "a, b or c"; a single word comes out alone.
std::string JoinWords(const std::vector<std::string>& words, const char* last) {
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += i + 1 == words.size() ? last : ", ";
    out += words[i];
  }
  return out;
}

// Reads a schema document into nodes: node 0 is the root, then one node per $defs entry, then the rest.
class Compiler {
 public:
  // Definitions get their indices before any schema is read, so a reference can point at one that
  // is compiled later, or at the one it stands in. Loops must be refused before references are
  // skipped, because skipping follows a chain until it ends.
  explicit Compiler(const json& root) {
    // Slot 0 is taken first, so "#" can resolve to the root before the root is compiled.
    nodes_.emplace_back();
    if (root.is_object()) ReserveDefinitions(root);
    for (const auto& [name, index] : definitions_) {
      const std::string where = Child("/$defs", name);
      CompileInto(index, root.at("$defs").at(name), where);
    }
    CompileInto(0, root, "");
    RefuseEndlessLoops();
    SkipPlainReferences();
  }

  // Moves the list out and leaves the compiler empty, so it is good for one call.
  std::vector<Node> Take() { return std::move(nodes_); }

 private:
  void ReserveDefinitions(const json& root) {
    const auto defs = root.find("$defs");
    if (defs == root.end()) return;
    // Checked here because ReadKeyword looks at where $defs stands, not at what it holds.
    if (!defs->is_object()) SchemaError("/$defs", "expected an object of schemas");
    for (const auto& [name, schema] : defs->items()) {
      definitions_[name] = static_cast<int>(nodes_.size());
      nodes_.emplace_back();
    }
  }

  int Compile(const json& schema, const std::string& where) {
    // The slot is claimed before the children claim theirs. An index stays valid while the vector
    // grows; a reference to the node would not.
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    CompileInto(index, schema, where);
    return index;
  }

  // Builds the node aside and moves it in last: compiling children grows nodes_.
  void CompileInto(int index, const json& schema, const std::string& where) {
    Node node;
    node.location = where;
    if (schema.is_boolean()) {
      // The schema `true` leaves the node empty, and an empty node accepts any value.
      node.rejectsEverything = !schema.get<bool>();
    } else if (schema.is_object()) {
      for (const auto& [keyword, value] : schema.items()) ReadKeyword(node, keyword, value, where);
    } else {
      SchemaError(where, "expected a schema (an object or true/false)");
    }
    nodes_[static_cast<size_t>(index)] = std::move(node);
  }

  // Each keyword fills fields of its own, so the order in which they come does not matter. A
  // misspelt "minItem" ends in the last branch as an error.
  void ReadKeyword(Node& node, const std::string& keyword, const json& value, const std::string& where) {
    const std::string at = Child(where, keyword);
    if (keyword == "title" || keyword == "description" || keyword == "$comment" || keyword == "$id") {
      if (!value.is_string()) SchemaError(at, "expected a string");
    } else if (keyword == "$schema") {
      if (value != kDraft) SchemaError(at, std::string("only draft 2020-12 is supported (\"") + kDraft + "\")");
    } else if (keyword == "$defs") {
      // Its entries are compiled by the constructor, so nothing is read here; `where` is empty for
      // the root alone.
      if (!where.empty()) SchemaError(at, "$defs is only supported at the root");
    } else if (keyword == "$ref") {
      // Other keywords may stand beside a reference, and then both apply.
      node.ref = Resolve(value, at);
    } else if (keyword == "type") {
      ReadTypes(node, value, at);
    } else if (keyword == "const") {
      node.constValue = value;
    } else if (keyword == "enum") {
      if (!value.is_array() || value.empty()) SchemaError(at, "expected a non-empty array");
      node.enumValues = value;
    } else if (keyword == "minimum" || keyword == "maximum") {
      if (!value.is_number()) SchemaError(at, "expected a number");
      (keyword == "minimum" ? node.minimum : node.maximum) = value;
    } else if (keyword == "minLength") {
      node.minLength = Count(value, at);
    } else if (keyword == "pattern") {
      node.pattern = ReadPattern(value, at);
      node.patternText = value.get<std::string>();
    } else if (keyword == "minItems" || keyword == "maxItems") {
      (keyword == "minItems" ? node.minItems : node.maxItems) = Count(value, at);
    } else if (keyword == "prefixItems") {
      node.prefixItems = CompileList(value, at);
    } else if (keyword == "items") {
      node.items = Compile(value, at);
    } else if (keyword == "properties") {
      if (!value.is_object()) SchemaError(at, "expected an object of schemas");
      for (const auto& [name, schema] : value.items())
        node.properties.emplace_back(name, Compile(schema, Child(at, name)));
    } else if (keyword == "additionalProperties") {
      // The schema `false` becomes a node that rejects everything, which CheckObject recognises to
      // report an unknown member.
      node.additionalProperties = Compile(value, at);
    } else if (keyword == "required") {
      node.required = ReadNames(value, at);
    } else if (keyword == "allOf" || keyword == "anyOf" || keyword == "oneOf") {
      (keyword == "allOf" ? node.allOf : keyword == "anyOf" ? node.anyOf : node.oneOf) = CompileList(value, at);
    } else if (keyword == "not") {
      node.notSchema = Compile(value, at);
    } else {
      SchemaError(where, "unsupported keyword \"" + keyword + "\"");
    }
  }

  int Resolve(const json& ref, const std::string& at) {
    if (!ref.is_string()) SchemaError(at, "expected a string");
    const std::string text = ref.get<std::string>();
    if (text == "#") return 0;
    const std::string prefix = "#/$defs/";
    if (text.compare(0, prefix.size(), prefix) == 0) {
      const std::string name = text.substr(prefix.size());
      // A "/" would lead deeper than a definition, so "#/$defs/a/b" is refused. A definition
      // really named "a/b" is written "#/$defs/a~1b" and unescaped for the lookup.
      if (name.find('/') == std::string::npos) {
        if (auto it = definitions_.find(UnescapeToken(name)); it != definitions_.end()) return it->second;
      }
    }
    SchemaError(at, "cannot resolve \"" + text + "\": only \"#\" and \"#/$defs/NAME\" of this file are supported");
  }

  void ReadTypes(Node& node, const json& value, const std::string& at) {
    // A single name is treated as a list of one, so "string" and ["string"] compile alike.
    const std::vector<std::string> names =
        value.is_string() ? std::vector<std::string>{value.get<std::string>()} : ReadNames(value, at);
    if (names.empty()) SchemaError(at, "expected at least one type");
    for (const std::string& name : names) {
      const TypeName* found = nullptr;
      for (const TypeName& t : kTypeNames)
        if (name == t.keyword) found = &t;
      if (!found) SchemaError(at, "unknown type \"" + name + "\"");
      if (node.types & found->bit) SchemaError(at, "type \"" + name + "\" is listed twice");
      node.types |= found->bit;
      node.typesInOrder.push_back(found->bit);
    }
  }

  static size_t Count(const json& value, const std::string& at) {
    // nlohmann parses 5 as unsigned, but a document built in code from an int holds it as signed,
    // so both kinds are taken. 5.0 is a float and is refused.
    if (!value.is_number_unsigned() && !(value.is_number_integer() && value.get<int64_t>() >= 0))
      SchemaError(at, "expected a non-negative integer");
    return value.get<size_t>();
  }

  // Compiling here makes a bad pattern fail when the schema is built rather than at the first
  // string it is used on.
  static std::regex ReadPattern(const json& value, const std::string& at) {
    if (!value.is_string()) SchemaError(at, "expected a string");
    try {
      return std::regex(value.get<std::string>(), std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
      SchemaError(at, "not a valid regular expression: " + std::string(e.what()));
    }
  }

  // An empty array is accepted, which suits "required"; ReadTypes refuses it for itself.
  static std::vector<std::string> ReadNames(const json& value, const std::string& at) {
    if (!value.is_array()) SchemaError(at, "expected an array of strings");
    std::vector<std::string> names;
    for (const json& name : value) {
      if (!name.is_string()) SchemaError(at, "expected an array of strings");
      names.push_back(name.get<std::string>());
    }
    return names;
  }

  std::vector<int> CompileList(const json& value, const std::string& at) {
    if (!value.is_array() || value.empty()) SchemaError(at, "expected a non-empty array of schemas");
    std::vector<int> out;
    for (size_t i = 0; i < value.size(); ++i) out.push_back(Compile(value[i], Child(at, i)));
    return out;
  }

  // {"$ref": "#"} at the root, or two definitions referring to each other, would recurse forever
  // on any document: refuse such a schema instead of overflowing the stack while checking.
  void RefuseEndlessLoops() const {
    // kOnPath marks the nodes of the current chain, kDone those explored without finding a loop.
    // Meeting a kDone node again is no loop: two branches may share a definition. If "a" refers to
    // "b" and "b" to "a", the walk marks both kOnPath, meets "a" again and refuses. {"items":
    // {"$ref": "#"}} passes, since InPlace leaves items out.
    enum class Mark { kUnseen, kOnPath, kDone };
    std::vector<Mark> marks(nodes_.size(), Mark::kUnseen);
    // A lambda cannot name itself, so it receives itself as `self` to recurse.
    auto visit = [&](auto& self, int index) -> void {
      Mark& mark = marks[static_cast<size_t>(index)];
      if (mark == Mark::kDone) return;
      if (mark == Mark::kOnPath)
        SchemaError(nodes_[static_cast<size_t>(index)].location, "$ref loop that never goes into the document");
      mark = Mark::kOnPath;
      for (int next : nodes_[static_cast<size_t>(index)].InPlace()) self(self, next);
      marks[static_cast<size_t>(index)] = Mark::kDone;
    };
    // Starting from each node also finds loops in definitions that nothing refers to and in those
    // reached through members or items.
    for (size_t i = 0; i < nodes_.size(); ++i) visit(visit, static_cast<int>(i));
  }

  // Points each parent past the schemas that only refer on (the document's object and vector
  // definitions are reached that way thousands of times); safe once loops are refused.
  void SkipPlainReferences() {
    // Follows a chain to the first node that checks something or has no reference: if A only
    // refers to B and B only to C, both lead to C.
    auto target = [&](int index) {
      while (nodes_[static_cast<size_t>(index)].OnlyRefers()) index = *nodes_[static_cast<size_t>(index)].ref;
      return index;
    };
    // Skipped nodes stay in the list, so the indices hold. A root that only refers has no parent
    // to redirect and still goes through CheckRef.
    for (Node& node : nodes_) node.ForEachChild([&](int& child) { child = target(child); });
    for (Node& node : nodes_) node.acceptsAnything = node.AcceptsAnything();
  }

  std::vector<Node> nodes_;
  std::map<std::string, int> definitions_;
};

// Walks a document against the nodes. Counts the checks passed, so that when every alternative of
// anyOf/oneOf fails, the one that matched the document furthest is the one reported.
class Checker {
 public:
  // Holds a reference, so the node list must outlive the checker.
  explicit Checker(const std::vector<Node>& nodes) : nodes_(nodes) {}

  using Result = std::optional<SchemaViolation>;

  // Stops at the first violation. The type is checked before bounds, text, items and members, so a
  // value of the wrong kind is reported as that. Steps meant for another kind let the value pass:
  // minLength says nothing about the number 5, so a schema that wants text needs "type" as well.
  Result Check(int index, const JsonNode& v, const JsonPointerPath& pointer) {
    const Node& node = nodes_[static_cast<size_t>(index)];
    if (node.acceptsAnything) return std::nullopt;
    if (node.rejectsEverything) return Violation(pointer, "not allowed here");
    // Called one by one rather than through a table, so that the steps a node lacks inline away.
    if (Result violation = CheckRef(node, v, pointer)) return violation;
    if (Result violation = CheckType(node, v, pointer)) return violation;
    if (Result violation = CheckValue(node, v, pointer)) return violation;
    if (Result violation = CheckBounds(node, v, pointer)) return violation;
    if (Result violation = CheckString(node, v, pointer)) return violation;
    if (Result violation = CheckArray(node, v, pointer)) return violation;
    if (Result violation = CheckObject(node, v, pointer)) return violation;
    if (Result violation = CheckAllOf(node, v, pointer)) return violation;
    if (Result violation = CheckAnyOf(node, v, pointer)) return violation;
    if (Result violation = CheckOneOf(node, v, pointer)) return violation;
    if (Result violation = CheckNot(node, v, pointer)) return violation;
    return std::nullopt;
  }

 private:
  static Result Violation(const JsonPointerPath& pointer, std::string message) {
    return SchemaViolation{pointer.ToString(), std::move(message)};
  }

  // Records one passed check; returns "no violation" for the caller to pass on.
  Result Passed() {
    ++passed_;
    return std::nullopt;
  }

  Result CheckRef(const Node& node, const JsonNode& v, const JsonPointerPath& pointer) {
    if (!node.ref) return std::nullopt;
    return Check(*node.ref, v, pointer);
  }

  Result CheckType(const Node& node, const JsonNode& v, const JsonPointerPath& pointer) {
    if (node.types == 0) return std::nullopt;
    // Words are gathered as the types fail: ["string", "null"] against 5 reports "expected a
    // string or null".
    std::vector<std::string> words;
    for (TypeBit bit : node.typesInOrder) {
      if (HasType(v, bit)) return Passed();
      for (const TypeName& t : kTypeNames)
        if (t.bit == bit) words.push_back(t.inWords);
    }
    return Violation(pointer, "expected " + JoinWords(words, " or "));
  }

  Result CheckValue(const Node& node, const JsonNode& v, const JsonPointerPath& pointer) {
    if (node.constValue) {
      // nlohmann compares numbers across kinds, so 1.0 satisfies a const of 1. A passed const does
      // not return, because an enum in the same schema still has to be checked.
      if (ToJson(v) != *node.constValue) return Violation(pointer, "must be " + node.constValue->dump());
      Passed();
    }
    if (node.enumValues) {
      const json value = ToJson(v);
      for (const json& allowed : *node.enumValues)
        if (value == allowed) return Passed();
      std::vector<std::string> words;
      for (const json& allowed : *node.enumValues) words.push_back(allowed.dump());
      return Violation(pointer, (words.size() == 1 ? "must be " : "must be one of ") + JoinWords(words, ", "));
    }
    return std::nullopt;
  }

  Result CheckBounds(const Node& node, const JsonNode& v, const JsonPointerPath& pointer) {
    if (!v.IsNumber()) return std::nullopt;
    if (node.minimum) {
      // Both bounds are inclusive: with a minimum of 0, 0 passes and -1 reports "expected at least
      // 0".
      if (NumberValue(v) < NumberValue(*node.minimum))
        return Violation(pointer, "expected at least " + node.minimum->dump());
      Passed();
    }
    if (node.maximum) {
      if (NumberValue(v) > NumberValue(*node.maximum))
        return Violation(pointer, "expected at most " + node.maximum->dump());
      Passed();
    }
    return std::nullopt;
  }

  Result CheckString(const Node& node, const JsonNode& v, const JsonPointerPath& pointer) {
    if (v.kind != JsonKind::String) return std::nullopt;
    const std::string_view text = v.Text();
    if (node.minLength) {
      // The count stops at the minimum, which is enough to decide: five characters against a
      // minimum of 2 count as 2, and 2 is not less than 2.
      if (CodePoints(text, *node.minLength) < *node.minLength)
        return Violation(pointer, *node.minLength == 1 ? "must not be empty"
                                                       : "expected at least " + Plural(*node.minLength, "character"));
      Passed();
    }
    if (node.pattern) {
      // The pattern may match anywhere in the text: "[0-9]" accepts "a1". A pattern for the whole
      // text needs ^ and $.
      if (!std::regex_search(text.begin(), text.end(), *node.pattern))
        return Violation(pointer, "must match the pattern " + json(node.patternText).dump());
      Passed();
    }
    return std::nullopt;
  }

  Result CheckArray(const Node& node, const JsonNode& v, const JsonPointerPath& pointer) {
    if (v.kind != JsonKind::Array) return std::nullopt;
    if (node.minItems) {
      if (v.count < *node.minItems) return Violation(pointer, "expected at least " + Plural(*node.minItems, "item"));
      Passed();
    }
    if (node.maxItems) {
      if (v.count > *node.maxItems) return Violation(pointer, "expected at most " + Plural(*node.maxItems, "item"));
      Passed();
    }
    for (size_t i = 0; i < v.count; ++i) {
      // With two prefixItems, items 0 and 1 use those and the ones from 2 on use `items`; without
      // `items` the rest pass unchecked. An array shorter than the prefix is no violation here,
      // that is for minItems to say.
      const std::optional<int> schema = i < node.prefixItems.size() ? node.prefixItems[i] : node.items;
      if (!schema) continue;
      if (Result violation = Check(*schema, v.children[i], JsonPointerPath(pointer, i))) return violation;
    }
    return std::nullopt;
  }

  Result CheckObject(const Node& node, const JsonNode& v, const JsonPointerPath& pointer) {
    if (v.kind != JsonKind::Object) return std::nullopt;
    // Members and properties both come in name order: one walk pairs them.
    auto property = node.properties.begin();
    // With properties "a" and "c" and members "b" and "c", member "b" moves the walk on from "a"
    // to "c" and is unknown, then "c" is found. The walk never goes back, so it needs both sides
    // sorted alike.
    for (const JsonNode& member : v.Children()) {
      while (property != node.properties.end() && NameBefore(property->first, member.Key())) ++property;
      const bool known = property != node.properties.end() && property->first == member.Key();
      const std::optional<int> schema = known ? property->second : node.additionalProperties;
      if (!schema) continue;
      // A member the object does not list at all is the object's fault: point at the object.
      if (!known && nodes_[static_cast<size_t>(*schema)].rejectsEverything)
        return Violation(pointer, "unknown member " + json(std::string(member.Key())).dump());
      if (Result violation = Check(*schema, member, JsonPointerPath(pointer, member.Key()))) return violation;
    }
    // Runs after the members, so a bad member is reported before a missing one.
    for (const std::string& name : node.required)
      if (!v.Find(name)) return Violation(pointer, "missing member " + json(name).dump());
    // The whole list of required names counts as one passed check, however long it is.
    if (!node.required.empty()) Passed();
    return std::nullopt;
  }

  Result CheckAllOf(const Node& node, const JsonNode& v, const JsonPointerPath& pointer) {
    // The branches count their own checks, so nothing is added for allOf itself.
    for (int branch : node.allOf)
      if (Result violation = Check(branch, v, pointer)) return violation;
    return std::nullopt;
  }

  struct Attempt {
    Result violation;
    size_t passed;  // checks passed inside the branch before it failed (or in all, if it matched)
  };

  Attempt Try(int branch, const JsonNode& v, const JsonPointerPath& pointer) {
    // Takes the count back afterwards, so checks made in a branch weigh nothing unless the caller
    // adds them again. CheckNot does not, and counts its own success as one.
    const size_t before = passed_;
    Result violation = Check(branch, v, pointer);
    const size_t passed = passed_ - before;
    passed_ = before;
    return {std::move(violation), passed};
  }

  // Counts tokens: "/objects/0/name" has depth 3. A "/" inside a member name is written "~1" and
  // does not disturb the count.
  static size_t Depth(const std::string& pointer) {
    return static_cast<size_t>(std::count(pointer.begin(), pointer.end(), '/'));
  }

  // Both attempts must have failed, since their violations are read. Take {"kind": "b", "size":
  // "x"} and two forms that want an object: one with kind "a" fails after 1 passed check, one with
  // kind "b" and a numeric size after 2, so the wrong size is reported. On equal counts the deeper
  // place wins, and on a full tie the earlier branch stays.
  static bool GotFurther(const Attempt& a, const Attempt& b) {
    if (a.passed != b.passed) return a.passed > b.passed;
    return Depth(a.violation->pointer) > Depth(b.violation->pointer);
  }

  // Runs each branch; returns how many matched and keeps the furthest failure for the report.
  size_t Alternatives(const std::vector<int>& branches, const JsonNode& v, const JsonPointerPath& pointer,
                      bool stopAtFirst, Attempt& furthestFailure) {
    size_t matched = 0;
    size_t passedInMatch = 0;
    for (int branch : branches) {
      Attempt attempt = Try(branch, v, pointer);
      if (!attempt.violation) {
        if (matched++ == 0) passedInMatch = attempt.passed;
        // anyOf needs one match and can stop; oneOf has to run each branch to notice a second
        // match.
        if (stopAtFirst) break;
      } else if (!furthestFailure.violation || GotFurther(attempt, furthestFailure)) {
        furthestFailure = std::move(attempt);
      }
    }
    // Puts back the count of one branch, the first match or else the furthest failure. Adding up
    // the branches would make a form with many alternatives look closer to the document in an
    // enclosing anyOf or oneOf.
    passed_ += matched > 0 ? passedInMatch : furthestFailure.passed;
    return matched;
  }

  Result CheckAnyOf(const Node& node, const JsonNode& v, const JsonPointerPath& pointer) {
    if (node.anyOf.empty()) return std::nullopt;
    // No violation here means that no failure has been kept yet.
    Attempt furthest{std::nullopt, 0};
    // The branch's own violation is passed on, so the report points at the place inside the
    // document that failed.
    if (Alternatives(node.anyOf, v, pointer, true, furthest) == 0) return furthest.violation;
    return Passed();
  }

  Result CheckOneOf(const Node& node, const JsonNode& v, const JsonPointerPath& pointer) {
    if (node.oneOf.empty()) return std::nullopt;
    Attempt furthest{std::nullopt, 0};
    // With the branches {"type": "number"} and {"type": "integer"}, 3 matches both and is refused,
    // while 3.5 matches one and passes.
    const size_t matched = Alternatives(node.oneOf, v, pointer, false, furthest);
    if (matched == 0) return furthest.violation;
    if (matched > 1)
      return Violation(pointer, "matches " + std::to_string(matched) + " of the allowed forms, expected exactly one");
    return Passed();
  }

  Result CheckNot(const Node& node, const JsonNode& v, const JsonPointerPath& pointer) {
    if (!node.notSchema) return std::nullopt;
    // A violation inside the branch is the wanted outcome here, and its message is dropped.
    if (!Try(*node.notSchema, v, pointer).violation)
      return Violation(pointer, "matches a form that is not allowed here");
    return Passed();
  }

  const std::vector<Node>& nodes_;
  // Grows during one validation and is compared by differences in Try.
  size_t passed_ = 0;
};

}  // namespace

struct JsonSchema::Compiled {
  std::vector<Node> nodes;  // node 0 is the root schema
};

// Throws std::runtime_error for a schema it cannot compile, so an object that exists has a
// complete node list. The nodes copy what they need, and `schema` can go with the call.
JsonSchema::JsonSchema(nlohmann::json schema) {
  auto compiled = std::make_shared<Compiled>();
  compiled->nodes = Compiler(schema).Take();
  compiled_ = std::move(compiled);
}

JsonSchema JsonSchema::FromFile(const std::filesystem::path& schemaFile) {
  std::ifstream in(schemaFile, std::ios::binary);
  if (!in) throw std::runtime_error(schemaFile.string() + ": cannot read the schema file");
  // Two handlers are needed because nlohmann's parse_error does not derive from
  // std::runtime_error.
  try {
    return JsonSchema(json::parse(in));
  } catch (const json::parse_error& e) {
    throw std::runtime_error(schemaFile.string() + ": not valid JSON: " + e.what());
  } catch (const std::runtime_error& e) {
    // Errors from compiling name a place in the schema but not the file, which is put in front
    // here.
    throw std::runtime_error(schemaFile.string() + ": " + e.what());
  }
}

std::optional<SchemaViolation> JsonSchema::Validate(const nlohmann::json& instance) const {
  // The tree is a temporary that lives to the end of this statement, and so through the whole
  // check.
  return ValidateTree(JsonTree::Of(instance)->Root());
}

std::optional<SchemaViolation> JsonSchema::ValidateTree(const JsonNode& instance) const {
  // A new Checker starts its count at zero, so validations with the same schema do not affect one
  // another.
  return Checker(compiled_->nodes).Check(0, instance, JsonPointerPath());
}

}  // namespace engine
