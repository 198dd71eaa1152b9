## A pursuit that ends above its tolerance for a reason other than the
## caller's budget or step limit says so, once per call, with an identifier;
## one that reaches its tolerance or its budget says nothing. The projected
## pursuit refuses dictionaries whose columns are not of unit norm.

## The 2x redundant DCT of 8-long atoms, and an 8x8 camera patch (an edge).
%!shared D, patch
%! [s, f] = ndgrid (0:7, 0:15);
%! D = cos (pi * (2*s + 1) .* f / 32);  D ./= sqrt (sumsq (D, 1));
%! patch = [214 214 214 214 214 213 214 214; 213 214 213 213 213 213 214 213;
%!          214 214 214 213 214 213 213 213; 214 213 212 210 209 211 211 211;
%!          141 121 104 95 91 98 101 104; 49 46 46 48 45 44 43 44;
%!          42 41 42 41 41 38 37 38; 42 44 42 41 38 38 36 36];

## The identifier of the last warning that plugIn (args{:}) with nOut outputs
## gave ("" for none), and its text. (How many warnings a call gives is
## counted by the C++ tests, whose host records every one.)
%!function [id, msg] = warning_of (nOut, plugIn, varargin)
%!  lastwarn ("", "");
%!  evalc ("nthargout (1:nOut, plugIn, varargin{:});");
%!  [msg, id] = lastwarn ();
%!endfunction

%!test
%! ## Each row: outputs, plug-in, inputs, the warning expected ("" for none),
%! ## words its text must hold. Y5, X2 span 10 of the 80 dimensions of a
%! ## 5x16 image; the second atom of Yd leaves the first an orthogonal part of
%! ## 1e-12 of its norm.
%! randn ("state", 18);
%! Y5 = randn (5, 16);  X2 = randn (16, 2);  outside = randn (5, 16);
%! atom = 1e6 * D(:, 5) * D(:, 12)';
%! id = "Tarvex_Mex:toleranceNotReached";
%! Yd = [1 1; 0 1e-12];
%! cases = {
%!   6, @Tarvex_Mex, {patch, [D D], D, 0},     id, "every atom";
%!   6, @Tarvex_Mex, {1e6 * [1; 1], Yd, 1, 0}, id, "linear dependence";
%!   6, @Tarvex_Mex, {outside, Y5, X2, 1e-3},  id, "rounding";
%!   6, @Tarvex_Mex, {atom, D, D, 0},          id, "rounding";
%!   6, @Tarvex_Mex, {atom, D, D, 1},          "", "";
%!   6, @Tarvex_Mex, {patch, D, D, 6.5},       "", "";
%!   6, @Tarvex_Mex, {patch, D, D, 0, 10},     "", "";
%!   4, @Quenlo_Mex, {atom, D, D, 0},          "Quenlo_Mex:toleranceNotReached", "inner product";
%!   4, @Quenlo_Mex, {patch, D, D},            "", ""};
%! for i = 1:rows (cases)
%!   [got, msg] = warning_of (cases{i, 1:2}, cases{i, 3}{:});
%!   assert (got, cases{i, 4}, sprintf ("case %d", i));
%!   assert (isempty (got) || ! isempty (strfind (msg, cases{i, 5})), sprintf ("case %d: %s", i, msg));
%! endfor

%!test
%! ## The batch plug-ins warn with the number of blocks; the results are
%! ## those of the single-image plug-ins, block by block.
%! blocks = repmat (patch, 1, 1, 5);
%! blocks(:, :, [2 4]) = repmat (1e6 * D(:, 5) * D(:, 12)', 1, 1, 2);
%! tol = [6.5 0 6.5 0 6.5];
%! for plugIn = {@TarvexBlocks_Mex, @QuenloBlocks_Mex}
%!   [id, msg] = warning_of (1, plugIn{1}, blocks, D, D, tol);
%!   assert (id, [func2str(plugIn{1}) ":toleranceNotReached"]);
%!   assert (! isempty (strfind (msg, "in 2 of 5 blocks")), msg);
%! endfor
%! assert (warning_of (1, @TarvexBlocks_Mex, blocks, D, D, 6.5), "");
%! assert (warning_of (1, @TarvexBlocks_Mex, blocks(:, :, [1 3 5]), D, D, 0, 3), "");
%! warning ("off", "TarvexBlocks_Mex:toleranceNotReached", "local");
%! warning ("off", "Tarvex_Mex:toleranceNotReached", "local");
%! [C, A] = TarvexBlocks_Mex (blocks, D, D, tol);
%! for b = 1:5
%!   [Ab, iy, ix, ~, c, ~] = Tarvex_Mex (blocks(:, :, b), D, D, tol(b));
%!   assert (A(:, :, b), Ab, 1e-12 * max (abs (Ab(:))));
%!   assert (full (C((ix - 1) * 16 + iy, b)), c(:), 1e-12 * max (abs (c)));
%! endfor

%!test
%! ## The warning changes nothing: as an error it is raised after the results
%! ## were made, and with it off the results are the same.
%! atom = 1e6 * D(:, 5) * D(:, 12)';
%! warning ("off", "Tarvex_Mex:toleranceNotReached", "local");
%! [A, iy, ix, B, c, Q] = Tarvex_Mex (atom, D, D, 0);
%! assert ([iy ix], [5 12]);
%! assert (A, atom, 1e-9 * norm (atom, "fro"));
%! warning ("error", "Tarvex_Mex:toleranceNotReached", "local");
%! try
%!   [A, iy, ix, B, c, Q] = Tarvex_Mex (atom, D, D, 0);
%!   error ("no warning");
%! catch err
%!   assert (err.identifier, "Tarvex_Mex:toleranceNotReached");
%! end_try_catch

%!test
%! ## Unit-norm atoms only, in both projected plug-ins: a scaled, a zero or a
%! ## not normalised column is refused with the column named; rounding passes.
%! cases = {
%!   1.5 * D,          D,          "Column 1 of the column dictionary has norm 1.5";
%!   D,                1.42 * D,   "Column 1 of the row dictionary has norm 1.42";
%!   [D(:, 1:3) 0*D(:, 4) D(:, 5:end)], D, "Column 4 of the column dictionary has norm 0";
%!   D,                [D(:, 1:15) 2*D(:, 16)], "Column 16 of the row dictionary has norm 2"};
%! for i = 1:rows (cases)
%!   for plugIn = {"Quenlo_Mex", "[~, ~, ~, ~]"; "QuenloBlocks_Mex", "C"}'
%!     err = [];
%!     printed = evalc (sprintf ("try, %s = %s (patch, cases{i, 1:2}); catch err, end", ...
%!                               plugIn{2}, plugIn{1}));
%!     assert (err.identifier, [plugIn{1} ":notUnitNorm"]);
%!     message = "The columns of both dictionaries must have unit norm";
%!     if (strcmp (plugIn{1}, "Quenlo_Mex"))
%!       assert (err.message, [plugIn{1} ": " message]);
%!       assert (! isempty (strfind (printed, cases{i, 3})), printed);
%!     else  # the reason first in the message, nothing printed
%!       assert (strfind (err.message, [plugIn{1} ": " cases{i, 3}]), 1);
%!       assert (err.message(end - numel (message):end), ["\n" message]);
%!       assert (printed, "");
%!     endif
%!   endfor
%! endfor
%! [a, ic, ir, c] = Quenlo_Mex (patch, D * (1 + 1e-7), D * (1 - 1e-7));
%! assert (norm (patch - a, "fro") < 0.0005 * norm (patch, "fro"));
