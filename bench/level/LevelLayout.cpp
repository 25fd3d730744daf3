#include "bench/level/LevelLayout.h"

#include <stdexcept>

namespace level_bench {

namespace {

// The smallest w with w * w >= n, in integers so that perfect squares come out exact.
int32_t CeilSquareRoot(int32_t n) {
  int64_t w = 0;
  while (w * w < n) ++w;
  return static_cast<int32_t>(w);
}

}  // namespace

LevelLayout::LevelLayout(int32_t cubes) : cubes_(cubes), width_(CeilSquareRoot(cubes)), rows_(0) {
  if (cubes < 1) throw std::invalid_argument("the level needs at least one cube");
  rows_ = (cubes + width_ - 1) / width_;
}

engine::Vec3 LevelLayout::Cell(int32_t index) const {
  const int32_t row = index / width_;
  const int32_t column = index % width_;
  const int32_t x = row % 2 == 0 ? column : width_ - 1 - column;
  return {static_cast<float>(x), static_cast<float>(1 + row), 0.0f};
}

}  // namespace level_bench
