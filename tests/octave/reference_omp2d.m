## -*- texinfo -*-
## @deftypefn {} {[@var{approx}, @var{iy}, @var{ix}, @var{coeffs}] =} reference_omp2d (@var{image}, @var{Y}, @var{X}, @var{tolerance}, @var{budget})
## Orthogonal matching pursuit of @var{image} over the separable dictionary
## whose atoms are Y(:,iy) * X(:,ix)', written in plain Octave.
##
## It serves as an independent check of Tarvex_Mex (called without an
## initial subspace) and as the hand-written baseline of the benchmarks, so it
## favours clarity: one full atom is formed per step, and the bases are kept
## as whole matrices.
##
## @var{tolerance} bounds the squared residual norm and is tested after each
## atom is added; @var{budget} is the most atoms to take, 0 meaning
## min (numel (@var{image}), columns (@var{Y}) * columns (@var{X})).  The
## pursuit also stops when no atom has an inner product of magnitude 1e-10 or
## more with the residual.  Indices are 1-by-n rows in the order taken;
## @var{coeffs} are the inner products of the biorthogonal basis with the
## image.  When not a single atom qualifies (an all-zero image), one
## placeholder atom (1, 1) with coefficient 0 is returned, as the plug-in does.
## @end deftypefn

function [approx, iy, ix, coeffs] = reference_omp2d (image, Y, X, tolerance, budget)
  if (nargin != 5)
    print_usage ();
  endif
  [szSpaceY, szSpaceX] = size (image);
  nAtomsY = columns (Y);
  nAtomsX = columns (X);
  if (rows (Y) != szSpaceY || rows (X) != szSpaceX)
    error ("reference_omp2d: dictionary atoms must match the image's size");
  endif
  maxAtoms = min (szSpaceY * szSpaceX, nAtomsY * nAtomsX);
  if (budget > maxAtoms)
    error ("reference_omp2d: budget %d exceeds the %d atoms possible", budget, maxAtoms);
  endif
  if (tolerance < 0)
    error ("reference_omp2d: tolerance must not be negative");
  endif
  if (budget == 0)
    budget = maxAtoms;
  endif

  signal = image(:);
  residual = image;
  Q = zeros (numel (signal), 0);   # orthonormal basis of the chosen atoms
  B = zeros (numel (signal), 0);   # biorthogonal (dual) basis
  iy = zeros (1, 0);
  ix = zeros (1, 0);
  for k = 1:budget
    innerProducts = Y' * residual * X;
    ## max returns the first column-major position among equal magnitudes,
    ## which is the tie rule of the plug-in.
    [best, position] = max (abs (innerProducts(:)));
    if (best < 1e-10)
      break;
    endif
    [iy(k), ix(k)] = ind2sub ([nAtomsY, nAtomsX], position);
    atom = kron (X(:, ix(k)), Y(:, iy(k)));   # vec of Y(:,iy) * X(:,ix)'

    ## Classical Gram-Schmidt loses orthogonality quickly; two more passes
    ## restore it to rounding.
    q = atom - Q * (Q' * atom);
    for pass = 1:2
      q -= Q * (Q' * q);
    endfor
    normQ = norm (q);
    q /= normQ;

    ## Keep every dual vector orthogonal to the new atom, then add the new
    ## dual vector, which has inner product 1 with its own atom.
    B -= (q / normQ) * (B' * atom)';
    B(:, k) = q / normQ;
    Q(:, k) = q;

    residual(:) -= q * (q' * signal);
    if (sumsq (residual(:)) < tolerance)
      break;
    endif
  endfor

  if (isempty (iy))
    approx = zeros (size (image));
    iy = 1;
    ix = 1;
    coeffs = 0;
  else
    approx = image - residual;
    coeffs = (B' * signal)';
  endif
endfunction
