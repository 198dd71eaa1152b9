% image_to_blocks  Cut an image into square blocks, distinct or overlapping.
%
%   blocks = image_to_blocks(I, side)
%   blocks = image_to_blocks(I, side, stride)
%   cubes = image_to_blocks(I, side, stride, 'channel_axis', dim)
%   cubes = image_to_blocks(V, side, stride, 'depth', depth, 'depth_stride', step)
%
%   Copies every side-by-side block of the image I into one page of BLOCKS,
%   ready for TarvexBlocks_Mex and QuenloBlocks_Mex. Blocks start every
%   STRIDE pixels down and across: STRIDE = SIDE (the default) gives distinct
%   blocks, STRIDE = 1 every overlapping patch (a 512 by 512 image has
%   505 * 505 = 255025 patches of 8 by 8).
%
%   Edges: when the image size is not SIDE plus a multiple of STRIDE, the
%   last row of blocks is aligned to the bottom edge of the image and the
%   last column of blocks to its right edge, so that every pixel lies in at
%   least one block and every block lies inside the image; these last blocks
%   overlap their neighbours by more than the others do. Nothing is padded.
%
%   Inputs:
%     I       the image, a real, non-empty, 2-D numeric or logical matrix of
%             at least SIDE rows and SIDE columns.
%     side    the block side in pixels, a positive integer.
%     stride  the step between the first pixels of neighbouring blocks, an
%             integer from 1 to SIDE. Default SIDE ([] also means SIDE).
%
%   Output:
%     blocks  SIDE by SIDE by nBlocks, single if I is single, double
%             otherwise (integer and logical images too, so that the batch
%             plug-ins take the blocks as they are), with
%             nBlocks = nBlockRows * nBlockColumns. Blocks are numbered
%             column-major over their positions: block b is the one in block
%             row i and block column j for b = i + (j - 1) * nBlockRows, so
%             blocks go down the first column of blocks first.
%             blocks(:, :, b) is I(r:r+side-1, c:c+side-1) for that block's
%             first row r and first column c.
%
%   Cubes, for Tarvex3Blocks_Mex: a colour image with its channels along
%   dimension DIM (2 or 3; Python's channel_axis 1 or 2, -2 or -1) gives
%   SIDE by SIDE by nChannels by nBlocks cubes, every block keeping all
%   channels; a volume V (rows x columns x layers) with 'depth' gives SIDE by
%   SIDE by DEPTH cubes whose first layers step by 'depth_stride' (default
%   DEPTH) along the third dimension, the last aligned to the volume's last
%   layer. Cube b = i + nBlockRows * ((j - 1) + nBlockColumns * (k - 1)) is
%   block row i, block column j and layer position k; each layer of a cube
%   is the two-dimensional block of its layer, so the cubes are those
%   Python's image_to_blocks cuts with the same options.
%
%   blocks_to_image puts blocks back together, averaging where they overlap.
%
%   Example
%     I = magic(6);
%     blocks = image_to_blocks(I, 4, 2);      % 2 x 2 blocks of 4 x 4
%     isequal(blocks(:, :, 2), I(3:6, 1:4))   % second block: second row of blocks
%     isequal(blocks_to_image(blocks, size(I), 4, 2), I)
%     RGB = rand(16, 12, 3);
%     cubes = image_to_blocks(RGB, 8, 4, 'channel_axis', 3);   % 8 x 8 x 3 x 6
%     isequal(cubes(:, :, 2, 1), RGB(1:8, 1:8, 2))
%
%   See also blocks_to_image, TarvexBlocks_Mex, QuenloBlocks_Mex.

function blocks = image_to_blocks (I, side, stride, varargin)
  if nargin < 2
    error ('image_to_blocks:nargin', 'image_to_blocks: I and SIDE are needed');
  end
  if nargin < 3 || isempty (stride)
    stride = side;
  end
  if nargin > 3
    blocks = cut_cubes (I, side, stride, varargin);
    return;
  end
  if ~((isnumeric (I) || islogical (I)) && isreal (I) && ismatrix (I) && ~isempty (I))
    error ('image_to_blocks:image', 'image_to_blocks: I must be a real, non-empty, 2-D numeric or logical matrix');
  end
  blocks = cut_plane (I, side, stride);
end

function cubes = cut_cubes (I, side, stride, options)
  [channelAxis, depth, depthStride] = cube_options ('image_to_blocks', options);
  if ~((isnumeric (I) || islogical (I)) && isreal (I) && ndims (I) == 3 && ~isempty (I))
    error ('image_to_blocks:image', ['image_to_blocks: I must be a real, non-empty, 3-D numeric or ', ...
           'logical array for cubes']);
  end
  if channelAxis == 2
    I = permute (I, [1 3 2]);
  end
  if channelAxis
    layerStarts = 1;
    depth = size (I, 3);
  else
    layerStarts = layer_starts ('image_to_blocks', size (I, 3), depth, depthStride);
  end
  planes = cell (depth, numel (layerStarts));
  for k = 1:numel (layerStarts)
    for d = 1:depth
      planes{d, k} = cut_plane (I(:, :, layerStarts(k) + d - 1), side, stride);
    end
  end
  % Layer positions last: cube b of layer position k follows all the cubes of k - 1.
  [nRows, ~, perStart] = size (planes{1});
  cubes = zeros (nRows, nRows, depth, perStart * numel (layerStarts), class (planes{1}));
  for k = 1:numel (layerStarts)
    for d = 1:depth
      cubes(:, :, d, (k - 1) * perStart + (1:perStart)) = reshape (planes{d, k}, nRows, nRows, 1, perStart);
    end
  end
end

function blocks = cut_plane (I, side, stride)
  [rowStarts, columnStarts] = block_positions ('image_to_blocks', size (I), side, stride);

  % One pass per pixel position inside a block, each copying that pixel of
  % every block at once: SIDE^2 array operations, whatever the number of
  % blocks. Blocks are rows here, so each pass writes a contiguous column.
  nBlocks = numel (rowStarts) * numel (columnStarts);
  if isa (I, 'single')
    blocksAsRows = zeros (nBlocks, side * side, 'single');
  else
    blocksAsRows = zeros (nBlocks, side * side);
  end
  for iColumn = 1:side
    for iRow = 1:side
      pixels = I(rowStarts + iRow - 1, columnStarts + iColumn - 1);
      blocksAsRows(:, iRow + (iColumn - 1) * side) = pixels(:);
    end
  end
  blocks = reshape (blocksAsRows.', side, side, nBlocks);
end

%!demo
%! % Code an image block by block and put the approximation back together:
%! % distinct 8 x 8 blocks, each coded over the 2x redundant DCT to a squared
%! % residual norm of 64 * 5^2 (5 grey levels per pixel).
%! [r, c] = ndgrid (linspace (0, 1, 64));
%! I = 128 + 100 * sin (9 * r .* c) + 20 * cos (25 * r);
%! blocks = image_to_blocks (I, 8);
%! D = overcomplete_dct (8, 16);
%! [C, A, nAtoms] = TarvexBlocks_Mex (blocks, D, D, 64 * 5 ^ 2);
%! approx = blocks_to_image (A, size (I), 8);
%! printf ('%d blocks, %.2f atoms per block, RMS error %.2f grey levels\n', ...
%!         size (blocks, 3), mean (nAtoms), sqrt (mean ((I(:) - approx(:)) .^ 2)));

%!demo
%! % A colour image coded as 8 x 8 x 3 cubes: the channels share their atoms
%! % over the DCT and an orthonormal colour transform (luminance, opponents).
%! [r, c] = ndgrid (linspace (0, 1, 64));
%! RGB = cat (3, 128 + 90 * sin (9 * r .* c), 100 + 60 * cos (7 * r), 90 + 80 * r .* c);
%! cubes = image_to_blocks (RGB, 8, 4, 'channel_axis', 3);
%! D = overcomplete_dct (8, 16);
%! Z = overcomplete_dct (3, 3);
%! [C, A, nAtoms] = Tarvex3Blocks_Mex (cubes, D, D, Z, 192 * 2 ^ 2);
%! approx = blocks_to_image (A, size (RGB), 8, 4, 'channel_axis', 3);
%! printf ('%d cubes of %s, %.2f atoms per cube, RMS error %.2f\n', size (cubes, 4), ...
%!         mat2str (size (cubes)(1:3)), mean (nAtoms), sqrt (mean ((RGB(:) - approx(:)) .^ 2)));

%!test
%! % Distinct blocks of an image whose sides are multiples of the block side.
%! I = reshape (1:48, 6, 8);
%! blocks = image_to_blocks (I, 2);
%! assert (size (blocks), [2 2 12]);
%! assert (blocks(:, :, 1), I(1:2, 1:2));
%! assert (blocks(:, :, 2), I(3:4, 1:2));
%! assert (blocks(:, :, 4), I(1:2, 3:4));
%! assert (blocks(:, :, 12), I(5:6, 7:8));

%!test
%! % Every block is the image at its position, for the block sides and
%! % strides of a table, sizes that are and are not multiples: positions
%! % step by STRIDE and the last is aligned to the edge.
%! I = reshape (1:7 * 10, 7, 10);
%! cases = {4, 4, [1 4], [1 5 7];
%!          3, 3, [1 4 5], [1 4 7 8];
%!          3, 1, 1:5, 1:8;
%!          5, 2, [1 3], [1 3 5 6];
%!          7, 7, 1, [1 4];
%!          1, 1, 1:7, 1:10};
%! for k = 1:rows (cases)
%!   [side, stride, rowStarts, columnStarts] = cases{k, :};
%!   blocks = image_to_blocks (I, side, stride);
%!   assert (size (blocks, 3), numel (rowStarts) * numel (columnStarts));
%!   for b = 1:size (blocks, 3)
%!     [i, j] = ind2sub ([numel(rowStarts), numel(columnStarts)], b);
%!     r = rowStarts(i); c = columnStarts(j);
%!     assert (blocks(:, :, b), I(r:r+side-1, c:c+side-1));
%!   end
%! end

%!test
%! % One block covering the whole image; the default stride; the class:
%! % single stays single, integer and logical images give doubles.
%! I = uint8 (magic (4));
%! assert (image_to_blocks (I, 4), double (I));
%! assert (image_to_blocks (I, 2), image_to_blocks (I, 2, []));
%! assert (class (image_to_blocks (I, 2, 1)), 'double');
%! assert (class (image_to_blocks (single (I), 2, 1)), 'single');
%! assert (image_to_blocks (logical (eye (3)), 2, 1), ...
%!         cat (3, [1 0; 0 1], [0 1; 0 0], [0 0; 1 0], [1 0; 0 1]));

%!test
%! % Sliding patches: 505 * 505 patches of 8 x 8 in a 512 x 512 image.
%! I = rand (512);
%! blocks = image_to_blocks (I, 8, 1);
%! assert (size (blocks), [8 8 255025]);
%! assert (blocks(:, :, 506), I(1:8, 2:9));
%! assert (blocks(:, :, end), I(505:512, 505:512));

%!error <image_to_blocks: I and SIDE are needed> image_to_blocks (1)
%!error <called with too many inputs> image_to_blocks (1, 1, 1, 1)
%!error id=image_to_blocks:image image_to_blocks ([], 1)
%!error id=image_to_blocks:image image_to_blocks (ones (3, 3, 2), 1)
%!error id=image_to_blocks:image image_to_blocks (ones (3) * 1i, 1)
%!error id=image_to_blocks:image image_to_blocks ({1}, 1)
%!error <image_to_blocks: I must be a real, non-empty, 2-D numeric or logical matrix> image_to_blocks ('a', 1)
%!error <image_to_blocks: SIDE must be a positive integer> image_to_blocks (ones (4), 0)
%!error id=image_to_blocks:side image_to_blocks (ones (4), 1.5)
%!error id=image_to_blocks:side image_to_blocks (ones (4), [2 2])
%!error id=image_to_blocks:side image_to_blocks (ones (4), [])
%!error id=image_to_blocks:side image_to_blocks (ones (4), true)
%!error <image_to_blocks: STRIDE must be an integer from 1 to SIDE \(2\)> image_to_blocks (ones (4), 2, 3)
%!error id=image_to_blocks:stride image_to_blocks (ones (4), 2, 0)
%!error id=image_to_blocks:stride image_to_blocks (ones (4), 2, 0.5)
%!error id=image_to_blocks:stride image_to_blocks (ones (4), 2, NaN)
%!error <image_to_blocks: the image \(3 x 5\) is smaller than one block \(4 x 4\)> image_to_blocks (ones (3, 5), 4)
%!error id=image_to_blocks:size image_to_blocks (ones (5, 3), 4, 1)

%!test
%! % Cubes of a colour image, the channels along dimension 3 or 2: every
%! % layer of cube b is the two-dimensional block b of its channel.
%! RGB = reshape (1:11 * 10 * 3, 11, 10, 3);
%! cubes = image_to_blocks (RGB, 4, 3, 'channel_axis', 3);
%! assert (size (cubes), [4 4 3 12]);
%! for c = 1:3
%!   assert (reshape (cubes(:, :, c, :), 4, 4, []), image_to_blocks (RGB(:, :, c), 4, 3));
%! end
%! assert (image_to_blocks (permute (RGB, [1 3 2]), 4, 3, 'channel_axis', 2), cubes);
%! assert (class (image_to_blocks (single (RGB), 4, 3, 'channel_axis', 3)), 'single');

%!test
%! % Cubes of a volume: layer positions step by depth_stride, the last
%! % aligned to the last layer; cube b = i + nRows * ((j-1) + nCols * (k-1)).
%! V = reshape (1:9 * 8 * 7, 9, 8, 7);
%! cases = {3, 2, [1 3 5]; 3, [], [1 4 5]; 7, 1, 1; 1, 1, 1:7};
%! for n = 1:rows (cases)
%!   [depth, step, layerStarts] = cases{n, :};
%!   if isempty (step)
%!     cubes = image_to_blocks (V, 4, 4, 'depth', depth);
%!   else
%!     cubes = image_to_blocks (V, 4, 4, 'depth', depth, 'depth_stride', step);
%!   end
%!   assert (size (cubes), [4 4 depth 6 * numel(layerStarts)]);
%!   rowStarts = [1 5 6]; columnStarts = [1 5];
%!   for b = 1:size (cubes, 4)
%!     [i, j, k] = ind2sub ([3, 2, numel(layerStarts)], b);
%!     r = rowStarts(i); c = columnStarts(j); s = layerStarts(k);
%!     assert (cubes(:, :, :, b), V(r:r+3, c:c+3, s:s+depth-1));
%!   end
%! end

%!error <image_to_blocks: called with too many inputs> image_to_blocks (ones (4, 4, 3), 2, 2, 'depth')
%!error <image_to_blocks: unknown option 'channels'> image_to_blocks (ones (4, 4, 3), 2, 2, 'channels', 3)
%!error <image_to_blocks: channel_axis must be the dimension 2 or 3> image_to_blocks (ones (4, 4, 3), 2, 2, 'channel_axis', 1)
%!error <image_to_blocks: channel_axis and depth exclude each other> image_to_blocks (ones (4, 4, 3), 2, 2, 'channel_axis', 3, 'depth', 2)
%!error <image_to_blocks: depth must be an integer from 1 to the volume's depth \(3\)> image_to_blocks (ones (4, 4, 3), 2, 2, 'depth', 4)
%!error id=image_to_blocks:depth image_to_blocks (ones (4, 4, 3), 2, 2, 'depth', 1.5)
%!error <image_to_blocks: depth_stride must be an integer from 1 to depth \(2\)> image_to_blocks (ones (4, 4, 3), 2, 2, 'depth', 2, 'depth_stride', 3)
%!error <image_to_blocks: depth_stride needs depth> image_to_blocks (ones (4, 4, 3), 2, 2, 'depth_stride', 1)
%!error <image_to_blocks: I must be a real, non-empty, 3-D> image_to_blocks (ones (4), 2, 2, 'depth', 1)
%!error id=image_to_blocks:size image_to_blocks (ones (4, 3, 3), 4, 2, 'channel_axis', 3)
