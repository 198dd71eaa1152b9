## LearnSeparable_Mex called from Octave: on patches of a smooth image, the
## objective never rises across the updates and learning lowers it; the same
## bits for every thread count; the learned dictionary codes the patches as
## TarvexBlocks_Mex does; refusals with their messages and identifiers.

%!shared patches, tol
%! rand ("seed", 3);
%! I = 255 * conv2 (rand (132), ones (5) / 25, "valid");
%! patches = image_to_blocks (I, 8, 4);
%! patches -= mean (mean (patches, 1), 2);
%! tol = 64 * 8 ^ 2;

%!test
%! [Y, X, h] = LearnSeparable_Mex (patches, [], [], tol, [], 6, 1);
%! assert (size (Y), [8 16]);
%! assert (size (X), [8 16]);
%! assert (size (h), [6 5]);
%! assert (all (h(:, 3) <= h(:, 1) * (1 + 1e-12)));
%! assert (all (h(:, 4) <= h(:, 3) * (1 + 1e-10)));
%! assert (h(end, 4) < h(1, 1));
%! assert (sumsq (Y, 1), ones (1, 16), 1e-12);
%! ## The same bits on several threads and on every core.
%! for nThreads = {3, []}
%!   [Y2, X2, h2] = LearnSeparable_Mex (patches, [], [], tol, [], 6, nThreads{1});
%!   assert (isequal (Y2, Y) && isequal (X2, X) && isequal (h2, h));
%! endfor
%! ## The last row's atoms per patch are those of coding with the dictionary
%! ## the last iteration started from, not the returned one: code once more.
%! [~, ~, nAtoms] = TarvexBlocks_Mex (patches, Y, X, tol);
%! assert (mean (nAtoms) <= h(1, 2));

%!test
%! ## A progress line per iteration when asked.
%! output = evalc ("LearnSeparable_Mex (patches, [], [], tol, [], 2, [], 1);");
%! lines = strsplit (strtrim (output), "\n");
%! assert (numel (lines), 2);
%! assert (strncmp (lines{2}, "iteration   2: MSE ", 19));

%!test
%! ## Refusals: message and identifier; the reason is the message's first
%! ## line, and nothing is printed.
%! D = cos (pi * (2 * (0:7)' + 1) * (0:15) / 32);  D ./= sqrt (sumsq (D, 1));
%! bad = patches(:, :, 1:3);  bad(2) = NaN;
%! cases = {{[]}, "emptyInput", "There are no training patches";
%!          {bad}, "notFinite", "The patches must not contain NaN or Inf";
%!          {patches, D(1:7, :)}, "dictionaryLength", "The atoms in the dictionary dictionary Y are of length 7 and should be of length 8\nError!!";
%!          {patches, [D(:, 1:3), zeros(8, 1)]}, "zeroAtom", "Atom 4 of dictionary Y is zero\nEvery atom of the dictionaries must have a nonzero norm";
%!          {patches, D, D, tol, [], 0}, "iterationCount", "The number of iterations must be a positive integer";
%!          {patches, D, D, [1 2]}, "perBlock", "The tolerance has 1 rows and 2 columns\nThe tolerance should be a scalar or have one value per block"};
%! for i = 1:rows (cases)
%!   try
%!     LearnSeparable_Mex (cases{i, 1}{:});
%!     error ("not refused: case %d", i);
%!   catch err
%!     assert (err.identifier, ["LearnSeparable_Mex:", cases{i, 2}]);
%!     assert (err.message, ["LearnSeparable_Mex: ", cases{i, 3}]);
%!   end_try_catch
%!   assert (evalc ("try, LearnSeparable_Mex (cases{i, 1}{:}); catch, end"), "");
%! endfor
