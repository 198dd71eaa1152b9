// Downdating the orthonormal basis of the chosen atoms when one of them is
// dropped, without orthogonalising everything again.
//
// A full drop of chosen atom j of kb, with the working matrix of optimised
// pursuit (basis vectors first, then the candidates' orthogonal components):
//   UpdateQjTokb(mOrthogonal, mDictionary, m, j, kb);
//   MoveColumnToEnd(mDictionary, m, n, j);
//   UpdateQkbTok(mOrthogonal, mDictionary, kb - 1, m, n);
// Afterwards kb - 1 atoms are chosen and the dropped one is the last candidate,
// in both matrices.
#ifndef COMMON_PURSUIT_BASISDOWNDATING_H
#define COMMON_PURSUIT_BASISDOWNDATING_H

#include "../MatrixOperations.h"
#include "../Scratch.h"
#include "../my_types.h"

// Turns the Gram-Schmidt basis of atoms 0..kb-1 into that of atoms
// 0..j-1, j+1..kb-1, j (up to signs), so that only the last basis vector
// carries what atom j adds to the others. The inner products of the atoms with
// the basis form a lower triangular matrix; moving atom j's row to the bottom
// leaves one element right of the diagonal in rows j..kb-2, and each rotation
// of two neighbouring basis vectors removes one of them. Columns before j and
// from kb on are not touched.
inline void UpdateQjTokb(double* mOrthogonal, double* mDictionary, lng m, lng j, lng kb) {
  Scratch<double> mRotate = NewScratch(Elements(kb, kb));
  MatrixMultiply(mDictionary, mOrthogonal, mRotate.get(), m, kb, kb, 'T', 'N');
  MoveRowToEnd(mRotate.get() + j + 1, mRotate.get() + j, kb - 1 - j, kb);
  for (lng i = j; i + 1 < kb; ++i) {
    double* rotateI = mRotate.get() + Elements(kb, i);
    double* rotateNext = rotateI + kb;
    double DC = 0.0, DS = 0.0;
    PlaneRotate(rotateI + i, rotateNext + i, &DC, &DS);
    ApplyPlaneRotate(rotateI + i + 1, rotateNext + i + 1, kb - 1 - i, DC, DS);
    double* basisI = mOrthogonal + Elements(m, i);
    ApplyPlaneRotate(basisI, basisI + m, m, DC, DS);
  }
}

// Takes basis vector iDeleted out of the working matrix (n columns) and gives
// its direction q back to every candidate component after it: a candidate's
// component orthogonal to the smaller chosen set is its old component plus
// <atom, q> q. The dropped atom, which lies in the span of the remaining
// chosen atoms and q, becomes the last candidate with component
// <dropped atom, q> q. mDictionary must already have the dropped atom moved to
// its end.
inline void UpdateQkbTok(double* mOrthogonal, double* mDictionary, lng iDeleted, lng m, lng n) {
  const lng nCandidates = n - 1 - iDeleted;
  double* firstCandidate = mOrthogonal + Elements(m, iDeleted);
  Scratch<double> vTemp = NewScratch(static_cast<std::size_t>(m));
  CopyElements(firstCandidate, vTemp.get(), m);
  RemoveColumn(mOrthogonal, iDeleted, m, n);
  Scratch<double> vAlpha = NewScratch(static_cast<std::size_t>(nCandidates));
  MultiplyMatrixVector(mDictionary + Elements(m, iDeleted), vTemp.get(), vAlpha.get(), m,
                       nCandidates, 'T');
  for (lng i = 0; i < nCandidates; ++i)
    AddVectors(firstCandidate + Elements(m, i), vTemp.get(), vAlpha[i], m, 1, 1);
  double* lastColumn = mOrthogonal + Elements(m, n - 1);
  const double scaleFactor = RealInnerProduct(mDictionary + Elements(m, n - 1), vTemp.get(),
                                              static_cast<ulng>(m), 1, 1);
  CopyElements(vTemp.get(), lastColumn, m);
  ScaleVector(lastColumn, scaleFactor, m);
}

#endif
