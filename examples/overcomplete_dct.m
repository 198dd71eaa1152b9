## -*- texinfo -*-
## @deftypefn {} {@var{dictionary} =} overcomplete_dct (@var{n}, @var{nAtoms})
## @var{nAtoms} unit-norm cosines of length @var{n} on a frequency grid
## @var{nAtoms} / @var{n} times as fine as the DCT-II's: with
## @var{nAtoms} = 2 @var{n}, the 2x redundant DCT of the examples, every
## other atom is a DCT-II atom, so the orthonormal DCT lies inside, and the
## first atom is constant (it codes a block's mean).
## @end deftypefn

function dictionary = overcomplete_dct (n, nAtoms)
  dictionary = cos (pi * (2 * (0:n-1)' + 1) * (0:nAtoms-1) / (2 * nAtoms));
  dictionary ./= sqrt (sumsq (dictionary, 1));
endfunction
