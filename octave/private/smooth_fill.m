## -*- texinfo -*-
## @deftypefn {} {@var{filled} =} smooth_fill (@var{levels}, @var{known})
## @var{levels} with its missing pixels replaced by the minimiser, over them,
## of the sum of squares of the 4-neighbour Laplacian (a pixel's Laplacian
## counts only its neighbours inside the image) at every missing pixel and
## every pixel next to one: a biharmonic fill, solved on the missing pixels
## only so that small holes cost little. The normal equations are regular
## whenever a pixel is known. Python's pursuit2d builds the same system.
## Above 20000 missing pixels they are solved by Jacobi-preconditioned
## conjugate gradients from the values of @var{levels} at the missing pixels
## to a residual of 1e-5 of the right-hand side's, as in Python (scattered
## holes keep the system well conditioned); the direct solve is kept for
## fewer unknowns and for systems the 500 steps do not solve.
## @end deftypefn

function filled = smooth_fill (levels, known)
  filled = levels;
  missing = ! known;
  nMissing = nnz (missing);
  if (nMissing == 0)
    return;
  endif
  [rows, cols] = size (levels);
  unknown = zeros (rows, cols);
  unknown(missing) = 1:nMissing;
  near = missing;
  near(2:end, :) |= missing(1:end-1, :);
  near(1:end-1, :) |= missing(2:end, :);
  near(:, 2:end) |= missing(:, 1:end-1);
  near(:, 1:end-1) |= missing(:, 2:end);
  [centreR, centreC] = find (near);
  nRows = numel (centreR);
  equation = (1:nRows)';
  degree = zeros (nRows, 1);
  rhs = zeros (nRows, 1);
  I = J = V = {};
  for step = [-1, 0; 1, 0; 0, -1; 0, 1]'
    r = centreR + step(1);
    c = centreC + step(2);
    inside = r >= 1 & r <= rows & c >= 1 & c <= cols;
    degree += inside;
    e = equation(inside);
    at = sub2ind ([rows, cols], r(inside), c(inside));
    index = unknown(at);
    free = index > 0;
    I{end+1} = e(free);  J{end+1} = index(free);  V{end+1} = -ones (nnz (free), 1);
    rhs += accumarray (e(! free), levels(at(! free)), [nRows, 1]);
  endfor
  at = sub2ind ([rows, cols], centreR, centreC);
  index = unknown(at);
  free = index > 0;
  I{end+1} = equation(free);  J{end+1} = index(free);  V{end+1} = degree(free);
  rhs(! free) -= degree(! free) .* levels(at(! free));
  A = sparse (vertcat (I{:}), vertcat (J{:}), vertcat (V{:}), nRows, nMissing);
  normal = A' * A;
  rhs = A' * rhs;
  flag = 1;
  if (nMissing > 20000)
    [values, flag] = pcg (normal, rhs, 1e-5, 500, spdiags (diag (normal), 0, nMissing, nMissing),
                          [], levels(missing));
  endif
  if (flag != 0)
    values = normal \ rhs;
  endif
  filled(missing) = values;
endfunction
