## Tarvex3Blocks_Mex called from Octave: each cube coded as plain OMP codes
## it over the dense Kronecker dictionary kron (Z, kron (X, Y)), formed here
## only (reference_masked_omp.m, with every element known or a mask), the
## same bits for every thread count, a tolerance and budget per cube, the
## approximations in the cubes' shape, the warnings, and the refusals with
## their identifiers.

%!test
%! ## Cubes of several shapes over random unit-norm factors (the reference
%! ## ranks atoms by normalised inner products, the pursuit without a mask by
%! ## plain ones), with and without masks: the reference's atoms, its
%! ## coefficients to 1e-10, and the full atoms' sum as approximation.
%! randn ("seed", 7);  rand ("seed", 7);
%! for shape = {[8 8 3 16 16 3], [5 6 4 7 9 2], [4 4 2 6 5 3]}
%!   [szY, szX, szZ, nY, nX, nZ] = num2cell (shape{1}){:};
%!   Y = randn (szY, nY);  X = randn (szX, nX);  Z = randn (szZ, nZ);
%!   Y ./= sqrt (sumsq (Y, 1));  X ./= sqrt (sumsq (X, 1));  Z ./= sqrt (sumsq (Z, 1));
%!   cubes = randn (szY, szX, szZ, 4);
%!   for masked = [false true]
%!     M = ones (size (cubes));
%!     if (masked)
%!       M = double (rand (size (cubes)) < 0.7);
%!     endif
%!     [C, A, nAtoms] = Tarvex3Blocks_Mex (cubes, Y, X, Z, 1e-3, 8, 2, M);
%!     assert (size (A), size (cubes));
%!     for b = 1:4
%!       [atoms, coeffs] = reference_masked_omp (reshape (cubes(:,:,:,b), szY, []), ...
%!                                               reshape (M(:,:,:,b), szY, []), Y, kron (Z, X), 1e-3, 8);
%!       assert (nAtoms(b), numel (atoms));
%!       assert (sort (find (C(:, b)))', sort (atoms));
%!       scale = max (abs (coeffs));
%!       assert (full (C(atoms, b))', coeffs, 1e-10 * scale);
%!       assert (A(:,:,:,b)(:), kron (Z, kron (X, Y))(:, atoms) * coeffs', 1e-10 * scale);
%!     endfor
%!   endfor
%! endfor

%!test
%! ## The same bits for every thread count; a tolerance and a budget per cube.
%! D = overcomplete_dct (8, 16);  Z = orth ([1 1 1; 1 0 -1; 1 -2 1]');
%! rand ("seed", 8);
%! cubes = 255 * rand (8, 8, 3, 40);
%! tol = 192 * (1:40);  No = mod (0:39, 5);
%! [C1, A1, n1] = Tarvex3Blocks_Mex (cubes, D, D, Z, tol, No, 1);
%! for nThreads = [2 7]
%!   [C, A, n] = Tarvex3Blocks_Mex (cubes, D, D, Z, tol, No, nThreads);
%!   assert (isequal (C, C1) && isequal (A, A1) && isequal (n, n1));
%! endfor
%! budgeted = No > 0;
%! assert (all (n1(budgeted) <= No(budgeted)));
%! residual = squeeze (sumsq (reshape (cubes - A1, 192, 40), 1))';
%! assert (all (residual(n1 < No | ! budgeted) < tol(n1 < No | ! budgeted)'));

%!test
%! ## single cubes are coded in single precision: A single, C double (the
%! ## hosts' sparse matrices are double), the atoms of the double call on
%! ## ordinary colour patches, finite outputs, the same bits for every thread
%! ## count and with masks; over Z = 1 the bits of TarvexBlocks_Mex's single
%! ## call; single dictionaries are refused as before.
%! D = overcomplete_dct (8, 16);  Z = orth ([1 1 1; 1 0 -1; 1 -2 1]');
%! rand ("seed", 9);
%! ramp = 128 + 60 * sin ((1:8)' / 3) * cos ((1:8) / 4);
%! cubes = repmat (ramp, [1 1 3 40]) .* reshape ([0.8 1 1.1], 1, 1, 3) + 5 * rand (8, 8, 3, 40);
%! [C, A, n] = Tarvex3Blocks_Mex (single (cubes), D, D, Z, 600, [], 1);
%! [Cd, Ad, nd] = Tarvex3Blocks_Mex (cubes, D, D, Z, 600, [], 1);
%! assert (isa (A, "single") && isa (C, "double") && issparse (C) && isa (n, "double"));
%! assert (size (A), size (cubes));
%! assert (mean (all ((C != 0) == (Cd != 0))) >= 0.9);
%! assert (all (isfinite (A(:))) && all (isfinite (nonzeros (C))));
%! assert (double (A), Ad, 1e-3 * max (abs (cubes(:))));
%! [C4, A4, n4] = Tarvex3Blocks_Mex (single (cubes), D, D, Z, 600, [], 4);
%! assert (isequal (C4, C) && isequal (A4, A) && isequal (n4, n));
%! M = rand (size (cubes)) > 0.3;
%! M(:, :, :, 1:2:end) = true;
%! [Cm, Am] = Tarvex3Blocks_Mex (single (cubes), D, D, Z, 600, [], 2, M);
%! assert (isa (Am, "single") && all (isfinite (Am(:))));
%! assert (Cm(:, 1:2:end), C(:, 1:2:end));
%! grey = single (squeeze (cubes(:, :, 2, :)));
%! [C2, A2] = TarvexBlocks_Mex (grey, D, D, 200);
%! [C3, A3] = Tarvex3Blocks_Mex (reshape (grey, 8, 8, 1, 40), D, D, 1, 200);
%! assert (isequal (C3, C2) && isequal (squeeze (A3), A2));
%! fail ("Tarvex3Blocks_Mex (single (cubes), D, single (D), Z)", "Input must be double");

%!test
%! ## A cube with no known element: no atom, a zero approximation, one warning.
%! D = overcomplete_dct (4, 8);
%! cubes = rand (4, 4, 2, 3);  M = true (size (cubes));  M(:,:,:,2) = false;
%! lastwarn ("");
%! [C, A, n] = Tarvex3Blocks_Mex (cubes, D, D, eye (2), 1e-3, [], [], M);
%! [~, id] = lastwarn ();
%! assert (id, "Tarvex3Blocks_Mex:noObservedPixel");
%! assert (n(2), 0);
%! assert (all (A(:,:,:,2)(:) == 0));

%!test
%! ## Refusals: message and identifier.
%! D = overcomplete_dct (8, 16);  cubes = zeros (8, 8, 3, 2);
%! cases = {{cubes, D, D, eye(4)}, "dictionaryLength";
%!          {zeros(8, 8, 3, 0), D, D, eye(3)}, "emptyInput";
%!          {cubes, D, D, eye(3), -1}, "negative";
%!          {cubes, D, D, eye(3), [], 193}, "budget";
%!          {cubes, D, D, eye(3), [1 2 3]}, "perBlock";
%!          {cubes, D, D, eye(3), [], [], [], ones(8, 8, 4)}, "maskSize";
%!          {cubes, D, D, eye(3), [], [], [], 0.5 * ones(8, 8, 3)}, "maskValues";
%!          {cubes, D, D, single(eye(3))}, "inputType";
%!          {cubes, D, D}, "nargin"};
%! for i = 1:rows (cases)
%!   try
%!     evalc ("Tarvex3Blocks_Mex (cases{i, 1}{:});");
%!     error ("not refused: %s", cases{i, 2});
%!   catch err
%!     assert (err.identifier, ["Tarvex3Blocks_Mex:" cases{i, 2}]);
%!   end_try_catch
%! endfor

%!test
%! ## The messages, as the Python module gives them too (what was wrong
%! ## first, where there is such a line): the rows of
%! ## tests/data/refusals/Tarvex3Blocks_Mex.txt, which its tests read too.
%! cases = refusal_table ("Tarvex3Blocks_Mex");
%! for i = 1:rows (cases)
%!   try
%!     evalc ("Tarvex3Blocks_Mex (cases{i, 1}{:});");
%!     error ("not refused: %d", i);
%!   catch err
%!     assert (strtrim (err.message), ["Tarvex3Blocks_Mex: " cases{i, 3}]);
%!     assert (err.identifier, ["Tarvex3Blocks_Mex:" cases{i, 2}]);
%!   end_try_catch
%! endfor
