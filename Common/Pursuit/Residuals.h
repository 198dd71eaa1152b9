// Residuals (signal minus its projection on the chosen atoms) and their norms,
// in each form the vector and multi-signal pursuits keep the chosen atoms:
// an orthonormal basis, coefficients, biorthogonal vectors, or one new
// orthonormal direction at a time. Also two formulations of the Gram-Schmidt
// steps that subtract a whole projection in one vector update.
//
// Several signals are stored one per row of an nSignals-by-szSpace matrix and
// their coefficients one per row of an nSignals-by-nBetas matrix. Their norm
// is the weighted sum of the row norms, not of squared norms.
#ifndef COMMON_PURSUIT_RESIDUALS_H
#define COMMON_PURSUIT_RESIDUALS_H


#include "../MatrixOperations.h"
#include "../Scratch.h"
#include "../my_types.h"

// mApproximation := mSignal - mApproximation, column by column so that no
// element count of the whole matrix has to fit the kernels' 32-bit sizes.
inline void TurnIntoResidule(double* mApproximation, double* mSignal, lng nRows, lng nColumns) {
  for (lng t = 0; t < nColumns; ++t)
    AddVectors1(mApproximation + Elements(nRows, t), mSignal + Elements(nRows, t), -1.0, nRows);
}

// vResidule := f - Q * Q' * f, Q the first n (orthonormal) columns.
inline void CalcResiduleSwapping(double* vSignal, double* mOrthogonalDictionary, double* vResidule,
                                 lng m, lng n) {
  Scratch<double> vCoefficients = NewScratch(static_cast<std::size_t>(n));
  MultiplyMatrixVector(mOrthogonalDictionary, vSignal, vCoefficients.get(), m, n, 'T');
  MultiplyMatrixVector(mOrthogonalDictionary, vCoefficients.get(), vResidule, m, n, 'N');
  TurnIntoResidule(vResidule, vSignal, m, 1);
}

// vResidule := mDictionary * vC - f. The sign is the opposite of the other
// residuals; the norm routines take only its norm.
inline void CalcResiduleC(double* vSignal, double* mDictionary, double* vResidule, double* vC,
                          lng szSpace, lng nBetas) {
  MultiplyMatrixVector(mDictionary, vC, vResidule, szSpace, nBetas, 'N');
  AddVectors(vResidule, vSignal, -1.0, szSpace, 1, 1);
}

// Every residual row loses alpha_s * q, alpha_s = <signal row s, q>. The
// coefficients come from the signals, so removing the same q twice removes it
// twice.
inline void CalcResiduleOMPMl(double* mResidule, double* mSignal, double* vOrthogonal,
                              ulng szSignal, ulng nSignals) {
  Scratch<double> alpha = NewScratch(nSignals);
  MultiplyMatrixVector(mSignal, vOrthogonal, alpha.get(), static_cast<lng>(nSignals),
                       static_cast<lng>(szSignal), 'N');
  OuterProduct(mResidule, alpha.get(), vOrthogonal, nSignals, szSignal);
}

// mResidule := mSignal - mC * mDictionary' (signal minus approximation).
inline void CalcResiduleCMl(double* mSignal, double* mDictionary, double* mC, double* mResidule,
                            ulng nSignals, lng szSpace, lng nBetas) {
  MatrixMultiply(mC, mDictionary, mResidule, static_cast<int>(nSignals), nBetas, szSpace, 'N',
                 'T');
  TurnIntoResidule(mResidule, mSignal, static_cast<lng>(nSignals), szSpace);
}

// mResidule := mSignal - (mSignal * mBeta) * mDictionary'.
inline void CalcResiduleSwappingMl(double* mSignal, double* mDictionary, double* mBeta,
                                   double* mResidule, ulng nSignals, lng szSpace, lng nBetas) {
  Scratch<double> mC = NewScratch(Elements(nSignals, static_cast<std::size_t>(nBetas)));
  MatrixMultiply(mSignal, mBeta, mC.get(), static_cast<int>(nSignals), szSpace, nBetas, 'N', 'N');
  CalcResiduleCMl(mSignal, mDictionary, mC.get(), mResidule, nSignals, szSpace, nBetas);
}

// ||f - mDictionary * vC||.
inline double CalcResiduleNormC(double* vSignal, double* mDictionary, double* vC, lng szSpace,
                                lng nBetas) {
  Scratch<double> vResidule = NewScratch(static_cast<std::size_t>(szSpace));
  CalcResiduleC(vSignal, mDictionary, vResidule.get(), vC, szSpace, nBetas);
  return Norm(vResidule.get(), static_cast<ulng>(szSpace), 1);
}

// ||f - mDictionary * (mBeta' * f)||: the coefficients are the inner products
// with the biorthogonal vectors.
inline double CalcResiduleNorm(double* vSignal, double* mDictionary, double* mBeta, lng szSpace,
                               lng nBetas) {
  Scratch<double> vC = NewScratch(static_cast<std::size_t>(nBetas));
  MultiplyMatrixVector(mBeta, vSignal, vC.get(), szSpace, nBetas, 'T');
  return CalcResiduleNormC(vSignal, mDictionary, vC.get(), szSpace, nBetas);
}

// sum_s pp[s] * ||row s of mResidule||, each row read with stride nSignals.
inline double CalcNormMl(double* mResidule, double* pp, ulng nSignals, ulng szSpace) {
  double norm = 0.0;
  for (ulng s = 0; s < nSignals; ++s) norm += pp[s] * Norm(mResidule + s, szSpace, nSignals);
  return norm;
}

inline double CalcResiduleNormCMl(double* mSignal, double* mDictionary, double* mC, lng szSpace,
                                  ulng nSignals, lng nBetas, double* pp) {
  Scratch<double> mResidule = NewScratch(Elements(static_cast<std::size_t>(szSpace), nSignals));
  CalcResiduleCMl(mSignal, mDictionary, mC, mResidule.get(), nSignals, szSpace, nBetas);
  return CalcNormMl(mResidule.get(), pp, nSignals, static_cast<ulng>(szSpace));
}

inline double CalcResiduleNormMl(double* mSignal, double* mDictionary, double* mBeta, lng szSignal,
                                 lng nSignals, ulng nBetas, double* pp) {
  Scratch<double> mResidule = NewScratch(Elements(static_cast<std::size_t>(szSignal),
                                                  static_cast<std::size_t>(nSignals)));
  CalcResiduleSwappingMl(mSignal, mDictionary, mBeta, mResidule.get(), static_cast<ulng>(nSignals),
                         szSignal, static_cast<lng>(nBetas));
  return CalcNormMl(mResidule.get(), pp, static_cast<ulng>(nSignals), static_cast<ulng>(szSignal));
}

// Removes the new direction from the caller's residuals and returns their
// weighted norm.
inline double CalcResiduleNormOOMPMl(double* mResidule, double* mSignal, double* vOrthogonal,
                                     lng szSignal, lng nSignals, double* pp) {
  CalcResiduleOMPMl(mResidule, mSignal, vOrthogonal, static_cast<ulng>(szSignal),
                    static_cast<ulng>(nSignals));
  return CalcNormMl(mResidule, pp, static_cast<ulng>(nSignals), static_cast<ulng>(szSignal));
}

// Column k := vAtom minus its projection on columns 0..k-1, the projection
// built in column k by one product. Not normalised.
inline void OrthogonalizeOMPv1(double* mOrthogonalDictionary, double* vAtom, lng szSignal, lng k) {
  double* columnK = mOrthogonalDictionary + Elements(szSignal, k);
  Scratch<double> alpha = NewScratch(static_cast<std::size_t>(k));
  MultiplyMatrixVector(mOrthogonalDictionary, vAtom, alpha.get(), szSignal, k, 'T');
  MultiplyMatrixVector(mOrthogonalDictionary, alpha.get(), columnK, szSignal, k, 'N');
  AddVectors1(columnK, vAtom, -1.0, szSignal);
}

// nRepetitions classical Gram-Schmidt passes of column k against columns
// 0..k-1, each removing the whole projection in one vector update.
inline void Reorthognalizev1(double* mOrthogonalDictionary, lng szSignal, lng k, int nRepetitions) {
  double* columnK = mOrthogonalDictionary + Elements(szSignal, k);
  Scratch<double> alpha = NewScratch(static_cast<std::size_t>(k));
  Scratch<double> vProjection = NewScratch(static_cast<std::size_t>(szSignal));
  for (int pass = 0; pass < nRepetitions; ++pass) {
    MultiplyMatrixVector(mOrthogonalDictionary, columnK, alpha.get(), szSignal, k, 'T');
    MultiplyMatrixVector(mOrthogonalDictionary, alpha.get(), vProjection.get(), szSignal, k, 'N');
    AddVectors(columnK, vProjection.get(), -1.0, szSignal, 1, 1);
  }
}

#endif
