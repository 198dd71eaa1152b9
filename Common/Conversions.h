// Conversions from the host's doubles to integers, defined for every double.
//
// A plain cast of NaN, an infinity or a value outside the target range is
// undefined behaviour in C++. These conversions truncate toward zero and
// saturate instead; NaN is given a documented value.
#ifndef COMMON_CONVERSIONS_H
#define COMMON_CONVERSIONS_H

#include <cmath>
#include <cstdint>
#include <limits>

#include "my_types.h"

// Truncates toward zero into a 64-bit integer; saturates at the range ends;
// NaN gives 0.
inline std::int64_t TruncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; every double below it converts safely.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value < -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// Truncates toward zero into a 32-bit signed integer; saturates at the range
// ends; NaN gives 0.
inline lng TruncateToLong(double value) {
  const std::int64_t wide = TruncateToInt64(value);
  if (wide > std::numeric_limits<lng>::max()) return std::numeric_limits<lng>::max();
  if (wide < std::numeric_limits<lng>::min()) return std::numeric_limits<lng>::min();
  return static_cast<lng>(wide);
}

// Truncates toward zero and keeps the low 32 bits, so -1 reads as 4294967295.
// A value that has no 64-bit truncation (NaN, an infinity, a magnitude of 2^63
// or more) reads as 4294967295 too: as a count it is then refused by the
// callers' bounds instead of wrapping to a small number.
inline ulng TruncateToUlngModular(double value) {
  constexpr double kLimit = 9223372036854775808.0;
  if (!(value > -kLimit && value < kLimit)) return std::numeric_limits<ulng>::max();
  return static_cast<ulng>(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}

#endif
