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
%   The update is the one for unit-norm atoms: a column of either dictionary
%   whose norm differs from 1 by more than 1e-6 is refused
%   (Quenlo_Mex:notUnitNorm, naming the column), so normalise the columns of
%   both dictionaries first. When no free atom is above the selection floor
%   with the residual norm still at or above the tolerance, the warning
%   Quenlo_Mex:toleranceNotReached says so.
%
%   Two floors are absolute and do not scale with the image: a free step
%   whose best inner product is below 1e-9 in magnitude ends the matching-
%   pursuit phase, and a projection step below 1e-11 ends its pass. An image
%   of very small values (inner products below 1e-9 from the start, for
%   example values near 1e-11) therefore gives no atom at all; scale such an
%   image up (and the result back) first.
%
%   Inputs (all real, full, double, finite, of two dimensions). Inputs 4 to 9
%   may be omitted or given as [] to take their default, so [] holds the
%   place of a default ahead of a given input.
%     image            nRows-by-nColumns.
%     dictColumns      nRows-by-nAtomsColumn; its columns run down the image.
%     dictRows         nColumns-by-nAtomsRow; its columns run along the image.
%     tolerance        the run stops once the residual norm (the Frobenius
%                      norm itself, not its square) is below this value.
%                      Default 0.0005 * norm (image, 'fro'). Not negative.
%     nMaxAtoms        largest number of distinct atoms; default
%                      numel (image). It may not exceed
%                      min (numel (image), nAtomsColumn * nAtomsRow), so with
%                      fewer atom pairs than image elements it must be given.
%                      0 means that minimum.
%     toleranceProj    a projection step whose inner product is smaller than
%                      this in magnitude ends the pass (after being applied).
%                      Default 0.001. Not negative.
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
%                      Not negative (-0.5 too), below 2^32 (Quenlo_Mex:tooLarge);
%                      truncated toward zero.
%     nIterationsProj  largest number of steps of one projection pass,
%                      default 7000. As nIterations.
%     indDictColumn,   initial atom pairs: 1-based indices into dictColumns
%     indDictRow       and dictRows, row or column vectors of equal length,
%                      given together or not at all (both [] for none). They
%                      are taken first, in order, one per step, whatever their
%                      inner product. No pair may be listed twice.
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
%   When the nIterations steps run out while the residual norm is still at
%   or above the tolerance (and the budget is not reached), the result is
%   returned with the warning Quenlo_Mex:stepLimit, which names the norm
%   reached; silence it with warning ("off", "Quenlo_Mex:stepLimit").
%
%   Errors and interrupts
%     Every error has an identifier "Quenlo_Mex:REASON" (err.identifier), for
%     example Quenlo_Mex:notFinite (NaN or Inf in an input), Quenlo_Mex:negative,
%     Quenlo_Mex:budget (the bound message is printed first),
%     Quenlo_Mex:duplicate (an initial pair listed twice),
%     Quenlo_Mex:indexOutOfRange and Quenlo_Mex:outOfMemory (after a line
%     naming the size that could not be allocated). Ctrl-C stops a running
%     pursuit within one step and returns to the prompt.
%
%   Example:
%     Dc = orth (randn (8)); Dr = orth (randn (6));
%     x = Dc(:, 2) * Dr(:, 5)' * 3;
%     [approx, ic, ir, c] = Quenlo_Mex (x, Dc, Dr, 1e-9, 10, [], -1);

%!test
%! % The example above holds: the one atom of the image and its coefficient.
%! rand ("seed", 3);
%! Dc = orth (rand (8) - 0.5); Dr = orth (rand (6) - 0.5);
%! x = Dc(:, 2) * Dr(:, 5)' * 3;
%! [approx, ic, ir, c, nProj] = Quenlo_Mex (x, Dc, Dr, 1e-9, 10, [], -1);
%! assert ({ic, ir, nProj}, {2, 5, 0});
%! assert (c, 3, 1e-12);
%! assert (approx, x, 1e-12);

%!demo
%! % Plain matching pursuit against projection passes every 8 steps on a
%! % smooth image: the passes reach the same residual norm with fewer atoms.
%! D = overcomplete_dct (8, 16);
%! I = 100 + (0:7)' * (0:7) + 20 * cos ((0:7)' / 3) * sin ((0:7) / 2);
%! for mode = [-1 8]
%!   [A, ic, ir, c, nProj] = Quenlo_Mex (I, D, D, 1, 0, [], mode);
%!   printf ("mode %2d: %2d atoms, %4d projection steps, residual norm %.3f\n", ...
%!           mode, numel (c), nProj, norm (I - A, "fro"));
%! end
