% Quenlo_Mex  Matching pursuit with projection passes over a separable dictionary.
%
%   [approx, iColumn, iRow, coeffs] = Quenlo_Mex (image, dictColumns, dictRows)
%   [approx, iColumn, iRow, coeffs] = Quenlo_Mex (image, dictColumns, dictRows,
%       tolerance, nMaxAtoms, toleranceProj, projPeriod, nIterations,
%       nIterationsProj)
%   [approx, iColumn, iRow, coeffs] = Quenlo_Mex (..., nIterationsProj,
%       indDictColumn, indDictRow)
%   [approx, iColumn, iRow, coeffs, nProjSteps] = Quenlo_Mex (...)
%
%   Approximates the nRows-by-nColumns IMAGE by a sum of separable atoms
%   c * dictColumns(:, i) * dictRows(:, j)'. Each matching-pursuit step takes
%   the atom whose inner product with the residual is largest in magnitude and
%   adds that inner product, sign kept, to the atom's coefficient; an atom
%   chosen again accumulates into its one coefficient. Projection passes run
%   further such steps restricted to the atoms already chosen.
%
%   The atoms are used as given: the update is the one for unit-norm atoms,
%   so normalise the columns of both dictionaries first.
%
%   Inputs (all real, full, double). Inputs 4 to 9 may be omitted or given as
%   [] to take their default, so [] holds the place of a default ahead of a
%   given input.
%     image            nRows-by-nColumns.
%     dictColumns      nRows-by-nAtomsColumn; its columns run down the image.
%     dictRows         nColumns-by-nAtomsRow; its columns run along the image.
%     tolerance        the run stops once the residual norm (the Frobenius
%                      norm itself, not its square) is below this value.
%                      Default 0.0005 * norm (image, 'fro').
%     nMaxAtoms        largest number of distinct atoms; default
%                      numel (image). It may not exceed
%                      min (numel (image), nAtomsColumn * nAtomsRow), so with
%                      fewer atom pairs than image elements it must be given.
%                      0 means that minimum.
%     toleranceProj    a projection step whose inner product is smaller than
%                      this in magnitude ends the pass (after being applied).
%                      Default 0.001.
%     projPeriod       projection mode, default 0:
%                        -1     nIterations steps, no projection (plain
%                               matching pursuit);
%                         0     nIterations steps, then one projection pass;
%                         k > 0 fix (nIterations / k) cycles of k steps, each
%                               followed by a projection pass (the remaining
%                               steps are not taken);
%                        < -1   nothing is computed.
%                      The run also stops after any cycle that reached the
%                      atom budget or the tolerance.
%     nIterations      number of matching-pursuit steps, default 7000. Every
%                      step counts, re-selections of chosen atoms included.
%     nIterationsProj  largest number of steps of one projection pass,
%                      default 7000.
%     indDictColumn,   initial atom pairs: 1-based indices into dictColumns
%     indDictRow       and dictRows, row or column vectors of equal length,
%                      given together or not at all (both [] for none). They
%                      are taken first, in order, one per step, whatever their
%                      inner product.
%
%   Outputs (4 or 5 must be requested):
%     approx           nRows-by-nColumns approximation; image - approx is
%                      the residual. All zero when nothing was chosen.
%     iColumn          1-by-nChosen 1-based dictColumns index of each distinct
%                      chosen atom, in the order of first choice.
%     iRow             1-by-nChosen 1-based dictRows index, in the same order.
%     coeffs           1-by-nChosen accumulated coefficient of each atom;
%                      approx = sum of coeffs(p) * dictColumns(:, iColumn(p))
%                      * dictRows(:, iRow(p))'.
%     nProjSteps       1-by-1 total number of steps of all projection passes
%                      (0 with projPeriod -1).
%
%   With no atom chosen (an all-zero image, or projPeriod below -1) the
%   outputs 2 to 4 are 1-by-0.
%
%   Example:
%     Dc = orth (randn (8)); Dr = orth (randn (6));
%     x = Dc(:, 2) * Dr(:, 5)' * 3;
%     [approx, ic, ir, c] = Quenlo_Mex (x, Dc, Dr, 1e-9, 10, [], -1);
