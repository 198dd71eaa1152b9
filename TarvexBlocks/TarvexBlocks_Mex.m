% TarvexBlocks_Mex  Orthogonal matching pursuit of many blocks in one call, on every core.
%
%   C = TarvexBlocks_Mex(blocks, Y, X)
%   C = TarvexBlocks_Mex(blocks, Y, X, tol)
%   C = TarvexBlocks_Mex(blocks, Y, X, tol, No)
%   C = TarvexBlocks_Mex(blocks, Y, X, tol, No, nThreads)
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
%   values up first).
%
%   Inputs (all real, full, double; [] for tol, No or nThreads means its
%   default):
%     blocks    rows(Y) by rows(X) by nBlocks: block b is blocks(:,:,b). A
%               matrix is one block. Not empty.
%     Y, X      dictionaries as for Tarvex_Mex: rows(Y) = rows(blocks),
%               rows(X) = columns(blocks), one atom per column; one of them
%               needs at least 2 atoms.
%     tol       bound on the squared residual norm: a scalar for every block,
%               or a vector of nBlocks values, one per block. Default 6.5.
%               Not negative.
%     No        atom budget of every block, as for Tarvex_Mex. Default 0,
%               meaning no budget.
%     nThreads  number of threads: a positive integer below 2^32; default
%               (absent or []) every core the process may use. 1 codes on the
%               calling thread only; no more threads are started than there
%               are blocks, nor than twice the cores the process may use (more
%               would only take turns on them), so a huge count costs nothing
%               extra and the results are the same for every count. While the call
%               runs, OpenBLAS (when it is the BLAS) is held to one thread per
%               call, so that it does not start threads of its own on top.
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
%               Tarvex_Mex would return its placeholder atom).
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
%   See also Tarvex_Mex, QuenloBlocks_Mex, image_to_blocks, blocks_to_image.
