## -*- texinfo -*-
## @deftypefn  {} {@var{result} =} learn_separable (@var{patches})
## @deftypefnx {} {@var{result} =} learn_separable (@var{patches}, @var{name}, @var{value}, @dots{})
## Learn a separable dictionary (the factors @var{Y} and @var{X}, atom
## (iy, ix) the outer product @code{Y(:,iy) * transpose (X(:,ix))}) from
## training patches, with LearnSeparable_Mex.
##
## @var{patches} is rows by columns by nPatches (the layout of
## TarvexBlocks_Mex; image_to_blocks makes it).  Options, as name/value
## pairs (defaults those of LearnSeparable_Mex):
##
## @table @asis
## @item "Y", "X"
## the dictionaries to start from (default: the 2x redundant DCT of the side)
## @item "tol"
## bound on each patch's SQUARED residual norm when coding, a scalar or one
## per patch (default 6.5)
## @item "maxAtoms"
## atom budget of every patch (default: none)
## @item "iterations"
## number of alternations of coding and update (default 10, or 30 with
## masks)
## @item "threads"
## number of threads (default: every core)
## @item "verbose"
## true: print a line per iteration
## @item "masks"
## 1 where a pixel of a patch is known (of the size of @var{patches} or of
## one patch): learn from the known pixels only (default: all known)
## @end table
##
## @var{result} has the fields @code{Y}, @code{X} and @code{history}, a
## struct of column vectors with a row per iteration: @code{mseCoded},
## @code{atomsPerPatch}, @code{mseAfterY}, @code{mseAfterX}, @code{replaced}
## (see @code{help LearnSeparable_Mex}).
## @seealso{LearnSeparable_Mex, TarvexBlocks_Mex, image_to_blocks}
## @end deftypefn

function result = learn_separable (patches, varargin)
  if (nargin < 1 || mod (numel (varargin), 2) != 0)
    print_usage ();
  endif
  names = {"Y", "X", "tol", "maxAtoms", "iterations", "threads", "verbose", "masks"};
  values = cell (1, numel (names));
  for k = 1:2:numel (varargin)
    position = find (strcmpi (varargin{k}, names));
    if (! ischar (varargin{k}) || isempty (position))
      error ("learn_separable:option", "learn_separable: unknown option %s",
             disp (varargin{k})(1:end-1));
    endif
    values{position} = varargin{k+1};
  endfor
  values{7} = double (values{7});
  [Y, X, history] = LearnSeparable_Mex (patches, values{:});
  result.Y = Y;
  result.X = X;
  result.history = struct ("mseCoded", history(:, 1), "atomsPerPatch", history(:, 2),
                           "mseAfterY", history(:, 3), "mseAfterX", history(:, 4),
                           "replaced", history(:, 5));
endfunction

%!test
%! rand ("seed", 2);
%! patches = rand (8, 8, 300);
%! patches -= mean (mean (patches, 1), 2);
%! r = learn_separable (patches, "tol", 64 * 0.2^2, "iterations", 3, "threads", 2);
%! [Y, X, h] = LearnSeparable_Mex (patches, [], [], 64 * 0.2^2, [], 3, 2);
%! assert (r.Y, Y);
%! assert (r.X, X);
%! assert ([r.history.mseCoded, r.history.atomsPerPatch, r.history.mseAfterY, ...
%!          r.history.mseAfterX, r.history.replaced], h);

%!test
%! % Masks reach the plug-in.
%! rand ("seed", 4);
%! patches = rand (8, 8, 200);  patches -= mean (mean (patches, 1), 2);
%! known = rand (size (patches)) >= 0.5;
%! r = learn_separable (patches .* known, "tol", 32 * 0.2^2, "iterations", 2, "masks", known);
%! assert (r.Y, LearnSeparable_Mex (patches .* known, [], [], 32 * 0.2^2, [], 2, [], 0, known));

%!demo
%! ## Learn a dictionary from the mean-free 8 x 8 patches of a smooth image,
%! ## then code the patches over it and over the DCT it started from.
%! [r, c] = ndgrid (linspace (0, 1, 64));
%! image = 128 + 100 * sin (9 * r .* c) + 20 * cos (25 * r);
%! patches = image_to_blocks (image, 8, 4);
%! patches -= mean (mean (patches, 1), 2);
%! tol = 64 * 2 ^ 2;                         # squared residual norm per patch
%! learned = learn_separable (patches, "tol", tol, "iterations", 5, "verbose", true);
%! D = overcomplete_dct (8, 16);
%! [~, ~, nDct] = TarvexBlocks_Mex (patches, D, D, tol);
%! [~, ~, nLearned] = TarvexBlocks_Mex (patches, learned.Y, learned.X, tol);
%! printf ("atoms per patch: %.2f over the DCT, %.2f over the learned dictionary\n",
%!         mean (nDct), mean (nLearned));

%!error <unknown option> learn_separable (rand (8, 8, 2), "colour", 1)
%!error <LearnSeparable_Mex: The number of iterations must be a positive integer>
%! learn_separable (rand (8, 8, 2), "iterations", 0)
