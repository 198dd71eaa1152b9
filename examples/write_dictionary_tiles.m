## -*- texinfo -*-
## @deftypefn {} {} write_dictionary_tiles (@var{outputPath}, @var{dictionaries}, @var{labels})
## Write the atoms of separable dictionaries as tile grids, side by side, to
## the PNG @var{outputPath}: @var{dictionaries} is a cell of pairs
## @code{@{Y, X@}} (all of one shape), and grid cell (iy, ix) of a dictionary
## shows its atom @code{Y(:,iy) * transpose (X(:,ix))}, stretched to the
## grey levels 48 to 255 (0 at their middle for an atom of both signs), on
## black lines: no atom, not even the constant one (all white), blends into
## the lines between the tiles.  Each grid sits under its label, the string
## at the same place in the cell @var{labels}.
## @end deftypefn

function write_dictionary_tiles (outputPath, dictionaries, labels)
  grids = cellfun (@(d) tile_grid (d{1}, d{2}), dictionaries, "UniformOutput", false);
  write_labelled_panels (outputPath, grids, labels);
endfunction

## The atoms in a grid of rows(Y) x rows(X) tiles, a black line between.
function grid = tile_grid (Y, X)
  [m, nY] = size (Y);
  [n, nX] = size (X);
  darkest = 48;  # the lines between the tiles are black, every atom lighter
  grid = zeros (nY * (m + 1) + 1, nX * (n + 1) + 1);
  for ix = 1:nX
    for iy = 1:nY
      atom = Y(:, iy) * X(:, ix)';
      largest = max (abs (atom(:)));
      tile = darkest + (255 - darkest) * (1 + atom / max (largest, eps)) / 2;
      grid((iy - 1) * (m + 1) + 1 + (1:m), (ix - 1) * (n + 1) + 1 + (1:n)) = tile;
    endfor
  endfor
endfunction
