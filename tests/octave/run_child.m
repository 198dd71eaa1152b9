## -*- texinfo -*-
## @deftypefn {} {[@var{status}, @var{output}] =} run_child (@var{command}, @var{deadline}, @var{setup})
## Runs shell @var{command} as a child process that cannot outlive
## @var{deadline} seconds: @code{timeout} sends it TERM at the deadline and
## KILL five seconds later, for a child that ignores TERM (an Octave stuck in
## memory calls under a @code{ulimit} did). OpenBLAS is held to one thread in
## the child, so that a child under a memory limit does not start a thread
## per core. @var{setup} (optional) is shell text run first in the same
## shell, such as @code{"ulimit -v 1000000;"}.
##
## Returns the child's exit status and output. A child that had to be
## stopped is an error, @code{run_child:deadline}, naming the command and
## giving what it printed, never a hang of the test that started it.
## @end deftypefn

function [status, output] = run_child (command, deadline, setup = "")
  bounded = sprintf ("%s OPENBLAS_NUM_THREADS=1 timeout --kill-after=5 %d %s 2>&1", ...
                     setup, deadline, command);
  [status, output] = system (bounded);
  ## timeout exits with 124 when TERM stopped the child, 137 (128 + KILL)
  ## when only KILL did.
  if (status == 124 || status == 137)
    error ("run_child:deadline", "run_child: the child was killed after %d s: %s\n%s", ...
           deadline, command, output);
  endif
endfunction

