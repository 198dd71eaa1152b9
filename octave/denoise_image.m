% denoise_image  Denoise a grey image by coding groups of similar patches together.
%
%   denoised = denoise_image(noisy, sigma)
%   denoised = denoise_image(noisy, sigma, name, value, ...)
%   denoised = denoise_image(rgb, sigma, "channelAxis", 3, ...)
%
%   The method of pursuit2d.denoise in Python. Groups of similar patches
%   are found by block matching: every STRIDE pixels a reference patch, and
%   in a search window of WINDOW pixels around it (in rows and columns) the
%   NMATCHES patches nearest to it by their sum of squared differences (the
%   reference first, then by increasing distance, ties by the lower
%   position), of which those within THRESHOLD * SIDE^2 * SIGMA^2 are kept.
%   The noisy patches of each group are coded together by TarvexGroups_Mex
%   (every patch of a group over the same atoms) until the group's summed
%   squared residual is below GAIN^2 * SIGMA^2 per pixel; the overlapping
%   estimates are averaged. SIGMA is in the image's units, so the defaults
%   serve 8-bit images and images in [0, 1] alike. Options that did not pay
%   on the benchmark's images are kept for comparison: the estimates
%   weighted by one over their group's atom count, a blend with the noisy
%   image (its weight BLEND times the estimates' mean weight), and a second
%   pass that matches on the first pass's estimate and codes the noisy
%   patches again. A second stage (option "wiener", on by default) takes the
%   coded estimate as a pilot: the groups are matched again on it, and each
%   group of noisy patches is filtered jointly in a 3-d DCT (of the patches
%   and along the group) with the empirical Wiener weights of the pilot's
%   coefficients, p^2 / (p^2 + SIGMA^2); a group's estimates count with one
%   over SIGMA^2 times the sum of its squared Wiener weights.
%
%   Inputs:
%     noisy     the noisy image, a real 2-D matrix of at least SIDE pixels a
%               side.
%     sigma     the noise's standard deviation, a positive number.
%   Options, by name:
%     "dictionary"  {Y, X}, the factors to code over; default the 2x
%                   redundant DCT, overcomplete_dct(side, 2 * side).
%     "side"        the patches' side, default 8.
%     "stride"      pixels between reference patches, default 3.
%     "window"      the search window's half side, default 8.
%     "nMatches"    patches per group, default 16.
%     "gain"        default 1.
%     "threshold"   default 4.
%     "blend"       default 0.
%     "passes"      1 or 2, default 1.
%     "weights"     "uniform" (the default) or "sparsity".
%     "wiener"      true (the default) or false: the second stage.
%     "nThreads"    threads of MatchBlocks_Mex and TarvexGroups_Mex, default
%                   every core.
%     "channelAxis" 2 or 3 for a colour image, the dimension of its channels
%                   (Python's channel_axis 1 or 2); default none, a grey
%                   image. The channels are brought into an orthonormal
%                   colour transform (luminance first, then opponent
%                   colours) where the noise stays white with the same
%                   SIGMA; the groups are found by their distance over
%                   every channel (a member within THRESHOLD * SIDE^2 *
%                   SIGMA^2 per channel) and shared by every channel in both
%                   stages, each channel coded and filtered as a grey
%                   image's, and the channels brought back. Where the
%                   channels do not share their structure (their leading
%                   direction holds less of the patches' energy than
%                   halfway between channels of independent structure and
%                   of one structure), each channel is denoised as a grey
%                   image instead.
%
%   Output:
%     denoised  the image's size, double.
%
%   The block matching is MatchBlocks_Mex's, native and threaded, as the
%   Python module's is: the groups are the same as pursuit2d.denoise finds,
%   ties included.
%
%   Example
%     clean = kron (magic (4), ones (8)) * 10;
%     randn ("state", 1);
%     noisy = clean + 10 * randn (size (clean));
%     denoised = denoise_image (noisy, 10);
%     [std(noisy(:) - clean(:)), std(denoised(:) - clean(:))]   % about 10 and 5
%
%   See also TarvexGroups_Mex, MatchBlocks_Mex, TarvexBlocks_Mex, overcomplete_dct.

function denoised = denoise_image (noisy, sigma, varargin)
  if (nargin < 2)
    print_usage ();
  endif
  o = struct ("dictionary", {{}}, "side", 8, "stride", 3, "window", 8, "nMatches", 16,
              "gain", 1, "threshold", 4, "blend", 0, "passes", 1, "weights", "uniform",
              "wiener", true, "nThreads", [], "channelAxis", []);
  for k = 1:2:numel (varargin)
    if (! isfield (o, varargin{k}) || k == numel (varargin))
      error ("denoise_image:nargin", "denoise_image: unknown option or option without value");
    endif
    o.(varargin{k}) = varargin{k + 1};
  endfor
  if (isempty (o.channelAxis))
    if (! (isreal (noisy) && ismatrix (noisy) && ndims (noisy) == 2 && ! isempty (noisy)))
      error ("denoise_image:notMatrix", "denoise_image: the image must be a real 2-D matrix");
    endif
  elseif (! (isreal (noisy) && isnumeric (noisy) && ndims (noisy) <= 3 && ! isempty (noisy)))
    % (A matrix is an image of one channel along dimension 3.)
    error ("denoise_image:notMatrix", "denoise_image: a colour image must be a real 3-D array");
  elseif (! (isscalar (o.channelAxis) && any (o.channelAxis == [2 3])))
    error ("denoise_image:channelAxis", "denoise_image: channelAxis must be the dimension 2 or 3");
  elseif (o.channelAxis == 2)
    noisy = permute (noisy, [1 3 2]);
  endif
  if (! (isscalar (sigma) && isreal (sigma) && isfinite (sigma) && sigma > 0))
    error ("denoise_image:negative", "denoise_image: sigma must be a positive finite number");
  endif
  if (min (size (noisy)(1:2)) < o.side)
    error ("denoise_image:emptyInput", "denoise_image: the image is smaller than one patch");
  endif
  if (isempty (o.dictionary))
    D = overcomplete_dct (o.side, 2 * o.side);
    o.dictionary = {D, D};
  endif
  if (channels_share_structure (double (noisy), sigma, o.side))
    denoised = denoise_channels (noisy, sigma, o);
  else
    % Channels of independent structure: each denoised as a grey image.
    denoised = zeros (size (noisy));
    for c = 1:size (noisy, 3)
      denoised(:, :, c) = denoise_channels (noisy(:, :, c), sigma, o);
    endfor
  endif
  if (isequal (o.channelAxis, 2))
    denoised = ipermute (denoised, [1 3 2]);
  endif
endfunction

## Whether the channels of noisy share the structure of their patches: their
## leading direction holds at least (1 + 1 / channels) / 2 of the patches'
## energy, halfway between channels of independent structure (no direction
## more than 1 / channels) and of one structure (all in one direction); the
## energy the channels' covariance within every patch about its mean,
## averaged over the patches, less the noise's.
function shared = channels_share_structure (noisy, sigma, side)
  nChannels = size (noisy, 3);
  n = side ^ 2;
  means = zeros (size (noisy, 1) - side + 1, size (noisy, 2) - side + 1, nChannels);
  for k = 1:nChannels
    means(:, :, k) = conv2 (noisy(:, :, k), ones (side), "valid") / n;
  endfor
  covariance = zeros (nChannels);
  for k = 1:nChannels
    for l = k:nChannels
      products = conv2 (noisy(:, :, k) .* noisy(:, :, l), ones (side), "valid") / n;
      covariance(k, l) = mean ((products - means(:, :, k) .* means(:, :, l))(:));
      covariance(l, k) = covariance(k, l);
    endfor
  endfor
  covariance -= eye (nChannels) * sigma ^ 2 * (1 - side ^ -2);
  energies = max (eig ((covariance + covariance') / 2), 0);
  shared = sum (energies) == 0 || max (energies) >= (1 + 1 / nChannels) / 2 * sum (energies);
endfunction

## The denoised image of noisy (rows x columns x channels, one channel for a
## grey image), its channels coded over shared groups.
function denoised = denoise_channels (noisy, sigma, o)
  % The channels in an orthonormal colour transform (luminance first), where
  % the noise stays white with the same sigma; a grey image is one channel.
  shape = size (noisy);
  T = overcomplete_dct (size (noisy, 3), size (noisy, 3));
  channels = reshape (reshape (double (noisy), [], size (noisy, 3)) * T, shape);
  estimate = channels;
  for pass = 1:o.passes
    [matched, kept] = colour_matches (estimate, sigma, o);
    for c = 1:size (channels, 3)
      [total, weights] = code_groups (channels(:, :, c), matched, kept, sigma, o);
      keep = o.blend * mean (weights(:));
      estimate(:, :, c) = (total + keep * channels(:, :, c)) ./ (weights + keep);
    endfor
  endfor
  if (o.wiener)
    [matched, kept] = colour_matches (estimate, sigma, o);
    % The matches are by increasing distance: the kept ones are a prefix.
    sizes = sum (kept, 1);
    for c = 1:size (channels, 3)
      [total, weights] = wiener_groups (channels(:, :, c), estimate(:, :, c), matched, sizes, sigma, o);
      estimate(:, :, c) = total ./ weights;
    endfor
  endif
  denoised = reshape (reshape (estimate, [], size (estimate, 3)) * T', shape);
endfunction

## Groups of similar patches of the channels guide (luminance first),
## matched by their squared distance over every channel (on a grey image,
## its one channel). A member is within threshold times the noise's distance.
function [matched, kept] = colour_matches (guide, sigma, o)
  [matched, distances] = match_patches (guide, o.side, o.stride, o.window, o.nMatches, o.nThreads);
  kept = distances <= o.threshold * o.side ^ 2 * sigma ^ 2 * size (guide, 3);
endfunction

## The second stage: the groups (matched, their first sizes kept) of the
## pilot, each group's noisy patches shrunk in the 3-d DCT by the pilot's
## Wiener weights, the estimates summed with their groups' weights.
function [total, weights] = wiener_groups (noisy, pilot, matched, sizes, sigma, o)
  side = o.side;
  total = zeros (size (noisy));
  weights = zeros (size (noisy));
  [dr, dc] = ndgrid (0:side - 1);
  offsets = dr(:) + dc(:) * rows (noisy);
  B = overcomplete_dct (side, side);
  perCall = 2048;
  for k = unique (sizes)
    G = overcomplete_dct (k, k);
    chosen = find (sizes == k);
    for first = 1:perCall:numel (chosen)
      part = chosen(first:min (first + perCall - 1, numel (chosen)));
      pixels = reshape (matched(1:k, part), 1, []) + 1 + offsets;   % side^2 x k*groups
      shape = [side, side, k, numel(part)];
      spectrum = transform3 (reshape (pilot(pixels), shape), B', G') .^ 2;
      gain = spectrum ./ (spectrum + sigma ^ 2);
      filtered = transform3 (gain .* transform3 (reshape (noisy(pixels), shape), B', G'), B, G);
      % At least one coefficient's worth: a group the filter empties (a zero
      % pilot) would otherwise weigh infinitely.
      weight = 1 ./ (sigma ^ 2 * max (sum (reshape (gain .^ 2, [], numel (part)), 1), 1));
      weight = repmat (repelem (weight, k), side ^ 2, 1);
      total(:) += accumarray (pixels(:), filtered(:) .* weight(:), [numel(noisy), 1]);
      weights(:) += accumarray (pixels(:), weight(:), [numel(noisy), 1]);
    endfor
  endfor
endfunction

## P applied along both patch axes and G along the group's of stacks
## (side, side, k, groups).
function stacks = transform3 (stacks, P, G)
  stacks = along (stacks, P, 1);
  stacks = along (stacks, P, 2);
  stacks = along (stacks, G, 3);
endfunction

function array = along (array, M, dimension)
  order = [dimension, setdiff(1:4, dimension)];
  moved = permute (array, order);
  shape = arrayfun (@(d) size (moved, d), 1:4);
  moved = reshape (M * reshape (moved, shape(1), []), [rows(M), shape(2:4)]);
  array = ipermute (moved, order);
endfunction

## One pass: the noisy patches of each group (matched, its members keep)
## coded together, the estimates summed with their weights.
function [total, weights] = code_groups (noisy, matched, keep, sigma, o)
  side = o.side;
  total = zeros (size (noisy));
  weights = zeros (size (noisy));
  nRows = rows (noisy);
  [dr, dc] = ndgrid (0:side - 1);
  offsets = dr(:) + dc(:) * nRows;
  perCall = 4096;
  for first = 1:perCall:columns (matched)
    part = first:min (first + perCall - 1, columns (matched));
    kept = keep(:, part);
    positions = matched(:, part);
    [used, ~, index] = unique (positions(kept)(:));
    % Each group's kept patches first, then zeros.
    [~, order] = sort (! kept, 1);
    members = zeros (size (kept));
    members(kept) = index;
    members = members(order + (0:columns (kept) - 1) * rows (kept));
    blocks = noisy(used' + 1 + offsets);
    blocks = reshape (blocks, side, side, numel (used));
    sizes = sum (kept, 1);
    tol = sizes * side ^ 2 * (o.gain * sigma) ^ 2;
    [~, A, nAtoms] = TarvexGroups_Mex (blocks, o.dictionary{1}, o.dictionary{2}, tol, [],
                                       members, o.nThreads);
    if (strcmp (o.weights, "sparsity"))
      weight = repelem (1 ./ max (nAtoms, 1), sizes);
    else
      weight = ones (1, sum (sizes));
    endif
    pixels = used(members(members > 0))(:)' + 1 + offsets;
    values = reshape (A, side ^ 2, []) .* weight;
    total(:) += accumarray (pixels(:), values(:), [numel(noisy), 1]);
    weights(:) += accumarray (pixels(:), repmat (weight(:)', side ^ 2, 1)(:), [numel(noisy), 1]);
  endfor
endfunction

## For each reference patch (every stride pixels, and at the last row and
## column), the nMatches nearest patches within window pixels, by the
## squared distance over every channel of image (rows x columns x channels),
## matched by MatchBlocks_Mex on nThreads threads: positions, 0-based
## column-major top-left pixels, and squared distances, one group per
## column, the reference first.
function [positions, distances] = match_patches (image, side, stride, window, nMatches, nThreads)
  [nRows, nColumns, ~] = size (image);
  lastRow = nRows - side;  lastColumn = nColumns - side;
  [R, C] = ndgrid (unique ([0:stride:lastRow, lastRow]), unique ([0:stride:lastColumn, lastColumn]));
  [positions, distances] = MatchBlocks_Mex (image, side, R(:)' + 1, C(:)' + 1, window, nMatches,
                                            nThreads);
  positions -= 1;
endfunction

%!test
%! % The example: most of the noise goes, the edges of the blocks stay.
%! clean = kron (magic (4), ones (8)) * 10;
%! randn ("state", 1);
%! noisy = clean + 10 * randn (size (clean));
%! denoised = denoise_image (noisy, 10);
%! assert (size (denoised), size (clean));
%! assert (std (denoised(:) - clean(:)) < 0.6 * std (noisy(:) - clean(:)));

%!test
%! % The same result at every scale (1/256 rounds nothing) and thread count.
%! randn ("state", 2);
%! clean = 100 + 50 * (1:40 > 17) + zeros (36, 1) + 2 * (1:36)';
%! noisy = clean + 10 * randn (size (clean));
%! a = denoise_image (noisy, 10, "nThreads", 1);
%! assert (denoise_image (noisy / 256, 10 / 256, "nThreads", 3) * 256, a);
%! b = denoise_image (noisy, 10, "passes", 2, "weights", "sparsity", "blend", 0.02);
%! assert (denoise_image (noisy / 256, 10 / 256, "passes", 2, "weights", "sparsity", ...
%!                        "blend", 0.02) * 256, b);

%!test
%! % One group of one patch per reference (nMatches 1) is the patch coded alone.
%! randn ("state", 3);
%! noisy = 100 + 10 * randn (24, 24);
%! assert (std (denoise_image (noisy, 10, "nMatches", 1, "passes", 1)(:)) < 10);

%!test
%! % The second stage: a constant keeps its value up to the Wiener weight of
%! % its one coefficient per group (16 patches of 64 pixels: 117 * 32), a
%! % zero image stays zero, and the first stage alone is another result.
%! assert (denoise_image (117 * ones (30, 22), 10), ...
%!         117 * ones (30, 22) * (117 * 32) ^ 2 / ((117 * 32) ^ 2 + 100), -1e-12);
%! assert (denoise_image (zeros (30, 22), 10), zeros (30, 22));
%! randn ("state", 4);
%! clean = 100 + 50 * (1:40 > 17) + zeros (36, 1) + 2 * (1:36)';
%! noisy = clean + 10 * randn (size (clean));
%! first = denoise_image (noisy, 10, "wiener", false);
%! both = denoise_image (noisy, 10);
%! assert (! isequal (first, both));
%! assert (std (both(:) - clean(:)) < 0.6 * std (noisy(:) - clean(:)));

%!test
%! % Colour images: one channel is the grey image's result bit for bit, the
%! % channels may lie along dimension 2 or 3, and most of the noise goes.
%! randn ("state", 5);
%! grey = 100 + 50 * (1:40 > 17) + zeros (36, 1) + 2 * (1:36)';
%! noisy = grey + 10 * randn (size (grey));
%! assert (denoise_image (noisy, 10, "channelAxis", 3), denoise_image (noisy, 10));
%! assert (denoise_image (noisy, 10, "channelAxis", 3, "passes", 2, "wiener", false), ...
%!         denoise_image (noisy, 10, "passes", 2, "wiener", false));
%! clean = cat (3, grey, 180 - grey, 60 + 40 * ((1:36)' > 20) + zeros (1, 40));
%! noisy = clean + 10 * randn (size (clean));
%! denoised = denoise_image (noisy, 10, "channelAxis", 3);
%! assert (size (denoised), size (clean));
%! assert (std (denoised(:) - clean(:)) < 0.6 * std (noisy(:) - clean(:)));
%! assert (permute (denoise_image (permute (noisy, [1 3 2]), 10, "channelAxis", 2), [1 3 2]), ...
%!         denoised);

%!error <sigma must be a positive finite number> denoise_image (ones (16), 0)
%!error <a colour image must be a real 3-D array> denoise_image (ones (16, 16, 3, 2), 1, "channelAxis", 3)
%!error <channelAxis must be the dimension 2 or 3> denoise_image (ones (16, 16, 3), 1, "channelAxis", 1)
%!error <the image is smaller than one patch> denoise_image (ones (16, 4, 3), 1, "channelAxis", 3)
%!error <the image must be a real 2-D matrix> denoise_image (ones (16, 16, 2), 1)
%!error <the image is smaller than one patch> denoise_image (ones (4), 1)
