#pragma once
// Where a walk over a JSON document currently is, as a chain of stack frames (parent, token), so
// that walking a large document allocates nothing: the RFC 6901 pointer text is made only when a
// place has to be reported or kept.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class JsonPointerPath {
 public:
  // The whole document; its pointer is "".
  JsonPointerPath() = default;

  // A member of the value at `parent`; both `parent` and the characters of `member` must outlive
  // this path (members are views into the document or string literals).
  JsonPointerPath(const JsonPointerPath& parent, std::string_view member)
      : parent_(&parent), member_(member), depth_(parent.depth_ + 1) {}
  template <size_t N>
  JsonPointerPath(const JsonPointerPath& parent, const char (&literal)[N])
      : JsonPointerPath(parent, std::string_view(literal, N - 1)) {}
  JsonPointerPath(const JsonPointerPath& parent, std::string&& member) = delete;  // would dangle

  // An item of the array at `parent`, counted from 0; `parent` must outlive this path.
  JsonPointerPath(const JsonPointerPath& parent, size_t index)
      : parent_(&parent), index_(index), isIndex_(true), depth_(parent.depth_ + 1) {}

  // Tokens from the document down to here: 0 for the whole document.
  size_t Depth() const { return depth_; }

  // The RFC 6901 pointer, e.g. "/objects/0/name"; "~" and "/" in member names are escaped.
  std::string ToString() const {
    std::string out;
    AppendTo(out);
    return out;
  }

 private:
  void AppendTo(std::string& out) const {
    if (!parent_) return;
    parent_->AppendTo(out);
    out.push_back('/');
    if (isIndex_) {
      out.append(std::to_string(index_));
      return;
    }
    for (char c : member_) {
      if (c == '~')
        out.append("~0");
      else if (c == '/')
        out.append("~1");
      else
        out.push_back(c);
    }
  }

  const JsonPointerPath* parent_ = nullptr;  // null for the whole document
  std::string_view member_;                  // the member name, unescaped; unused for an item
  size_t index_ = 0;                         // the item's position; unused for a member
  bool isIndex_ = false;
  size_t depth_ = 0;
};

}  // namespace engine
