## -*- texinfo -*-
## @deftypefn {} {[@var{approx}, @var{ic}, @var{ir}, @var{coeffs}, @var{nProj}] =} reference_mp2d (@var{image}, @var{Dc}, @var{Dr}, @var{tolerance}, @var{budget}, @var{tolProj}, @var{mode}, @var{nIter}, @var{nIterProj})
## Matching pursuit with projection passes of @var{image} over the separable
## dictionary whose atoms are Dc(:,ic) * Dr(:,ir)', written in plain Octave.
##
## It serves as an independent check of Quenlo_Mex (called without initial
## pairs) and as the hand-written baseline of the benchmarks.
##
## Arguments, each of which may be omitted or given as [] for its default:
## @table @var
## @item tolerance
## bound on the residual norm itself, not its square
## (default 0.0005 * norm (@var{image}, "fro"))
## @item budget
## most distinct atoms (default numel (@var{image}); 0 means
## min (numel (@var{image}), columns (@var{Dc}) * columns (@var{Dr})))
## @item tolProj
## a projection step smaller than this in magnitude ends the pass (0.001)
## @item mode
## -1: @var{nIter} steps, no projection; 0: @var{nIter} steps, then one
## projection pass; k > 0: fix (@var{nIter} / k) cycles of k steps, each
## followed by a pass; below -1: nothing is computed (default 0)
## @item nIter, nIterProj
## matching-pursuit steps, and most steps of one pass (7000 each)
## @end table
##
## Atoms are used as given; the coefficient update assumes unit-norm atoms.
## @var{ic}, @var{ir} and @var{coeffs} list the distinct atoms in the order of
## their first choice, with the values of every choice accumulated.
## @var{nProj} is the total number of projection steps.
## @end deftypefn

function [approx, ic, ir, coeffs, nProj] = reference_mp2d (image, Dc, Dr, tolerance, budget, tolProj, mode, nIter, nIterProj)
  if (nargin < 3 || nargin > 9)
    print_usage ();
  endif
  if (rows (Dc) != rows (image) || rows (Dr) != columns (image))
    error ("reference_mp2d: dictionary atoms must match the image's size");
  endif
  if (nargin < 4 || isempty (tolerance))
    tolerance = 0.0005 * norm (image, "fro");
  endif
  if (nargin < 5 || isempty (budget))
    budget = numel (image);
  endif
  if (nargin < 6 || isempty (tolProj))
    tolProj = 0.001;
  endif
  if (nargin < 7 || isempty (mode))
    mode = 0;
  endif
  if (nargin < 8 || isempty (nIter))
    nIter = 7000;
  endif
  if (nargin < 9 || isempty (nIterProj))
    nIterProj = 7000;
  endif

  nAtomsColumn = columns (Dc);
  maxAtoms = min (numel (image), nAtomsColumn * columns (Dr));
  if (budget > maxAtoms)
    error ("reference_mp2d: budget %d exceeds the %d atoms possible", budget, maxAtoms);
  endif
  if (budget == 0)
    budget = maxAtoms;
  endif
  [stepsPerCycle, nCycles, project] = cycle_plan (mode, nIter);

  approx = zeros (size (image));
  residual = image;
  ic = zeros (1, 0);
  ir = zeros (1, 0);
  coeffs = zeros (1, 0);
  ## Position of each atom in the chosen lists, 0 while it was never chosen.
  position = zeros (nAtomsColumn, columns (Dr));
  nProj = 0;
  for cycle = 1:nCycles
    normResidual = 0;
    for step = 1:stepsPerCycle
      innerProducts = Dc' * residual * Dr;
      [~, best] = max (abs (innerProducts(:)));   # first position on ties
      value = innerProducts(best);
      if (abs (value) < 1e-9)
        break;
      endif
      [i, j] = ind2sub (size (innerProducts), best);
      if (position(i, j) == 0)
        ic(end+1) = i;
        ir(end+1) = j;
        coeffs(end+1) = value;
        position(i, j) = numel (coeffs);
      else
        coeffs(position(i, j)) += value;
      endif
      residual -= value * Dc(:, i) * Dr(:, j)';
      normResidual = norm (residual, "fro");
      if (numel (coeffs) >= budget || normResidual < tolerance)
        break;
      endif
    endfor
    approx = image - residual;

    if (project)
      [residual, approx, coeffs, nSteps] = project_on_chosen (residual, approx, Dc(:, ic), Dr(:, ir), coeffs, tolProj, nIterProj);
      nProj += nSteps;
      normResidual = norm (residual, "fro");
    endif
    if (numel (coeffs) >= budget || normResidual < tolerance)
      break;
    endif
  endfor
endfunction

function [stepsPerCycle, nCycles, project] = cycle_plan (mode, nIter)
  if (mode == -1 || mode == 0)
    stepsPerCycle = nIter;
    nCycles = 1;
    project = (mode == 0);
  elseif (mode > 0)
    stepsPerCycle = mode;
    nCycles = fix (nIter / mode);
    project = true;
  else
    stepsPerCycle = 0;
    nCycles = 0;
    project = false;
  endif
endfunction

## Matching pursuit restricted to the chosen atoms, whose k-th one is
## Cc(:,k) * Cr(:,k)'.  The approximation takes over what the residual loses.
function [residual, approx, coeffs, nSteps] = project_on_chosen (residual, approx, Cc, Cr, coeffs, tolProj, nIterProj)
  nSteps = 0;
  if (isempty (coeffs))
    return;
  endif
  residualIn = residual;
  for step = 1:nIterProj
    nSteps += 1;
    ## Diagonal of Cc' * residual * Cr: the inner product of each chosen atom.
    innerProducts = sum ((Cc' * residual) .* Cr', 2);
    [~, k] = max (abs (innerProducts));
    value = innerProducts(k);
    if (abs (value) < 1e-11)
      break;
    endif
    coeffs(k) += value;
    residual -= value * Cc(:, k) * Cr(:, k)';
    if (abs (value) < tolProj)
      break;
    endif
  endfor
  approx += residualIn - residual;
endfunction
