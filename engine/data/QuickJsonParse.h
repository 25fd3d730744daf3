#pragma once
// The fast front end of ParseJsonText: reads well-formed JSON text into the very document the
// plain parser makes (the same kind for every number, so "-0" stays a signed integer and "1.0" a
// float; the last of repeated members), several times faster on a big scene file. Whatever it
// could read differently it leaves alone instead of guessing: any syntax error, a number out of
// range or an integer beyond 64 bits, nesting deeper than kQuickJsonDepth, a document that is a
// lone scalar. The plain parser then reads the text again and makes the same document, or the
// same refusal, as ever.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/data/JsonTree.h"

namespace engine {

// Bytes the fast parser may read past the end of the text; a buffer that has them spares a copy.
inline constexpr size_t kQuickJsonPadding = 64;
// Containers nested deeper than this are left to the plain parser, which needs no stack for them
// (and simdjson allows 1024 levels, the document counted).
inline constexpr size_t kQuickJsonDepth = 1000;

// The document, or nothing when the plain parser has to decide. `readable`: bytes that may be read
// from text.data(), at least text.size(); below text.size() + kQuickJsonPadding the text is copied.
std::optional<nlohmann::json> ParseJsonQuickly(std::string_view text, size_t readable);

// The same document as a tree, into `tree` (empty so far), whose views then point into `text` or
// the tree's copy of it; false when the plain parser has to decide, with `tree` left unusable.
bool ParseJsonTreeQuickly(std::string_view text, size_t readable, JsonTree& tree);

}  // namespace engine
