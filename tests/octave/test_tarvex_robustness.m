## Tarvex_Mex and TarvexBlocks_Mex where rounding, not the dictionary, ends the
## pursuit: images that are one atom scaled up, rank-deficient and duplicate
## dictionaries, images outside the dictionary's span. Every result is finite,
## its approximation is the sum of its coefficients' atoms and no atom is
## taken twice.

## The 2x redundant DCT of 8-long atoms, and an 8x8 camera patch (an edge).
%!shared D, patch
%! [s, f] = ndgrid (0:7, 0:15);
%! D = cos (pi * (2*s + 1) .* f / 32);  D ./= sqrt (sumsq (D, 1));
%! patch = [214 214 214 214 214 213 214 214; 213 214 213 213 213 213 214 213;
%!          214 214 214 213 214 213 213 213; 214 213 212 210 209 211 211 211;
%!          141 121 104 95 91 98 101 104; 49 46 46 48 45 44 43 44;
%!          42 41 42 41 41 38 37 38; 42 44 42 41 38 38 36 36];

## Finite outputs, A = sum_k c(k) Y(:, iy(k)) X(:, ix(k))', Q orthonormal,
## every atom once.
%!function check_result (Y, X, A, iy, ix, B, c, Q)
%!  assert (all (isfinite ([A(:); B(:); c(:); Q(:)])));
%!  sum_of_atoms = Y(:, iy) * diag (c) * X(:, ix)';
%!  assert (norm (A - sum_of_atoms, "fro") ...
%!          <= 1e-12 * sum (abs (c(:))) * max (1, norm (Y) * norm (X)));
%!  assert (norm (Q' * Q - eye (numel (c))) <= 1e-8);
%!  assert (numel (unique ((ix - 1) * columns (Y) + iy)), numel (iy));
%!endfunction

## The relative error of the best approximation of I in the span of all atoms.
%!function e = best_relative_error (I, Y, X)
%!  K = kron (X, Y);
%!  e = norm (I(:) - K * (pinv (K) * I(:))) / norm (I(:));
%!endfunction

%!test
%! ## The fixtures: scale, dictionary, image, tolerance, budget.
%! [s, f] = ndgrid (0:7, 0:7);
%! C = cos (pi * (2*s + 1) .* f / 16);  C ./= sqrt (sumsq (C, 1));
%! lowPass = (C(:, 1:4) * C(:, 1:4)') * D;           # rank 4, 16 atoms
%! randn ("state", 16);
%! Y5 = randn (5, 16);  X2 = randn (16, 2);
%! [s16, f16] = ndgrid (0:15, 0:31);
%! D16 = cos (pi * (2*s16 + 1) .* f16 / 64);  D16 ./= sqrt (sumsq (D16, 1));
%! cases = {
%!   1e6 * D(:, 5) * D(:, 12)',  D,       D,   0,  [];   # an image that is one atom
%!   1e8 * patch,                lowPass, lowPass, 0, []; # rank-deficient dictionaries
%!   1e10 * randn(5, 16),        Y5,      X2,  0,  [];    # outside the span
%!   7.2e16 * ones(16),          D16,     D16, 0,  88;    # a large constant
%!   patch,                      [D D],   D,   0,  []};   # every atom twice
%! for i = 1:rows (cases)
%!   [I, Y, X, tol, No] = cases{i, :};
%!   [A, iy, ix, B, c, Q] = Tarvex_Mex (I, Y, X, tol, No);
%!   check_result (Y, X, A, iy, ix, B, c, Q);
%!   assert (norm (I - A, "fro") / norm (I, "fro") ...
%!           <= 1.01 * best_relative_error (I, Y, X) + 1e-12);
%! endfor

%!test
%! ## 256 blocks, each one atom scaled by 1e6, at tolerance 0: every block is
%! ## its atom, with one coefficient.
%! blocks = zeros (8, 8, 256);
%! for b = 1:256
%!   blocks(:, :, b) = 1e6 * D(:, mod (b - 1, 16) + 1) * D(:, floor ((b - 1) / 16) + 1)';
%! endfor
%! [Cs, A, nAtoms] = TarvexBlocks_Mex (blocks, D, D, 0, [], 2);
%! assert (all (isfinite (A(:))) && all (isfinite (nonzeros (Cs))));
%! assert (nAtoms, ones (1, 256));
%! assert (norm (A(:) - blocks(:)) <= 1e-9 * norm (blocks(:)));

%!test
%! ## Data whose squared norm overflows is refused, the batch naming the
%! ## block; the largest data that does not overflow is coded.
%! blocks = repmat (patch, 1, 1, 5);
%! blocks(:, :, 4) *= 1e300;
%! cases = {"[A, iy, ix, B, c, Q] = Tarvex_Mex (blocks(:, :, 4), D, D, 0);", "Tarvex_Mex: ";
%!          "C = TarvexBlocks_Mex (blocks, D, D, 0, [], 2);", "TarvexBlocks_Mex: Block 4 of 5: ";
%!          "C = TarvexBlocks_Mex (blocks, D, D, 0, [], 2, true (8, 8, 5));", ...
%!          "TarvexBlocks_Mex: Block 4 of 5: "};
%! for i = 1:rows (cases)
%!   try
%!     eval (cases{i, 1});
%!     error ("accepted");
%!   catch err
%!     assert (err.identifier, [strtok(cases{i, 2}, ":") ":overflow"]);
%!     assert (err.message, [cases{i, 2} "The squared norm of the image overflows: " ...
%!                           "scale the image or the dictionaries down"]);
%!   end_try_catch
%! endfor
%! warning ("off", "Tarvex_Mex:toleranceNotReached", "local");
%! I = patch * (1e153 / norm (patch, "fro"));
%! [A, iy, ix, B, c, Q] = Tarvex_Mex (I, D, D, 0);
%! assert (all (isfinite ([A(:); c(:)])));
%! assert (norm (I - A, "fro") <= 1e-9 * norm (I, "fro"));
