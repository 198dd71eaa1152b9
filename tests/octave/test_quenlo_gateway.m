## Quenlo_Mex called from Octave: argument checks with their console lines
## and messages, the defaults and their [] placeholders, and the outputs.
##
## Octave prefixes the plug-in's messages with "Quenlo_Mex: " and drops a
## trailing newline, so expected messages are written without it.

%!function [printed, message, identifier] = refusal (nOut, args)
%!  message = identifier = "";
%!  if (nOut == 0)
%!    call = "Quenlo_Mex (args{:});";
%!  else
%!    call = sprintf ("[%s] = Quenlo_Mex (args{:});", strjoin (repmat ({"~"}, 1, nOut), ", "));
%!  endif
%!  printed = evalc (["try, " call " catch err, message = err.message; identifier = err.identifier; end"]);
%!endfunction

%!function D = unit_columns (D)
%!  D ./= sqrt (sumsq (D, 1));
%!endfunction

## x over identity dictionaries: atom (i, j) is entry (i, j), so matching
## pursuit takes the entries by magnitude. One entry is 0.
%!shared x, Dc, Dr, x2, D2, one
%! x = reshape ([5 -11 0 2 -7 3 10 -1 8 -4 6 9], 4, 3);
%! Dc = eye (4);
%! Dr = eye (3);
%! t = 0.045;
%! D2 = [1, cos(t), 0; 0, sin(t), 0; 0, 0, 1];
%! x2 = [0; 1; 0];
%! one = 1;

## Each row: outputs requested, inputs, console line, message. The rows
## follow the order of the checks, and each input list is valid up to the
## one fault it shows.
%!test
%! opt = {1e-6, 8, 1e-3, 0, 20, 20};
%! cases = {
%!   4, {x, Dc}, "", "Wrong number of input arguments";
%!   4, [{x, Dc, Dr}, opt, {1, 1, 1}], "", "Wrong number of input arguments";
%!   4, {x, Dc, Dr, 1i}, "", "Input must be double, real, full";
%!   4, {x, sparse(Dc), Dr}, "", "Input must be double, real, full";
%!   4, {x, Dc, single(Dr)}, "", "Input must be double, real, full";
%!   4, {x, Dc, Dr, [], int32(8)}, "", "Input must be double, real, full";
%!   4, {x, Dc, Dr, [], [], [], true}, "", "Input must be double, real, full";
%!   4, [{x, Dc, Dr}, opt, {1, "1"}], "", "Input must be double, real, full";
%!   2, {x, Dc, Dr, "a"}, "", "Input must be double, real, full";
%!   4, {zeros(0, 5), Dc, Dr}, "Input array Image has zero dimensions\n", "Error!!!!";
%!   4, {x, zeros(4, 0), Dr}, "Input array Dictionary has zero dimensions\n", "Error!!!!";
%!   4, {[x; x], eye(10), Dr}, "Dictionary has 10 rows, validate against 8 rows\n", ...
%!      "Error # rows in dictionary not consistent!!!!";
%!   4, {x, Dc, eye(4)}, "Dictionary has 4 rows, validate against 3 rows\n", ...
%!      "Error # rows in dictionary not consistent!!!!";
%!   4, {x, Dc, Dr, [1 2]}, "Variable has 1 rows and 2 columns\n", "Variable should be a scalar!!";
%!   4, {x, Dc, Dr, [], [8; 8]}, "Variable has 2 rows and 1 columns\n", ...
%!      "Variable should be a scalar!!";
%!   4, {x, Dc, Dr, [], [], ones(2)}, "Variable has 2 rows and 2 columns\n", ...
%!      "Variable should be a scalar!!";
%!   4, [{x, Dc, Dr}, opt, {[]}], "", "Initial indexes should be provided for both dictionaries!";
%!   4, [{x, Dc, Dr}, opt, {[1 2]}], "", "Initial indexes should be provided for both dictionaries!";
%!   4, [{x, Dc, Dr}, opt, {ones(2, 3), 1}], "Vector dimensions 2x3\n", "Not a vector!!!";
%!   4, [{x, Dc, Dr}, opt, {1:5, 1:5}], "# of atoms 4, # of indexes 5\n", ...
%!      "Number of indexes should be less than the number of atoms!!";
%!   4, [{x, Dc, Dr}, opt, {[1 2], [1 2 3]}], ...
%!      "# of initial column indexes 2, # of intitial row indexes 3\n", ...
%!      "Number of indexes should be the same!!";
%!   4, [{x, Dc, Dr}, opt, {[], [1 2]}], ...
%!      "# of initial column indexes 0, # of intitial row indexes 2\n", ...
%!      "Number of indexes should be the same!!";
%!   4, [{x, Dc, Dr}, opt, {[1 2], []}], "Input array IndDictRow has zero dimensions\n", "Error!!!!";
%!   3, {x, Dc, Dr}, "", "Wrong number of output arguments";
%!   6, {x, Dc, Dr}, "", "Wrong number of output arguments";
%!   0, {x, Dc, Dr}, "", "Wrong number of output arguments";
%!   1, [{x, Dc, Dr}, opt, {[1 2], [3 1]}], "", "Wrong number of output arguments";
%!   4, {x, Dc, Dr(:, 1:2)}, ...
%!      "The minimum number of atoms 12 must be greater than 0 and less than 8!\n", "Error!";
%!   4, {x, Dc, Dr, [], 13}, ...
%!      "The minimum number of atoms 13 must be greater than 0 and less than 12!\n", "Error!";
%!   4, {x, Dc, Dr, [], -1}, ...
%!      "The minimum number of atoms -1 must be greater than 0 and less than 12!\n", "Error!";
%!   4, {x, Dc, Dr, [], Inf}, "", "The atom budget must be a finite number";
%!   4, {x, Dc, Dr, [], NaN}, "", "The atom budget must be a finite number";
%!   5, [{x, Dc, Dr}, opt, {[1 2], [1 4]}], "", "Demanded index's are out of dictionary!!";
%!   4, [{x, Dc, Dr}, opt, {[0.5 2], [1 1]}], "", "Demanded index's are out of dictionary!!";
%!   4, [{x, Dc, Dr}, opt, {[NaN 2], [1 1]}], "", "Demanded index's are out of dictionary!!";
%! };
%! for i = 1:rows (cases)
%!   [printed, message] = refusal (cases{i, 1}, cases{i, 2});
%!   expected = ["Quenlo_Mex: " cases{i, 4}];
%!   assert (strcmp (message, expected), "case %d: message '%s', expected '%s'", i, message, expected);
%!   expected = sprintf (cases{i, 3});
%!   assert (isequal (printed(:)', expected(:)'), "case %d: printed '%s'", i, printed);
%! endfor

## Unusable numbers, arrays of more dimensions and a repeated initial pair,
## each refused before any work, with an identifier naming the reason.
%!test
%! ## The rows the Python module shares word for word are in
%! ## tests/data/refusals/Quenlo_Mex.txt (its text: the printed line, then the
%! ## message), which its tests read too.
%! cases = {{x, Dc}, "Wrong number of input arguments", "Quenlo_Mex:nargin"};
%! for i = 1:rows (cases)
%!   args = cases{i, 1};
%!   try
%!     [a, b, c, d] = Quenlo_Mex (args{:});
%!     error ("case %d was accepted", i);
%!   catch err
%!     assert (err.message, ["Quenlo_Mex: " cases{i, 2}]);
%!     assert (err.identifier, cases{i, 3});
%!   end_try_catch
%! endfor
%! shared = refusal_table ("Quenlo_Mex");
%! for i = 1:rows (shared)
%!   [printed, message, identifier] = refusal (4, shared{i, 1});
%!   text = message(numel ("Quenlo_Mex: ") + 1:end);
%!   if (! isempty (printed))
%!     text = [regexprep(printed, '\n+$', ''), "\n", text];
%!   endif
%!   assert (strcmp (text, shared{i, 3}), "shared case %d: '%s'", i, text);
%!   assert (strcmp (identifier, ["Quenlo_Mex:" shared{i, 2}]), "shared case %d: %s", i, identifier);
%! endfor

## The step limit ending a run above its tolerance is said, once, with an
## identifier; a run that meets its tolerance says nothing.
%!test
%! randn ("state", 3);
%! R = randn (6, 5);
%! Qc = orth (randn (6)); Qr = orth (randn (5));
%! lastwarn ("");
%! [a, ic, ir, c] = Quenlo_Mex (R, Qc, Qr, 1e-9, [], [], -1, 3);
%! [msg, id] = lastwarn ();
%! assert (id, "Quenlo_Mex:stepLimit");
%! lastwarn ("");
%! [a, ic, ir, c] = Quenlo_Mex (R, Qc, Qr, 1e-9, [], [], -1, 7000);
%! assert (lastwarn (), "");

%!test
%! ## Memory that cannot be had ends the call as in the orthogonal pursuit.
%! try
%!   printed = evalc ("[a, b, c, d] = Quenlo_Mex (1, ones (1, 1e6), ones (1, 1e6));");
%!   error ("accepted");
%! catch err
%!   assert (err.message, "Quenlo_Mex: Out of memory!!");
%!   assert (err.identifier, "Quenlo_Mex:outOfMemory");
%! end_try_catch

%!error <Wrong number of input arguments> Quenlo_Mex (1, 1)
%!error <Input must be double, real, full> Quenlo_Mex (1, 1, {1})
%!error <Initial indexes should be provided for both dictionaries> ...
%! [a, b, c, d] = Quenlo_Mex (1, 1, 1, [], [], [], [], [], [], [])

## Coefficients 10, 1, 0.1, ... on an orthonormal dictionary, where matching
## pursuit removes one coefficient per step. The default tolerance,
## 0.0005 * norm (x, "fro") ~ 0.005, bounds the residual norm itself: four
## atoms are needed (three would do if it bounded the square, or if it were
## 0.0005 times the squared norm). The default budget (numel = 30 = number of
## pairs) is accepted and mode 0 adds one pass, of one step.
%!test
%! randn ("state", 1);
%! Qc = orth (randn (6));
%! Qr = orth (randn (5));
%! pairs = [2 3; 6 1; 1 5; 4 4; 5 2; 3 3];
%! y = zeros (6, 5);
%! for p = 1:rows (pairs)
%!   y += 10^(2 - p) * Qc(:, pairs(p, 1)) * Qr(:, pairs(p, 2))';
%! endfor
%! [approx, ic, ir, c, nProj] = Quenlo_Mex (y, Qc, Qr);
%! assert (ic, pairs(1:4, 1)');
%! assert (ir, pairs(1:4, 2)');
%! assert (c, 10 .^ (1:-1:-2), 1e-12);
%! assert (nProj, 1);
%! assert (norm (y - approx, "fro") < 0.0005 * norm (y, "fro"));

## x2 over D2: two unit atoms 2.6 degrees apart (and a third, orthogonal one
## that is never chosen, so that the budget of 3 is never reached); matching
## pursuit between them removes little per step, so every step and pass limit
## is used up.
%!test
%! ## A pass never reaches its floor here: its default limit shows in output 5.
%! [~, ~, ~, ~, nProj] = Quenlo_Mex (x2, D2, one, 0, 2, 0, 0, 2);
%! assert (nProj, 7000);
%! [~, ~, ~, ~, nProj] = Quenlo_Mex (x2, D2, one, 0, 2, 0, 0, 2, []);
%! assert (nProj, 7000);
%! [~, ~, ~, ~, nProj] = Quenlo_Mex (x2, D2, one, 0, 2, 0, 0, 2, 123);
%! assert (nProj, 123);

%!test
%! ## Matching pursuit alone: the default of 7000 steps, not one fewer.
%! [a, ~, ~, c] = Quenlo_Mex (x2, D2, one, 0, [], [], -1);
%! [a7000, ~, ~, c7000] = Quenlo_Mex (x2, D2, one, 0, [], [], -1, 7000);
%! [a6999, ~, ~, c6999] = Quenlo_Mex (x2, D2, one, 0, [], [], -1, 6999);
%! assert (isequal (c, c7000) && isequal (a, a7000));
%! assert (! isequal (c, c6999));

## An empty input in any of the places 4 to 9 stands for its default while
## the later inputs are still read; so do two empty index inputs.
%!test
%! randn ("state", 2);
%! y = randn (6, 5);
%! Ec = unit_columns (randn (6, 9));
%! Er = unit_columns (randn (5, 7));
%! defaults = {0.0005 * norm(y, "fro"), numel(y), 0.001, 0, 7000, 7000};
%! [a0, ic0, ir0, c0, n0] = Quenlo_Mex (y, Ec, Er, defaults{:});
%! [a, ic, ir, c, n] = Quenlo_Mex (y, Ec, Er);
%! assert (isequal ({a, ic, ir, c, n}, {a0, ic0, ir0, c0, n0}));
%! for k = 1:6
%!   args = defaults;
%!   args{k} = [];
%!   [a, ic, ir, c, n] = Quenlo_Mex (y, Ec, Er, args{:});
%!   assert (isequal ({a, ic, ir, c, n}, {a0, ic0, ir0, c0, n0}), "placeholder at input %d", k + 3);
%! endfor
%! [a, ic, ir, c, n] = Quenlo_Mex (y, Ec, Er, defaults{:}, [], []);
%! assert (isequal ({a, ic, ir, c, n}, {a0, ic0, ir0, c0, n0}));
%! [a, ic, ir, c, n] = Quenlo_Mex (y, Ec, Er, defaults{:}, zeros (1, 0), zeros (0, 1));
%! assert (isequal ({a, ic, ir, c, n}, {a0, ic0, ir0, c0, n0}));

%!test
%! ## Four outputs or five; the step count is 1-by-1, and 0 without projection.
%! [a4, ic4, ir4, c4] = Quenlo_Mex (x, Dc, Dr, 0, 12, [], -1);
%! [a5, ic5, ir5, c5, n5] = Quenlo_Mex (x, Dc, Dr, 0, 12, [], -1);
%! assert (isequal ({a4, ic4, ir4, c4}, {a5, ic5, ir5, c5}));
%! assert (n5, 0);
%! assert (size (n5), [1 1]);
%! ## Identity dictionaries: entries by magnitude, the zero one never taken.
%! assert (ic5, [2 3 4 1 1 3 1 2 2 4 4]);
%! assert (ir5, [1 2 3 3 2 3 1 3 2 1 2]);
%! assert (c5, [-11 10 9 8 -7 6 5 -4 3 2 -1]);
%! assert (a5, x);
%! [~, ~, ~, ~, n] = Quenlo_Mex (x, Dc, Dr, 0, 12, [], 3, 10);
%! assert (n, 3);

%!test
%! ## Nothing chosen: 1-by-0 lists; below -1 the approximation stays zero.
%! for args = {{zeros(4, 3), Dc, Dr}, {zeros(4, 3), Dc, Dr, [], [], [], -1}, ...
%!             {x, Dc, Dr, [], [], [], -2}, {x, Dc, Dr, [], [], [], 11, 10}}
%!   [a, ic, ir, c, n] = Quenlo_Mex (args{1}{:});
%!   assert (size (ic), [1 0]);
%!   assert (size (ir), [1 0]);
%!   assert (size (c), [1 0]);
%!   assert (a, zeros (4, 3));
%!   assert (n, 0);
%! endfor

%!test
%! ## Initial pairs first, 1-based, whatever their inner product (the first
%! ## is the zero entry); given as a column and a row alike.
%! [~, ic, ir, c] = Quenlo_Mex (x, Dc, Dr, 0, 12, [], -1, 4, [], [3; 1], [1 1]);
%! assert (ic, [3 1 2 3]);
%! assert (ir, [1 1 1 2]);
%! assert (c, [0 5 -11 10]);

%!test
%! ## A re-chosen atom shows only in its coefficient: the index lists hold
%! ## each distinct atom once (atoms at 45 degrees, chosen alternately).
%! h = sqrt (0.5);
%! [a, ic, ir, c] = Quenlo_Mex ([0; 1; 0], [1 h 0; 0 h 0; 0 0 1], 1, 0, 3, [], -1, 200);
%! assert (ic, [2 1]);
%! assert (ir, [1 1]);
%! assert (c, [sqrt(2), -1], 1e-8);
%! assert (a, [0; 1; 0], 1e-8);

%!test
%! text = evalc ("help Quenlo_Mex");
%! for phrase = {"not its square", "projPeriod", "nIterationsProj", "1-by-nChosen", ...
%!               "0.0005", "7000", "0.001", "-1 "}
%!   assert (! isempty (strfind (text, phrase{1})), "help lacks '%s'", phrase{1});
%! endfor
