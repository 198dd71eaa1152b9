## Tarvex_Mex on random data, checked against plain linear algebra in Octave:
## the approximation is the least-squares projection of the image on the
## chosen atoms, the coefficients are the least-squares coefficients, Q is
## orthonormal and B biorthogonal to the atoms.

## Columns kron(X(:,ix(j)), Y(:,iy(j))): the chosen atoms as image vectors.
%!function D = chosen_atoms (Y, X, iy, ix)
%!  D = zeros (rows (Y) * rows (X), numel (iy));
%!  for j = 1:numel (iy)
%!    D(:, j) = kron (X(:, ix(j)), Y(:, iy(j)));
%!  endfor
%!endfunction

%!function check_pursuit (I, Y, X, iy, ix, A, B, c, Q, ixy)
%!  D = chosen_atoms (Y, X, iy, ix);
%!  k = numel (iy);
%!  scale = norm (I(:));
%!  coefficients = D \ I(:);
%!  assert (norm (A(:) - D * coefficients) <= 1e-10 * scale);
%!  assert (norm (c(:) - coefficients) <= 1e-9 * norm (coefficients));
%!  assert (norm (Q' * Q - eye (k)) <= 1e-10);
%!  assert (norm (B' * D - eye (k)) <= 1e-10 * cond (D));
%!  ## Q spans the chosen atoms.
%!  assert (norm (D - Q * (Q' * D)) <= 1e-10 * norm (D));
%!  assert (ixy, (ix - 1) * columns (Y) + iy);
%!endfunction

%!test
%! randn ("state", 3);
%! ## image rows, image columns, atoms in Y, atoms in X, budget
%! shapes = [8 8 12 12 10;    # redundant, square
%!           5 9 7 14 20;     # non-square, Y' * R the smaller product
%!           9 5 14 7 20;     # and the other association order
%!           6 4 3 9 0;       # no budget: at most min(24, 27) atoms
%!           1 7 1 9 4;       # a one-row image
%!           4 3 2 3 0;       # pairs (6) fewer than elements (12)
%!           18 16 30 28 60;  # from 16x16 on, the coefficient-space loop
%!           16 16 24 24 0];  # and to the tolerance without a budget
%! for s = 1:rows (shapes)
%!   [m, n, ny, nx, budget] = num2cell (shapes(s, :)){:};
%!   I = randn (m, n); Y = randn (m, ny); X = randn (n, nx);
%!   [A, iy, ix, B, c, Q, ixy] = Tarvex_Mex (I, Y, X, 1e-8 * sumsq (I(:)), budget);
%!   check_pursuit (I, Y, X, iy, ix, A, B, c, Q, ixy);
%!   ## Every atom is new: no pair is taken twice.
%!   assert (numel (unique (ixy)), numel (ixy));
%!   ## The first atom is the best one for the image itself.
%!   [~, best] = max (abs (Y' * I * X)(:));
%!   assert (ixy(1), best);
%!   limit = min (m * n, ny * nx);
%!   if (budget > 0)
%!     assert (numel (iy) <= budget);
%!   else
%!     assert (numel (iy) <= limit);
%!   endif
%! endfor

%!test
%! ## With an initial subspace its atoms come first, then greedy ones.
%! randn ("state", 5);
%! for side = [6 16]
%!   I = randn (side, side + 1); Y = randn (side, side + 3); X = randn (side + 1, side + 2);
%!   indY = [2 5 9 1]; indX = [8 1 3 7];
%!   [A, iy, ix, B, c, Q, ixy] = Tarvex_Mex (I, Y, X, 0, 20, indX, indY);
%!   assert (numel (iy), 20);
%!   assert (iy(1:4), indY);
%!   assert (ix(1:4), indX);
%!   check_pursuit (I, Y, X, iy, ix, A, B, c, Q, ixy);
%! endfor

%!test
%! ## An image that is an exact combination of three atoms is recovered with
%! ## its coefficients once the tolerance asks for it.
%! randn ("state", 7);
%! Y = randn (5, 10); X = randn (6, 10);
%! pairs = [3 7; 9 2; 5 5];    # (iy, ix)
%! weights = [4; -3; 2.5];
%! I = zeros (5, 6);
%! for j = 1:rows (pairs)
%!   I += weights(j) * Y(:, pairs(j, 1)) * X(:, pairs(j, 2))';
%! endfor
%! [A, iy, ix, B, c, Q] = Tarvex_Mex (I, Y, X, 1e-20, 0, pairs(:, 2), pairs(:, 1));
%! assert (numel (iy), 3);
%! assert (c, weights', 1e-10);
%! assert (A, I, 1e-10);
