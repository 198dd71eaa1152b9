## -*- texinfo -*-
## @deftypefn {} {[@var{atoms}, @var{coeffs}] =} reference_masked_omp (@var{image}, @var{mask}, @var{Y}, @var{X}, @var{tolerance}, @var{budget})
## Orthogonal matching pursuit of the known pixels of @var{image} (where
## @var{mask} is 1), written in plain Octave as an independent check of the
## masked TarvexBlocks_Mex: the explicit Kronecker dictionary kron (X, Y)
## with the rows of the missing pixels dropped and every column normalised,
## and ordinary OMP on it (the atom of largest |inner product|, a
## least-squares refit on the atoms taken, until the squared residual norm
## is below @var{tolerance} or @var{budget} atoms are taken).
##
## @var{atoms} are the linear indices (ix-1)*columns(Y) + iy in the order
## taken; @var{coeffs} the coefficients of the FULL atoms Y(:,iy) * X(:,ix)'
## (those of the normalised masked atoms over their norms).
## @end deftypefn

function [atoms, coeffs] = reference_masked_omp (image, mask, Y, X, tolerance, budget)
  known = logical (mask(:));
  D = kron (X, Y)(known, :);
  norms = sqrt (sumsq (D, 1));
  usable = norms > 0;
  D(:, usable) ./= norms(usable);
  D(:, ! usable) = 0;
  s = image(known);
  r = s;
  atoms = zeros (1, 0);
  c = zeros (0, 1);
  while (numel (atoms) < min (budget, nnz (known)))
    [~, best] = max (abs (D' * r));
    atoms(end+1) = best;
    c = D(:, atoms) \ s;
    r = s - D(:, atoms) * c;
    if (sumsq (r) < tolerance)
      break;
    endif
  endwhile
  coeffs = (c ./ norms(atoms)')';
endfunction
