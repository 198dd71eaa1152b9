## -*- texinfo -*-
## @deftypefn {} {} write_dictionary_tiles (@var{outputPath}, @var{dictionaries}, @var{labels})
## Write the atoms of separable dictionaries as tile grids, side by side, to
## the PNG @var{outputPath}: @var{dictionaries} is a cell of pairs
## @code{@{Y, X@}} (all of one shape), and grid cell (iy, ix) of a dictionary
## shows its atom @code{Y(:,iy) * X(:,ix)'}, stretched to the full grey range
## (mid-grey is 0 for an atom of both signs).  Each grid sits under its
## label, the string at the same place in the cell @var{labels}.
## @end deftypefn

function write_dictionary_tiles (outputPath, dictionaries, labels)
  grids = cellfun (@(d) tile_grid (d{1}, d{2}), dictionaries, "UniformOutput", false);
  write_labelled_panels (outputPath, grids, labels);
endfunction

## The atoms in a grid of rows(Y) x rows(X) tiles, a white line between.
function grid = tile_grid (Y, X)
  [m, nY] = size (Y);
  [n, nX] = size (X);
  grid = 255 * ones (nY * (m + 1) + 1, nX * (n + 1) + 1);
  for ix = 1:nX
    for iy = 1:nY
      atom = Y(:, iy) * X(:, ix)';
      largest = max (abs (atom(:)));
      tile = 127.5 * (1 + atom / max (largest, eps));
      grid((iy - 1) * (m + 1) + 1 + (1:m), (ix - 1) * (n + 1) + 1 + (1:n)) = tile;
    endfor
  endfor
endfunction
