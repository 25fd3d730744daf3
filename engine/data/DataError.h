#pragma once
// A refused scene, template or build-list file: which file, where in it, and what was expected.
#include <stdexcept>
#include <string>

namespace engine {

class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string pointer, std::string message)
      : std::runtime_error(file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + message),
        file_(std::move(file)),
        pointer_(std::move(pointer)),
        message_(std::move(message)) {}
  const std::string& File() const { return file_; }
  const std::string& Pointer() const { return pointer_; }  // RFC 6901, "" for the whole file
  const std::string& Message() const { return message_; }

 private:
  std::string file_;
  std::string pointer_;
  std::string message_;
};

}  // namespace engine
