% overcomplete_dct  The overcomplete DCT dictionary of the examples.
%
%   D = overcomplete_dct(n, k)
%
%   K unit-norm cosines of length N on a frequency grid K / N times as fine
%   as the DCT-II's: column j (1-based) is cos(pi * (2*s + 1) * (j-1) / (2*K))
%   for s = 0 .. N-1, scaled to unit norm. With K = 2*N, the 2x redundant DCT
%   of the examples, every other atom is a DCT-II atom, so the orthonormal
%   DCT lies inside, and the first atom is constant (it codes a block's
%   mean). Python's pursuit2d.overcomplete_dct(n, k) gives the same matrix.
%
%   Inputs:
%     n   the length of every atom (the block side it serves), a positive
%         integer.
%     k   the number of atoms, a positive integer.
%
%   Output:
%     D   N by K, one unit-norm atom per column.
%
%   Errors carry the identifier overcomplete_dct:notPositiveInteger (and
%   overcomplete_dct:nargin).
%
%   Example
%     D = overcomplete_dct (8, 16);                    % 2x redundant DCT
%     [A, iy, ix, B, c, Q] = Tarvex_Mex (magic (8), D, D, 1e-6);
%
%   See also Tarvex_Mex, Quenlo_Mex, TarvexBlocks_Mex, QuenloBlocks_Mex.

function D = overcomplete_dct (n, k)
  if nargin != 2
    error ('overcomplete_dct:nargin', 'overcomplete_dct: N and K are needed');
  end
  check_count (n, 'n');
  check_count (k, 'k');
  D = cos (pi * (2 * (0:n-1)' + 1) * (0:k-1) / (2 * k));
  D ./= sqrt (sumsq (D, 1));
end

function check_count (value, name)
  if !(isnumeric (value) && isreal (value) && isscalar (value) && value >= 1 && value == fix (value))
    error ('overcomplete_dct:notPositiveInteger', ...
           'overcomplete_dct: %s must be a positive integer', name);
  end
end

%!test
%! % Unit-norm atoms, a constant first atom, and the DCT-II inside.
%! D = overcomplete_dct (8, 16);
%! assert (size (D), [8 16]);
%! assert (sqrt (sumsq (D, 1)), ones (1, 16), 1e-15);
%! assert (D(:, 1), ones (8, 1) / sqrt (8), 1e-15);
%! assert (D(:, 1:2:end)' * D(:, 1:2:end), eye (8), 1e-14);
%! assert (overcomplete_dct (5, 5)' * overcomplete_dct (5, 5), eye (5), 1e-14);

%!error <overcomplete_dct: n must be a positive integer> overcomplete_dct (0, 4)
%!error <overcomplete_dct: k must be a positive integer> overcomplete_dct (4, 2.5)
%!error <overcomplete_dct: k must be a positive integer> overcomplete_dct (4, [1 2])
%!error <N and K are needed> overcomplete_dct (4)
%!test
%! try
%!   overcomplete_dct (-1, 3);
%! catch err
%!   assert (err.identifier, 'overcomplete_dct:notPositiveInteger');
%! end_try_catch

%!demo
%! % The 2x redundant DCT codes a smooth block in few atoms.
%! D = overcomplete_dct (8, 16);
%! I = (0:7)' + (0:7) .^ 2;
%! [A, iy, ix, B, c, Q] = Tarvex_Mex (I, D, D, 1e-6);
%! printf ("%d atoms, residual %.1e\n", numel (c), norm (I - A, "fro"));
