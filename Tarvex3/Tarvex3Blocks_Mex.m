% Tarvex3Blocks_Mex  Three-way orthogonal matching pursuit of cubes (colour patches, video, volumes), on every core.
%
%   C = Tarvex3Blocks_Mex(cubes, Y, X, Z)
%   C = Tarvex3Blocks_Mex(cubes, Y, X, Z, tol)
%   C = Tarvex3Blocks_Mex(cubes, Y, X, Z, tol, No)
%   C = Tarvex3Blocks_Mex(cubes, Y, X, Z, tol, No, nThreads)
%   C = Tarvex3Blocks_Mex(cubes, Y, X, Z, tol, No, nThreads, masks)
%   [C, A, nAtoms] = Tarvex3Blocks_Mex(...)
%
%   Codes every cube cubes(:,:,:,b) by orthogonal matching pursuit over the
%   dictionary of three factors Y, X and Z: atom (iy, ix, iz) is the cube
%   of elements Y(r,iy) * X(c,ix) * Z(d,iz), the Kronecker product of the
%   three columns, which is never formed (the inner products of a residual
%   with every atom are three mode products). A colour patch of 8 x 8 x 3
%   over a colour factor Z shares its atoms between its channels. Each step
%   takes the atom of largest |inner product| with the residual and projects
%   the cube on the atoms taken (Gram-Schmidt with two re-orthogonalisation
%   passes); the rules that end a pursuit are TarvexBlocks_Mex's, with the
%   element count rows(Y)*rows(X)*rows(Z) for N. The atoms are those of
%   TarvexBlocks_Mex over Y and kron(Z, X) on the cubes reshaped to
%   rows x columns*depth. Unless the three factors have more than 2048
%   atoms together (1024 for Z = 1), the cubes are coded in lock step as
%   TarvexBlocks_Mex codes its blocks (over Y and kron(Z, X)), each cube's
%   outputs within rounding of its pursuit alone; with Z = 1 the outputs are
%   TarvexBlocks_Mex's, bit for bit, on blocks of fewer than 256 elements,
%   and those of Tarvex_Mex on each block alone to rounding. The outputs are
%   the same, bit for bit, for every number of threads. One warning per
%   call, Tarvex3Blocks_Mex:toleranceNotReached, counts the cubes that ended
%   at or above their tolerance for want of a further atom, by reason.
%
%   Inputs (all real, full, double but masks and single cubes; [] for tol,
%   No, nThreads or masks means its default):
%     cubes     rows(Y) by rows(X) by rows(Z) by nCubes: cube b is
%               cubes(:,:,:,b). A three-dimensional array is one cube. Not
%               empty. Double, or single: single cubes are coded in single
%               precision (the dictionaries rounded to single, a cube coded
%               alone widened to double) and A is single; C is a double
%               sparse matrix either way.
%     Y, X, Z   the dictionaries along the rows, the columns and the depth,
%               one atom per column.
%     tol       bound on the squared residual norm: a scalar for every cube,
%               or a vector of nCubes values. Default 6.5. Not negative.
%     No        atom budget: a scalar for every cube, or a vector of nCubes
%               values (0: no budget for that cube), at most the atoms within
%               reach, min(N, columns(Y)*columns(X)*columns(Z)). Default 0,
%               no budget.
%     nThreads  number of threads, as for TarvexBlocks_Mex; default every
%               core the process may use.
%     masks     which elements are known (inpainting): logical or double of
%               0 and 1, of the size of cubes or of one cube. Default: every
%               element known. As for TarvexBlocks_Mex, each cube is then
%               coded on its known elements, C holds the coefficients of the
%               full atoms, a cube whose mask is all ones is coded exactly as
%               without masks, and the call warns once
%               (Tarvex3Blocks_Mex:noObservedPixel) of the cubes without a
%               known element, which get no atom and a zero A.
%
%   Outputs:
%     C         sparse, columns(Y)*columns(X)*columns(Z) by nCubes: column b
%               holds the coefficients of cube b, at row
%               ((iz-1)*columns(X) + ix-1)*columns(Y) + iy for atom
%               (iy, ix, iz): the column of that atom in kron(Z, kron(X, Y)).
%     A         the approximations, rows(Y) by rows(X) by rows(Z) by nCubes.
%     nAtoms    1 by nCubes, the atoms taken for each cube.
%
%   Ctrl-C stops every thread within one atom step and ends the call. A cube
%   that cannot be coded ends the call after every thread has stopped, with
%   an error naming the cube. Errors carry identifiers
%   Tarvex3Blocks_Mex:<reason>.
%
%   Example
%     D = overcomplete_dct (8, 16);  Z = orth ([1 1 1; 1 0 -1; 1 -2 1]');
%     cubes = rand (8, 8, 3, 10) * 255;
%     [C, A, nAtoms] = Tarvex3Blocks_Mex (cubes, D, D, Z, 192 * 4);
%     size (C)          % 768 10
%
%     % a colour image: its 8x8x3 patches, cut and put back channel by
%     % channel with image_to_blocks and blocks_to_image
%     I = 255 * rand (32, 40, 3);
%     for c = 3:-1:1
%       cubes(:, :, c, :) = permute (image_to_blocks (I(:, :, c), 8, 2), [1 2 4 3]);
%     end
%     [~, A] = Tarvex3Blocks_Mex (cubes, D, D, Z, 192 * 25);
%     for c = 3:-1:1
%       J(:, :, c) = blocks_to_image (squeeze (A(:, :, c, :)), [32 40], 8, 2);
%     end
%
%   See also TarvexBlocks_Mex, image_to_blocks, blocks_to_image.

%!test
%! % Each cube's atoms are those of TarvexBlocks_Mex over Y and kron(Z, X)
%! % on the unfolded cube, with the same coefficients to rounding.
%! rand ("seed", 3);
%! D = overcomplete_dct (4, 6);  Z = rand (3, 2) - 0.5;
%! cubes = rand (4, 4, 3, 5) - 0.5;
%! [C, A, n] = Tarvex3Blocks_Mex (cubes, D, D, Z, 1e-3, 10);
%! [C2, A2, n2] = TarvexBlocks_Mex (reshape (cubes, 4, 12, 5), D, kron (Z, D), 1e-3, 10);
%! assert (n, n2);
%! assert (find (C), find (C2));
%! assert (full (C), full (C2), 1e-10);
%! assert (reshape (A, 4, 12, 5), A2, 1e-10);

%!test
%! % With Z = 1 the outputs are the two-way batch's, bit for bit (both in
%! % lock step), and the two-way pursuit's on each block to rounding.
%! rand ("seed", 4);
%! D = overcomplete_dct (8, 16);
%! blocks = rand (8, 8, 1, 6) * 100;
%! [C, A] = Tarvex3Blocks_Mex (blocks, D, D, 1, 64);
%! [C2, A2] = TarvexBlocks_Mex (reshape (blocks, 8, 8, 6), D, D, 64);
%! assert (isequal (C, C2));
%! assert (isequal (reshape (A, 8, 8, 6), A2));
%! for b = 1:6
%!   [Ab, iy, ix, B, c, Q] = Tarvex_Mex (blocks(:, :, 1, b), D, D, 64);
%!   column = zeros (256, 1);  column((ix - 1) * 16 + iy) = c;
%!   assert (find (C(:, b)), find (column));
%!   assert (full (C(:, b)), column, 1e-12 * max (abs (c)));
%!   assert (A(:, :, 1, b), Ab, 1e-12 * max (abs (Ab(:))));
%! endfor

%!test
%! % The colour example: patches cut channel by channel, coded, put back.
%! rand ("seed", 5);
%! D = overcomplete_dct (8, 16);  Z = orth ([1 1 1; 1 0 -1; 1 -2 1]');
%! I = 255 * rand (32, 40, 3);
%! for c = 3:-1:1
%!   cubes(:, :, c, :) = permute (image_to_blocks (I(:, :, c), 8, 2), [1 2 4 3]);
%! end
%! assert (size (cubes), [8 8 3 221]);   % 13 x 17 positions
%! [~, A] = Tarvex3Blocks_Mex (cubes, D, D, Z, 192 * 25);
%! for c = 3:-1:1
%!   J(:, :, c) = blocks_to_image (squeeze (A(:, :, c, :)), [32 40], 8, 2);
%! end
%! assert (mean ((I(:) - J(:)) .^ 2) < 25);
