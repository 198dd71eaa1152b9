## A seeded fuzz of all four plug-ins: shapes, magnitudes from 1e-150 to
## 1e300, budgets and tolerances, images that are constant, one atom or
## outside the span, dictionaries with duplicate, zero, scaled or dependent
## columns, nearly parallel columns (1e-3 to 1e-9 apart), tiny and huge
## columns. Every call either succeeds with finite outputs whose
## approximation is the sum of its coefficients' atoms, or is refused with
## one of the identifiers that name the fault (never a non-finite value or an
## approximation that disagrees with its coefficients reported as success).
## The orthogonal pursuits' approximations are also never worse than the
## zero one on the known pixels, and as good as a least-squares solve on the
## same atoms within their conditioning.

## A dictionary of n-long atoms, of one of eight kinds: Gaussian, DCT-like,
## every atom twice, a zero atom, scaled atoms, rank 2 (dependent atoms),
## nearly parallel atoms, atoms scaled by 1e-100 to 1e100.
## unitNorm: whether every column has norm 1.
%!function [D, unitNorm] = fuzz_dictionary (n)
%!  k = max (2, n + randi ([-1, n]));
%!  [s, f] = ndgrid (0:n-1, 0:k-1);
%!  kind = randi (8);
%!  switch (kind)
%!    case 1, D = randn (n, k);
%!    case 2, D = cos (pi * (2*s + 1) .* f / (2*k));
%!    case 3, D = repmat (randn (n, ceil (k / 2)), 1, 2);
%!    case 4, D = randn (n, k);  D(:, randi (k)) = 0;
%!    case 5, D = randn (n, k) .* 10 .^ randi ([-3, 3], 1, k);
%!    case 6, D = randn (n, 2) * randn (2, k);
%!    case 7, D = randn (n, 1) + 10 ^ -randi ([3, 9]) * randn (n, k);
%!    case 8, D = randn (n, k) .* 10 .^ randi ([-100, 100], 1, k);
%!  endswitch
%!  if (kind <= 3 || rand () < 0.5)
%!    D ./= max (sqrt (sumsq (D, 1)), realmin);
%!  endif
%!  unitNorm = all (abs (sqrt (sumsq (D, 1)) - 1) <= 1e-6);
%!endfunction

## An image over dictionaries Y and X, of one of five kinds, scaled by a
## power of ten from 1e-150 to 1e300.
%!function I = fuzz_image (Y, X)
%!  switch (randi (5))
%!    case 1, I = randn (rows (Y), rows (X));
%!    case 2, I = ones (rows (Y), rows (X));
%!    case 3, I = Y(:, randi (columns (Y))) * X(:, randi (columns (X)))';
%!    case 4, I = Y * randn (columns (Y), columns (X)) * X';
%!    case 5, I = zeros (rows (Y), rows (X));  I(randi (numel (I))) = 1;
%!  endswitch
%!  ## Over huge atoms the image is brought to norm 1 first, where the scale
%!  ## would take it beyond the doubles.
%!  scale = 10 ^ randi ([-150, 300]);
%!  if (! isfinite (norm (I(:))))
%!    I = randn (rows (Y), rows (X));
%!  elseif (! (norm (I(:)) * scale < 1e300))
%!    I /= norm (I(:));
%!  endif
%!  I *= scale;
%!endfunction

## A tolerance for squared norms (square = true) or norms of image I: 0, a
## share of its (squared) norm, or a large absolute value.
%!function tol = fuzz_tolerance (I, square)
%!  normI = norm (I(:));
%!  if (square)
%!    normI = normI ^ 2;
%!  endif
%!  choices = [0, 1e-6 * normI, 0.1 * normI, 1e3];
%!  tol = choices(randi (numel (choices)));
%!  if (! isfinite (tol))
%!    tol = 0;
%!  endif
%!endfunction

## Whether approximation A (rows x cols) is the sum of coefficients c of the
## atoms (iy, ix), to rounding of the larger of A and the sum of the atoms'
## magnitudes.
%!function ok = sums_its_atoms (A, Y, X, iy, ix, c)
%!  c = c(:);
%!  S = Y(:, iy) * (c .* X(:, ix)');
%!  scale = norm (A(:)) + sum (abs (c) .* sqrt (sumsq (Y(:, iy)))' .* sqrt (sumsq (X(:, ix)))');
%!  ok = norm (A(:) - S(:)) <= 1e-9 * scale;
%!endfunction

## Whether approximation A of image I with the coefficients c of the atoms
## (iy, ix), on the pixels where mask w is 1 (w = 1: every pixel), is as good
## as a least-squares solve on the same atoms and never worse than the zero
## approximation, within the atoms' conditioning; and, without a mask,
## whether the atoms' sum misses A by at most ten times what the solve's
## misses its own projection by, or by rounding of the atoms' magnitudes.
%!function ok = within_conditioning (A, Y, X, iy, ix, c, I, w)
%!  c = c(:);
%!  D = zeros (numel (I), numel (c));
%!  for j = 1:numel (c)
%!    D(:, j) = w(:) .* kron (X(:, ix(j)), Y(:, iy(j)));
%!  endfor
%!  target = w(:) .* I(:);
%!  cls = D \ target;
%!  known = norm (target - w(:) .* A(:));
%!  scale = norm (target) + sum (abs (c) .* sqrt (sumsq (D))');
%!  slack = 64 * (numel (c) + 1) * eps * scale + 10 * eps * cond (D) * norm (target);
%!  ok = known <= norm (target - D * cls) + slack && known <= norm (target) + slack;
%!  if (isscalar (w))
%!    ok = ok && norm (A(:) - D * c) <= max (10 * norm (D * cls - A(:)), ...
%!                                           64 * (numel (c) + 1) * eps * scale);
%!  endif
%!endfunction

## The atoms (iy, ix) of column b of a batch's coefficients over nAtomsY atoms.
%!function [iy, ix, c] = block_atoms (C, b, nAtomsY)
%!  [r, ~, c] = find (C(:, b));
%!  iy = mod (r - 1, nAtomsY) + 1;  ix = floor ((r - 1) / nAtomsY) + 1;
%!endfunction

## Runs call (a function of no argument returning a cell of outputs); an
## error must have one of the identifiers allowed.
%!function [out, refused] = run_call (call, allowed)
%!  out = {};  refused = false;
%!  try
%!    out = call ();
%!  catch err
%!    assert (any (strcmp (err.identifier, allowed)), "%s: %s", err.identifier, err.message);
%!    refused = true;
%!  end_try_catch
%!endfunction

%!function out = outputs_of (nOut, f, varargin)
%!  out = cell (1, nOut);
%!  [out{:}] = f (varargin{:});
%!endfunction

%!test
%! ## Orthogonal pursuit, one image per call: also every atom at most once and
%! ## orthonormal bases.
%! warning ("off", "all", "local");
%! rand ("state", 16);  randn ("state", 16);
%! for call = 1:1500
%!   [Y, ~] = fuzz_dictionary (randi (8));  [X, ~] = fuzz_dictionary (randi (8));
%!   I = fuzz_image (Y, X);  tol = fuzz_tolerance (I, true);
%!   No = [];
%!   if (rand () < 0.3)
%!     No = randi (min (numel (I), columns (Y) * columns (X)));
%!   endif
%!   [out, refused] = run_call (@() outputs_of (6, @Tarvex_Mex, I, Y, X, tol, No), ...
%!                             {"Tarvex_Mex:overflow"});
%!   if (refused)
%!     assert (norm (I(:)) * max (sqrt (sumsq (Y))) * max (sqrt (sumsq (X))) > 1e150);
%!     continue;
%!   endif
%!   [A, iy, ix, B, c, Q] = out{:};
%!   assert (all (isfinite ([A(:); B(:); c(:); Q(:)])), "call %d", call);
%!   assert (sums_its_atoms (A, Y, X, iy, ix, c), "call %d", call);
%!   assert (rows (unique ([iy(:) ix(:)], "rows")) == numel (iy), "call %d", call);
%!   if (c(1) != 0)
%!     assert (norm (Q' * Q - eye (numel (c)), "fro") <= 1e-6, "call %d", call);
%!     assert (within_conditioning (A, Y, X, iy, ix, c, I, 1), "call %d", call);
%!   endif
%! endfor

%!test
%! ## Projected pursuit, one image per call: dictionaries not of unit norm are
%! ## refused, every other call succeeds. Steps are held to a few hundred.
%! warning ("off", "all", "local");
%! rand ("state", 17);  randn ("state", 17);
%! for call = 1:1500
%!   [Cd, unitC] = fuzz_dictionary (randi (8));  [Rd, unitR] = fuzz_dictionary (randi (8));
%!   I = fuzz_image (Cd, Rd);  tol = fuzz_tolerance (I, false);
%!   No = randi (min (numel (I), columns (Cd) * columns (Rd)));
%!   mode = randi ([-1, 3]);
%!   [out, refused] = run_call (@() outputs_of (4, @Quenlo_Mex, I, Cd, Rd, tol, No, [], mode, 200, 50), ...
%!                             {"Quenlo_Mex:notUnitNorm"});
%!   assert (refused == ! (unitC && unitR), "call %d", call);
%!   if (refused)
%!     continue;
%!   endif
%!   [A, ic, ir, c] = out{:};
%!   assert (all (isfinite ([A(:); c(:)])), "call %d", call);
%!   assert (sums_its_atoms (A, Cd, Rd, ic, ir, c), "call %d", call);
%! endfor

%!test
%! ## Both batch plug-ins, a few blocks of one shape per call, each block
%! ## checked as the single-image calls are; masks now and then.
%! warning ("off", "all", "local");
%! rand ("state", 18);  randn ("state", 18);
%! for call = 1:300
%!   [Y, unitY] = fuzz_dictionary (randi (8));  [X, unitX] = fuzz_dictionary (randi (8));
%!   nBlocks = randi (8);
%!   blocks = zeros (rows (Y), rows (X), nBlocks);
%!   for b = 1:nBlocks
%!     blocks(:, :, b) = fuzz_image (Y, X);
%!   endfor
%!   tol = fuzz_tolerance (blocks(:, :, 1), true);
%!   nThreads = randi (3);
%!   args = {blocks, Y, X, tol, [], nThreads};
%!   if (rand () < 0.3)
%!     args{7} = rand (size (blocks)) < 0.7;
%!   endif
%!   [out, refused] = run_call (@() outputs_of (2, @TarvexBlocks_Mex, args{:}), ...
%!                             {"TarvexBlocks_Mex:overflow"});
%!   if (! refused)
%!     [C, A] = out{:};
%!     assert (all (isfinite ([nonzeros(C); A(:)])), "call %d", call);
%!     for b = 1:nBlocks
%!       [iy, ix, c] = block_atoms (C, b, columns (Y));
%!       assert (sums_its_atoms (A(:, :, b), Y, X, iy, ix, c), "call %d block %d", call, b);
%!       w = 1;
%!       if (numel (args) == 7)
%!         w = args{7}(:, :, b);
%!       endif
%!       if (! isempty (c))
%!         assert (within_conditioning (A(:, :, b), Y, X, iy, ix, c, blocks(:, :, b), w), ...
%!                 "call %d block %d", call, b);
%!       endif
%!     endfor
%!   endif
%!   No = randi (min (numel (blocks(:, :, 1)), columns (Y) * columns (X)));
%!   [out, refused] = run_call (@() outputs_of (2, @QuenloBlocks_Mex, blocks, Y, X, [], No, [], ...
%!                                          randi ([-1, 3]), 200, 50, nThreads), ...
%!                             {"QuenloBlocks_Mex:notUnitNorm"});
%!   assert (refused == ! (unitY && unitX), "call %d", call);
%!   if (! refused)
%!     [C, A] = out{:};
%!     assert (all (isfinite ([nonzeros(C); A(:)])), "call %d", call);
%!     for b = 1:nBlocks
%!       [ic, ir, c] = block_atoms (C, b, columns (Y));
%!       assert (sums_its_atoms (A(:, :, b), Y, X, ic, ir, c), "call %d block %d", call, b);
%!     endfor
%!   endif
%! endfor

%!test
%! ## Images of 256 to 400 elements and runs of 16 atoms or more, which the
%! ## orthogonal pursuit codes in coefficient space first, alone and in a batch.
%! warning ("off", "all", "local");
%! rand ("state", 19);  randn ("state", 19);
%! for call = 1:120
%!   [Y, ~] = fuzz_dictionary (randi ([16, 20]));  [X, ~] = fuzz_dictionary (randi ([16, 20]));
%!   blocks = cat (3, fuzz_image (Y, X), fuzz_image (Y, X));
%!   tol = fuzz_tolerance (blocks(:, :, 1), true);
%!   No = [];
%!   if (rand () < 0.5)
%!     No = randi ([16, min(numel (blocks(:, :, 1)), columns (Y) * columns (X))]);
%!   endif
%!   [out, refused] = run_call (@() outputs_of (6, @Tarvex_Mex, blocks(:, :, 1), Y, X, tol, No), ...
%!                             {"Tarvex_Mex:overflow"});
%!   if (! refused)
%!     [A, iy, ix, B, c, Q] = out{:};
%!     assert (all (isfinite ([A(:); B(:); c(:); Q(:)])), "call %d", call);
%!     assert (sums_its_atoms (A, Y, X, iy, ix, c), "call %d", call);
%!     assert (rows (unique ([iy(:) ix(:)], "rows")) == numel (iy), "call %d", call);
%!   endif
%!   [out, refused] = run_call (@() outputs_of (2, @TarvexBlocks_Mex, blocks, Y, X, tol, No, 2), ...
%!                             {"TarvexBlocks_Mex:overflow"});
%!   if (! refused)
%!     [C, A] = out{:};
%!     assert (all (isfinite ([nonzeros(C); A(:)])), "call %d", call);
%!     for b = 1:2
%!       [iy, ix, c] = block_atoms (C, b, columns (Y));
%!       assert (sums_its_atoms (A(:, :, b), Y, X, iy, ix, c), "call %d block %d", call, b);
%!     endfor
%!   endif
%! endfor
