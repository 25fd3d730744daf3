#pragma once
// A parsed JSON document laid out flat, for checking and loading files: all values in one array,
// names and strings viewed in the text they were read from. A level's thousands of members cost
// no map node and no string each, and the whole goes at once. Objects list their members by name,
// the last of repeated ones kept, as nlohmann's objects hold them; values become nlohmann values
// only where they are kept (ToJson).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The kinds of nlohmann's values, numbers split the same way.
enum class JsonKind : uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

struct JsonNode {
  JsonKind kind = JsonKind::Null;
  bool boolean = false;  // Bool
  uint32_t count = 0;    // Array, Object: items or members
  union {
    int64_t integer = 0;       // Integer
    uint64_t whole;            // Unsigned
    double real;               // Float
    const char* text;          // String: unescaped, `textSize` bytes
    const JsonNode* children;  // Array, Object: `count` of them, members in name order
  };
  const char* key = nullptr;  // the member's name, for a member of an object: `keySize` bytes
  uint32_t keySize = 0;
  uint32_t textSize = 0;

  std::string_view Key() const { return {key, keySize}; }
  std::string_view Text() const { return {text, textSize}; }
  void SetKey(std::string_view name) {
    key = name.data();
    keySize = static_cast<uint32_t>(name.size());
  }
  void SetText(std::string_view unescaped) {
    text = unescaped.data();
    textSize = static_cast<uint32_t>(unescaped.size());
  }

  bool IsNumber() const { return kind == JsonKind::Integer || kind == JsonKind::Unsigned || kind == JsonKind::Float; }
  // The number as nlohmann's get<double>() gives it.
  double Number() const {
    return kind == JsonKind::Integer    ? static_cast<double>(integer)
           : kind == JsonKind::Unsigned ? static_cast<double>(whole)
                                        : real;
  }
  std::span<const JsonNode> Children() const { return {children, count}; }
  // The member of an object by name; null when it has none (or is no object).
  const JsonNode* Find(std::string_view name) const;
};
static_assert(sizeof(JsonNode) == 32, "a level holds hundreds of thousands of them");

class JsonTree {
 public:
  JsonTree() = default;
  JsonTree(const JsonTree&) = delete;
  JsonTree& operator=(const JsonTree&) = delete;

  // A tree viewing `document`, which must outlive it.
  static std::unique_ptr<JsonTree> Of(const nlohmann::json& document);
  // A tree of its own copy of `document`.
  static std::unique_ptr<JsonTree> Adopting(nlohmann::json document);

  const JsonNode& Root() const { return nodes_.back(); }

  // Keeps `text` with the tree, for views into it; returns where it now lies.
  std::string_view KeepText(std::string text);
  // Keeps a copy of `text` with `padding` bytes of room after it; returns the copy.
  std::string_view KeepCopy(std::string_view text, size_t padding);
  // Keeps a string no text holds as it is (one with escapes); returns where it lies.
  std::string_view KeepString(std::string_view unescaped);

 private:
  friend class JsonTreeBuilder;

  std::vector<JsonNode> nodes_;  // children before their container, the root last
  std::string text_;
  std::unique_ptr<char[]> copy_;
  std::deque<std::string> strings_;
  nlohmann::json document_;
};

// Member names in std::string's order; most differ in their first byte, looked at before any call.
inline bool NameBefore(std::string_view a, std::string_view b) {
  if (!a.empty() && !b.empty() && a.front() != b.front())
    return static_cast<unsigned char>(a.front()) < static_cast<unsigned char>(b.front());
  return a < b;
}

// The value as nlohmann makes it from the same text.
nlohmann::json ToJson(const JsonNode& node);

// Same kind, same contents, floats bit for bit (1 is not 1.0, nor 0.0 -0.0), as of their ToJson.
bool SameJsonNode(const JsonNode& a, const JsonNode& b);
size_t HashJsonNode(const JsonNode& node);
// Levels of arrays and objects from node down, 0 for a scalar; counted without a call per level,
// so that a caller can refuse a depth the recursive walks above would not survive.
size_t JsonDepth(const JsonNode& node);

}  // namespace engine
