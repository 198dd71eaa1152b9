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
%! ## The iterations' default: 10 without masks, 30 with them (a mask of ones
%! ## counts), through the plug-in and through learn_separable.
%! few = patches(:, :, 1:30);
%! [~, ~, h] = LearnSeparable_Mex (few, [], [], tol);
%! assert (rows (h), 10);
%! [~, ~, h] = LearnSeparable_Mex (few, [], [], tol, [], [], [], 0, true (8));
%! assert (rows (h), 30);
%! r = learn_separable (few, "tol", tol, "masks", true (8));
%! assert (numel (r.history.mseCoded), 30);
%! r = learn_separable (few, "tol", tol, "masks", true (8), "iterations", 4);
%! assert (numel (r.history.mseCoded), 4);

%!test
%! ## A progress line per iteration when asked.
%! output = evalc ("LearnSeparable_Mex (patches, [], [], tol, [], 2, [], 1);");
%! lines = strsplit (strtrim (output), "\n");
%! assert (numel (lines), 2);
%! assert (strncmp (lines{2}, "iteration   2: MSE ", 19));

%!test
%! ## Refusals: message and identifier; the reason is the message's first
%! ## line, and nothing is printed.
%! ## The rows the Python module shares word for word are in
%! ## tests/data/refusals/LearnSeparable_Mex.txt, which its tests read too.
%! cases = [{{[]}, "emptyInput", "There are no training patches"};
%!          refusal_table("LearnSeparable_Mex")];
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
