## -*- texinfo -*-
## @deftypefn {} {@var{value} =} psnr_of (@var{image}, @var{approx})
## Peak signal-to-noise ratio in dB of @var{approx} against @var{image},
## for grey levels of peak 255, computed on the values as they are (not
## rounded or clipped to 8 bits).
## @end deftypefn

function value = psnr_of (image, approx)
  value = 10 * log10 (255 ^ 2 / mean ((image(:) - approx(:)) .^ 2));
endfunction
