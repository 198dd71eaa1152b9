// Conversions of the host's doubles to integers, defined for every double.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Conversions.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// 2^63 is exact as a double, but the largest 64-bit integer, 2^63 - 1, is not, so this is the
// first double above the range.
constexpr double kTwo63 = 9223372036854775808.0;

TEST(TruncateToInt64, TruncatesTowardZeroAndSaturates) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    double value;
    std::int64_t expected;
  };
  // 4611686018427387904 is 2^62, exact as a double and in range, so it must come back unchanged.
  // -kTwo63 equals kMin itself, whereas -1e19 reaches kMin only by saturating.
  const Case cases[] = {
      {2.9, 2},     {-2.9, -2},       {-0.5, 0},          {kNaN, 0},
      {kInf, kMax}, {-kInf, kMin},    {kTwo63, kMax},     {-kTwo63, kMin},
      {1e19, kMax}, {-1e19, kMin},    {4611686018427387904.0, 4611686018427387904},
  };
  for (const Case& c : cases) EXPECT_EQ(TruncateToInt64(c.value), c.expected) << c.value;
}

TEST(TruncateToLong, TruncatesTowardZeroAndSaturatesAtThe32BitRange) {
  constexpr lng kMax = std::numeric_limits<lng>::max();
  constexpr lng kMin = std::numeric_limits<lng>::min();
  struct Case {
    double value;
    lng expected;
  };
  // 2147483647.9 and -2147483648.5 truncate to the exact limits, while 2147483648.0 and
  // -2147483649.0 are the first whole numbers beyond them. Both kinds must give the same result.
  const Case cases[] = {
      {2.9, 2},           {-2.9, -2},          {0.999, 0},          {-0.999, 0},
      {kNaN, 0},          {kInf, kMax},        {-kInf, kMin},       {3e9, kMax},
      {-3e9, kMin},       {2147483647.9, kMax}, {2147483648.0, kMax}, {-2147483648.5, kMin},
      {-2147483649.0, kMin}, {4294967295.0, kMax}, {1e300, kMax},
  };
  for (const Case& c : cases) EXPECT_EQ(TruncateToLong(c.value), c.expected) << c.value;
}

// Low 32 bits of the truncation, so -1 wraps to the largest count; values
// without a 64-bit truncation read as the largest count too.
TEST(TruncateToUlngModular, KeepsTheLow32BitsOfTheTruncation) {
  constexpr ulng kMax = std::numeric_limits<ulng>::max();
  struct Case {
    double value;
    ulng expected;
  };
  // -4294967295 is 1 - 2^32, so its low 32 bits are 1. 9223372036854774784 is 2^63 - 1024, the
  // largest double below 2^63, and its low bits give 2^32 - 1024 = 4294966272. -kTwo63 is expected
  // to read as kMax, although its own low 32 bits are zero.
  const Case cases[] = {
      {3.7, 3},           {-1.0, kMax},          {-1.5, kMax},         {-0.9, 0},
      {kNaN, kMax},       {kInf, kMax},          {-kInf, kMax},        {4294967295.0, kMax},
      {4294967296.0, 0},  {4294967297.5, 1},     {-4294967295.0, 1},   {kTwo63, kMax},
      {-kTwo63, kMax},    {9223372036854774784.0, 4294966272u},       {-2.0, kMax - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(TruncateToUlngModular(c.value), c.expected) << c.value;
}

}  // namespace
