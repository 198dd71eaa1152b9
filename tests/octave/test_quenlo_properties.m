## Properties of Quenlo_Mex on random data, checked against atoms formed
## explicitly with kron in Octave.

%!function D = unit_columns (D)
%!  D ./= sqrt (sumsq (D, 1));
%!endfunction

## The chosen atoms as columns: vec (Dc(:, i) * Dr(:, j)') = kron (Dr(:, j), Dc(:, i)).
%!function A = chosen_atoms (Dc, Dr, ic, ir)
%!  A = zeros (rows (Dc) * rows (Dr), numel (ic));
%!  for p = 1:numel (ic)
%!    A(:, p) = kron (Dr(:, ir(p)), Dc(:, ic(p)));
%!  endfor
%!endfunction

%!function r = rel_diff (a, b)
%!  r = norm (a(:) - b(:)) / max (norm (b(:)), realmin);
%!endfunction

## Rows: image size, dictionary sizes, budget, projection mode, steps.
%!shared shapes
%! shapes = [8 6 10 9 20  0 40;
%!           5 9  7 12 15 -1 25;
%!           7 4 14  5 12  4 30;
%!           6 6  6  6 36  0 60;
%!           1 8  2 11  6  2 12;
%!           9 1 13  1  9 -1 15];

## The approximation is the sum of coefficient times atom, so that it and the
## residual formed from the returned atoms add up to the image; the index
## lists are 1-based and hold each atom once.
%!test
%! for s = 1:rows (shapes)
%!   randn ("state", 10 + s);
%!   sh = num2cell (shapes(s, :));
%!   [m, n, na, nb, budget, mode, steps] = deal (sh{:});
%!   x = randn (m, n);
%!   Dc = unit_columns (randn (m, na));
%!   Dr = unit_columns (randn (n, nb));
%!   [approx, ic, ir, c, nProj] = Quenlo_Mex (x, Dc, Dr, 0, budget, 1e-3, mode, steps);
%!   assert (size (approx), [m n]);
%!   assert (all (ic >= 1 & ic <= na & ir >= 1 & ir <= nb & ic == fix (ic) & ir == fix (ir)));
%!   assert (rows (unique ([ic; ir]', "rows")) == numel (ic), "shape %d: an atom listed twice", s);
%!   assert (numel (ic) <= budget);
%!   residual = x - reshape (chosen_atoms (Dc, Dr, ic, ir) * c', m, n);
%!   assert (rel_diff (approx + residual, x) <= 1e-12, "shape %d", s);
%!   assert (rel_diff (approx, reshape (chosen_atoms (Dc, Dr, ic, ir) * c', m, n)) <= 1e-12);
%!   assert ((nProj == 0) == (mode == -1), "shape %d: step count %d", s, nProj);
%! endfor

## With mode 0 and a tight projection tolerance the pass drives the residual
## orthogonal to the chosen atoms: the approximation tends to the
## least-squares projection of the image on their span, and the coefficients
## to the least-squares ones.
%!test
%! for s = 1:rows (shapes)
%!   randn ("state", 30 + s);
%!   sh = num2cell (shapes(s, :));
%!   [m, n, na, nb, budget] = deal (sh{1:5});
%!   x = randn (m, n);
%!   Dc = unit_columns (randn (m, na));
%!   Dr = unit_columns (randn (n, nb));
%!   nAtoms = min (budget, floor (m * n / 2));
%!   [approx, ic, ir, c] = Quenlo_Mex (x, Dc, Dr, 0, nAtoms, 1e-13, 0, nAtoms, 1e6);
%!   A = chosen_atoms (Dc, Dr, ic, ir);
%!   ls = A \ x(:);
%!   assert (rel_diff (approx(:), A * ls) <= 1e-8, "shape %d: approximation", s);
%!   assert (rel_diff (c', ls) <= 1e-6, "shape %d: coefficients", s);
%!   ## A loose pass stops well short of the projection.
%!   [loose, ~, ~, ~] = Quenlo_Mex (x, Dc, Dr, 0, nAtoms, 0.5, 0, nAtoms, 1e6);
%!   assert (rel_diff (loose(:), A * ls) > 1e-8, "shape %d: loose pass", s);
%! endfor

## Plain matching pursuit over orthonormal dictionaries, whose separable
## atoms are orthonormal too: each step removes one atom of a sparse image
## exactly, largest coefficient first.
%!test
%! for trial = 1:5
%!   randn ("state", 50 + trial);
%!   m = 4 + trial;
%!   n = 9 - trial;
%!   Qc = orth (randn (m));
%!   Qr = orth (randn (n));
%!   k = 3;
%!   positions = randperm (m * n, k);
%!   [i, j] = ind2sub ([m n], positions);
%!   coefficients = (k:-1:1) .* sign (randn (1, k)) + 0.1 * (1:k);
%!   x = zeros (m, n);
%!   for p = 1:k
%!     x += coefficients(p) * Qc(:, i(p)) * Qr(:, j(p))';
%!   endfor
%!   [approx, ic, ir, c, nProj] = Quenlo_Mex (x, Qc, Qr, 1e-10, m * n, [], -1);
%!   [~, order] = sort (abs (coefficients), "descend");
%!   assert (ic, i(order));
%!   assert (ir, j(order));
%!   assert (c, coefficients(order), 1e-12);
%!   assert (approx, x, 1e-12);
%!   assert (nProj, 0);
%! endfor
