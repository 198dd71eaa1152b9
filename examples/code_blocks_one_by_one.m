## -*- texinfo -*-
## @deftypefn {} {[@var{approx}, @var{nAtoms}, @var{coefficients}] =} code_blocks_one_by_one (@var{pursuit}, @var{blocks}, @var{dictionary}, @var{squaredTarget})
## What code_blocks computes, the way a user without the batch plug-ins
## writes it: a loop over the pages of @var{blocks} with one call of
## @var{pursuit}'s single-image plug-in each (@var{pursuit} an element of
## @code{block_pursuits ()}), the coefficients gathered into the same sparse
## matrix as the batch plug-in returns: a column per block, row
## (ix - 1) * columns (X) + iy per atom.  @var{squaredTarget} is one scalar
## for all blocks.
## @end deftypefn

function [approx, nAtoms, coefficients] = code_blocks_one_by_one (pursuit, blocks, dictionary, squaredTarget)
  args = pursuit.arguments (squaredTarget);
  nBlocks = size (blocks, 3);
  approx = zeros (size (blocks));
  atomRows = cell (1, nBlocks);
  values = cell (1, nBlocks);
  for b = 1:nBlocks
    [approx(:, :, b), atomRows{b}, values{b}] = code_one_block (pursuit.name, blocks(:, :, b),
                                                                dictionary, args);
  endfor
  nAtoms = cellfun (@numel, values);
  coefficients = sparse ([atomRows{:}], repelem (1:nBlocks, nAtoms), [values{:}],
                         columns (dictionary) ^ 2, nBlocks);
endfunction

function [approx, atomRows, values] = code_one_block (name, block, dictionary, args)
  switch (name)
    case "Tarvex"
      [approx, ~, ~, ~, values, ~, atomRows] = Tarvex_Mex (block, dictionary, dictionary, args{:});
      ## A block that no atom correlates with comes back with one placeholder
      ## atom of coefficient 0, which codes nothing.
      if (isscalar (values) && values == 0)
        atomRows = zeros (1, 0);
        values = zeros (1, 0);
      endif
    case "Quenlo"
      [approx, iColumn, iRow, values] = Quenlo_Mex (block, dictionary, dictionary, args{:});
      atomRows = (iRow - 1) * columns (dictionary) + iColumn;
  endswitch
endfunction
