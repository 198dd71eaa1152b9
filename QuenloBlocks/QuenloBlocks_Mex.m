% QuenloBlocks_Mex  Matching pursuit with projection passes of many blocks in one call, on every core.
%
%   C = QuenloBlocks_Mex(blocks, dictColumns, dictRows)
%   C = QuenloBlocks_Mex(blocks, dictColumns, dictRows, tolerance, nMaxAtoms,
%       toleranceProj, projPeriod, nIterations, nIterationsProj, nThreads)
%   [C, A, nAtoms] = QuenloBlocks_Mex(...)
%
%   Runs Quenlo_Mex's pursuit on every block blocks(:,:,b): for each block
%   the atoms, their order of first choice and their accumulated
%   coefficients are those Quenlo_Mex returns for that block alone (equal to
%   rounding), and the outputs are the same, bit for bit, for every number
%   of threads. There are no initial pairs. Dictionaries must have columns
%   of unit norm, as for Quenlo_Mex (QuenloBlocks_Mex:notUnitNorm). One
%   warning per call, QuenloBlocks_Mex:toleranceNotReached, counts the blocks
%   whose run ended on the selection floor above their tolerance.
%
%   Inputs (all real, full, double; inputs 4 to 10 may be omitted or given
%   as [] for their default):
%     blocks           nRows-by-nColumns-by-nBlocks: block b is
%                      blocks(:,:,b). A matrix is one block. Not empty.
%     dictColumns      nRows-by-nAtomsColumn, as for Quenlo_Mex.
%     dictRows         nColumns-by-nAtomsRow, as for Quenlo_Mex.
%     tolerance        bound on the residual NORM (not squared) of a block:
%                      a scalar for every block, or a vector of nBlocks
%                      values, one per block. Default 0.0005 times the norm
%                      of each block. Not negative.
%     nMaxAtoms        largest number of distinct atoms, as for Quenlo_Mex: a
%                      scalar for every block, or a vector of nBlocks
%                      values, one per block (default numel of a block; 0
%                      means the largest, min (numel of a block,
%                      nAtomsColumn * nAtomsRow)).
%     toleranceProj, projPeriod, nIterations, nIterationsProj
%                      as for Quenlo_Mex, the same for every block.
%     nThreads         number of threads: a positive integer below 2^32;
%                      default (absent or []) every core the process may
%                      use. 1 codes on the calling thread only; no more
%                      threads are started than there are blocks, nor than
%                      twice the cores the process may use. While the call
%                      runs, OpenBLAS (when it is the BLAS) is held to one
%                      thread per call.
%
%   Outputs:
%     C                sparse, nAtomsColumn*nAtomsRow by nBlocks: column b
%                      holds the accumulated coefficients of block b, at row
%                      (iRow-1)*nAtomsColumn + iColumn for the atom
%                      dictColumns(:,iColumn) * dictRows(:,iRow)'. An atom
%                      whose coefficients summed to exactly 0 has no entry.
%     A                the approximations, of the size of blocks.
%     nAtoms           1 by nBlocks, the distinct atoms chosen for each block
%                      (0 for a block that no atom correlates with).
%
%   When the step limit ends the run of a block with its residual norm still
%   at or above its tolerance, one warning QuenloBlocks_Mex:stepLimit says
%   for how many blocks, once per call. Ctrl-C stops every thread within a
%   step and ends the call. A block that cannot be coded ends the call after
%   every thread has stopped, with an error naming the block. Errors carry
%   identifiers QuenloBlocks_Mex:<reason>.
%
%   Example
%     Dc = orth (randn (8)); Dr = orth (randn (8));
%     blocks = cat (3, 3 * Dc(:,2) * Dr(:,5)', zeros (8));
%     [C, A, nAtoms] = QuenloBlocks_Mex (blocks, Dc, Dr, 1e-9, 10, [], -1);
%     nAtoms            % 1 0
%
%   See also Quenlo_Mex, TarvexBlocks_Mex, image_to_blocks, blocks_to_image.

%!test
%! % The example above holds: one atom for the first block, at its linear
%! % index, none for the zero block.
%! rand ("seed", 4);
%! Dc = orth (rand (8) - 0.5); Dr = orth (rand (8) - 0.5);
%! blocks = cat (3, 3 * Dc(:,2) * Dr(:,5)', zeros (8));
%! [C, A, nAtoms] = QuenloBlocks_Mex (blocks, Dc, Dr, 1e-9, 10, [], -1);
%! assert (nAtoms, [1 0]);
%! assert (find (C)', (5 - 1) * 8 + 2);
%! assert (A, blocks, 1e-12);

%!demo
%! % Every 8 x 8 block of an image coded in one call, each to the default
%! % tolerance, 0.05% of its norm.
%! D = overcomplete_dct (8, 16);
%! [x, y] = meshgrid (1:64);
%! I = 128 + 60 * sin (x / 7) .* cos (y / 11) + 20 * (x > y);
%! [C, A, nAtoms] = QuenloBlocks_Mex (image_to_blocks (I, 8), D, D, [], 0, [], 4);
%! J = blocks_to_image (A, size (I), 8);
%! printf ("%d blocks, %.1f atoms per block, relative error %.1e\n", ...
%!         numel (nAtoms), mean (nAtoms), norm (I - J, "fro") / norm (I, "fro"));
