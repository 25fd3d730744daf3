#pragma once
// Numbers for types, counted from 0 within each family (the engine's systems, the classes with a
// shared instance) and the same in every engine of the process: a table indexed by them finds a
// type's entry without hashing the type's name. Types may first ask on different threads (a
// test's engines).
#include <atomic>
#include <cstddef>

namespace engine {

template <class Family>
class TypeNumbers {
 public:
  template <class T>
  static size_t Of() {
    static const size_t number = next_.fetch_add(1);
    return number;
  }

 private:
  static inline std::atomic<size_t> next_{0};
};

}  // namespace engine
