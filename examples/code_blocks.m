## -*- texinfo -*-
## @deftypefn {} {[@var{approx}, @var{nAtoms}, @var{coefficients}] =} code_blocks (@var{pursuit}, @var{blocks}, @var{dictionary}, @var{squaredTarget}, @var{nThreads})
## Code every page of @var{blocks} in one call of @var{pursuit}'s batch
## plug-in (an element of @code{block_pursuits ()}) over @var{dictionary}
## down and across, each block to a squared residual norm of at most
## @var{squaredTarget} (a scalar, or one per block), on @var{nThreads}
## threads ([] for every core).  Returns the approximated blocks, the atoms
## of each block (1 x nBlocks) and the sparse coefficients (a column per
## block).
## @end deftypefn

function [approx, nAtoms, coefficients] = code_blocks (pursuit, blocks, dictionary, squaredTarget, nThreads)
  args = pursuit.arguments (squaredTarget);
  [coefficients, approx, nAtoms] = feval (pursuit.batch, blocks, dictionary, dictionary,
                                          args{:}, nThreads);
endfunction
