% MatchBlocks_Mex  Block matching: each reference patch's most similar patches, on every core.
%
%   positions = MatchBlocks_Mex(image, side, refRows, refColumns)
%   positions = MatchBlocks_Mex(image, side, refRows, refColumns, window)
%   positions = MatchBlocks_Mex(image, side, refRows, refColumns, window, nMatches)
%   positions = MatchBlocks_Mex(image, side, refRows, refColumns, window, nMatches, nThreads)
%   [positions, distances] = MatchBlocks_Mex(...)
%
%   For each reference patch (side x side pixels, top-left pixel at
%   refRows(g), refColumns(g)) compares every patch whose top-left pixel is
%   at most window pixels away in rows and in columns (clipped to the image)
%   with it by the sum of squared differences, over every channel of a
%   colour image, and keeps the nMatches nearest: the reference itself
%   first, then the others by increasing distance, ties broken by the lower
%   position (column-major). A window holding fewer than nMatches patches
%   repeats its farthest one (the reference, when it holds no other). The
%   groups are the same for every number of threads, and the same as
%   pursuit2d.match_blocks finds in Python. denoise_image finds its groups
%   of similar patches so, for TarvexGroups_Mex to code together.
%
%   Inputs (all real, full, double; [] for window, nMatches or nThreads
%   means its default):
%     image       rows by columns, or rows by columns by channels. Not empty,
%                 finite.
%     side        the patches' side, a whole number from 1 to the image's
%                 rows and columns.
%     refRows     the reference patches' top-left rows, a vector of whole
%                 numbers from 1 to rows - side + 1.
%     refColumns  their top-left columns, as many, from 1 to
%                 columns - side + 1.
%     window      largest offset of a candidate from its reference, in rows
%                 and in columns, a whole number. Default 8.
%     nMatches    patches per group, the reference among them, at least 1.
%                 Default 16.
%     nThreads    number of threads, as for TarvexBlocks_Mex; default every
%                 core the process may use.
%
%   Outputs, one group per column, nMatches by numel(refRows):
%     positions   the linear indices of the matches' top-left pixels,
%                 image(positions(m, g)) for a grey image: row
%                 mod(positions - 1, rows) + 1, column
%                 floor((positions - 1) / rows) + 1.
%     distances   their sums of squared differences with the reference.
%
%   Ctrl-C stops every thread and ends the call. Errors carry identifiers
%   MatchBlocks_Mex:<reason>.
%
%   Example
%     image = repmat (magic (4), 4, 4);      % a pattern of period 4
%     [positions, distances] = MatchBlocks_Mex (image, 4, 1, 1, 8, 4);
%     positions'    % 1 5 9 65: the reference, then copies of it
%     distances'    % 0 0 0 0
%
%   See also TarvexGroups_Mex, denoise_image.

%!test
%! % The example: exact copies at distance 0, the nearest positions first.
%! image = repmat (magic (4), 4, 4);
%! [positions, distances] = MatchBlocks_Mex (image, 4, 1, 1, 8, 4);
%! assert (positions', [1 5 9 65]);
%! assert (distances', [0 0 0 0]);

%!test
%! % Against every candidate written out, on a colour image, with the
%! % defaults; the same for one thread and three.
%! rand ("state", 1);
%! image = round (4 * rand (20, 18, 3));
%! refRows = [1 13 7];  refColumns = [11 1 6];
%! [positions, distances] = MatchBlocks_Mex (image, 8, refRows, refColumns, [], [], 1);
%! assert (size (positions), [16 3]);
%! for g = 1:3
%!   [r, c] = ndgrid (1:13, 1:11);
%!   near = abs (r - refRows(g)) <= 8 & abs (c - refColumns(g)) <= 8;
%!   near(refRows(g), refColumns(g)) = false;
%!   candidates = find (near);
%!   ref = image(refRows(g) + (0:7), refColumns(g) + (0:7), :);
%!   d = arrayfun (@(k) sumsq ((image(r(k) + (0:7), c(k) + (0:7), :) - ref)(:)), candidates);
%!   [d, order] = sort (d);    % stable: ties by the lower position
%!   expected = r(candidates(order)) + (c(candidates(order)) - 1) * 20;
%!   assert (positions(:, g), [refRows(g) + (refColumns(g) - 1) * 20; expected(1:15)]);
%!   assert (distances(:, g), [0; d(1:15)]);
%! endfor
%! assert (MatchBlocks_Mex (image, 8, refRows, refColumns, 8, 16, 3), positions);
