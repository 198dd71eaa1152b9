// Whether the coefficients of an orthogonal pursuit add up to its
// approximation, and their solve from the triangular factor of the atoms
// when they do not.
//
// The pursuits write the coefficients as B' * I, B the basis biorthogonal to
// the chosen atoms D. That is exact for well-separated atoms, but B carries
// the rounding of every update that formed it, amplified by the square of
// the atoms' condition number: at 1e8 the sum of the atoms times their
// coefficients can miss the approximation by its own size. A least-squares
// solve through the factor D = Q R (c = R^-1 Q' I, Q orthonormal) is
// backward stable: its sum misses by a few rounding units of the sum of the
// atoms' magnitudes, sum |c_j| ||d_j||, whatever the conditioning. So the
// coefficients are checked against that scale; where they fail, they are
// solved from the factor and refined once against the atoms, and the best
// of those that were formed is kept. Ordinary dictionaries pass the check
// and keep the coefficients B' * I bit for bit.
#ifndef COMMON_PURSUIT_ATOM_SUMS_H
#define COMMON_PURSUIT_ATOM_SUMS_H

#include <cfloat>
#include <cmath>
#include <cstddef>

#include "../Core/Atoms.h"
#include "../Core/SeparableDictionary.h"
#include "../Core/ThreeWayDictionary.h"
#include "../MatrixOperations.h"
#include "../my_types.h"
#include "CholeskyOMP.h"
#include "MaskedSeparableOMP.h"

// The rounding allowance of the check, in units of (k + 1) eps times the
// scale ||P|| + sum |c_j| ||d_j|| for k atoms: the sum of k products alone
// rounds by up to k eps times the scale.
inline constexpr double kAtomSumAllowance = 4;

// mSignal += the atoms of d times their coefficients: AddSeparableAtoms for
// two factors; for three, each atom's column of kron(Z, X) formed into
// vScratch (d.AtomScratchSize() doubles) and added over Y as the two-way
// atom it unfolds to.
inline void AddAtoms(const SeparableDictionaryView& d, double* mSignal, const AtomsView& atoms,
                     double* /*vScratch*/) {
  AddSeparableAtoms(mSignal, d.Y(), d.X(), atoms, d.SpaceY(), d.SpaceX());
}
inline void AddAtoms(const ThreeWayDictionaryView& d, double* mSignal, const AtomsView& atoms,
                     double* vScratch) {
  const std::size_t first = 0;
  for (std::size_t j = 0; j < atoms.Size(); ++j) {
    d.FormRowAtom(atoms.vIX[j], vScratch);
    const AtomsView atom{atoms.vIY.subspan(j, 1), {&first, 1}, atoms.vCoefficients.subspan(j, 1)};
    AddSeparableAtoms(mSignal, d.Y(), vScratch, atom, d.SpaceY(), d.SpaceXZ());
  }
}

// vDifference := vProjection - mMask .* (sum of c_j times atom j) over the
// full atoms of dictionary d (mMask null: every element observed). Returns
// its norm. vScratch as for AddAtoms.
//
//   vProjection  d.Space() elements, the approximation on the observed ones
//   vDifference  out, d.Space() elements; may not alias vProjection
template <class Dictionary>
double AtomSumDifference(const Dictionary& d, const double* vProjection, const double* mMask,
                         const AtomsView& atoms, double* vDifference, double* vScratch) {
  const std::size_t szSignal = d.Space();
  std::fill(vDifference, vDifference + szSignal, 0.0);
  AddAtoms(d, vDifference, atoms, vScratch);
  if (mMask != nullptr) MaskElements(vDifference, mMask, szSignal);
  for (std::size_t i = 0; i < szSignal; ++i) vDifference[i] = vProjection[i] - vDifference[i];
  return Norm(vDifference, szSignal, 1);
}

// The same over the separable pair of mDictionaryY (szSpaceY rows) and
// mDictionaryX (szSpaceX rows), the callers that hold plain arrays.
inline double AtomSumDifference(const double* vProjection, const double* mMask,
                                const double* mDictionaryY, const double* mDictionaryX,
                                const AtomsView& atoms, std::size_t szSpaceY, std::size_t szSpaceX,
                                double* vDifference) {
  // A sum of atoms reads the factors' columns only, not how many there are.
  const SeparableDictionaryView d =
      ReadOnlySeparableDictionary({mDictionaryY, szSpaceY, 0}, {mDictionaryX, szSpaceX, 0});
  return AtomSumDifference(d, vProjection, mMask, atoms, vDifference, nullptr);
}

// The check: a difference of norm normDifference between the approximation
// and the sum of k atoms is rounding when it is within the allowance of the
// scale (the approximation's norm plus the sum of the atoms' magnitudes).
inline bool AtomSumWithinRounding(double normDifference, double scale, std::size_t k) {
  return normDifference <=
         kAtomSumAllowance * static_cast<double>(k + 1) * DBL_EPSILON * scale;
}

// vCoefficients := R^-1 * (Q' * vSignal), the least-squares coefficients of
// vSignal over the atoms D = Q R: Q szSignal x k orthonormal, R the packed
// upper factor (CholeskyOMP.h's layout). With vSignal a difference of the
// approximation from an atom sum, the correction of that sum's coefficients.
inline void SolveFromFactor(double* mQ, const double* vPackedR, const double* vSignal,
                            std::size_t szSignal, std::size_t k, double* vCoefficients) {
  MultiplyMatrixVector(mQ, vSignal, vCoefficients, szSignal, k, 'T');
  PackedTriangularSolve(vPackedR, vCoefficients, k, 'N');
}

#endif
