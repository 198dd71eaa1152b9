// Writes a known 2-by-3 matrix through SaveToMat, so that a test can check
// that the host itself loads what the library writes.
#include <cstdio>

#include "PursuitFunctions.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.mat\n", argv[0]);
    return 2;
  }
  double mArray[] = {1, 2, 3, 4, 5, 6};  // columns (1, 2), (3, 4), (5, 6)
  SaveToMat(mArray, 2, 3, argv[1], "sample");
  return 0;
}
