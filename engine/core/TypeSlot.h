#pragma once
// Maps a C++ component type to its registered description (null until registered).
namespace engine {

struct TypeInfo;

template <class T>
struct TypeSlot {
  static inline const TypeInfo* info = nullptr;
};

}  // namespace engine
