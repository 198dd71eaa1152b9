% block_positions  First row and first column of every block of an image.
%
%   [rowStarts, columnStarts] = block_positions(caller, imageSize, side, stride)
%
%   Checks SIDE and STRIDE for CALLER (its name prefixes every message and
%   identifier) and returns the 1-based first row of every row of blocks and
%   the first column of every column of blocks of an image of IMAGESIZE,
%   [rows, columns]. Blocks start every STRIDE pixels; when the last one
%   would not reach the image edge, one more block is added, aligned to the
%   edge, so that every pixel lies in a block.

function [rowStarts, columnStarts] = block_positions (caller, imageSize, side, stride)
  if ~(isnumeric (side) && isreal (side) && isscalar (side) && side >= 1 && side == fix (side))
    error ([caller, ':side'], '%s: SIDE must be a positive integer', caller);
  end
  if ~(isnumeric (stride) && isreal (stride) && isscalar (stride) && stride >= 1 ...
       && stride <= side && stride == fix (stride))
    error ([caller, ':stride'], '%s: STRIDE must be an integer from 1 to SIDE (%d)', caller, side);
  end
  if any (imageSize < side)
    error ([caller, ':size'], '%s: the image (%d x %d) is smaller than one block (%d x %d)', ...
           caller, imageSize(1), imageSize(2), side, side);
  end
  rowStarts = starts_along (imageSize(1), side, stride);
  columnStarts = starts_along (imageSize(2), side, stride);
end

function starts = starts_along (nPixels, side, stride)
  lastStart = nPixels - side + 1;
  starts = 1:stride:lastStart;
  if starts(end) < lastStart
    starts(end + 1) = lastStart;
  end
end
