#include "engine/data/JsonTreeBuilder.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

using Members = std::vector<JsonNode>::iterator;

// Written files list members in name order, which is checked in one pass; otherwise the last of
// each name stays, as nlohmann keeps it. Returns the new end.
Members PutInNameOrder(Members begin, Members end) {
  const auto byName = [](const JsonNode& a, const JsonNode& b) { return NameBefore(a.Key(), b.Key()); };
  if (std::adjacent_find(begin, end,
                         [](const JsonNode& a, const JsonNode& b) { return !NameBefore(a.Key(), b.Key()); }) == end)
    return end;
  std::stable_sort(begin, end, byName);
  Members out = begin;
  for (Members it = begin; it != end; ++it)
    if (std::next(it) == end || std::next(it)->Key() != it->Key()) *out++ = std::move(*it);
  return out;
}

bool HasChildren(JsonKind kind) { return kind == JsonKind::Array || kind == JsonKind::Object; }

}  // namespace

void JsonTreeBuilder::Reserve(size_t values) { tree_.nodes_.reserve(values); }

void JsonTreeBuilder::Scalar(JsonNode node) {
  node.SetKey(TakeKey());
  pending_.push_back(node);
}

void JsonTreeBuilder::Open(JsonKind kind) { open_.push_back(Container{pending_.size(), kind, TakeKey()}); }

void JsonTreeBuilder::Close() {
  const Container container = open_.back();
  open_.pop_back();
  const Members begin = pending_.begin() + static_cast<std::ptrdiff_t>(container.start);
  const Members end = container.kind == JsonKind::Object ? PutInNameOrder(begin, pending_.end()) : pending_.end();
  JsonNode node;
  node.kind = container.kind;
  node.SetKey(container.key);
  node.count = static_cast<uint32_t>(end - begin);
  // Where the children start, until Finish can point at them: the nodes may still move.
  node.whole = tree_.nodes_.size();
  tree_.nodes_.insert(tree_.nodes_.end(), begin, end);
  pending_.resize(container.start);
  pending_.push_back(node);
}

void JsonTreeBuilder::Finish() {
  tree_.nodes_.push_back(pending_.back());
  pending_.clear();
  for (JsonNode& node : tree_.nodes_) {
    if (!HasChildren(node.kind)) continue;
    node.children = tree_.nodes_.data() + node.whole;
  }
}

}  // namespace engine
