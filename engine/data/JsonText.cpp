#include "engine/data/JsonText.h"

namespace engine {

namespace {

using nlohmann::json;

// Follows the parser through the text, keeping only the path to the value being read, so that
// a refusal can be placed. Run only after a refusal: the happy path pays nothing for it.
class FaultLocator : public nlohmann::json_sax<json> {
 public:
  explicit FaultLocator(JsonTextFault& fault) : fault_(fault) {}

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& name) override {
    levels_.back().key = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string&, const json::exception& e) override {
    fault_.kind = e.id == kNumberOverflow ? JsonTextFault::Kind::NumberOutOfRange : JsonTextFault::Kind::Syntax;
    fault_.byte = position;
    fault_.parserMessage = e.what();
    fault_.tokens.clear();
    if (fault_.kind == JsonTextFault::Kind::Syntax) return false;
    for (size_t i = 0; i < levels_.size(); ++i) {
      const Level& level = levels_[i];
      // Open containers were counted when they started; the innermost item being read was not.
      const bool innermost = i + 1 == levels_.size();
      if (level.isArray)
        fault_.tokens.push_back(std::to_string(innermost ? level.count : level.count - 1));
      else
        fault_.tokens.push_back(level.key);
    }
    return false;
  }

 private:
  static constexpr int kNumberOverflow = 406;

  struct Level {
    bool isArray = false;
    size_t count = 0;  // items started so far, for an array
    std::string key;   // the member being read, for an object
  };

  bool Value() {
    if (!levels_.empty() && levels_.back().isArray) ++levels_.back().count;
    return true;
  }
  bool Open(bool isArray) {
    Value();
    levels_.push_back(Level{isArray, 0, {}});
    return true;
  }
  bool Close() {
    levels_.pop_back();
    return true;
  }

  JsonTextFault& fault_;
  std::vector<Level> levels_;
};

}  // namespace

std::string JsonTextFault::Pointer() const {
  json::json_pointer pointer;
  for (const std::string& token : tokens) pointer /= token;
  return pointer.to_string();
}

std::string JsonTextFault::Description() const {
  const std::string at = " (at byte " + std::to_string(byte) + ")";
  switch (kind) {
    case Kind::NumberOutOfRange:
      return "a number too large to hold" + at;
    case Kind::NulByte:
      return "a NUL byte, which JSON text cannot hold" + at;
    case Kind::Syntax:
      break;
  }
  return "not valid JSON" + at;
}

std::optional<json> ParseJsonText(std::string_view text, JsonTextFault& fault) {
  return ParseJsonText(text, text.size(), fault);
}

namespace {

// The fast parser's result, else the plain parser's document made into the result, else nothing
// with the fault placed.
template <class Result, class Quick, class Plain>
Result ParseEither(std::string_view text, JsonTextFault& fault, Quick quick, Plain plain) {
  try {
    // A NUL would end the parse early and hide whatever follows it.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
      fault = JsonTextFault{JsonTextFault::Kind::NulByte, nul + 1, {}, "NUL byte"};
      return Result();
    }
    if (Result document = quick()) return document;
    return plain(json::parse(text));
  } catch (const json::exception&) {
    FaultLocator locator(fault);
    json::sax_parse(text, &locator);
    return Result();
  }
}

}  // namespace

std::optional<json> ParseJsonText(std::string_view text, size_t readable, JsonTextFault& fault) {
  return ParseEither<std::optional<json>>(
      text, fault, [&] { return ParseJsonQuickly(text, readable); },
      [](json document) { return std::optional<json>(std::move(document)); });
}

std::unique_ptr<JsonTree> ParseJsonTree(std::string text, JsonTextFault& fault) {
  const size_t readable = text.capacity();
  auto tree = std::make_unique<JsonTree>();
  const std::string_view kept = tree->KeepText(std::move(text));
  return ParseEither<std::unique_ptr<JsonTree>>(
      kept, fault,
      [&] { return ParseJsonTreeQuickly(kept, readable, *tree) ? std::move(tree) : std::unique_ptr<JsonTree>(); },
      [](json document) { return JsonTree::Adopting(std::move(document)); });
}

DataError ToDataError(std::string file, const JsonTextFault& fault) {
  std::string message =
      fault.kind == JsonTextFault::Kind::Syntax ? "not valid JSON: " + fault.parserMessage : fault.Description();
  return DataError(std::move(file), fault.Pointer(), std::move(message));
}

}  // namespace engine
