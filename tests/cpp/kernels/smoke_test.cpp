/*
 * Checks one Kronecker atom and a largest-magnitude tie, where the earlier index wins, against
 * small hand-worked values.
 */
#include <gtest/gtest.h>

#include "MatrixOperations.h"
#include "PursuitFunctions.h"

TEST(Smoke, KronAtomAndMaxAbs) {
  double vX[] = {1, 2}, vY[] = {3, 4, 5}, vXY[6];
  KronAtom(vX, vY, 2, 3, vXY);
  const double expected[] = {3, 4, 5, 6, 8, 10};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(vXY[i], expected[i]);
  double v[] = {3, -5, 5};
  EXPECT_EQ(MaxAbs(v, 3), 1u);
}
