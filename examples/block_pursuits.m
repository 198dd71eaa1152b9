## -*- texinfo -*-
## @deftypefn {} {@var{pursuits} =} block_pursuits ()
## The two pursuits as the examples run them, one element each of a struct
## array: @code{name} (its short name), @code{label} (for tables and
## pictures), @code{single} and @code{batch} (the plug-ins coding one block
## and many blocks), and @code{arguments}, a function of the squared
## residual norm aimed at per block that returns the plug-ins' inputs after
## the dictionaries, the same for both plug-ins (the batch plug-in takes the
## thread count after them).
##
## The orthogonal pursuit bounds the squared residual norm and takes no
## budget.  The projected pursuit bounds the norm itself, hence the square
## root, runs matching pursuit to that bound and then one projection pass,
## which ends once a step changes a coefficient by less than a hundredth of
## the norm aimed at: smaller steps no longer show in an 8-bit image, and with
## the default step tolerance the pass takes over ten times as many steps for
## a PSNR gain of about 0.01 dB.
## @end deftypefn

function pursuits = block_pursuits ()
  pursuits = struct ("name", {"Tarvex", "Quenlo"},
                     "label", {"OMP", "MP + projection"},
                     "single", {"Tarvex_Mex", "Quenlo_Mex"},
                     "batch", {"TarvexBlocks_Mex", "QuenloBlocks_Mex"},
                     "arguments", {@tarvex_arguments, @quenlo_arguments});
endfunction

function args = tarvex_arguments (squaredTarget)
  args = {squaredTarget, []};
endfunction

function args = quenlo_arguments (squaredTarget)
  tolerance = sqrt (squaredTarget);
  mode = 0;   # matching pursuit to the tolerance, then one projection pass
  args = {tolerance, [], tolerance / 100, mode, [], []};
endfunction
