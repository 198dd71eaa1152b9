% Tarvex_Mex  Orthogonal matching pursuit of an image over a separable dictionary.
%
%   [A, iy, ix, B, c, Q] = Tarvex_Mex(I, Y, X)
%   [A, iy, ix, B, c, Q] = Tarvex_Mex(I, Y, X, tol)
%   [A, iy, ix, B, c, Q] = Tarvex_Mex(I, Y, X, tol, No)
%   [A, iy, ix, B, c, Q] = Tarvex_Mex(I, Y, X, tol, No, indX, indY)
%   [A, iy, ix, B, c, Q] = Tarvex_Mex(I, Y, X, tol, No, indX, indY, extra)
%   [A, iy, ix, B, c, Q, ixy] = Tarvex_Mex(...)
%
%   Every atom is the outer product Y(:,iy) * X(:,ix)' of a column of Y and a
%   column of X; as a column of N = rows(I)*columns(I) elements it is
%   kron(X(:,ix), Y(:,iy)). At every step the atom whose inner product with the
%   residual is largest in magnitude is taken (or, first, the prescribed
%   initial subspace), orthonormalised against the atoms already taken, and
%   its direction is removed from the residual.
%
%   The pursuit stops when the SQUARED residual norm, sum(R(:).^2), falls
%   below tol (it is not the plain norm: for a target norm r pass r^2), when
%   No atoms are taken, when min(N, columns(Y)*columns(X)) atoms are taken,
%   or when no atom has an inner product of magnitude 1e-10 or more.
%
%   That floor, 1e-10, is absolute: it does not scale with the image. An
%   image whose values are all tiny (every inner product with the residual
%   below 1e-10, for example an image of values near 1e-12) gives the
%   placeholder atom below, and a pursuit of a very faint image stops early.
%   Scale such an image up (and the result back) rather than lowering tol.
%
%   Rounding ends the pursuit too: an atom is never taken twice, the next
%   atom is taken only when its part outside the span of the atoms taken is
%   more than 1e-10 of its norm, and no atom is taken whose inner product is
%   at most the rounding noise of the residual, 8*eps*sqrt(N) times the norms
%   of I and of the atom. When the pursuit ends so, or by using every atom or
%   dimension, with the squared residual norm at or above tol (the tolerance
%   is reached only below it, so always for tol = 0), the warning
%   Tarvex_Mex:toleranceNotReached says why and how far it is from tol; the
%   outputs are the same with the warning off. An image whose squared norm,
%   or its product with the largest squared atom norm, overflows is refused
%   (Tarvex_Mex:overflow), and so is one whose coefficients or B would be
%   beyond the doubles (an image of 1e150 over atoms of norm 1e-160): no
%   output is ever Inf or NaN.
%
%   Inputs (all must be real, full, finite matrices of class double, of two
%   dimensions; an empty [] for tol or No means its default):
%     I      the image, rows(I) by columns(I), not empty.
%     Y      dictionary for the image columns: rows(I) rows, one atom per
%            column.
%     X      dictionary for the image rows: columns(I) rows, one atom per
%            column. One dictionary needs at least 2 atoms.
%     tol    scalar bound on the squared residual norm. Default 6.5. Must be
%            finite and not negative; 0 runs until another limit stops the
%            pursuit.
%     No     scalar atom budget, truncated toward zero. Default 0, meaning no
%            budget. It may not exceed min(N, columns(Y)*columns(X)); a
%            negative (-0.5 too) or non-finite budget is refused, and so is
%            one too large once truncated (2^32 + 3 is not read as 3).
%     indX   initial subspace: vector of 1-based column indices into X, at
%            most N entries. Default: none ([] also means none).
%     indY   vector of 1-based column indices into Y, as long as indX, paired
%            with it entry by entry. indX and indY are given together (six
%            inputs are refused). Neighbouring entries may not share an index
%            in Y or in X, and no prescribed atom may lie in the span of the
%            ones before it. The prescribed atoms are taken first, whatever
%            their inner product with the image.
%     extra  an eighth input is accepted if it passes the type test, and is
%            otherwise ignored.
%
%   Outputs (K is the number of atoms taken, at least 1; six or seven outputs
%   must be requested):
%     A      the approximation, rows(I) by columns(I).
%     iy     1 by K, 1-based column index into Y of each atom, in the order
%            taken.
%     ix     1 by K, 1-based column index into X of each atom.
%     B      N by K biorthogonal basis: B(:,i)' * atom_j is 1 for i == j and 0
%            otherwise.
%     c      1 by K coefficients, c(i) = B(:,i)' * I(:), so that
%            A(:) equals the sum of c(i) * atom_i. Where that sum would
%            miss A by more than rounding (nearly parallel atoms), c is
%            solved from the atoms' factor [atoms] = Q * R instead, so that
%            the sum misses A by no more than a least-squares solve on the
%            same atoms would.
%     Q      N by K orthonormal basis of the span of the atoms, in the order
%            taken.
%     ixy    1 by K, 1-based linear index (ix-1)*columns(Y) + iy of each atom;
%            only when exactly seven outputs are requested.
%
%   An image that no atom correlates with (for example all zeros) gives one
%   placeholder atom: iy = ix = ixy = 1, c = 0, and zero A, B and Q.
%
%   Errors and interrupts
%     Every error has an identifier "Tarvex_Mex:REASON" (see err.identifier
%     after try/catch), for example Tarvex_Mex:notFinite for NaN or Inf in an
%     input, Tarvex_Mex:negative for a negative tolerance, Tarvex_Mex:budget
%     for a budget beyond reach, Tarvex_Mex:duplicate for a repeat in the
%     initial subspace (the reason is printed first; before 0.3.0 these three
%     were Tarvex_Mex:refused), Tarvex_Mex:indexOutOfRange, Tarvex_Mex:nargin,
%     Tarvex_Mex:nargout and
%     Tarvex_Mex:outOfMemory (after a line naming the size that could not be
%     allocated). Ctrl-C stops a running pursuit within one atom step and
%     returns to the prompt with nothing left allocated.
%
%   Memory
%     The bases grow with the atoms taken and become the outputs B and Q
%     without a copy, so a call needs little more than its outputs.
%
%   Example
%     I = magic(8); D = [eye(8), ones(8,1)/sqrt(8)];
%     [A, iy, ix, B, c, Q] = Tarvex_Mex(I, D, D, 1e-6);
%     norm(A - I, 'fro')^2 < 1e-6

%!test
%! % The example above holds as it says, with outputs of the sizes said.
%! % (The properties of the outputs are tested on random data by the test
%! % files of the source tree.)
%! I = magic(8); D = [eye(8), ones(8,1)/sqrt(8)];
%! [A, iy, ix, B, c, Q] = Tarvex_Mex(I, D, D, 1e-6);
%! assert (norm(A - I, 'fro')^2 < 1e-6);
%! K = numel (c);
%! assert ({size(A), size(iy), size(ix), size(B), size(c), size(Q)}, ...
%!         {[8 8], [1 K], [1 K], [64 K], [1 K], [64 K]});

%!demo
%! % A smooth 8 x 8 image over the 2x redundant DCT: fewer atoms than
%! % pixels for every target, each target met by the squared residual norm.
%! D = overcomplete_dct (8, 16);
%! I = 100 + (0:7)' * (0:7) + 20 * cos ((0:7)' / 3) * sin ((0:7) / 2);
%! for tol = [1e2 1 1e-2 1e-4]
%!   [A, iy, ix, B, c, Q] = Tarvex_Mex (I, D, D, tol);
%!   printf ("tol %7.0e: %2d atoms, squared residual norm %.2e\n", ...
%!           tol, numel (c), sumsq (I(:) - A(:)));
%! end
