## Counts (budgets, step limits, thread counts) in all four plug-ins: judged
## as given, so that none is truncated or wrapped into another count; a
## refused block named; a huge thread count giving the same result; an
## allocation the system refuses reported as out of memory; every child
## process bounded in time.

## A 4-by-3 image over 5 and 4 atoms (at most 12 atoms), and 3 such blocks.
%!shared I, Y, X, B
%! I = [4 -1 2; 0 3 1; -2 5 0; 1 1 -3];
%! Y = [eye(4), ones(4, 1) / 2];
%! X = [eye(3), [1; -1; 1] / sqrt(3)];
%! B = cat (3, I, 2 * I, -I);

## Columns: plug-in, inputs after the image/blocks and dictionaries, the line
## printed first, the message, the identifier's reason.
%!test
%! atoms = @(n) sprintf ("The minimum number of atoms %s must be greater than 0 and less than 12!\n", n);
%! early = "Error Tarvex exited early see message above!!";
%! cases = {
%!   "Tarvex_Mex", {1, -1}, atoms("-1"), early, "budget";
%!   "Tarvex_Mex", {1, -0.5}, atoms("-0.5"), early, "budget";
%!   "Tarvex_Mex", {1, 2^32 + 3}, atoms("4294967299"), early, "budget";
%!   "Tarvex_Mex", {1, 1e300}, atoms("1e+300"), early, "budget";
%!   "TarvexBlocks_Mex", {1, -0.5}, atoms("-0.5"), early, "budget";
%!   "TarvexBlocks_Mex", {1, 2^32 + 3}, atoms("4294967299"), early, "budget";
%!   "TarvexBlocks_Mex", {1, [], -0.5}, "", "The number of threads must be a positive integer", "threadCount";
%!   "TarvexBlocks_Mex", {1, [], 2^32}, "", "The number of threads must be less than 2^32", "tooLarge";
%!   "TarvexBlocks_Mex", {1, [], 1e300}, "", "The number of threads must be less than 2^32", "tooLarge";
%!   "Quenlo_Mex", {0, -1}, atoms("-1"), "Error!", "budget";
%!   "Quenlo_Mex", {0, -0.5}, atoms("-0.5"), "Error!", "budget";
%!   "Quenlo_Mex", {0, 2^32 + 3}, atoms("4294967299"), "Error!", "budget";
%!   "Quenlo_Mex", {0, [], [], [], -0.5}, "", "The number of steps must not be negative", "negative";
%!   "Quenlo_Mex", {0, [], [], [], 2^32 + 5}, "", "The number of steps must be less than 2^32", "tooLarge";
%!   "Quenlo_Mex", {0, [], [], [], [], -0.5}, "", "The number of projection steps must not be negative", "negative";
%!   "Quenlo_Mex", {0, [], [], [], [], 2^32 + 5}, "", "The number of projection steps must be less than 2^32", "tooLarge";
%!   "QuenloBlocks_Mex", {0, -0.5}, atoms("-0.5"), "Error!", "budget";
%!   "QuenloBlocks_Mex", {0, 2^32 + 3}, atoms("4294967299"), "Error!", "budget";
%!   "QuenloBlocks_Mex", {0, [], [], [], 2^32 + 5}, "", "The number of steps must be less than 2^32", "tooLarge";
%!   "QuenloBlocks_Mex", {0, [], [], [], [], [], 2^32}, "", "The number of threads must be less than 2^32", "tooLarge";
%! };
%! for i = 1:rows (cases)
%!   [plugIn, args, line, message, reason] = cases{i, :};
%!   if (strfind (plugIn, "Blocks"))
%!     call = @() feval (plugIn, B, Y, X, args{:});
%!   else
%!     call = @() feval (plugIn, I, Y, X, args{:});
%!   endif
%!   outputs = struct ("Tarvex_Mex", "[a, b, c, d, e, f]", "Quenlo_Mex", "[a, b, c, d]",
%!                     "TarvexBlocks_Mex", "C", "QuenloBlocks_Mex", "C").(plugIn);
%!   if (! any (strcmp (plugIn, {"Tarvex_Mex", "Quenlo_Mex"})) && ! isempty (line))
%!     ## the added plug-ins put the reason first in the message, printing nothing
%!     message = [strtrim(line) "\n" message];
%!     line = "";
%!   endif
%!   err = [];
%!   printed = evalc (["try, " outputs " = call (); catch err, end"]);
%!   assert (! isempty (err), "case %d was accepted", i);
%!   assert (strcmp (err.message, [plugIn ": " message]), "case %d: %s", i, err.message);
%!   assert (strcmp (err.identifier, [plugIn ":" reason]), "case %d: %s", i, err.identifier);
%!   assert (strcmp (printed, line), "case %d printed '%s'", i, printed);
%! endfor

%!test
%! ## A fraction is truncated toward zero: 2.9 atoms are 2, 2.9 steps 2.
%! randn ("state", 1);
%! R = randn (4, 3);
%! [A, iy, ix, Bs, c, Q] = Tarvex_Mex (R, Y, X, 0, 2.9);
%! assert (numel (iy), 2);
%! [A, ic, ir, c] = Quenlo_Mex (R, Y, X, 0, 2.9);
%! assert (numel (ic), 2);
%! C = TarvexBlocks_Mex (B, Y, X, 0, 2.9);
%! assert (full (sum (C != 0)), [2 2 2]);

%!test
%! ## The refused block is named, as the user counts blocks.
%! many = repmat (B, [1 1 5]);
%! bad = many;  bad(2, 3, 14) = NaN;
%! tol = ones (1, 15);  tol(4) = NaN;
%! negative = ones (1, 15);  negative(4) = -1;
%! budgets = ones (1, 15);  budgets(4) = -0.5;
%! cases = {
%!   "TarvexBlocks_Mex", {bad, Y, X}, "Block 14 of 15: The image must not contain NaN or Inf", "notFinite";
%!   "QuenloBlocks_Mex", {bad, Y, X}, "Block 14 of 15: The image must not contain NaN or Inf", "notFinite";
%!   "TarvexBlocks_Mex", {many, Y, X, tol}, "Block 4 of 15: The tolerance must be a finite number", "notFinite";
%!   "QuenloBlocks_Mex", {many, Y, X, tol}, "Block 4 of 15: The tolerance must be a finite number", "notFinite";
%!   "TarvexBlocks_Mex", {many, Y, X, negative}, "Tol is -1 is should be positive!\nBlock 4 of 15: Error Tarvex exited early see message above!!", "negative";
%!   "QuenloBlocks_Mex", {many, Y, X, negative}, "Block 4 of 15: The tolerance must not be negative", "negative";
%!   "TarvexBlocks_Mex", {many, Y, X, 1, budgets}, "The minimum number of atoms -0.5 must be greater than 0 and less than 12!\nBlock 4 of 15: Error Tarvex exited early see message above!!", "budget";
%!   "QuenloBlocks_Mex", {many, Y, X, [], budgets}, "The minimum number of atoms -0.5 must be greater than 0 and less than 12!\nBlock 4 of 15: Error!", "budget";
%!   ## A scalar is every block's: no block is named.
%!   "TarvexBlocks_Mex", {many, Y, X, NaN}, "The tolerance must be a finite number", "notFinite";
%!   "QuenloBlocks_Mex", {many, Y, X, -1}, "The tolerance must not be negative", "negative";
%!   ## A matrix is one block: named as the image of the one-image plug-ins.
%!   "TarvexBlocks_Mex", {bad(:, :, 14), Y, X}, "The image must not contain NaN or Inf", "notFinite";
%! };
%! for i = 1:rows (cases)
%!   [plugIn, args, message, reason] = cases{i, :};
%!   try
%!     evalc ("feval (plugIn, args{:});");
%!     error ("case %d was accepted", i);
%!   catch err
%!     assert (strcmp (err.message, [plugIn ": " message]), "case %d: %s", i, err.message);
%!     assert (strcmp (err.identifier, [plugIn ":" reason]), "case %d: %s", i, err.identifier);
%!   end_try_catch
%! endfor

%!test
%! ## A thread count of 1e9 is capped (not a worker per block): the same bits
%! ## as the default and as one thread.
%! many = repmat (B, [1 1 40]);
%! [C1, A1, n1] = TarvexBlocks_Mex (many, Y, X, 0.1, [], 1);
%! [C, A, n] = TarvexBlocks_Mex (many, Y, X, 0.1, [], 1e9);
%! assert (isequal (C, C1) && isequal (A, A1) && isequal (n, n1));
%! [C1, A1, n1] = QuenloBlocks_Mex (many, Y, X, 0.1, [], [], [], [], [], 1);
%! [C, A, n] = QuenloBlocks_Mex (many, Y, X, 0.1, [], [], [], [], [], 1e9);
%! assert (isequal (C, C1) && isequal (A, A1) && isequal (n, n1));

%!test
%! ## Memory the system refuses (a limit on virtual memory, in a child
%! ## Octave): the host's allocation of the approximations fails, and the
%! ## error is the plug-in's out-of-memory error, not the host's bare one.
%! ## AddressSanitizer reserves far more address space than any such limit.
%! if (! isempty (strfind (getenv ("LD_PRELOAD"), "asan")) || ! isunix ())
%!   return;
%! endif
%! mexDir = fileparts (which ("TarvexBlocks_Mex"));
%! octave = fullfile (OCTAVE_HOME (), "bin", "octave-cli");
%! ## 256 MB of blocks; the limit leaves room for half of the 256 MB output.
%! body = ["addpath ('" mexDir "'); D = eye (8); blocks = ones (8, 8, 5e5);" ...
%!         " [~, vm] = system (sprintf ('grep VmSize /proc/%d/status', getpid ()));" ...
%!         " printf ('vm %d\\n', sscanf (vm, 'VmSize: %d'));"];
%! ## Each child is bounded (run_child): one stuck under the limit, as one
%! ## once was for ten minutes, fails the test instead of hanging it.
%! run = "%s --norc --no-history --quiet --eval \"%s\"";
%! [status, out] = run_child (sprintf (run, octave, body), 120);
%! assert (status, 0);
%! vm = sscanf (out(strfind (out, "vm "):end), "vm %d");
%! limit = sprintf ("ulimit -v %d;", vm + 128 * 1024);
%! call = [body " try, [C, A] = TarvexBlocks_Mex (blocks, D, D, 0, 1); disp ('accepted');" ...
%!         " catch err, printf ('id %s\\n', err.identifier); end"];
%! [status, out] = run_child (sprintf (run, octave, call), 120, limit);
%! assert (! isempty (strfind (out, "id TarvexBlocks_Mex:outOfMemory")), out);

%!test
%! ## run_child, which bounds every child of these tests: a child that
%! ## ignores TERM and sleeps past its deadline is killed and reported, not
%! ## waited for.
%! try
%!   run_child ("sh -c 'trap \"\" TERM; sleep 60'", 1);
%!   error ("the sleeping child was not stopped");
%! catch err
%!   assert (err.identifier, "run_child:deadline");
%!   assert (strncmp (err.message, "run_child: the child was killed after 1 s: sh -c", 48));
%! end_try_catch

%!test
%! ## A child that ends in time gives its status and output, OpenBLAS held
%! ## to one thread.
%! [status, output] = run_child ("sh -c 'echo threads $OPENBLAS_NUM_THREADS; exit 3'", 10);
%! assert (status, 3);
%! assert (! isempty (regexp (output, "^threads 1$", "lineanchors")), output);
