% TarvexGroups_Mex  Simultaneous orthogonal pursuit of groups of blocks, on every core.
%
%   C = TarvexGroups_Mex(blocks, Y, X)
%   C = TarvexGroups_Mex(blocks, Y, X, tol)
%   C = TarvexGroups_Mex(blocks, Y, X, tol, No)
%   C = TarvexGroups_Mex(blocks, Y, X, tol, No, groups)
%   C = TarvexGroups_Mex(blocks, Y, X, tol, No, groups, nThreads)
%   [C, A, nAtoms] = TarvexGroups_Mex(...)
%
%   Codes every group of blocks over the separable dictionary of Y and X
%   at once: every block of a group is coded over the same atoms, each with
%   its own least-squares coefficients. Each step takes the atom whose
%   squared inner products with the residuals of the group's blocks add up
%   to the most, so that the atoms the blocks share are found from all of
%   them together (denoising groups of similar patches). A group's pursuit
%   stops when the SUM over its blocks of their squared residual norms falls
%   below its tolerance, when No atoms are taken, or where Tarvex_Mex would
%   stop (every atom or dimension used, linear dependence, no atom
%   correlating beyond rounding). A group of one block is coded as
%   Tarvex_Mex codes that block (to the bit for blocks of fewer than 256
%   pixels; to rounding for larger ones, which Tarvex_Mex codes in
%   coefficient space), and the outputs are the same, bit for bit, for every
%   number of threads. One warning per call,
%   TarvexGroups_Mex:toleranceNotReached, counts the groups that ended at or
%   above their tolerance for want of a further atom.
%
%   Inputs (all real, full, double; [] for tol, No, groups or nThreads means
%   its default):
%     blocks    rows(Y) by rows(X) by nBlocks: block b is blocks(:,:,b). A
%               matrix is one block. Not empty.
%     Y, X      dictionaries as for Tarvex_Mex.
%     tol       bound on each group's summed squared residual norm: a scalar
%               for every group, or a vector of one value per group.
%               Default 6.5. Not negative.
%     No        atom budget of every group, a scalar (0: no budget).
%               Default 0, meaning no budget.
%     groups    the groups, one per column: the block numbers (1 to nBlocks)
%               of the group down the column, then zeros below its last
%               block when the groups differ in size. A block may be in
%               several groups, or twice in one. Default: every block
%               alone, a group of its own.
%     nThreads  number of threads, as for TarvexBlocks_Mex; default every
%               core the process may use.
%
%   Outputs, one column of C and one page of A per block of every group, in
%   the order of groups(:) without its zeros (group 1's blocks first):
%     C         sparse, columns(Y)*columns(X) by the number of memberships:
%               the coefficients, at row (ix-1)*columns(Y) + iy for the atom
%               Y(:,iy) * X(:,ix)'. The blocks of one group have their
%               entries on the same rows.
%     A         rows(Y) by rows(X) by the number of memberships: the
%               approximations.
%     nAtoms    1 by the number of groups, the atoms taken for each group.
%
%   Ctrl-C stops every thread within one atom step and ends the call. A
%   group that cannot be coded (its blocks' squared norms add up beyond the
%   largest double, or its memory cannot be had) ends the call after every
%   thread has stopped, with an error naming the group ("Group 2 of 5: ...").
%   Errors carry identifiers TarvexGroups_Mex:<reason>.
%
%   Example
%     D = [eye(8), ones(8,1)/sqrt(8)];
%     blocks = cat(3, ones(8), 2 * ones(8), magic(8));
%     [C, A, nAtoms] = TarvexGroups_Mex(blocks, D, D, 1e-6, [], [1 3; 2 0]);
%     nAtoms            % 1 64: the two constant blocks share one atom
%
%   See also TarvexBlocks_Mex, Tarvex_Mex.

%!test
%! % The example: the constant blocks are coded on the constant atom, each
%! % with its own coefficient; magic(8) needs all 64 dimensions.
%! D = [eye(8), ones(8,1)/sqrt(8)];
%! blocks = cat(3, ones(8), 2 * ones(8), magic(8));
%! [C, A, nAtoms] = TarvexGroups_Mex(blocks, D, D, 1e-6, [], [1 3; 2 0]);
%! assert (nAtoms, [1 64]);
%! assert (size (C), [81 3]);
%! assert (find (C(:, 1))', 81);
%! assert (find (C(:, 2))', 81);
%! assert (full (C(81, 1:2)), [8 16], 1e-12);
%! assert (A, blocks, 1e-9);

%!test
%! % Groups of one block are coded as Tarvex_Mex codes the block (to
%! % rounding here: the cost rule may pick Tarvex_Mex's other loop).
%! rand ("seed", 3);
%! D = rand (6, 12) - 0.5;  D ./= sqrt (sumsq (D, 1));
%! blocks = 10 * rand (6, 6, 4);
%! [C, A, nAtoms] = TarvexGroups_Mex (blocks, D, D, 1, [], [4 2]);
%! for j = 1:2
%!   b = [4 2](j);
%!   [approx, iy, ix, ~, c, ~] = Tarvex_Mex (blocks(:, :, b), D, D, 1);
%!   assert (nAtoms(j), numel (c));
%!   assert (full (C((ix - 1) * 12 + iy, j)), c(:), 1e-9);
%!   assert (A(:, :, j), approx, 1e-9);
%! endfor

%!test
%! % The summed squared residual of each group is below its tolerance, and
%! % a group's blocks use the same atoms.
%! rand ("seed", 4);
%! D = rand (8, 16) - 0.5;  D ./= sqrt (sumsq (D, 1));
%! blocks = repmat (50 * rand (8), [1 1 6]) + rand (8, 8, 6);
%! groups = [1 4; 2 5; 3 6];
%! [C, A] = TarvexGroups_Mex (blocks, D, D, [30 300], [], groups);
%! residual = squeeze (sumsq (reshape (blocks(:, :, groups(:)) - A, 64, 6), 1));
%! assert (sum (residual(1:3)) < 30);
%! assert (sum (residual(4:6)) < 300);
%! assert (isequal (find (C(:, 1)), find (C(:, 2)), find (C(:, 3))));

%!error <Every group must list block numbers from 1 to the number of blocks, then zeros only>
%! TarvexGroups_Mex (ones (8, 8, 2), eye (8), eye (8), 1, [], [1; 3]);
%!error <Every group must have at least one block>
%! TarvexGroups_Mex (ones (8, 8, 2), eye (8), eye (8), 1, [], [1 0; 2 0]);
%!error <The tolerance should be a scalar or have one value per group>
%! TarvexGroups_Mex (ones (8, 8, 2), eye (8), eye (8), [1 2 3], [], [1 2]);
%!error <Wrong number of output arguments!>
%! [a, b, c, d] = TarvexGroups_Mex (ones (8, 8, 2), eye (8), eye (8));
