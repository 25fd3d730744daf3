#include "engine/data/QuickJsonParse.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonTreeBuilder.h"

namespace engine {

static_assert(kQuickJsonPadding >= simdjson::SIMDJSON_PADDING);

namespace {

namespace ondemand = simdjson::ondemand;

// Thrown where the plain parser has to decide; never leaves this file.
struct LeaveToPlainParser {};

class TreeReader {
 public:
  TreeReader(JsonTree& tree) : tree_(tree), builder_(tree) {}

  bool ReadDocument(simdjson::padded_string_view text) {
    // One parser per text: its buffers are sized to the text and go with it, so a big level's
    // loading peak is not kept for the rest of the run.
    ondemand::parser parser;
    ondemand::document document = parser.iterate(text);
    // Each value but the first takes a byte and a separator at least: a bound no text exceeds.
    builder_.Reserve(text.length() / 2 + 1);
    switch (ondemand::json_type(document.type())) {
      case ondemand::json_type::object:
        ReadObject(document.get_object(), 1);
        break;
      case ondemand::json_type::array:
        ReadArray(document.get_array(), 1);
        break;
      default:
        return false;
    }
    // Past the last token there is no place left to name: anything else is trailing text.
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) return false;
    builder_.Finish();
    return true;
  }

 private:
  // The plain parser's rule: a fraction or an exponent makes a float, a leading minus a signed
  // integer, anything else an unsigned one; an integer too big for its kind becomes a float there,
  // which simdjson refuses, so that case goes back too. The token may carry the blanks after it.
  static JsonNode ReadNumber(ondemand::value value) {
    const std::string_view token = value.raw_json_token();
    JsonNode node;
    if (std::any_of(token.begin(), token.end(), [](char c) { return c == '.' || c == 'e' || c == 'E'; })) {
      node.kind = JsonKind::Float;
      node.real = double(value.get_double());
    } else if (token.front() == '-') {
      node.kind = JsonKind::Integer;
      node.integer = int64_t(value.get_int64());
    } else {
      node.kind = JsonKind::Unsigned;
      node.whole = uint64_t(value.get_uint64());
    }
    return node;
  }

  // Strings without escapes, nearly all of them, are viewed straight in the text: unescaping
  // writes them to a buffer of simdjson's own, which goes with the parser. The text has been
  // checked for valid UTF-8, closed strings and control characters before any of them is read.
  // `start`: just past the opening quote; nothing when the string holds an escape.
  static std::optional<std::string_view> Unescaped(const char* start) {
    const char* end = start;
    while (*end != '"' && *end != '\\') ++end;
    if (*end == '\\') return std::nullopt;
    return std::string_view(start, static_cast<size_t>(end - start));
  }

  std::string_view ReadKey(ondemand::field& field) {
    if (std::optional<std::string_view> plain = Unescaped(field.key().raw())) return *plain;
    return tree_.KeepString(std::string_view(field.unescaped_key()));
  }

  // A string viewed in place is only looked at, and simdjson skips a value it did not take without
  // checking what follows it: that is checked here, the token ending where the next structural
  // character stands. `closer`: the end of the container the string is in.
  std::string_view ReadString(ondemand::value value, char closer) {
    const std::string_view token = value.raw_json_token();  // from the opening quote
    if (std::optional<std::string_view> plain = Unescaped(token.data() + 1)) {
      const char next = token.data()[token.size()];
      if (next != ',' && next != closer) throw LeaveToPlainParser{};
      return *plain;
    }
    return tree_.KeepString(std::string_view(value.get_string()));
  }

  void ReadObject(ondemand::object object, size_t depth) {
    builder_.Open(JsonKind::Object);
    for (ondemand::field field : object) {
      const std::string_view key = ReadKey(field);
      builder_.Key(key);
      Read(field.value(), depth, '}');
    }
    builder_.Close();
  }

  void ReadArray(ondemand::array array, size_t depth) {
    builder_.Open(JsonKind::Array);
    for (ondemand::value item : array) Read(item, depth, ']');
    builder_.Close();
  }

  void Read(ondemand::value value, size_t depth, char closer) {
    if (depth >= kQuickJsonDepth) throw LeaveToPlainParser{};
    JsonNode node;
    switch (ondemand::json_type(value.type())) {
      case ondemand::json_type::object:
        return ReadObject(value.get_object(), depth + 1);
      case ondemand::json_type::array:
        return ReadArray(value.get_array(), depth + 1);
      case ondemand::json_type::number:
        return builder_.Scalar(ReadNumber(value));
      case ondemand::json_type::string:
        node.kind = JsonKind::String;
        node.SetText(ReadString(value, closer));
        return builder_.Scalar(node);
      case ondemand::json_type::boolean:
        node.kind = JsonKind::Bool;
        node.boolean = bool(value.get_bool());
        return builder_.Scalar(node);
      case ondemand::json_type::null:
        if (!bool(value.is_null())) throw LeaveToPlainParser{};
        return builder_.Scalar(node);
    }
    throw LeaveToPlainParser{};
  }

  JsonTree& tree_;
  JsonTreeBuilder builder_;
};

}  // namespace

bool ParseJsonTreeQuickly(std::string_view text, size_t readable, JsonTree& tree) {
  try {
    if (readable < text.size() + kQuickJsonPadding) {
      text = tree.KeepCopy(text, kQuickJsonPadding);
      readable = text.size() + kQuickJsonPadding;
    }
    return TreeReader(tree).ReadDocument(simdjson::padded_string_view(text.data(), text.size(), readable));
  } catch (const simdjson::simdjson_error&) {
    return false;
  } catch (const LeaveToPlainParser&) {
    return false;
  }
}

std::optional<nlohmann::json> ParseJsonQuickly(std::string_view text, size_t readable) {
  JsonTree tree;
  if (!ParseJsonTreeQuickly(text, readable, tree)) return std::nullopt;
  return ToJson(tree.Root());
}

}  // namespace engine
