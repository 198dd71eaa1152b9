% LearnSeparable_Mex  Learn a separable dictionary Y, X from training patches.
%
%   Y = LearnSeparable_Mex(patches)
%   [Y, X, history] = LearnSeparable_Mex(patches, Y0, X0, tol, No, nIterations, nThreads, verbose)
%   [Y, X, history] = LearnSeparable_Mex(..., verbose, masks)
%
%   Fits the two factors of a separable dictionary, whose atoms are
%   Y(:,iy) * X(:,ix)', to the patches by alternating, nIterations times:
%     1. coding every patch with the batch orthogonal pursuit of
%        TarvexBlocks_Mex (to its squared tolerance or its atom budget);
%     2. with X and the codes fixed, the least-squares Y: the minimiser of
%        the sum over patches of ||P - Y*(C*X')||^2, a system of columns(Y)
%        unknowns per row of Y; its columns are then scaled to unit norm and
%        the scale moved into the codes;
%     3. the same for X with the new Y;
%     4. except after the last iteration, replacing the atoms of Y or X that
%        no patch used, or whose |cosine| with an earlier atom is above
%        0.99, by the leading singular vectors of the residuals of the
%        worst-coded patches; and, in each factor, the atom of least code
%        energy, when it carries under a fifth of the median atom's, by half
%        of a split of the atom whose patches err most (a +- 0.5 u, u the
%        leading direction, orthogonal to a, of what its patches ask of it).
%   This is alternating least squares on the factors between sparse codings
%   (a separable form of the method of optimal directions). Steps 2 and 3
%   never increase the objective beyond rounding, which grows with the
%   conditioning of the least-squares updates: on ordinary patches below
%   1e-10 of the objective, up to about 1e-6 on nearly singular ones (many
%   identical patches). Nothing is random: the result depends on
%   the inputs only and is the same, bit for bit, for every thread count.
%
%   Inputs (all real, full, double; [] for any but patches means its default):
%     patches      rows by columns by nPatches, the training patches in the
%                  layout of TarvexBlocks_Mex (image_to_blocks makes it).
%                  Not empty, finite. Remove each patch's mean first when the
%                  dictionary is to code mean-free patches.
%     Y0, X0       the dictionaries to start from, rows(Y0) = rows(patches),
%                  rows(X0) = columns(patches), no zero atom (their columns
%                  are scaled to unit norm). Default: the 2x redundant DCT of
%                  the side (overcomplete_dct(n, 2*n) of the examples).
%     tol          bound on each patch's SQUARED residual norm when coding, a
%                  scalar or one value per patch, as for TarvexBlocks_Mex.
%                  Default 6.5.
%     No           atom budget of every patch, or one per patch, as for
%                  TarvexBlocks_Mex (default 0: none).
%     nIterations  a positive integer, default 10, or 30 with masks (coding
%                  on part of the pixels needs more alternations: with half
%                  of them missing, 10 find about three quarters of the
%                  atoms of the planted problems that 30 find).
%     nThreads     as for TarvexBlocks_Mex: default every core.
%     verbose      nonzero: print a line per iteration as it ends.
%     masks        1 where a pixel of a patch is known, 0 where it is
%                  missing: of the size of patches (one mask per patch) or
%                  of one patch (every patch's), logical or double, as for
%                  TarvexBlocks_Mex. Each patch is then coded on its known
%                  pixels by the masked pursuit, the least-squares updates of
%                  Y and X fit the known pixels only (every row of Y and of
%                  X then has normal equations of its own), the errors of
%                  history are per known pixel, and the replacing atoms come
%                  from the residuals on the known pixels. The values at
%                  missing pixels are not used but must be finite. Default:
%                  every pixel known.
%
%   Outputs:
%     Y, X         the learned factors, of the sizes of Y0 and X0, unit-norm
%                  columns.
%     history      nIterations by 5, one row per iteration, its columns
%                  [mseCoded, atomsPerPatch, mseAfterY, mseAfterX, nReplaced]:
%                  the mean squared error per pixel (per known pixel with
%                  masks) with the codes of step 1,
%                  the mean atoms per patch of step 1, the mean squared error
%                  after step 2 and after step 3 (the codes of step 1,
%                  rescaled), the atoms replaced in step 4.
%
%   Ctrl-C stops the call within one atom step. Errors carry identifiers
%   LearnSeparable_Mex:<reason>: emptyInput (no patches), notFinite,
%   overflow (the squared norms of all patches add up beyond the largest
%   double), dictionaryLength, zeroAtom, iterationCount, notScalar, perBlock
%   (a tolerance or budget neither scalar nor one per patch), threadCount,
%   ... and the others of TarvexBlocks_Mex.
%
%   Example
%     I = double(imread("data/camera.png"));
%     patches = image_to_blocks(I, 8, 4);  patches -= mean(mean(patches, 1), 2);
%     [Y, X, h] = LearnSeparable_Mex(patches, [], [], 64 * 10^2, [], 5, [], 1);
%     C = TarvexBlocks_Mex(patches, Y, X, 64 * 10^2);
%
%   See also TarvexBlocks_Mex, image_to_blocks, learn_separable.

%!test
%! % The outputs as described: factors of the start's sizes with unit-norm
%! % columns, a history row per iteration whose errors never rise across the
%! % updates, and atoms per patch the batch plug-in gives over the dictionary
%! % an iteration started from.
%! rand ("seed", 1);
%! I = 255 * conv2 (rand (68), ones (5) / 25, "valid");
%! patches = image_to_blocks (I, 8, 4);  patches -= mean (mean (patches, 1), 2);
%! tol = 64 * 5^2;
%! [Y, X, h] = LearnSeparable_Mex (patches, [], [], tol, [], 3);
%! assert (size (Y), [8 16]);  assert (size (X), [8 16]);  assert (size (h), [3 5]);
%! assert (sumsq ([Y, X], 1), ones (1, 32), 1e-12);
%! assert (all (h(:, 3) <= h(:, 1) * (1 + 1e-12) & h(:, 4) <= h(:, 3) * (1 + 1e-10)));
%! [~, ~, nAtoms] = TarvexBlocks_Mex (patches, overcomplete_dct (8, 16), overcomplete_dct (8, 16), tol);
%! assert (h(1, 2), mean (nAtoms), 1e-12);
%! assert (h(end, 5), 0);   % no atom replaced after the last update

%!demo
%! % Patches of a smooth random image: the learned dictionary codes them
%! % with fewer atoms than the DCT it starts from, at the same tolerance.
%! rand ("seed", 2);
%! I = 255 * conv2 (rand (132), ones (5) / 25, "valid");
%! patches = image_to_blocks (I, 8, 2);  patches -= mean (mean (patches, 1), 2);
%! tol = 64 * 4^2;  D = overcomplete_dct (8, 16);
%! [Y, X, h] = LearnSeparable_Mex (patches, D, D, tol, [], 8, [], 1);
%! [~, ~, before] = TarvexBlocks_Mex (patches, D, D, tol);
%! [~, ~, after] = TarvexBlocks_Mex (patches, Y, X, tol);
%! printf ("atoms per patch: %.2f over the DCT, %.2f over the learned dictionary\n", ...
%!         mean (before), mean (after));

%!test
%! % With masks the values at missing pixels are not read, and the updates
%! % never raise the error on the known pixels.
%! rand ("seed", 5);
%! patches = rand (8, 8, 200);  patches -= mean (mean (patches, 1), 2);
%! known = rand (size (patches)) >= 0.5;
%! [Y, X, h] = LearnSeparable_Mex (patches .* known, [], [], 32 * 0.1^2, [], 3, 2, 0, known);
%! scrambled = patches;  scrambled(! known) = 1e3;
%! [Y2, X2, h2] = LearnSeparable_Mex (scrambled, [], [], 32 * 0.1^2, [], 3, 2, 0, known);
%! assert (Y2, Y);  assert (X2, X);  assert (h2, h);
%! assert (all (h(:, 4) <= h(:, 1) * (1 + 1e-10)));

%!error <The mask has 8 rows and 7 columns\nThe mask must have the size of the blocks or of one block>
%! LearnSeparable_Mex (rand (8, 8, 3), [], [], 1, [], 1, 1, 0, true (8, 7))
