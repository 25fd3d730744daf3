/*
 * Converts nlohmann documents to flat trees and back, finds members by name, and compares, hashes
 * and measures nodes. Of and Adopting walk a document and feed its values to a JsonTreeBuilder,
 * which lays out the nodes; ToJson goes the other way. Nodes view their characters, so the Keep
 * methods store text in the tree for them to point at. Find, SameJsonNode and HashJsonNode rely on
 * the name order the builder gives members when an object closes.
 */
#include "engine/data/JsonTree.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/data/JsonTreeBuilder.h"

namespace engine {

namespace {

using nlohmann::json;

JsonNode Scalar(const json& value) {
  JsonNode node;
  switch (value.type()) {
    case json::value_t::string:
      node.kind = JsonKind::String;
      // Taken by reference because the node only views the characters: a copied string would be
      // gone on return.
      node.SetText(value.get_ref<const std::string&>());
      break;
    case json::value_t::boolean:
      node.kind = JsonKind::Bool;
      node.boolean = value.get<bool>();
      break;
    case json::value_t::number_integer:
      node.kind = JsonKind::Integer;
      node.integer = value.get<int64_t>();
      break;
    case json::value_t::number_unsigned:
      node.kind = JsonKind::Unsigned;
      node.whole = value.get<uint64_t>();
      break;
    case json::value_t::number_float:
      node.kind = JsonKind::Float;
      node.real = value.get<double>();
      break;
    default:  // null; binary and discarded values come from no text
      break;
  }
  return node;
}

// Adds a value without children, or opens a container; says which.
bool Enter(JsonTreeBuilder& builder, const json& value) {
  if (!value.is_structured()) {
    builder.Scalar(Scalar(value));
    return false;
  }
  builder.Open(value.is_object() ? JsonKind::Object : JsonKind::Array);
  return true;
}

// Without a call per level: the plain parser takes any nesting, and its documents come here.
void Add(JsonTreeBuilder& builder, const json& document) {
  // Each entry is an open container and its next child. {"a":[1]} gives Open, Key a, Open, Scalar
  // 1, Close, Close.
  std::vector<std::pair<const json*, json::const_iterator>> open;
  if (Enter(builder, document)) open.emplace_back(&document, document.begin());
  while (!open.empty()) {
    auto& [container, next] = open.back();
    if (next == container->end()) {
      builder.Close();
      open.pop_back();
      continue;
    }
    const json& value = *next;
    // The key goes first: the builder attaches it to the next Scalar or Open and then forgets it.
    if (container->is_object()) builder.Key(next.key());
    // Advance before entering the child: emplace_back may move the stack and leave `next`
    // dangling.
    ++next;
    if (Enter(builder, value)) open.emplace_back(&value, value.begin());
  }
}

// Depends on order, so swapping two array items normally changes the hash.
size_t Mix(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)); }

}  // namespace

const JsonNode* JsonNode::Find(std::string_view name) const {
  if (kind != JsonKind::Object) return nullptr;
  const std::span<const JsonNode> members = Children();
  // Binary search, correct only while members stand in NameBefore order; the builder keeps one
  // member per name, so the first candidate decides.
  const auto it =
      std::lower_bound(members.begin(), members.end(), name,
                       [](const JsonNode& member, std::string_view n) { return NameBefore(member.Key(), n); });
  return it != members.end() && it->Key() == name ? &*it : nullptr;
}

std::unique_ptr<JsonTree> JsonTree::Of(const json& document) {
  auto tree = std::make_unique<JsonTree>();
  JsonTreeBuilder builder(*tree);
  Add(builder, document);
  // Until this runs, containers hold the index of their first child instead of a pointer, and Root
  // has no node to return.
  builder.Finish();
  return tree;
}

std::unique_ptr<JsonTree> JsonTree::Adopting(json document) {
  auto tree = std::make_unique<JsonTree>();
  // Moved in before the walk, so that the nodes view strings the tree itself owns.
  tree->document_ = std::move(document);
  JsonTreeBuilder builder(*tree);
  Add(builder, tree->document_);
  builder.Finish();
  return tree;
}

std::string_view JsonTree::KeepText(std::string text) {
  // The view is taken after the move, since a short string's characters change address with it. A
  // second call would invalidate views of the first text.
  text_ = std::move(text);
  return text_;
}

std::string_view JsonTree::KeepCopy(std::string_view text, size_t padding) {
  copy_ = std::make_unique<char[]>(text.size() + padding);
  std::memcpy(copy_.get(), text.data(), text.size());
  return {copy_.get(), text.size()};
}

// A deque leaves its elements in place as it grows, so earlier views stay valid even for short
// strings stored inside the string object.
std::string_view JsonTree::KeepString(std::string_view unescaped) { return strings_.emplace_back(unescaped); }

json ToJson(const JsonNode& node) {
  switch (node.kind) {
    case JsonKind::Null:
      return json();
    case JsonKind::Bool:
      return json(node.boolean);
    case JsonKind::Integer:
      return json(node.integer);
    case JsonKind::Unsigned:
      return json(node.whole);
    case JsonKind::Float:
      return json(node.real);
    case JsonKind::String:
      return json(std::string(node.Text()));
    case JsonKind::Array: {
      json out(json::value_t::array);
      auto& items = out.get_ref<json::array_t&>();
      items.reserve(node.count);
      for (const JsonNode& item : node.Children()) items.push_back(ToJson(item));
      return out;
    }
    case JsonKind::Object: {
      json out(json::value_t::object);
      auto& members = out.get_ref<json::object_t&>();
      // Members come in name order, so the end is always the right hint and no insertion has to
      // search.
      for (const JsonNode& member : node.Children()) members.emplace_hint(members.end(), member.Key(), ToJson(member));
      return out;
    }
  }
  return json();
}

bool SameJsonNode(const JsonNode& a, const JsonNode& b) {
  // Integer 1 and Unsigned 1 differ here. The two nodes' own keys are not compared, only those of
  // their children.
  if (a.kind != b.kind || a.count != b.count) return false;
  switch (a.kind) {
    case JsonKind::Null:
      return true;
    case JsonKind::Bool:
      return a.boolean == b.boolean;
    case JsonKind::Integer:
      return a.integer == b.integer;
    case JsonKind::Unsigned:
      return a.whole == b.whole;
    case JsonKind::Float:
      return std::bit_cast<uint64_t>(a.real) == std::bit_cast<uint64_t>(b.real);
    case JsonKind::String:
      return a.Text() == b.Text();
    case JsonKind::Array:
    case JsonKind::Object:
      return std::equal(a.children, a.children + a.count, b.children,
                        [](const JsonNode& x, const JsonNode& y) { return x.Key() == y.Key() && SameJsonNode(x, y); });
  }
  return false;
}

// Must agree with SameJsonNode: whatever that ignores, such as the node's own key, stays out of
// the hash, so equal nodes hash alike.
size_t HashJsonNode(const JsonNode& node) {
  size_t hash = Mix(static_cast<size_t>(node.kind), node.count);
  switch (node.kind) {
    case JsonKind::Bool:
      return Mix(hash, node.boolean);
    case JsonKind::Integer:
      return Mix(hash, static_cast<size_t>(node.integer));
    case JsonKind::Unsigned:
      return Mix(hash, node.whole);
    case JsonKind::Float:
      return Mix(hash, std::bit_cast<uint64_t>(node.real));
    case JsonKind::String:
      return Mix(hash, std::hash<std::string_view>{}(node.Text()));
    case JsonKind::Array:
    case JsonKind::Object:
      for (const JsonNode& child : node.Children())
        hash = Mix(Mix(hash, std::hash<std::string_view>{}(child.Key())), HashJsonNode(child));
      return hash;
    default:
      return hash;
  }
}

size_t JsonDepth(const JsonNode& node) {
  size_t deepest = 0;
  std::vector<std::pair<const JsonNode*, size_t>> open{{&node, 0}};
  while (!open.empty()) {
    // Copied, not referenced, because the entry is popped before use. For [[1]] the depths 0 and 1
    // give 2; an empty array gives 1.
    const auto [at, depth] = open.back();
    open.pop_back();
    if (at->kind != JsonKind::Array && at->kind != JsonKind::Object) continue;
    deepest = std::max(deepest, depth + 1);
    for (const JsonNode& child : at->Children()) open.emplace_back(&child, depth + 1);
  }
  return deepest;
}

}  // namespace engine
