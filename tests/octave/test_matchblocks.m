## MatchBlocks_Mex called from Octave: its refusals, with their messages
## and identifiers. The rows the Python module shares word for word are in
## tests/data/refusals/MatchBlocks_Mex.txt, which its tests read too; the
## first rows here are Octave's own. The reason is the message's first
## line, and nothing is printed.

%!test
%! Q = reshape (1:12, 4, 3);
%! cases = {{Q, 2, 1}, "nargin", "Wrong number of input arguments";
%!          {Q, 2, 1, 1, 1, 1, 1, 1}, "nargin", "Wrong number of input arguments";
%!          {single(Q), 2, 1, 1}, "inputType", "Input must be double, real, full,and nonstring";
%!          {Q, 2, int32(1), 1}, "inputType", "Input must be double, real, full,and nonstring";
%!          {Q, 2, 0, 1}, "indexOutOfRange", "Every reference patch must lie inside the image";
%!          {Q, 2, 1, 3}, "indexOutOfRange", "Every reference patch must lie inside the image"};
%! cases = [cases; refusal_table("MatchBlocks_Mex")];
%! for i = 1:rows (cases)
%!   args = cases{i, 1};
%!   try
%!     evalc ("MatchBlocks_Mex (args{:});");
%!     error ("no error for case %d", i);
%!   catch err
%!     assert (err.identifier, ["MatchBlocks_Mex:" cases{i, 2}]);
%!     assert (strtrim (err.message), ["MatchBlocks_Mex: " cases{i, 3}]);
%!   end_try_catch
%!   assert (evalc ("try, MatchBlocks_Mex (args{:}); catch, end"), "");
%! endfor
%!error <Wrong number of output arguments!> [a, b, c] = MatchBlocks_Mex (ones (4), 2, 1, 1)

%!test
%! % The last reference row and column (1-based) are inside; a group of one
%! % on an image of one patch is its reference.
%! Q = reshape (1:12, 4, 3);
%! [positions, distances] = MatchBlocks_Mex (Q, 2, 3, 2, 1, 1);
%! assert ([positions, distances], [7, 0]);
%! assert (MatchBlocks_Mex (Q, 3, 2, 1, 8, 3), [2; 1; 1]);   % the farthest repeated
%! assert (MatchBlocks_Mex (ones (3), 3, 1, 1, 8, 3), [1; 1; 1]);
