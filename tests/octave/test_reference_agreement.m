## The plug-ins and the plain Octave references must choose the same atoms in
## the same order and agree on approximations and coefficients to rounding.
## Shapes are mixed on purpose: rectangular images, dictionaries of different
## redundancy per side, and both association orders of the inner products.

%!function D = random_dictionary (nLength, nAtoms, unitNorm)
%!  D = randn (nLength, nAtoms);
%!  if (unitNorm)
%!    D ./= sqrt (sumsq (D, 1));
%!  endif
%!endfunction

%!function r = rel_diff (a, b)
%!  r = norm (a(:) - b(:)) / max (norm (b(:)), realmin);
%!endfunction

%!function check_omp_agrees (label, image, Y, X, tolerance, budget)
%!  [approx, iy, ix, ~, coeffs, ~] = Tarvex_Mex (image, Y, X, tolerance, budget);
%!  [rApprox, rIy, rIx, rCoeffs] = reference_omp2d (image, Y, X, tolerance, budget);
%!  assert (isequal (iy, rIy), "%s: Y indices %s, reference %s", label, mat2str (iy), mat2str (rIy));
%!  assert (isequal (ix, rIx), "%s: X indices %s, reference %s", label, mat2str (ix), mat2str (rIx));
%!  assert (size (approx), size (image));
%!  assert (size (coeffs), size (rCoeffs));
%!  assert (rel_diff (approx, rApprox) <= 1e-12, "%s: approximation off by %g", label, rel_diff (approx, rApprox));
%!  assert (rel_diff (coeffs, rCoeffs) <= 1e-12, "%s: coefficients off by %g", label, rel_diff (coeffs, rCoeffs));
%!endfunction

%!function check_mp_agrees (label, image, Dc, Dr, varargin)
%!  [approx, ic, ir, coeffs, nProj] = Quenlo_Mex (image, Dc, Dr, varargin{:});
%!  [rApprox, rIc, rIr, rCoeffs, rNProj] = reference_mp2d (image, Dc, Dr, varargin{:});
%!  assert (isequal (ic, rIc), "%s: column indices %s, reference %s", label, mat2str (ic), mat2str (rIc));
%!  assert (isequal (ir, rIr), "%s: row indices %s, reference %s", label, mat2str (ir), mat2str (rIr));
%!  assert (isequal (nProj, rNProj), "%s: projection steps %s, reference %s", label, mat2str (nProj), mat2str (rNProj));
%!  assert (size (approx), size (image));
%!  assert (size (coeffs), size (rCoeffs));
%!  assert (rel_diff (approx, rApprox) <= 1e-10, "%s: approximation off by %g", label, rel_diff (approx, rApprox));
%!  assert (rel_diff (coeffs, rCoeffs) <= 1e-10, "%s: coefficients off by %g", label, rel_diff (coeffs, rCoeffs));
%!endfunction

## OMP on random data.  Columns: image rows, image columns, atoms in Y, atoms
## in X, unit-norm atoms, tolerance as a fraction of the image's squared norm,
## budget.  Together the rows stop on the budget, on the tolerance, on the
## dimension limit and on the 1e-10 threshold (a rank-deficient X), with
## unnormalised atoms in one case.
%!test
%! cases = [6 6 12 12 1 0    12
%!          5 8  7 13 1 0.05  0
%!          8 4 16  3 0 1e-3 20
%!          3 7  1  9 1 0     0
%!          4 4  8  8 1 0     0
%!          7 5 14 10 1 0.2   0];
%! for c = 1:rows (cases)
%!   randn ("seed", 100 + c);
%!   [szY, szX, nY, nX, unitNorm, fraction, budget] = num2cell (cases(c, :)){:};
%!   image = 255 * rand (szY, szX);
%!   Y = random_dictionary (szY, nY, unitNorm);
%!   X = random_dictionary (szX, nX, unitNorm);
%!   check_omp_agrees (sprintf ("OMP case %d", c), image, Y, X, fraction * sumsq (image(:)), budget);
%! endfor

## The rank-deficient case above must really stop on the 1e-10 threshold:
## with one atom in Y and X of rank 3, only 3 atoms can be independent.
%!test
%! randn ("seed", 7);
%! [~, iy, ~, ~, ~, ~] = Tarvex_Mex (randn (3, 5), randn (3, 1), randn (5, 3) * randn (3, 9), 0, 0);
%! assert (numel (iy), 3);

## Equal magnitudes go to the first column-major position; the sign does not
## matter to OMP.  (3,1) comes before (2,3) although it is listed second.
%!test
%! image = zeros (3, 4);
%! image(2, 3) = -5;
%! image(3, 1) = 5;
%! [~, iy, ix, ~, ~, ~] = Tarvex_Mex (image, eye (3), eye (4), 0, 1);
%! assert ([iy ix], [3 1]);
%! check_omp_agrees ("OMP tie", image, eye (3), eye (4), 0, 2);
%! check_omp_agrees ("OMP tie, redundant", image, [eye(3) eye(3)], [eye(4) eye(4)], 0, 2);

## An all-zero image gives the placeholder atom in both.
%!test
%! check_omp_agrees ("OMP zero image", zeros (4, 3), randn (4, 6), randn (3, 5), 6.5, 0);
%! [~, iy, ix, coeffs] = reference_omp2d (zeros (4, 3), randn (4, 6), randn (3, 5), 6.5, 0);
%! assert ({iy, ix, coeffs}, {1, 1, 0});

## The reference itself: its approximation is the least-squares projection of
## the image on the atoms it chose, and its coefficients are the
## least-squares coefficients.
%!test
%! randn ("seed", 3);
%! image = randn (5, 7);
%! Y = random_dictionary (5, 9, true);
%! X = random_dictionary (7, 11, true);
%! [approx, iy, ix, coeffs] = reference_omp2d (image, Y, X, 0, 15);
%! atoms = zeros (numel (image), numel (iy));
%! for k = 1:numel (iy)
%!   atoms(:, k) = reshape (Y(:, iy(k)) * X(:, ix(k))', [], 1);
%! endfor
%! leastSquares = atoms \ image(:);
%! assert (rel_diff (coeffs, leastSquares') <= 1e-12);
%! assert (rel_diff (approx(:), atoms * leastSquares) <= 1e-12);

## MP with projection passes on random unit-norm dictionaries.  Columns: image
## rows, image columns, atoms per column dictionary, atoms per row dictionary,
## tolerance as a fraction of the image's norm, budget (NaN: default), step
## tolerance of the passes, projection mode, steps, steps per pass.  The rows
## cover plain MP with re-chosen atoms (-1), one pass at the end (0), periodic
## passes (k > 0), a budget reached in mid-cycle, the budget 0, a pass ended
## by its step limit (tolerance 0), and modes that run no cycle at all.
%!test
%! cases = [6 6 12 12 0    NaN 1e-3 -1   40 7000
%!          5 8 10 16 0.2 NaN 1e-3  0 7000 7000
%!          8 4 16  8 0    0   1e-6  3   20 7000
%!          4 6  8 12 0    5   1e-3  4   30 7000
%!          6 5 11  9 0    NaN 0     5   15    4
%!          7 3 14  6 0.1  NaN 1e-3 -2   20 7000
%!          3 3  6  6 0    NaN 1e-3 50   20 7000];
%! for c = 1:rows (cases)
%!   randn ("seed", 200 + c);
%!   [szY, szX, nC, nR, fraction, budget, tolProj, mode, nIter, nIterProj] = num2cell (cases(c, :)){:};
%!   if (isnan (budget))
%!     budget = szY * szX;
%!   endif
%!   image = 255 * rand (szY, szX);
%!   Dc = random_dictionary (szY, nC, true);
%!   Dr = random_dictionary (szX, nR, true);
%!   check_mp_agrees (sprintf ("MP case %d", c), image, Dc, Dr, fraction * norm (image, "fro"),
%!                    budget, tolProj, mode, nIter, nIterProj);
%! endfor

## Plain MP re-chooses atoms; the references must accumulate them the same
## way (fewer distinct atoms than steps) and so must the plug-in.
%!test
%! randn ("seed", 11);
%! [image, Dc, Dr] = deal (randn (4, 4), random_dictionary (4, 8, true), random_dictionary (4, 8, true));
%! [~, ic] = reference_mp2d (image, Dc, Dr, 0, 16, 1e-3, -1, 30, 0);
%! assert (numel (ic) < 30);
%! check_mp_agrees ("MP re-chosen atoms", image, Dc, Dr, 0, 16, 1e-3, -1, 30, 0);

## Defaults, given by omission, agree too (tolerance 0.0005 times the norm,
## budget the image size, mode 0, 7000 steps of each kind).
%!test
%! randn ("seed", 12);
%! check_mp_agrees ("MP defaults", 255 * rand (4, 5), random_dictionary (4, 8, true), random_dictionary (5, 10, true));

## Ties: the first column-major position wins and the sign is kept, in the
## full selection and in the projection pass; an all-zero image chooses
## nothing.
%!test
%! image = zeros (3, 4);
%! image(2, 3) = -5;
%! image(3, 1) = 5;
%! [~, ic, ir, coeffs] = Quenlo_Mex (image, eye (3), eye (4), 0, 2, 1e-3, -1, 1, 0);
%! assert ({ic, ir, coeffs}, {3, 1, 5});
%! check_mp_agrees ("MP tie", image, eye (3), eye (4), 0, 2, 1e-3, 0, 2, 10);
%! check_mp_agrees ("MP tie, redundant", image, [eye(3) eye(3)], [eye(4) eye(4)], 0, 2, 1e-3, 1, 4, 10);
%! check_mp_agrees ("MP zero image", zeros (3, 4), eye (3), eye (4), 0, 12, 1e-3, 0, 10, 10);

## The reference itself: plain MP over an orthonormal dictionary recovers a
## sparse image exactly, one atom per step.
%!test
%! image = zeros (4, 5);
%! image([2 7 19]) = [3 -8 5];
%! [approx, ic, ir, coeffs, nProj] = reference_mp2d (image, eye (4), eye (5), 1e-12, 20, 1e-3, -1, 10, 10);
%! assert (approx, image);
%! assert ({ic, ir, coeffs, nProj}, {[3 3 2], [2 5 1], [-8 5 3], 0});
