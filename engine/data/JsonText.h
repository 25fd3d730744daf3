#pragma once
// Parses JSON text from outside (asset files, settings, stored files) and, when the text is
// refused, says where: the byte and the JSON pointer of the member or item being read. A number
// beyond the range of a double and a NUL byte are refused too (the plain parser throws a different
// exception for the first and takes the second for the end of the text).
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/JsonTree.h"
#include "engine/data/QuickJsonParse.h"

namespace engine {

struct JsonTextFault {
  enum class Kind { Syntax, NumberOutOfRange, NulByte };
  Kind kind = Kind::Syntax;
  size_t byte = 0;  // 1-based position in the text where reading stopped
  // The value being read, from the document down; empty for the whole document and for syntax
  // errors, whose place the byte says better (the last member read may be behind them).
  std::vector<std::string> tokens;
  std::string parserMessage;  // the parser's own words; may quote the text, so not for secrets

  std::string Pointer() const;      // the tokens as an RFC 6901 pointer, "" for the whole document
  std::string Description() const;  // a plain sentence that never quotes the text
};

// The document, or nothing with `fault` filled in.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, JsonTextFault& fault);
// The same for text in a buffer with room after it: `readable` bytes may be read from text.data();
// with kQuickJsonPadding of them past the text's end, a big file is read without a copy.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, size_t readable, JsonTextFault& fault);
// The same document as a tree that keeps `text` (room in its capacity spares a copy), or nothing
// with `fault` filled in.
std::unique_ptr<JsonTree> ParseJsonTree(std::string text, JsonTextFault& fault);

// The refusal of an asset file: the place and, for a syntax error, the parser's own words.
DataError ToDataError(std::string file, const JsonTextFault& fault);

}  // namespace engine
