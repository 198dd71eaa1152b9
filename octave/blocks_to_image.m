% blocks_to_image  Put square blocks back together into an image, averaging overlaps.
%
%   I = blocks_to_image(blocks, imageSize, side)
%   I = blocks_to_image(blocks, imageSize, side, stride)
%   I = blocks_to_image(cubes, imageSize, side, stride, 'channel_axis', dim)
%   V = blocks_to_image(cubes, volumeSize, side, stride, 'depth', depth, 'depth_stride', step)
%
%   The inverse of image_to_blocks: every page of BLOCKS goes back to the
%   position image_to_blocks(I, side, stride) took it from (the same
%   positions, the same column-major order, the last row and column of
%   blocks aligned to the image edges), and every pixel is the mean of the
%   values that the blocks covering it hold. With distinct blocks
%   (STRIDE = SIDE and sizes that are multiples of SIDE) each pixel is one
%   block's value; with overlapping patches (STRIDE = 1) an inner pixel is
%   the mean of SIDE^2 of them, which is how patch-wise denoising combines
%   its patches. The mean is a running one, so that identical values give
%   back that value exactly: blocks_to_image(image_to_blocks(I, s, t),
%   size(I), s, t) is I for every image, side and stride.
%
%   Inputs:
%     blocks     SIDE by SIDE by nBlocks, real numeric or logical, with as
%                many blocks as image_to_blocks cuts from an image of
%                IMAGESIZE (a 2-D matrix is one block).
%     imageSize  [rows, columns] of the image, positive integers, each at
%                least SIDE.
%     side       the block side in pixels, a positive integer.
%     stride     the step between neighbouring blocks, an integer from 1 to
%                SIDE. Default SIDE ([] also means SIDE).
%
%   BLOCKS with a NaN or Inf value are refused (blocks_to_image:notFinite).
%
%   Cubes (SIDE by SIDE by nChannels or DEPTH by nBlocks) go back as
%   image_to_blocks cut them with the same options, IMAGESIZE then of three
%   elements: each channel is put back as an image of its own; each layer of
%   a volume is the mean of the two-dimensional images put back from the
%   cubes' layers that cover it, as Python's blocks_to_image does.
%
%   Output:
%     I          imageSize(1) by imageSize(2), single if BLOCKS is single,
%                double otherwise.
%
%   Example
%     I = magic(6);
%     patches = image_to_blocks(I, 3, 1);           % 16 patches of 3 x 3
%     isequal(blocks_to_image(patches, size(I), 3, 1), I)
%     V = rand(10, 9, 7);
%     cubes = image_to_blocks(V, 4, 3, 'depth', 3, 'depth_stride', 2);
%     max(abs(blocks_to_image(cubes, size(V), 4, 3, 'depth', 3, 'depth_stride', 2)(:) - V(:)))
%
%   See also image_to_blocks, TarvexBlocks_Mex, QuenloBlocks_Mex.

function I = blocks_to_image (blocks, imageSize, side, stride, varargin)
  if nargin < 3
    error ('blocks_to_image:nargin', 'blocks_to_image: BLOCKS, IMAGESIZE and SIDE are needed');
  end
  if nargin < 4 || isempty (stride)
    stride = side;
  end
  if nargin > 4
    I = put_cubes (blocks, imageSize, side, stride, varargin);
  else
    I = put_plane (blocks, imageSize, side, stride);
  end
end

function I = put_cubes (cubes, imageSize, side, stride, options)
  [channelAxis, depth, depthStride] = cube_options ('blocks_to_image', options);
  if ~(isnumeric (imageSize) && isreal (imageSize) && numel (imageSize) == 3 ...
       && all (imageSize >= 1) && all (imageSize == fix (imageSize)))
    error ('blocks_to_image:imageSize', 'blocks_to_image: IMAGESIZE must be three positive integers for cubes');
  end
  imageSize = imageSize(:).';
  if ~((isnumeric (cubes) || islogical (cubes)) && isreal (cubes) && ndims (cubes) <= 4)
    error ('blocks_to_image:blocks', 'blocks_to_image: cubes must be a real SIDE x SIDE x depth x nBlocks array');
  end
  if channelAxis
    plane = imageSize(setdiff (1:3, channelAxis));
    if size (cubes, 3) ~= imageSize(channelAxis)
      error ('blocks_to_image:blocks', 'blocks_to_image: the cubes hold %d channels, the image %d', ...
             size (cubes, 3), imageSize(channelAxis));
    end
    I = zeros ([plane, size(cubes, 3)], output_class (cubes));
    for c = 1:size (cubes, 3)
      I(:, :, c) = put_plane (reshape (cubes(:, :, c, :), side, side, []), plane, side, stride);
    end
    if channelAxis == 2
      I = permute (I, [1 3 2]);
    end
    return;
  end
  starts = layer_starts ('blocks_to_image', imageSize(3), depth, depthStride);
  if size (cubes, 3) ~= depth || mod (size (cubes, 4), numel (starts)) ~= 0
    error ('blocks_to_image:count', ['blocks_to_image: a volume of depth %d has %d layers of cubes of ', ...
           'depth %d; got cubes of %d layers and %d blocks'], imageSize(3), numel (starts), depth, ...
           size (cubes, 3), size (cubes, 4));
  end
  perStart = size (cubes, 4) / numel (starts);
  total = zeros (imageSize, output_class (cubes));
  count = zeros (1, 1, imageSize(3));
  for k = 1:numel (starts)
    for d = 1:depth
      layer = starts(k) + d - 1;
      group = reshape (cubes(:, :, d, (k - 1) * perStart + (1:perStart)), side, side, perStart);
      total(:, :, layer) += put_plane (group, imageSize(1:2), side, stride);
      count(layer) += 1;
    end
  end
  I = total ./ count;
end

function outputClass = output_class (blocks)
  if isa (blocks, 'single')
    outputClass = 'single';
  else
    outputClass = 'double';
  end
end

function I = put_plane (blocks, imageSize, side, stride)
  if ~(isnumeric (imageSize) && isreal (imageSize) && numel (imageSize) == 2 ...
       && all (imageSize >= 1) && all (imageSize == fix (imageSize)))
    error ('blocks_to_image:imageSize', 'blocks_to_image: IMAGESIZE must be [rows, columns], two positive integers');
  end
  [rowStarts, columnStarts] = block_positions ('blocks_to_image', imageSize, side, stride);
  nBlockRows = numel (rowStarts);
  nBlockColumns = numel (columnStarts);
  if ~((isnumeric (blocks) || islogical (blocks)) && isreal (blocks) && ndims (blocks) <= 3 ...
       && size (blocks, 1) == side && size (blocks, 2) == side)
    error ('blocks_to_image:blocks', 'blocks_to_image: BLOCKS must be a real array of SIDE x SIDE (%d x %d) blocks', ...
           side, side);
  end
  if size (blocks, 3) ~= nBlockRows * nBlockColumns
    error ('blocks_to_image:count', ...
           'blocks_to_image: a %d x %d image has %d blocks of side %d at stride %d, not %d', ...
           imageSize(1), imageSize(2), nBlockRows * nBlockColumns, side, stride, size (blocks, 3));
  end

  outputClass = output_class (blocks);
  % One pass per pixel position inside a block, as in image_to_blocks. The
  % blocks' first rows (and first columns) are distinct, so one pass covers
  % each pixel at most once and adds one value to its running mean.
  I = zeros (imageSize(:).', outputClass);
  nCovering = zeros (imageSize(:).');
  for iColumn = 1:side
    for iRow = 1:side
      r = rowStarts + iRow - 1;
      c = columnStarts + iColumn - 1;
      values = reshape (cast (blocks(iRow, iColumn, :), outputClass), nBlockRows, nBlockColumns);
      nSoFar = nCovering(r, c) + 1;
      nCovering(r, c) = nSoFar;
      meanSoFar = I(r, c);
      I(r, c) = meanSoFar + (values - meanSoFar) ./ nSoFar;
    end
  end
  % A NaN or Inf value has no mean with its neighbours (an Inf in a running
  % mean turns into NaN once a finite value follows), so it is refused
  % rather than returned as a NaN pixel. Only such a value makes a pixel
  % non-finite, which one pass over the image finds.
  if ~all (isfinite (I(:)))
    error ('blocks_to_image:notFinite', ...
           'blocks_to_image: BLOCKS must be finite: a NaN or Inf value has no mean');
  end
end

%!test
%! % Round trips are exact, for distinct blocks and sliding patches, sizes
%! % that are and are not multiples of the side, and any stride.
%! cases = {[8 12], 4, 4;  [7 10], 4, 4;  [7 10], 3, 1;  [9 9], 4, 3;
%!          [5 5], 5, 2;   [6 1], 1, 1;  [64 64], 8, 1; [1 1], 1, 1};
%! for k = 1:rows (cases)
%!   [imageSize, side, stride] = cases{k, :};
%!   I = randn (imageSize) * 100;
%!   blocks = image_to_blocks (I, side, stride);
%!   assert (blocks_to_image (blocks, imageSize, side, stride), I);
%! end

%!test
%! % Overlaps are averaged: a pixel gets the mean of the blocks covering it.
%! blocks = cat (3, [1 2; 3 4], [5 6; 7 8]);   % two 2 x 2 blocks down a 3 x 2 image
%! assert (blocks_to_image (blocks, [3 2], 2, 1), [1 2; 4 5; 7 8]);
%! assert (blocks_to_image (blocks, [3 2], 2), [1 2; 4 5; 7 8]);   % edge-aligned last block
%! patches = ones (2, 2, 4) .* reshape (1:4, 1, 1, 4);
%! assert (blocks_to_image (patches, [3 3], 2, 1), ...
%!         [1, 2, 3; 1.5, 2.5, 3.5; 2, 3, 4]);

%!test
%! % A NaN or Inf value is refused, overlapping or not, where an Inf once
%! % came back as NaN.
%! for value = [Inf, -Inf, NaN]
%!   for stride = [1, 2]
%!     blocks = image_to_blocks (magic (4), 2, stride);
%!     blocks(1, 2, 2) = value;
%!     try
%!       blocks_to_image (blocks, [4 4], 2, stride);
%!       error ('no refusal');
%!     catch err
%!       assert (err.identifier, 'blocks_to_image:notFinite');
%!       assert (err.message, 'blocks_to_image: BLOCKS must be finite: a NaN or Inf value has no mean');
%!     end
%!   end
%! end

%!test
%! % The class of the result, and a 2-D block.
%! assert (class (blocks_to_image (single (ones (2, 2, 4)), [4 4], 2)), 'single');
%! assert (class (blocks_to_image (uint8 (ones (2, 2, 4)), [4 4], 2)), 'double');
%! assert (blocks_to_image (true (3), [3 3], 3), ones (3));
%! assert (blocks_to_image (magic (3), [3 3], 3, []), magic (3));

%!error <blocks_to_image: BLOCKS, IMAGESIZE and SIDE are needed> blocks_to_image (ones (2), [2 2])
%!error <called with too many inputs> blocks_to_image (ones (2), [2 2], 2, 2, 2)
%!error <blocks_to_image: IMAGESIZE must be \[rows, columns\], two positive integers> blocks_to_image (ones (2), 2, 2)
%!error id=blocks_to_image:imageSize blocks_to_image (ones (2), [2 2 1], 2)
%!error id=blocks_to_image:imageSize blocks_to_image (ones (2), [2 0], 2)
%!error id=blocks_to_image:imageSize blocks_to_image (ones (2), [2 2.5], 2)
%!error id=blocks_to_image:imageSize blocks_to_image (ones (2), 'ab', 2)
%!error <blocks_to_image: SIDE must be a positive integer> blocks_to_image (ones (2), [2 2], -2)
%!error <blocks_to_image: STRIDE must be an integer from 1 to SIDE \(2\)> blocks_to_image (ones (2), [2 2], 2, 3)
%!error <blocks_to_image: the image \(1 x 4\) is smaller than one block \(2 x 2\)> blocks_to_image (ones (2), [1 4], 2)
%!error <blocks_to_image: BLOCKS must be a real array of SIDE x SIDE \(2 x 2\) blocks> blocks_to_image (ones (2, 3), [2 2], 2)
%!error id=blocks_to_image:blocks blocks_to_image (ones (2, 2, 1, 2), [2 2], 2)
%!error id=blocks_to_image:blocks blocks_to_image (ones (2) * 1i, [2 2], 2)
%!error id=blocks_to_image:blocks blocks_to_image ({1}, [1 1], 1)
%!error <blocks_to_image: a 4 x 6 image has 6 blocks of side 2 at stride 2, not 5> blocks_to_image (ones (2, 2, 5), [4 6], 2)
%!error id=blocks_to_image:count blocks_to_image (ones (2, 2, 6), [4 6], 2, 1)

%!test
%! % Round trips of cubes are exact: colour images (channels along 3 or 2)
%! % and volumes, with layer positions that overlap or not.
%! RGB = randn (11, 10, 3) * 100;
%! for stride = [1 3 4]
%!   assert (blocks_to_image (image_to_blocks (RGB, 4, stride, 'channel_axis', 3), size (RGB), 4, ...
%!                            stride, 'channel_axis', 3), RGB);
%!   moved = permute (RGB, [1 3 2]);
%!   assert (blocks_to_image (image_to_blocks (moved, 4, stride, 'channel_axis', 2), size (moved), 4, ...
%!                            stride, 'channel_axis', 2), moved);
%! end
%! V = randn (9, 8, 7) * 100;
%! for options = {{'depth', 3, 'depth_stride', 2}, {'depth', 3}, {'depth', 7}, {'depth', 2, 'depth_stride', 1}}
%!   cubes = image_to_blocks (V, 4, 2, options{1}{:});
%!   assert (blocks_to_image (cubes, size (V), 4, 2, options{1}{:}), V, 1e-12);
%! end

%!test
%! % Overlapping layer positions are averaged: a layer two positions cover is
%! % the mean of their two planes.
%! cubes = cat (4, ones (2, 2, 2), 3 * ones (2, 2, 2));   % depth 2 at layers 1 and 2 of a 2 x 2 x 3 volume
%! V = blocks_to_image (cubes, [2 2 3], 2, 2, 'depth', 2, 'depth_stride', 1);
%! assert (V, cat (3, ones (2), 2 * ones (2), 3 * ones (2)));

%!error <blocks_to_image: IMAGESIZE must be three positive integers for cubes> blocks_to_image (ones (2, 2, 3), [2 2], 2, 2, 'channel_axis', 3)
%!error <blocks_to_image: the cubes hold 3 channels, the image 2> blocks_to_image (ones (2, 2, 3), [2 2 2], 2, 2, 'channel_axis', 3)
%!error <blocks_to_image: a volume of depth 3 has 2 layers of cubes of depth 2; got cubes of 2 layers and 3 blocks> blocks_to_image (ones (2, 2, 2, 3), [2 2 3], 2, 2, 'depth', 2, 'depth_stride', 1)
%!error id=blocks_to_image:count blocks_to_image (ones (2, 2, 3, 2), [2 2 3], 2, 2, 'depth', 2, 'depth_stride', 1)
%!error <blocks_to_image: called with too many inputs> blocks_to_image (ones (2), [2 2], 2, 2, 2)
