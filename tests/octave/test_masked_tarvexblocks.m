## TarvexBlocks_Mex with masks, called from Octave: each block coded as
## ordinary OMP codes its known pixels over the row-dropped Kronecker
## dictionary (reference_masked_omp.m), a mask of all ones giving the
## unmasked outputs bit for bit, logical and double masks alike, the same
## bits for every thread count, a block with no known pixel, and the bad
## masks refused.

%!shared D, blocks, W
%! [s, f] = ndgrid (0:7, 0:15);
%! D = cos (pi * (2*s + 1) .* f / 32);  D ./= sqrt (sumsq (D, 1));
%! rand ("seed", 2);
%! blocks = 255 * rand (8, 8, 10);
%! blocks(:,:,3) = reshape (3 * (0:63), 8, 8);
%! W = rand (8, 8, 10) < 0.5;

%!test
%! ## Random dictionaries and blocks of several shapes, half the pixels known:
%! ## the reference's atoms, its coefficients to 1e-10, and the full atoms'
%! ## sum as approximation.
%! randn ("seed", 3);  rand ("seed", 3);
%! for shape = {[8 8 16 16], [6 5 9 7], [7 9 14 12]}
%!   [szY, szX, nY, nX] = num2cell (shape{1}){:};
%!   Y = randn (szY, nY);  Y ./= sqrt (sumsq (Y, 1));
%!   X = randn (szX, nX);  X ./= sqrt (sumsq (X, 1));
%!   B = randn (szY, szX, 5);
%!   M = double (rand (szY, szX, 5) < 0.6);
%!   [C, A, nAtoms] = TarvexBlocks_Mex (B, Y, X, 1e-3, 10, 2, M);
%!   for b = 1:5
%!     [atoms, coeffs] = reference_masked_omp (B(:,:,b), M(:,:,b), Y, X, 1e-3, 10);
%!     assert (nAtoms(b), numel (atoms));
%!     assert (sort (find (C(:, b)))', sort (atoms));
%!     assert (full (C(atoms, b))', coeffs, 1e-10 * max (abs (coeffs)));
%!     assert (A(:,:,b), reshape (kron (X, Y)(:, atoms) * coeffs', szY, szX), 1e-10 * max (abs (coeffs)));
%!   endfor
%! endfor

%!test
%! ## All ones, per block or one mask, logical or double: the unmasked bits.
%! [C0, A0, n0] = TarvexBlocks_Mex (blocks, D, D, 100, [], 3);
%! for ones_mask = {true(8, 8, 10), ones(8, 8, 10), true(8), ones(8)}
%!   [C, A, n] = TarvexBlocks_Mex (blocks, D, D, 100, [], 3, ones_mask{1});
%!   assert (isequal (C, C0) && isequal (A, A0) && isequal (n, n0));
%! endfor

%!test
%! ## Logical and double masks, every thread count: the same bits.
%! [C1, A1, n1] = TarvexBlocks_Mex (blocks, D, D, 100, [], 1, W);
%! for nThreads = {2, 7, []}
%!   [C, A, n] = TarvexBlocks_Mex (blocks, D, D, 100, [], nThreads{1}, double (W));
%!   assert (isequal (C, C1) && isequal (A, A1) && isequal (n, n1));
%! endfor
%! ## The known pixels are approximated to the tolerance.
%! for b = 1:10
%!   assert (sumsq ((A1(:,:,b) - blocks(:,:,b))(W(:,:,b))) < 100);
%! endfor

%!test
%! ## A block with no known pixel: no atom, a zero approximation, one warning.
%! M = W;  M(:,:,[2 5]) = false;
%! lastwarn ("");
%! printed = evalc ("[C, A, n] = TarvexBlocks_Mex (blocks, D, D, 100, [], 2, M);");
%! [msg, id] = lastwarn ();
%! assert (id, "TarvexBlocks_Mex:noObservedPixel");
%! assert (msg, "TarvexBlocks_Mex: 2 of 10 blocks have no observed pixel: they are coded with no atom and a zero approximation");
%! assert (nnz (C(:, [2 5])), 0);
%! assert (all (A(:,:,[2 5])(:) == 0) && all (n([2 5]) == 0));

%!test
%! ## Bad masks: message and identifier.
%! cases = {ones(8, 8, 3), "maskSize", "The mask has 8 rows and 24 columns\nThe mask must have the size of the blocks or of one block";
%!          ones(8, 80), "maskSize", "The mask has 8 rows and 80 columns\nThe mask must have the size of the blocks or of one block";
%!          2 * ones(8), "maskValues", "The mask must hold only 0 and 1";
%!          [NaN(8, 1), ones(8, 7)], "notFinite", "The mask must not contain NaN or Inf";
%!          int8(ones(8)), "inputType", "The mask must be logical or double, real and full";
%!          sparse(true(8)), "inputType", "The mask must be logical or double, real and full";
%!          "ones", "inputType", "The mask must be logical or double, real and full"};
%! for i = 1:rows (cases)
%!   try
%!     evalc ("TarvexBlocks_Mex (blocks, D, D, 100, [], 1, cases{i, 1});");
%!     error ("no error for case %d", i);
%!   catch err
%!     assert (err.identifier, ["TarvexBlocks_Mex:" cases{i, 2}]);
%!     assert (err.message, ["TarvexBlocks_Mex: " cases{i, 3}]);
%!   end_try_catch
%! endfor
