## Tarvex_Mex called from Octave: argument checks and their order, defaults,
## output sizes, the initial subspace and the placeholder atom.

## A 4-by-3 image over 5 and 4 atoms: at most 12 atoms.
%!shared I, Y, X
%! I = [4 -1 2; 0 3 1; -2 5 0; 1 1 -3];
%! Y = [eye(4), ones(4, 1) / 2];
%! X = [eye(3), [1; -1; 1] / sqrt(3)];

## Argument count, then the type of every input, whatever its position.
%!error <Wrong number of input arguments> Tarvex_Mex (I, Y)
%!error <Wrong number of input arguments> Tarvex_Mex (I, Y, X, 1, 0, [], [], 0, 0)
%!error <Input must be double, real, full,and nonstring> Tarvex_Mex (I * 1i, Y, X)
%!error <Input must be double, real, full,and nonstring> Tarvex_Mex (I, sparse (Y), X)
%!error <Input must be double, real, full,and nonstring> Tarvex_Mex (I, Y, single (X))
%!error <Input must be double, real, full,and nonstring> Tarvex_Mex (I, Y, X, "a")
%!error <Input must be double, real, full,and nonstring> Tarvex_Mex (I, Y, X, 1, int32 (2))
%!error <Input must be double, real, full,and nonstring> Tarvex_Mex (I, Y, X, 1, 0, true, 1)
%!error <Input must be double, real, full,and nonstring> Tarvex_Mex (I, Y, X, 1, 0, 1, {1})
%!error <Input must be double, real, full,and nonstring> Tarvex_Mex (I, Y, X, 1, 0, [], [], "x")
## The type test comes before every other test.
%!error <Input must be double, real, full,and nonstring> Tarvex_Mex ([], zeros (2, 0), "a")

## Image and dictionaries.
%!error <The image matrix is empty!!> Tarvex_Mex ([], Y, X)
%!error <The image matrix is empty!!> Tarvex_Mex (zeros (0, 3), Y, X)
%!error <Tarvex_Mex: Error!!> Tarvex_Mex (I, Y(1:3, :), X)
%!error <Tarvex_Mex: Error!!> Tarvex_Mex (I, Y, [X; X])
%!error <Tarvex_Mex: Error!!> Tarvex_Mex (I, zeros (4, 0), X)
%!error <One dictionary should have more than 1 atom and the other should have at least one!!> Tarvex_Mex (I, Y(:, 1), X(:, 1))

%!test
%! ## The detail lines go to the console before the error.
%! cases = {{Y(1:3, :), X}, "The atoms in the dictionary dictionary Y are of length 3 and should be of length 4\n";
%!          {zeros(4, 0), X}, "The atoms in the dictionary dictionary Y are of length 4 and should be of length 4\n";
%!          {Y, X(1:2, :)}, "The atoms in the dictionary dictionary X are of length 2 and should be of length 3\n";
%!          {Y(1:3, :), X(1:2, :)}, "The atoms in the dictionary dictionary Y are of length 3 and should be of length 4\n";
%!          {Y(:, 1), X(:, 1)}, "Dictionary Y has 1 atoms and dictionary X has 1 atoms\n!"};
%! for i = 1:rows (cases)
%!   dictionaries = cases{i, 1};
%!   printed = evalc ("try, Tarvex_Mex (I, dictionaries{:}); catch, end");
%!   assert (printed, sprintf (cases{i, 2}));
%! endfor

%!test
%! ## One atom in one dictionary and two in the other is enough.
%! [A, iy, ix, B, c, Q] = Tarvex_Mex (I, Y(:, 1:2), X(:, 1), 0);
%! assert (size (A), [4 3]);
%! assert (all (ix == 1));

## Scalars: the tolerance is checked before the budget, both before the
## initial subspace.
%!error <The tolerance should be a scalar> Tarvex_Mex (I, Y, X, [1 2])
%!error <The tolerance should be a scalar> Tarvex_Mex (I, Y, X, [1 2], [1 2], 1)
%!error <The maximum number of atoms should be a scalar> Tarvex_Mex (I, Y, X, 1, [1; 2])
%!error <The maximum number of atoms should be a scalar> Tarvex_Mex (I, Y, X, [], [1 2], 1)

## Initial subspace.
%!error <Index's from dictionaries X and Y for the initial subspace need to be provided!!> Tarvex_Mex (I, Y, X, 1, 0, 1)
%!error <Index's from dictionaries X and Y for the initial subspace need to be provided!!> Tarvex_Mex (I, Y, X, 1, 0, [])
%!error <The index's of the initial subspace should be a vector> Tarvex_Mex (I, Y, X, 1, 0, [1 2; 2 1], [1 2])
%!error <The index's of the initial subspace should be a vector> Tarvex_Mex (I, Y, X, 1, 0, [1 2], [1 2; 2 1])
%!error <The initial subspace is too large> Tarvex_Mex (I, Y, X, 1, 0, ones (1, 13), ones (1, 13))
%!error <The initial subspace is too large> Tarvex_Mex (I, Y, X, 1, 0, ones (13, 1), ones (13, 1))
%!error <The initial subspace is too large> Tarvex_Mex (I, Y, X, 1, 0, [1 2], ones (13, 1))
%!error <The index of the initial subspace for X does not agree with Y!> Tarvex_Mex (I, Y, X, 1, 0, [1 2], [1 2 3])
%!error <The index of the initial subspace for X does not agree with Y!> Tarvex_Mex (I, Y, X, 1, 0, [], [1 2])
%!error <Index's for the initial subspace were given for dictionary X only!!> Tarvex_Mex (I, Y, X, 1, 0, [1 2], [])

## Outputs are checked last: every input error above wins over them.
%!error <Wrong number of output arguments!> Tarvex_Mex (I, Y, X)
%!error <Wrong number of output arguments!> [a, b, c, d, e] = Tarvex_Mex (I, Y, X)
%!error <Index's for the initial subspace were given> [a, b] = Tarvex_Mex (I, Y, X, 1, 0, [1 2], [])

## What the pursuit refuses ends in the final error, after its own line.
%!error <Error Tarvex exited early see message above!!> [a, b, c, d, e, f] = Tarvex_Mex (I, Y, X, 1, 13)
%!error <Error Tarvex exited early see message above!!> [a, b, c, d, e, f] = Tarvex_Mex (I, Y, X, -1)
%!error <Demanded index's are out of dictionary!!> [a, b, c, d, e, f] = Tarvex_Mex (I, Y, X, 1, 0, [1 5], [1 2])
%!error <Demanded index's are out of dictionary!!> [a, b, c, d, e, f] = Tarvex_Mex (I, Y, X, 1, 0, [1 2], [0.5 2])

%!test
%! cases = {{1, 13}, "The minimum number of atoms 13 must be greater than 0 and less than 12!\n";
%!          {1, -1}, "The minimum number of atoms -1 must be greater than 0 and less than 12!\n";
%!          {-1, 0}, "Tol is -1 is should be positive!\n";
%!          {1, 0, [1 2], [2 2]}, "Duplicate entry in initial subspace indices!\n";
%!          {1, 0, [1 2 1], [2 3 2]}, "Duplicate entry in initial subspace indices!\n"};
%! for i = 1:rows (cases)
%!   args = cases{i, 1};
%!   printed = evalc ("try, [a, b, c, d, e, f] = Tarvex_Mex (I, Y, X, args{:}); catch err, end");
%!   assert (printed, sprintf (cases{i, 2}));
%!   assert (err.message, "Tarvex_Mex: Error Tarvex exited early see message above!!");
%! endfor

## Unusable numbers and arrays of more dimensions are refused before any
## work; every refusal carries an identifier naming its reason.
%!test
%! ## The rows the Python module shares word for word are in
%! ## tests/data/refusals/Tarvex_Mex.txt (its text: the printed line, then the
%! ## message), which its tests read too.
%! shared = refusal_table ("Tarvex_Mex");
%! for i = 1:rows (shared)
%!   args = shared{i, 1};
%!   message = identifier = "";
%!   printed = evalc (["try, [a, b, c, d, e, f] = Tarvex_Mex (args{:}); ", ...
%!                     "catch err, message = err.message; identifier = err.identifier; end"]);
%!   text = message(numel ("Tarvex_Mex: ") + 1:end);
%!   if (! isempty (printed))
%!     text = [regexprep(printed, '\n+$', ''), "\n", text];
%!   endif
%!   assert (strcmp (text, shared{i, 3}), "shared case %d: '%s'", i, text);
%!   assert (strcmp (identifier, ["Tarvex_Mex:" shared{i, 2}]), "shared case %d: %s", i, identifier);
%! endfor
%! cases = {
%!   {I, Y}, "Wrong number of input arguments", "Tarvex_Mex:nargin";
%!   {I * 1i, Y, X}, "Input must be double, real, full,and nonstring", "Tarvex_Mex:inputType";
%! };
%! for i = 1:rows (cases)
%!   args = cases{i, 1};
%!   try
%!     evalc ("[a, b, c, d, e, f] = Tarvex_Mex (args{:});");
%!     error ("case %d was accepted", i);
%!   catch err
%!     assert (err.message, ["Tarvex_Mex: " cases{i, 2}]);
%!     assert (err.identifier, cases{i, 3});
%!   end_try_catch
%! endfor
%! ## More than seven outputs are refused before the pursuit runs.
%! try
%!   [a, b, c, d, e, f, g, h] = Tarvex_Mex (I, Y, X);
%!   error ("accepted");
%! catch err
%!   assert (err.identifier, "Tarvex_Mex:nargout");
%! end_try_catch

%!test
%! ## Memory that cannot be had: the size is named, then the same error as
%! ## any other allocation failure.
%! try
%!   printed = evalc ("[a, b, c, d, e, f] = Tarvex_Mex (1, ones (1, 1e6), ones (1, 1e6));");
%!   error ("accepted");
%! catch err
%!   assert (err.message, "Tarvex_Mex: Out of memory!!");
%!   assert (err.identifier, "Tarvex_Mex:outOfMemory");
%! end_try_catch

## Defaults: tolerance 6.5 on the SQUARED residual norm, no budget; empty
## arguments and an eighth argument change nothing.
%!test
%! [A, iy, ix, B, c, Q] = Tarvex_Mex (I, Y, X);
%! calls = {{6.5}, {[]}, {6.5, 0}, {[], []}, {6.5, 0, [], []}, {[], [], [], [], 7}};
%! for i = 1:numel (calls)
%!   [A2, iy2, ix2, B2, c2, Q2] = Tarvex_Mex (I, Y, X, calls{i}{:});
%!   assert (isequal (A2, A) && isequal (iy2, iy) && isequal (ix2, ix) && isequal (B2, B) ...
%!           && isequal (c2, c) && isequal (Q2, Q), sprintf ("call %d", i));
%! endfor
%! k = numel (iy);
%! assert (sumsq ((I - A)(:)) < 6.5);
%! [A1, iy1, ix1, B1, c1, Q1] = Tarvex_Mex (I, Y, X, [], k - 1);
%! assert (sumsq ((I - A1)(:)) >= 6.5);

%!test
%! ## The budget is truncated toward zero; with tolerance 0 only it stops
%! ## (I has zeros, so a pursuit of it could end early: use a random image).
%! randn ("state", 1);
%! R = randn (4, 3);
%! for budget = [1 2.9 12]
%!   [A, iy, ix, B, c, Q] = Tarvex_Mex (R, Y, X, 0, budget);
%!   assert (numel (iy), fix (budget));
%! endfor
%! [A, iy, ix, B, c, Q] = Tarvex_Mex (R, Y, X, 0, 12.9);
%! assert (numel (iy), 12);
%! assert (A, R, 1e-12);

%!test
%! ## Six and seven outputs, sized by the atoms taken.
%! [A, iy, ix, B, c, Q] = Tarvex_Mex (I, Y, X, 0, 5);
%! assert ({size(A), size(iy), size(ix), size(B), size(c), size(Q)},
%!         {[4 3], [1 5], [1 5], [12 5], [1 5], [12 5]});
%! [A7, iy7, ix7, B7, c7, Q7, ixy] = Tarvex_Mex (I, Y, X, 0, 5);
%! assert (isequal (A7, A) && isequal (iy7, iy) && isequal (B7, B) && isequal (Q7, Q));
%! assert (size (ixy), [1 5]);
%! assert (ixy, (ix - 1) * columns (Y) + iy);

%!test
%! ## An initial subspace longer than the 6 atom pairs but not than the 12
%! ## image elements is accepted; only its first 6 entries are taken (the
%! ## 7th, a repeat, would be refused).
%! Ys = [1 0; 1 1; 0 2; 1 -1]; Xs = [1 0 1; 0 1 1; 2 1 0];
%! indY = [1 2 1 2 1 2 1]; indX = [1 2 3 1 2 3 1];
%! [A, iy, ix, B, c, Q] = Tarvex_Mex (I, Ys, Xs, 0, 0, indX, indY');
%! assert (iy, indY(1:6));
%! assert (ix, indX(1:6));
%! ## A budget cannot reach past the atom pairs.
%! printed = evalc ("try, [A, iy, ix, B, c, Q] = Tarvex_Mex (I, Ys, Xs, 0, 7, indX, indY); catch, end");
%! assert (printed, "The minimum number of atoms 7 must be greater than 0 and less than 6!\n");

%!test
%! ## Prescribed atoms come first, in the order given, and are taken even
%! ## when they do not correlate with the image.
%! [A, iy, ix, B, c, Q] = Tarvex_Mex (zeros (4, 3), Y, X, 0, 0, [3 1], [4 2]);
%! assert (iy, [4 2]);
%! assert (ix, [3 1]);
%! assert (c, [0 0]);
%! assert (A, zeros (4, 3));

%!test
%! ## An all-zero image gives one placeholder atom.
%! [A, iy, ix, B, c, Q, ixy] = Tarvex_Mex (zeros (4, 3), Y, X);
%! assert (A, zeros (4, 3));
%! assert ({iy, ix, c, ixy}, {1, 1, 0, 1});
%! assert (B, zeros (12, 1));
%! assert (Q, zeros (12, 1));
