## -*- texinfo -*-
## @deftypefn {} {@var{grey} =} read_grey (@var{imagePath})
## Read an image as grey levels: doubles in [0, 255], whatever the file's
## class and colour (indexed and RGB images are converted to grey).
## @end deftypefn

function grey = read_grey (imagePath)
  [pixels, map] = imread (imagePath);
  if (! isempty (map))
    pixels = ind2rgb (pixels, map);
  endif
  pixels = im2double (pixels);
  if (size (pixels, 3) >= 3)
    pixels = rgb2gray (pixels(:, :, 1:3));
  endif
  grey = 255 * pixels(:, :, 1);
endfunction
