#pragma once
// The bits of doubles, for tests that compare answers to the bit: signed zeros and NaNs count.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

inline std::uint64_t bitsOf(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

inline std::vector<std::uint64_t> bitsOf(std::initializer_list<double> values) {
  std::vector<std::uint64_t> out;
  for (double v : values)
    out.push_back(bitsOf(v));
  return out;
}
