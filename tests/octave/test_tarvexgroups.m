## TarvexGroups_Mex called from Octave: its refusals, with their messages
## and identifiers. The rows the Python module shares word for word are in
## tests/data/refusals/TarvexGroups_Mex.txt, which its tests read too; the
## first rows here are Octave's own. The reason is the message's first
## line, and nothing is printed.

%!test
%! B = zeros (8, 8, 12);
%! D = ones (8, 16);
%! cases = {{B, D}, "nargin", "Wrong number of input arguments";
%!          {B, D, D, 1, [], 1, 1, 1}, "nargin", "Wrong number of input arguments";
%!          {B, sparse(D), D}, "inputType", "Input must be double, real, full,and nonstring"};
%! cases = [cases; refusal_table("TarvexGroups_Mex")];
%! for i = 1:rows (cases)
%!   args = cases{i, 1};
%!   try
%!     evalc ("TarvexGroups_Mex (args{:});");
%!     error ("no error for case %d", i);
%!   catch err
%!     assert (err.identifier, ["TarvexGroups_Mex:" cases{i, 2}]);
%!     assert (strtrim (err.message), ["TarvexGroups_Mex: " cases{i, 3}]);
%!   end_try_catch
%!   assert (evalc ("try, TarvexGroups_Mex (args{:}); catch, end"), "");
%! endfor
%!error <Wrong number of output arguments!> [a, b, c, d] = TarvexGroups_Mex (zeros (8, 8, 2), ones (8, 16), ones (8, 16))
