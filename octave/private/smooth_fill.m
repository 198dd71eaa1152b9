## -*- texinfo -*-
## @deftypefn {} {@var{filled} =} smooth_fill (@var{levels}, @var{known})
## @var{levels} with its missing pixels replaced by the minimiser, over them,
## of the sum of squares of the 4-neighbour Laplacian (a pixel's Laplacian
## counts only its neighbours inside the image) at every missing pixel and
## every pixel next to one: a biharmonic fill, solved on the missing pixels
## only so that small holes cost little. The normal equations are regular
## whenever a pixel is known. Python's pursuit2d builds the same system.
## Above 20000 missing pixels they are solved by conjugate gradients from the
## values of @var{levels} at the missing pixels to a residual of 1e-7 of the
## right-hand side's, as in Python: preconditioned by a factorisation of the
## missing pixels at least 3 steps from every known one (the insides of
## large holes, which diagonal steps reach only slowly) and by the diagonal
## elsewhere, they take 80-120 steps whatever the holes' sizes. The direct
## solve is kept for fewer unknowns, where those pixels are half of them or
## more (their block's factorisation would be most of its work), and for
## systems the 500 steps do not solve.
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
  deep = eroded (missing, 2)(missing);
  if (nMissing > 20000 && mean (deep) < 0.5)
    [values, flag] = pcg (normal, rhs, 1e-7, 500, preconditioner (normal, deep), [],
                          levels(missing));
  endif
  if (flag != 0)
    values = normal \ rhs;
  endif
  filled(missing) = values;
endfunction

## The pixels of region whose 4-neighbours within "times" steps are all in
## it (the image's outside counts as in it).
function region = eroded (region, times)
  for k = 1:times
    inner = region;
    inner(2:end, :) &= region(1:end-1, :);
    inner(1:end-1, :) &= region(2:end, :);
    inner(:, 2:end) &= region(:, 1:end-1);
    inner(:, 1:end-1) &= region(:, 2:end);
    region = inner;
  endfor
endfunction

## The function applying M^-1, M normal's block of the deep unknowns and its
## diagonal elsewhere.
function apply = preconditioner (normal, deep)
  inverseDiagonal = 1 ./ full (diag (normal));
  inside = find (deep);
  if (isempty (inside))
    apply = @(r) inverseDiagonal .* r;
    return;
  endif
  inverseDiagonal(inside) = 0;
  [R, ~, Q] = chol (normal(inside, inside));
  apply = @(r) block_solved (r, inverseDiagonal, inside, R, Q);
endfunction

function x = block_solved (r, inverseDiagonal, inside, R, Q)
  x = inverseDiagonal .* r;
  x(inside) = Q * (R \ (R' \ (Q' * r(inside))));
endfunction
