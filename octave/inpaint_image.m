## -*- texinfo -*-
## @deftypefn  {} {@var{restored} =} inpaint_image (@var{I}, @var{known})
## @deftypefnx {} {@var{restored} =} inpaint_image (@var{I}, @var{known}, @var{name}, @var{value}, @dots{})
## Fill in the missing pixels of a grey image by masked sparse coding of its
## overlapping patches, as Python's @code{pursuit2d.inpaint} does.
##
## @var{I} is a grey image: 8-bit (an integer array, or doubles some of which
## are above 1, taken as grey levels 0 to 255) or doubles in [0, 1]; values
## above 255 at the scale of the integer class's range (a 16-bit image) or of
## the largest value.
## @var{known} is true (1) where a pixel is known, of the size of @var{I}
## (scikit-image's inpaint_biharmonic takes the opposite mask).
##
## For each patch side, every overlapping patch holding a missing and a
## known pixel (every @code{floor (side / 6)}-th position for sides of 12 and
## more; the image padded at the bottom and right with missing pixels so that
## the patches reach both edges) is coded on its known pixels, less their
## mean, by TarvexBlocks_Mex with its masks over
## @code{overcomplete_dct (side, max (side, 16))}, to @code{tol} per known
## pixel, with at most one atom per 2 known pixels and per 8 pixels of the
## patch; the approximations, their means added back, are averaged over the
## patches covering each pixel with weights known pixels / (1 + atoms); the
## sides' estimates are averaged and the known pixels kept.
##
## That first estimate is then re-estimated @code{passes} times: each pass
## codes every patch of the smallest side of the current estimate (every
## @code{max (2, floor (side / 6))}-th position, the image extended by its
## edge pixels), less its mean, over the same DCT to a tolerance falling
## from @code{tol} to 0.16 @code{tol} per pixel (RMS shares 1, 0.8, 0.6, 0.6,
## then 0.4), at most one atom per 8 pixels; averages the covering patches'
## approximations and moves each missing pixel 1.6 times the way from its
## value to that average. Where at least 85% of the pixels are known, the
## passes start from 0.7 of the biharmonic fill of the missing pixels (the
## least-squares minimiser of the 4-neighbour Laplacian at and next to them)
## and 0.3 of the patches' estimate.
##
## Where less is known (and @code{passes} is 1 or more), the result is a
## blend of the passes' estimate and that smooth fill by the weight from 0 to
## 1 that fits best on held-out known pixels: every 10th known pixel (in
## column-major order) is left out of the first estimate, its passes and a
## smooth fill; the weight minimising the squared error of the blend at them
## is taken, and they are put back for 4 more passes (on the schedule's next
## tolerances) before the blend.
##
## Options, as name/value pairs:
##
## @table @code
## @item "sides"
## the patch sides (default: the smallest side @var{s} of at least 8 at
## which a patch holds 24 known pixels on average, and 2 @var{s})
## @item "tol"
## squared residual per known pixel, in the image's units squared (default
## 5 grey levels RMS: 25 for 8-bit, (5/255)^2 for [0, 1])
## @item "learn"
## true: code over a dictionary learned per side from the known pixels by
## LearnSeparable_Mex with masks (default false)
## @item "passes"
## the re-estimation passes, 0 or more (default 8; 0: the first estimate)
## @item "threads"
## number of threads (default: every core)
## @end table
##
## @var{restored} has the class of @var{I} (an integer image rounded and
## saturated). Pixels no patch with a known pixel covers are filled with the
## mean of the known ones, with the warning inpaint_image:uncovered.
## @seealso{TarvexBlocks_Mex, LearnSeparable_Mex, image_to_blocks, blocks_to_image}
## @end deftypefn

function restored = inpaint_image (I, known, varargin)
  if (nargin < 2 || mod (numel (varargin), 2) != 0)
    print_usage ();
  endif
  [sides, tol, learn, passes, threads] = read_options (varargin);
  if (! (isnumeric (I) && isreal (I) && ismatrix (I) && ndims (I) == 2))
    error ("inpaint_image:image", "inpaint_image: I must be a real 2-d array");
  endif
  if (! isequal (size (known), size (I)))
    error ("inpaint_image:maskSize", "inpaint_image: the mask must have the size of the image");
  endif
  if (! (islogical (known) || all (known(:) == 0 | known(:) == 1)))
    error ("inpaint_image:maskValues", "inpaint_image: the mask must hold only 0 and 1");
  endif
  known = logical (known);
  values = double (I);
  if (! all (isfinite (values(:))))
    error ("inpaint_image:notFinite", "inpaint_image: I must be finite");
  endif
  if (! any (known(:)))
    error ("inpaint_image:noKnownPixel", "inpaint_image: no pixel is known");
  endif
  largest = max (values(:));
  if (! isinteger (I) && largest <= 1)
    scale = 1;
  elseif (largest <= 255)
    scale = 255;
  elseif (isinteger (I))
    scale = double (intmax (class (I)));
  else
    scale = largest;
  endif
  if (isempty (tol))
    tol = (5 / 255 * scale) ^ 2;
  endif
  if (isempty (sides))
    side = max (8, ceil (sqrt (24 / mean (known(:)))));
    sides = unique (min ([side, 2 * side], min (size (I))));
  elseif (! all (sides == fix (sides) & sides >= 2 & sides <= min (size (I))))
    error ("inpaint_image:side", "inpaint_image: the sides must be integers from 2 to the image's smaller side");
  endif
  levels = values .* known * (255 / scale);
  rms2 = tol * (255 / scale) ^ 2;
  held = [];
  if (passes > 0 && mean (known(:)) < 0.85)
    held = held_out (known);
  endif
  if (isempty (held))
    [restored, kept] = passed_estimate (levels, known, known, sides, rms2, passes, learn,
                                        threads);
  else
    [restored, kept] = blended_estimate (levels, known, held, sides, rms2, passes, learn,
                                         threads);
  endif
  uncovered = kept & ! known;
  if (any (uncovered(:)))
    warning ("inpaint_image:uncovered",
             "inpaint_image: %d missing pixels are covered by no patch with a known pixel; they are filled with the mean of the known pixels",
             nnz (uncovered));
  endif
  restored = restored * (scale / 255);
  restored(known) = values(known);
  if (isinteger (I))
    restored = cast (round (restored), class (I));
  endif
endfunction

function [sides, tol, learn, passes, threads] = read_options (options)
  names = {"sides", "tol", "learn", "passes", "threads"};
  values = {[], [], false, 8, []};
  for k = 1:2:numel (options)
    position = find (strcmpi (options{k}, names));
    if (! ischar (options{k}) || isempty (position))
      error ("inpaint_image:option", "inpaint_image: unknown option %s",
             disp (options{k})(1:end-1));
    endif
    values{position} = options{k+1};
  endfor
  [sides, tol, learn, passes, threads] = values{:};
  if (! (isscalar (passes) && passes == fix (passes) && passes >= 0))
    error ("inpaint_image:passes", "inpaint_image: passes must be an integer of at least 0");
  endif
endfunction

## The patches' estimate from the used known pixels after the first
## "passes" passes, and the pixels the passes keep: the used ones and those
## no patch covers (at the mean of every known pixel).
function [restored, kept] = passed_estimate (levels, known, used, sides, rms2, passes,
                                             learn, threads)
  [restored, kept] = patch_estimate (levels .* used, used, sides, rms2, learn, threads,
                                     mean (levels(known)));
  ## Where little is missing, the passes start 0.7 of the way from the
  ## patches' estimate to the smooth fill.
  if (passes > 0 && mean (used(:)) >= 0.85)
    smooth = smooth_fill (restored, used);
    restored(! kept) += 0.7 * (smooth(! kept) - restored(! kept));
  endif
  restored = passed (restored, kept, min (sides), rms2, pass_shares (passes), threads);
endfunction

## The average of the sides' estimates, the known pixels kept, and the
## pixels the passes keep: the known ones and those no patch covers (at fill).
function [restored, kept] = patch_estimate (levels, known, sides, rms2, learn, threads, fill)
  total = zeros (size (levels));
  counted = zeros (size (levels));
  for side = sides(:)'
    estimate = estimate_of_side (levels, known, side, rms2, learn, threads);
    covered = isfinite (estimate);
    total(covered) += estimate(covered);
    counted += covered;
  endfor
  restored = total ./ counted;
  uncovered = ! known & counted == 0;
  restored(uncovered) = fill;
  kept = known | uncovered;
  restored(known) = levels(known);
endfunction

## The passes' tolerance shares, the last one repeated.
function shares = pass_shares (passes)
  schedule = [1, 0.8, 0.6, 0.6, 0.4];
  shares = schedule(min (1:passes, numel (schedule)));
endfunction

## restored after one pass per share of the tolerance, the kept pixels kept.
function restored = passed (restored, kept, side, rms2, shares, threads)
  for share = shares
    recoded = recoded_estimate (restored, side, rms2 * share ^ 2, threads);
    restored(! kept) += 1.6 * (recoded(! kept) - restored(! kept));
  endfor
endfunction

## Every 10th known pixel in column-major order, held out to fit the blend
## with the smooth fill; empty if fewer than 10.
function held = held_out (known)
  order = find (known)(1:10:end);
  held = [];
  if (numel (order) >= 10)
    held = false (size (known));
    held(order) = true;
  endif
endfunction

## The passes' estimate blended with the smooth fill by the weight that fits
## best at the held-out pixels, which are left out of both and then put back
## for 4 settling passes on the schedule's next tolerances.
function [restored, kept] = blended_estimate (levels, known, held, sides, rms2, passes,
                                              learn, threads)
  used = known & ! held;
  [restored, kept] = passed_estimate (levels, known, used, sides, rms2, passes, learn,
                                      threads);
  smooth = smooth_fill (restored, used);
  weight = fitted_weight (restored - levels, smooth - levels, held);
  kept = kept & ! held | known;
  restored(known) = levels(known);
  shares = pass_shares (passes + 4)(passes+1:end);
  restored = passed (restored, kept, min (sides), rms2, shares, threads);
  ## The fill without the held-out pixels is the nearest start for the one with them.
  smooth(known) = levels(known);
  smooth = smooth_fill (smooth, known);
  restored(! kept) += weight * (smooth(! kept) - restored(! kept));
endfunction

## The w in [0, 1] minimising the sum over the held pixels of
## ((1 - w) patchErrors + w smoothErrors) .^ 2.
function weight = fitted_weight (patchErrors, smoothErrors, held)
  a = patchErrors(held);
  difference = a - smoothErrors(held);
  denominator = difference' * difference;
  weight = 0;
  if (denominator != 0)
    weight = min (max ((a' * difference) / denominator, 0), 1);
  endif
endfunction

## The average over the covering patches of their approximations over the
## DCT, each patch of the estimate coded less its mean to rms2 per pixel.
function recoded = recoded_estimate (estimate, side, rms2, threads)
  stride = max (2, floor (side / 6));
  [rows, cols] = size (estimate);
  pad = mod (-([rows, cols] - side), stride);
  extended = estimate([1:rows, repmat(rows, 1, pad(1))], [1:cols, repmat(cols, 1, pad(2))]);
  patches = image_to_blocks (extended, side, stride);
  means = mean (mean (patches, 1), 2);
  D = overcomplete_dct (side, max (side, 16));
  warning ("off", "TarvexBlocks_Mex:toleranceNotReached", "local");  # the budget binds
  [~, approx] = TarvexBlocks_Mex (patches - means, D, D, rms2 * side ^ 2,
                                  max (1, floor (side ^ 2 / 8)), threads);
  recoded = blocks_to_image (approx + means, size (extended), side, stride)(1:rows, 1:cols);
endfunction

## One side's estimate of every pixel, NaN where no patch with a known pixel
## reaches. Patch b starts at pixel (i * stride, j * stride) (0-based),
## b = i + j * nRows: the order of image_to_blocks.
function estimate = estimate_of_side (levels, known, side, rms2, learn, threads)
  stride = max (1, floor (side / 6));
  [rows, cols] = size (levels);
  pad = mod (-([rows, cols] - side), stride);
  ## Padded by growing the arrays (an assignment at end + 0 would overwrite
  ## the last pixel).
  levels = postpad (postpad (levels, rows + pad(1), 0, 1), cols + pad(2), 0, 2);
  known = postpad (postpad (known, rows + pad(1), false, 1), cols + pad(2), false, 2);
  window = ones (side);
  nKnown = conv2 (double (known), window, "valid")(1:stride:end, 1:stride:end);
  means = conv2 (levels, window, "valid")(1:stride:end, 1:stride:end) ./ max (nKnown, 1);
  wanted = nKnown(:) > 0 & nKnown(:) < side ^ 2;
  masks = image_to_blocks (double (known), side, stride)(:, :, wanted);
  patches = (image_to_blocks (levels, side, stride)(:, :, wanted) ...
             - reshape (means(wanted), 1, 1, [])) .* masks;
  nKnownWanted = nKnown(wanted)';
  D = overcomplete_dct (side, max (side, 16));
  Y = X = D;
  tol = rms2 * nKnownWanted;
  budgets = max (1, min (floor (nKnownWanted / 2), floor (side ^ 2 / 8)));
  weights = zeros (numel (nKnown), 1);
  guesses = zeros (side, side, numel (nKnown));
  if (any (wanted))
    if (learn)
      [Y, X] = learned (patches, masks, tol, D, threads);
    endif
    warning ("off", "TarvexBlocks_Mex:toleranceNotReached", "local");  # weighted down
    [~, approx, nAtoms] = TarvexBlocks_Mex (patches, Y, X, tol, budgets, threads, masks);
    weights(wanted) = nKnownWanted(:) ./ (1 + nAtoms(:));
    guesses(:, :, wanted) = (approx + reshape (means(wanted), 1, 1, [])) ...
                            .* reshape (weights(wanted), 1, 1, []);
  endif
  weights = reshape (weights, size (nKnown));
  ## blocks_to_image averages the covering patches; times their count, a sum.
  numerator = blocks_to_image (guesses, size (levels), side, stride) ...
              .* spread (ones (size (nKnown)), side, stride);
  estimate = numerator ./ spread (weights, side, stride);
  estimate = estimate(1:rows, 1:cols);
endfunction

## Per pixel, the sum of one value per patch position over the patches covering it.
function total = spread (values, side, stride)
  grid = zeros ((size (values) - 1) * stride + 1);
  grid(1:stride:end, 1:stride:end) = values;
  total = conv2 (grid, ones (side), "full");
endfunction

## Y, X learned from up to 20000 of the patches with at least a quarter of
## their pixels known, evenly spread.
function [Y, X] = learned (patches, masks, tol, D, threads)
  usable = find (sum (sum (masks, 1), 2)(:) >= 0.25 * rows (masks) * columns (masks));
  Y = X = D;
  if (isempty (usable))
    return;
  endif
  chosen = usable(unique (floor (linspace (0, numel (usable) - 1, min (20000, numel (usable)))) + 1));
  [Y, X] = LearnSeparable_Mex (patches(:, :, chosen), D, D, tol(chosen), [], 10, threads, 0,
                               masks(:, :, chosen));
endfunction

%!shared I, known
%! [r, c] = ndgrid (0:39, 0:51);
%! I = 128 + 50 * sin (r / 4 + c / 9) + 30 * cos (c / 5 - r / 11);
%! rand ("seed", 3);
%! known = rand (size (I)) >= 0.5;

%!test
%! % The known pixels kept, the missing ones far nearer than their mean.
%! restored = inpaint_image (I .* known, known);
%! assert (restored(known), I(known));
%! error = sqrt (mean ((restored(! known) - I(! known)) .^ 2));
%! assert (error < 0.2 * sqrt (mean ((mean (I(known)) - I(! known)) .^ 2)));

%!test
%! % 8-bit and [0, 1] images alike, at their scales.
%! grey = inpaint_image (round (I) .* known, known);
%! assert (inpaint_image (round (I) .* known / 255, known) * 255, grey, 1e-6);
%! bytes = inpaint_image (uint8 (round (I) .* known), known);
%! assert (class (bytes), "uint8");
%! assert (double (bytes), round (grey), 0.5 + 1e-9);

%!test
%! % Thin strokes and a 3-pixel band missing: the passes start from the
%! % smooth fill, and one pass comes far nearer than the patches' estimate
%! % alone, which sees little of the band's inside (as in Python).
%! [r, c] = ndgrid (0:39, 0:51);
%! k = mod (r + 2 * c, 23) >= 2;
%! k(6:8, 4:end-3) = false;
%! first = inpaint_image (I .* k, k, "passes", 0);
%! once = inpaint_image (I .* k, k, "passes", 1);
%! assert (once(k), I(k));
%! err = @(x) sqrt (mean ((x(! k) - I(! k)) .^ 2));
%! assert (err (once) < 0.7 * err (first));

%!warning <covered by no patch>
%! k = true (40, 40);  k(10:29, 10:29) = false;
%! inpaint_image (ones (40, 40) * 100, k, "sides", 4);

%!error <the mask must have the size> inpaint_image (ones (20), true (20, 21))
%!error <no pixel is known> inpaint_image (ones (20), false (20))
%!error <unknown option> inpaint_image (ones (20), true (20), "colour", 1)
%!error <the sides must be> inpaint_image (ones (20), true (20), "sides", 21)
%!error <passes must be> inpaint_image (ones (20), true (20), "passes", -1)
