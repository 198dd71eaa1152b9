## TarvexBlocks_Mex called from Octave: each block coded as Tarvex_Mex codes
## it alone, the same outputs for every thread count, refusals with their
## messages and identifiers, and a block that cannot be coded.

## Twelve 8x8 blocks (zero, noise, a ramp, a constant, in turn) over the 2x
## redundant DCT.
%!shared D, blocks
%! D = overcomplete_dct (8, 16);
%! rand ("seed", 1);
%! blocks = zeros (8, 8, 12);
%! for b = 2:4:12, blocks(:,:,b) = 255 * rand (8); endfor
%! for b = 3:4:12, blocks(:,:,b) = reshape (3 * (0:63), 8, 8); endfor
%! for b = 4:4:12, blocks(:,:,b) = 100; endfor

%!test
%! ## A scalar tolerance, one per block, a budget, one per block: block by block, Tarvex_Mex's
%! ## atoms and coefficients (at its linear index) and approximation; no atom
%! ## where it returns its placeholder.
%! perBlock = 10 .^ mod (0:11, 5);
%! settings = {{1e3, []}, {perBlock, []}, {0, 3}, {0, mod(0:11, 4)}};
%! for i = 1:numel (settings)
%!   [tol, No] = settings{i}{:};
%!   [C, A, nAtoms] = TarvexBlocks_Mex (blocks, D, D, tol, No, 3);
%!   assert (issparse (C) && isequal (size (C), [256 12]) && isequal (size (A), size (blocks)));
%!   for b = 1:12
%!     t = tol(min (b, end));
%!     n = No;
%!     if (numel (No) > 1), n = No(b); endif
%!     [Ab, iy, ix, B, c, Q, ixy] = Tarvex_Mex (blocks(:,:,b), D, D, t, n);
%!     expected = zeros (256, 1);
%!     if (c(1) != 0)
%!       expected(ixy) = c;
%!     endif
%!     assert (full (C(:, b)) != 0, expected != 0);
%!     assert (full (C(:, b)), expected, 1e-12 * max (abs (expected)));
%!     assert (A(:,:,b), Ab, 1e-12 * max (abs (blocks(:, :, b)(:))));
%!     assert (nAtoms(b), nnz (expected));
%!   endfor
%! endfor

%!test
%! ## The same bits for one, two and many threads, and for the default.
%! many = repmat (blocks, [1 1 5]);
%! [C1, A1, n1] = TarvexBlocks_Mex (many, D, D, 100, [], 1);
%! for nThreads = {2, 15, []}
%!   [C, A, n] = TarvexBlocks_Mex (many, D, D, 100, [], nThreads{1});
%!   assert (isequal (C, C1) && isequal (A, A1) && isequal (n, n1));
%! endfor

%!test
%! ## Refusals: message and identifier; the reason is the message's first
%! ## line, and nothing is printed. The rows the Python module shares word
%! ## for word are in tests/data/refusals/TarvexBlocks_Mex.txt, which its
%! ## tests read too; these are Octave's own.
%! cases = {{blocks, D}, "nargin", "Wrong number of input arguments";
%!          {blocks, sparse(D), D}, "inputType", "Input must be double, real, full,and nonstring";
%!          {ones(8, 8, 2, 2), D, D}, "notMatrix", "Input 1 must have at most 3 dimensions; it has 4"};
%! cases = [cases; refusal_table("TarvexBlocks_Mex")];
%! for i = 1:rows (cases)
%!   args = cases{i, 1};
%!   try
%!     evalc ("TarvexBlocks_Mex (args{:});");
%!     error ("no error for case %d", i);
%!   catch err
%!     assert (err.identifier, ["TarvexBlocks_Mex:" cases{i, 2}]);
%!     assert (strtrim (err.message), ["TarvexBlocks_Mex: " cases{i, 3}]);
%!   end_try_catch
%!   assert (evalc ("try, TarvexBlocks_Mex (args{:}); catch, end"), "");
%! endfor
%!error <Wrong number of output arguments!> [a, b, c, d] = TarvexBlocks_Mex (blocks, D, D)

%!test
%! ## Every thread's first block needs 10^12 doubles: one error, the size
%! ## first, naming the lowest failed block.
%! try
%!   printed = evalc ("TarvexBlocks_Mex (ones (1, 1, 3), zeros (1, 1e6), zeros (1, 1e6), [], [], 3);");
%!   error ("no error");
%! catch err
%!   assert (err.identifier, "TarvexBlocks_Mex:outOfMemory");
%!   assert (err.message, ["TarvexBlocks_Mex: Cannot allocate 1000000000000 doubles (7629394.5 MiB)\n" ...
%!                         "Block 1 of 3: Out of memory!!"]);
%! end_try_catch

%!test
%! ## A matrix is one block; the coefficients alone.
%! C = TarvexBlocks_Mex (blocks(:,:,2), D, D);
%! [C2, A2] = TarvexBlocks_Mex (blocks(:,:,2), D, D);
%! assert (isequal (C, C2) && isequal (size (A2), [8 8]));
%! assert (! isempty (strfind (help ("TarvexBlocks_Mex"), "nThreads")));

%!test
%! ## single blocks are coded in single precision: A is single, C double (the
%! ## hosts' sparse matrices are double), the atoms of the double call on
%! ## ordinary blocks, the same bits for every thread count; single
%! ## dictionaries, tolerances or budgets are refused as before.
%! rand ("seed", 2);
%! photo = 128 + 60 * sin ((1:8)' / 3) * cos ((1:8) / 4) + 5 * rand (8, 8, 40);
%! [C, A, n] = TarvexBlocks_Mex (single (photo), D, D, 200, [], 1);
%! [Cd, Ad, nd] = TarvexBlocks_Mex (photo, D, D, 200, [], 1);
%! assert (isa (A, "single") && isa (C, "double") && issparse (C) && isa (n, "double"));
%! assert (mean (all ((C != 0) == (Cd != 0))) >= 0.9);
%! assert (all (isfinite (A(:))));
%! assert (double (A), Ad, 1e-3 * max (abs (photo(:))));
%! [C4, A4, n4] = TarvexBlocks_Mex (single (photo), D, D, 200, [], 4);
%! assert (isequal (C4, C) && isequal (A4, A) && isequal (n4, n));
%! W = rand (8, 8, 40) > 0.3;
%! W(:, :, 1:2:end) = true;
%! [Cm, Am] = TarvexBlocks_Mex (single (photo), D, D, 200, [], 2, W);
%! assert (isa (Am, "single") && all (isfinite (Am(:))));
%! assert (Cm(:, 1:2:end), C(:, 1:2:end));
%! fail ("TarvexBlocks_Mex (single (photo), single (D), D)", "Input must be double");
