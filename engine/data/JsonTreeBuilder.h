#pragma once
// Lays out a JsonTree while its text is being read: values in reading order, each container's
// children moved next to each other when it closes, members put in name order there.
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/JsonTree.h"

namespace engine {

class JsonTreeBuilder {
 public:
  explicit JsonTreeBuilder(JsonTree& tree) : tree_(tree) {}

  // Room for `values` values at once, so that the tree is laid out without moving.
  void Reserve(size_t values);
  // The name of the member whose value comes next.
  void Key(std::string_view name) { key_ = name; }
  // A value without children: kind and contents set, the key is added here.
  void Scalar(JsonNode node);
  void Open(JsonKind kind);  // Array or Object
  void Close();
  // Ends the tree with the one value left open as its root.
  void Finish();

 private:
  struct Container {
    size_t start;  // its first child in pending_
    JsonKind kind;
    std::string_view key;
  };

  std::string_view TakeKey() { return std::exchange(key_, std::string_view()); }

  JsonTree& tree_;
  std::vector<JsonNode> pending_;  // children of the open containers, and the closed root
  std::vector<Container> open_;
  std::string_view key_;
};

}  // namespace engine
