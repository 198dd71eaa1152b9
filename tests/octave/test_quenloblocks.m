## QuenloBlocks_Mex called from Octave: each block run as Quenlo_Mex runs it
## alone, the same outputs for every thread count, its own refusals, and one
## step-limit warning per call.

%!shared D, blocks
%! D = overcomplete_dct (8, 16);
%! rand ("seed", 2);
%! blocks = zeros (8, 8, 12);
%! for b = 2:4:12, blocks(:,:,b) = 255 * rand (8); endfor
%! for b = 3:4:12, blocks(:,:,b) = reshape (3 * (0:63), 8, 8); endfor
%! for b = 4:4:12, blocks(:,:,b) = 100; endfor

%!test
%! ## The default tolerance (of each block's norm), one per block, a budget
%! ## with plain matching pursuit, a pass every 4 steps, a budget per block
%! ## (0: the bound): block by block,
%! ## Quenlo_Mex's distinct atoms and accumulated coefficients.
%! perBlock = 3 .^ mod (0:11, 5);
%! settings = {{[], [], []}, {perBlock, 20, []}, {1, 3, -1}, {1, 0, 4}, {1, mod(0:11, 5), 4}};
%! for i = 1:numel (settings)
%!   [tol, No, mode] = settings{i}{:};
%!   [C, A, nAtoms] = QuenloBlocks_Mex (blocks, D, D, tol, No, [], mode, 40, [], 3);
%!   for b = 1:12
%!     t = tol;
%!     if (numel (tol) > 1)
%!       t = tol(b);
%!     endif
%!     n = No;
%!     if (numel (No) > 1), n = No(b); endif
%!     [Ab, ic, ir, c] = Quenlo_Mex (blocks(:,:,b), D, D, t, n, [], mode, 40);
%!     expected = zeros (256, 1);
%!     expected((ir - 1) * 16 + ic) = c;
%!     assert (full (C(:, b)), expected, -1e-12);
%!     assert (A(:,:,b), Ab, -1e-12);
%!     assert (nAtoms(b), numel (c));
%!   endfor
%! endfor

%!test
%! ## The same bits for one, two and many threads; one warning for the call.
%! many = repmat (blocks, [1 1 5]);
%! lastwarn ("");
%! [C1, A1, n1] = QuenloBlocks_Mex (many, D, D, 1e-3, 0, [], [], 5, [], 1);
%! [msg, id] = lastwarn ();
%! assert (id, "QuenloBlocks_Mex:stepLimit");
%! assert (msg, "QuenloBlocks_Mex: The step limit of 5 steps ended the runs of 30 of 60 blocks with the residual norm above the tolerance");
%! for nThreads = {2, 15}
%!   [C, A, n] = QuenloBlocks_Mex (many, D, D, 1e-3, 0, [], [], 5, [], nThreads{1});
%!   assert (isequal (C, C1) && isequal (A, A1) && isequal (n, n1));
%! endfor
%!warning <The step limit> QuenloBlocks_Mex (blocks, D, D, 1e-3, 0, [], [], 5);

%!test
%! ## Refusals: message and identifier; the reason is the message's first
%! ## line, and nothing is printed.
%! ## The rows the Python module shares word for word are in
%! ## tests/data/refusals/QuenloBlocks_Mex.txt, which its tests read too.
%! cases = [{{blocks, D, D, 1, 0, [], [], [], [], 1, 1}, "nargin", "Wrong number of input arguments"};
%!          refusal_table("QuenloBlocks_Mex")];
%! for i = 1:rows (cases)
%!   args = cases{i, 1};
%!   try
%!     evalc ("QuenloBlocks_Mex (args{:});");
%!     error ("no error for case %d", i);
%!   catch err
%!     assert (err.identifier, ["QuenloBlocks_Mex:" cases{i, 2}]);
%!     assert (strtrim (err.message), ["QuenloBlocks_Mex: " cases{i, 3}]);
%!   end_try_catch
%!   assert (evalc ("try, QuenloBlocks_Mex (args{:}); catch, end"), "");
%! endfor
%! assert (! isempty (strfind (help ("QuenloBlocks_Mex"), "nThreads")));
