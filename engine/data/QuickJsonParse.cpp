#include "engine/data/QuickJsonParse.h"

#include <simdjson.h>

#include <cstdint>
#include <string>

namespace engine {

static_assert(kQuickJsonPadding >= simdjson::SIMDJSON_PADDING);

namespace {

namespace ondemand = simdjson::ondemand;
using nlohmann::json;

// Thrown where the plain parser has to decide; never leaves this file.
struct LeaveToPlainParser {};

json Read(ondemand::value value, size_t depth);

// The plain parser's rule: a fraction or an exponent makes a float, a leading minus a signed
// integer, anything else an unsigned one; an integer too big for its kind becomes a float there,
// which simdjson refuses, so that case goes back too. The token may carry the blanks after it.
json ReadNumber(ondemand::value value) {
  const std::string_view token = value.raw_json_token();
  if (token.find_first_of(".eE") != std::string_view::npos) return json(double(value.get_double()));
  if (token.front() == '-') return json(int64_t(value.get_int64()));
  return json(uint64_t(value.get_uint64()));
}

// Strings without escapes, nearly all of them, are copied straight from the text: unescaping
// would first write them to a buffer of simdjson's own, which for a big level adds up to
// megabytes while its document is being made. The text has been checked for valid UTF-8, closed
// strings and control characters before any of them is read.
std::string ReadKey(ondemand::field& field) {
  const char* const start = field.key().raw();
  const char* end = start;
  while (*end != '"' && *end != '\\') ++end;
  if (*end == '"') return std::string(start, end);
  return std::string(std::string_view(field.unescaped_key()));
}

json ReadString(ondemand::value value) {
  // The token runs from the opening quote up to the next token, blanks after the string included.
  const std::string_view token = value.raw_json_token();
  if (token.find('\\') == std::string_view::npos) return json(std::string(token.substr(1, token.rfind('"') - 1)));
  return json(std::string(std::string_view(value.get_string())));
}

json ReadObject(ondemand::object object, size_t depth) {
  json out(json::value_t::object);
  auto& members = out.get_ref<json::object_t&>();
  for (ondemand::field field : object) {
    std::string key = ReadKey(field);
    // Written files list members in name order, so the end is nearly always the right place; a
    // repeated member replaces the earlier one, as with the plain parser.
    members.insert_or_assign(members.end(), std::move(key), Read(field.value(), depth));
  }
  return out;
}

json ReadArray(ondemand::array array, size_t depth) {
  json out(json::value_t::array);
  auto& items = out.get_ref<json::array_t&>();
  for (ondemand::value item : array) items.push_back(Read(item, depth));
  return out;
}

json Read(ondemand::value value, size_t depth) {
  if (depth >= kQuickJsonDepth) throw LeaveToPlainParser{};
  switch (ondemand::json_type(value.type())) {
    case ondemand::json_type::object:
      return ReadObject(value.get_object(), depth + 1);
    case ondemand::json_type::array:
      return ReadArray(value.get_array(), depth + 1);
    case ondemand::json_type::number:
      return ReadNumber(value);
    case ondemand::json_type::string:
      return ReadString(value);
    case ondemand::json_type::boolean:
      return json(bool(value.get_bool()));
    case ondemand::json_type::null:
      if (!bool(value.is_null())) throw LeaveToPlainParser{};
      return json();
  }
  throw LeaveToPlainParser{};
}

std::optional<json> ReadDocument(simdjson::padded_string_view text) {
  // One parser per text: its buffers are sized to the text and go with it, so a big level's
  // loading peak is not kept for the rest of the run.
  ondemand::parser parser;
  ondemand::document document = parser.iterate(text);
  json out;
  switch (ondemand::json_type(document.type())) {
    case ondemand::json_type::object:
      out = ReadObject(document.get_object(), 1);
      break;
    case ondemand::json_type::array:
      out = ReadArray(document.get_array(), 1);
      break;
    default:
      return std::nullopt;
  }
  // Past the last token there is no place left to name: anything else is trailing text.
  if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) return std::nullopt;
  return out;
}

}  // namespace

std::optional<json> ParseJsonQuickly(std::string_view text, size_t readable) {
  try {
    if (readable >= text.size() + kQuickJsonPadding)
      return ReadDocument(simdjson::padded_string_view(text.data(), text.size(), readable));
    const simdjson::padded_string copy(text);
    return ReadDocument(copy);
  } catch (const simdjson::simdjson_error&) {
    return std::nullopt;
  } catch (const LeaveToPlainParser&) {
    return std::nullopt;
  }
}

}  // namespace engine
