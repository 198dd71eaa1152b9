% TarvexBlocks_Mex  Orthogonal matching pursuit of many blocks in one call, on every core.
%
%   C = TarvexBlocks_Mex(blocks, Y, X)
%   C = TarvexBlocks_Mex(blocks, Y, X, tol)
%   C = TarvexBlocks_Mex(blocks, Y, X, tol, No)
%   C = TarvexBlocks_Mex(blocks, Y, X, tol, No, nThreads)
%   C = TarvexBlocks_Mex(blocks, Y, X, tol, No, nThreads, masks)
%   [C, A, nAtoms] = TarvexBlocks_Mex(...)
%
%   Codes every block blocks(:,:,b) by the orthogonal pursuit of Tarvex_Mex
%   over the separable dictionary of Y and X: for each block the atoms, their
%   order and the coefficients are those Tarvex_Mex returns for that block
%   alone (equal to rounding), and the outputs are the same, bit for bit,
%   for every number of threads. Each pursuit stops when the SQUARED residual
%   norm of its block falls below its tolerance, when No atoms are taken,
%   when min(N, columns(Y)*columns(X)) atoms are taken (N = rows(Y) *
%   rows(X), the size of a block), or when no atom has an inner product of
%   magnitude 1e-10 or more (an absolute floor: scale blocks of very small
%   values up first), or where Tarvex_Mex ends on rounding. One warning per
%   call, TarvexBlocks_Mex:toleranceNotReached, counts the blocks that ended
%   at or above their tolerance for want of a further atom, by reason.
%
%   Inputs (all real, full, double but masks and blocks; [] for tol, No,
%   nThreads or masks means its default):
%     blocks    rows(Y) by rows(X) by nBlocks: block b is blocks(:,:,b). A
%               matrix is one block. Not empty. Double, or single: single
%               blocks are coded in single precision (the dictionaries
%               rounded to single) and A is single; C is a double sparse
%               matrix still, the only kind of sparse matrix there is.
%     Y, X      dictionaries as for Tarvex_Mex: rows(Y) = rows(blocks),
%               rows(X) = columns(blocks), one atom per column; one of them
%               needs at least 2 atoms.
%     tol       bound on the squared residual norm: a scalar for every block,
%               or a vector of nBlocks values, one per block. Default 6.5.
%               Not negative.
%     No        atom budget, as for Tarvex_Mex: a scalar for every block, or
%               a vector of nBlocks values, one per block (0: no budget for
%               that block). Default 0, meaning no budget.
%     nThreads  number of threads: a positive integer below 2^32; default
%               (absent or []) every core the process may use. 1 codes on the
%               calling thread only; no more threads are started than there
%               are blocks, nor than twice the cores the process may use (more
%               would only take turns on them), so a huge count costs nothing
%               extra and the results are the same for every count. While
%               the call runs, OpenBLAS (when it is the BLAS) is held to one
%               thread per call, so that it does not start threads of its own
%               on top.
%     masks     which pixels are known (inpainting): logical or double of 0
%               and 1, either the size of blocks (one mask per block) or
%               the size of one block (the same mask for every block).
%               Default: every pixel known. With masks each block is coded
%               on its known pixels only: the pursuit minimises the squared
%               residual norm over the pixels where its mask is 1 (tol bounds
%               that), takes at each step the atom of largest
%               |<R, W.*atom>| / norm(W.*atom) (W the block's mask, R its
%               residual on the known pixels; an atom that is zero on every
%               known pixel is never taken), orthogonalises the masked atoms,
%               and takes at most as many atoms as the block has known
%               pixels. C holds the coefficients of the full atoms, so A is
%               the block on every pixel, the missing ones filled in. A block
%               whose mask is all ones is coded exactly as without masks; one
%               whose mask is all zero gets no atom and a zero A, and the
%               call warns once (TarvexBlocks_Mex:noObservedPixel) with the
%               number of such blocks.
%
%   Outputs:
%     C         sparse, columns(Y)*columns(X) by nBlocks: column b holds the
%               coefficients of block b, at row (ix-1)*columns(Y) + iy for
%               the atom Y(:,iy) * X(:,ix)' (the linear index that Tarvex_Mex
%               returns as its seventh output). A block that no atom
%               correlates with has an empty column.
%     A         the approximations, of the size of blocks: A(:,:,b) is the
%               sum over the atoms of block b of C(row,b) * Y(:,iy) * X(:,ix)'.
%     nAtoms    1 by nBlocks, the atoms taken for each block (0 where
%               Tarvex_Mex would return its placeholder atom). An atom taken
%               whose coefficient came out exactly 0 counts here but is not
%               stored in the sparse C, so nnz(C(:,b)) can be below
%               nAtoms(b); nAtoms is the count of the pursuit's steps.
%
%   Dense (non-separable) dictionaries: a dictionary D of m by K atoms is
%   the separable dictionary of Y = D and X = 1, so the columns of signals
%   (m by n) are coded over D by
%     C = TarvexBlocks_Mex (reshape (signals, m, 1, n), D, 1, tol, No);
%   C is then K by n, column j the coefficients of signals(:, j), as
%   one-dimensional OMP codes it.
%
%   Ctrl-C stops every thread within one atom step and ends the call. A
%   block that cannot be coded (for example when its memory cannot be had)
%   ends the call after every thread has stopped, with an error naming the
%   block. Errors carry identifiers TarvexBlocks_Mex:<reason>.
%
%   Example
%     D = [eye(8), ones(8,1)/sqrt(8)];
%     blocks = cat(3, magic(8), zeros(8), ones(8));
%     [C, A, nAtoms] = TarvexBlocks_Mex(blocks, D, D, [1e-6 1e-6 1e-6]);
%     nAtoms            % 64 0 1
%
%     % inpainting: half of the pixels unknown
%     W = rand(size(blocks)) < 0.5;
%     [C, A] = TarvexBlocks_Mex(blocks .* W, D, D, 1e-6, [], [], W);
%
%   See also Tarvex_Mex, QuenloBlocks_Mex, image_to_blocks, blocks_to_image.

%!test
%! % The example above holds as it says: the ones block is the one atom of
%! % the constant columns, at its linear index.
%! D = [eye(8), ones(8,1)/sqrt(8)];
%! blocks = cat(3, magic(8), zeros(8), ones(8));
%! [C, A, nAtoms] = TarvexBlocks_Mex(blocks, D, D, [1e-6 1e-6 1e-6]);
%! assert (nAtoms, [64 0 1]);
%! assert (size (C), [81 3]);
%! assert (find (C(:, 3))', 81);
%! assert (A, blocks, 1e-9);

%!test
%! % A dense dictionary over blocks of one column: each column's coefficients
%! % are the least-squares fit on the atoms taken, and the atoms are those
%! % Tarvex_Mex takes for that column alone.
%! rand ("seed", 5);
%! D = rand (12, 30) - 0.5;  D ./= sqrt (sumsq (D, 1));
%! signals = rand (12, 6) - 0.5;
%! C = TarvexBlocks_Mex (reshape (signals, 12, 1, 6), D, 1, 0, 4);
%! assert (size (C), [30 6]);
%! for j = 1:6
%!   [~, iy, ~, ~, ~, ~] = Tarvex_Mex (signals(:, j), D, 1, 0, 4);
%!   taken = find (C(:, j))';
%!   assert (taken, sort (iy));
%!   assert (full (C(taken, j)), D(:, taken) \ signals(:, j), 1e-10);
%! end

%!demo
%! % An image cut into 8 x 8 blocks, all coded in one call to a squared
%! % residual norm of 64 per block (one grey level per pixel).
%! D = overcomplete_dct (8, 16);
%! [x, y] = meshgrid (1:64);
%! I = 128 + 60 * sin (x / 7) .* cos (y / 11) + 20 * (x > y);
%! blocks = image_to_blocks (I, 8);
%! [C, A, nAtoms] = TarvexBlocks_Mex (blocks, D, D, 64);
%! J = blocks_to_image (A, size (I), 8);
%! printf ("%d blocks, %.1f atoms per block, RMS error %.2f grey levels\n", ...
%!         numel (nAtoms), mean (nAtoms), sqrt (mean ((I(:) - J(:)) .^ 2)));
