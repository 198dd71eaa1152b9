## The orthogonal plug-ins' coefficients add up to their approximation within
## the atoms' conditioning, alone, in a batch and masked, where nearly
## parallel atoms once gave sums that missed the approximation by up to 67
## times its norm; results beyond the doubles are refused as overflow, never
## returned as Inf.

## Columns 1 + e * noise, of norm 1: n atoms of length m, nearly parallel.
%!function D = nearly_parallel (m, n, e)
%!  D = randn (m, 1) + e * randn (m, n);
%!  D ./= sqrt (sumsq (D));
%!endfunction

## The atoms (iy, ix) as columns of rows(Y) * rows(X) elements.
%!function D = atom_columns (Y, X, iy, ix)
%!  D = zeros (rows (Y) * rows (X), numel (iy));
%!  for j = 1:numel (iy)
%!    D(:, j) = kron (X(:, ix(j)), Y(:, iy(j)));
%!  endfor
%!endfunction

## How far sum c_j atom_j misses the approximation P on the observed pixels
## (w: a 0/1 mask, or 1), against a backward-stable least-squares solve on the
## same atoms: within ten times what backslash misses by, or within rounding
## of the sum of the atoms' magnitudes.
%!function assert_adds_up (P, Y, X, iy, ix, c, I, w)
%!  D = w(:) .* atom_columns (Y, X, iy, ix);
%!  miss = norm (P(:) - D * c(:));
%!  cls = D \ (w(:) .* I(:));
%!  lsMiss = norm (D * cls - P(:));
%!  scale = norm (P(:)) + sum (abs (c(:)) .* sqrt (sumsq (D))');
%!  assert (miss <= max (10 * lsMiss, 64 * (numel (c) + 1) * eps * scale), ...
%!          "miss %g, least squares %g, scale %g", miss, lsMiss, scale);
%!endfunction

%!test
%! ## Nearly parallel atoms, one image and a batch of two: the sum of the atoms
%! ## is the approximation within the conditioning.
%! warning ("off", "all", "local");
%! cases = {
%!   ## rows  cols  separation  budget
%!     1,     6,    1e-6,       [];
%!     1,     6,    1e-8,       [];
%!     1,     6,    1e-9,       [];
%!     1,     12,   1e-7,       10;
%!     8,     8,    1e-6,       30;
%!     16,    16,   1e-4,       24};
%! for i = 1:rows (cases)
%!   [m, n, e, No] = cases{i, :};
%!   randn ("state", i);
%!   Y = nearly_parallel (m, 2 * m, e);  X = nearly_parallel (n, 2 * n, e);
%!   if (m == 1)
%!     Y = [1 0];
%!   endif
%!   I = randn (m, n);
%!   [A, iy, ix, ~, c, ~] = Tarvex_Mex (I, Y, X, 0, No);
%!   assert_adds_up (A, Y, X, iy, ix, c, I, 1);
%!   [C, A2] = TarvexBlocks_Mex (cat (3, I, 2 * I), Y, X, 0, No, 2);
%!   for b = 1:2
%!     [r, ~, cb] = find (C(:, b));
%!     assert_adds_up (A2(:, :, b), Y, X, mod (r - 1, columns (Y)) + 1, ...
%!                     floor ((r - 1) / columns (Y)) + 1, cb, b * I, 1);
%!   endfor
%! endfor

%!test
%! ## Masked, the issue's case: atoms parallel within 1e-9 once left a
%! ## known-pixel error 32 times the known pixels' norm. Now it is never
%! ## worse than the zero approximation, and the sum adds up on the known
%! ## pixels.
%! warning ("off", "all", "local");
%! for e = [1e-6, 1e-8, 1e-9]
%!   randn ("state", 1);
%!   X = randn (6, 1) + e * randn (6, 6);  X ./= sqrt (sumsq (X));
%!   I = ones (1, 6);  w = logical ([1 1 1 1 1 0]);
%!   [C, A] = TarvexBlocks_Mex (I, 1, X, 0, [], 1, w);
%!   assert (norm ((I - A)(w)) <= norm (I(w)));
%!   assert (norm ((I - A)(w)) <= 1e-5 * norm (I(w)));
%!   randn ("state", 2);
%!   Y = nearly_parallel (8, 16, e);  X = nearly_parallel (8, 16, e);
%!   I = randn (8);  w = rand (8) < 0.7;
%!   [C, A] = TarvexBlocks_Mex (I, Y, X, 0, 20, 1, w);
%!   assert (norm ((I - A)(w)) <= norm (I(w)));
%! endfor

%!test
%! ## Coefficients of about 1e310 (an image of 1e150 over atoms of norm
%! ## 1e-160) are refused as overflow in every orthogonal plug-in, with and
%! ## without a mask; the image's squared norm itself is finite.
%! I = 1e150 * magic (4);  Y = eye (4);  X = 1e-160 * eye (4);
%! text = "A coefficient of the approximation overflows: scale the image down or the dictionaries up";
%! calls = {@Tarvex_Mex, {I, Y, X, 0, 3}, 6, "";
%!          @TarvexBlocks_Mex, {cat(3, magic (4), I), Y, X, 0, 3}, 2, "Block 2 of 2: ";
%!          @TarvexBlocks_Mex, {I, Y, X, 0, 3, 1, ! eye(4)}, 2, "Block 1 of 1: ";
%!          @Tarvex3Blocks_Mex, {cat(4, magic (4), I), Y, X, 1, 0, 3}, 2, "Block 2 of 2: ";
%!          @Tarvex3Blocks_Mex, {I, Y, X, 1, 0, 3, 1, ! eye(4)}, 2, "Block 1 of 1: "};
%! for i = 1:rows (calls)
%!   [call, args, nOut, block] = calls{i, :};
%!   plugIn = func2str (call);
%!   try
%!     out = cell (1, nOut);
%!     [out{:}] = call (args{:});
%!     error ("no refusal");
%!   catch err
%!     assert (err.identifier, [plugIn ":overflow"]);
%!     assert (err.message, [plugIn ": " block text]);
%!   end_try_catch
%! endfor
