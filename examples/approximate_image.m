## -*- texinfo -*-
## @deftypefn  {} {} approximate_image ()
## @deftypefnx {} {} approximate_image (@var{imagePath})
## @deftypefnx {} {} approximate_image (@var{imagePath}, @var{blockSize})
## @deftypefnx {} {} approximate_image (@var{imagePath}, @var{blockSize}, @var{outputPath})
## @deftypefnx {} {@var{result} =} approximate_image (@dots{})
## Approximate a photograph block by block with both pursuits and compare them.
##
## The image (any format imread reads; colour is converted to grey) is cut
## into @var{blockSize}-by-@var{blockSize} blocks (default 8; blocks at the
## right and bottom edges are smaller when the size does not divide), and
## every block is coded over a separable dictionary of 2x redundant
## overcomplete DCT atoms, once by orthogonal matching pursuit (Tarvex_Mex)
## and once by matching pursuit with a projection pass (Quenlo_Mex), both
## aiming at a PSNR of about 35 dB.  The sparsity, PSNR and wall time of both
## are printed side by side, and original | Tarvex | Quenlo are written next
## to each other as an 8-bit grey PNG to @var{outputPath} (default
## out/approximation.png in the project).  Both plug-ins must be on the path.
##
## @var{result} holds the figures printed, per pursuit.
## @end deftypefn

function result = approximate_image (imagePath, blockSize, outputPath)
  projectRoot = fileparts (fileparts (mfilename ("fullpath")));
  if (nargin < 1 || isempty (imagePath))
    imagePath = fullfile (projectRoot, "data", "camera.png");
  endif
  if (nargin < 2 || isempty (blockSize))
    blockSize = 8;
  endif
  if (nargin < 3 || isempty (outputPath))
    outputPath = fullfile (projectRoot, "out", "approximation.png");
  endif
  if (! (isscalar (blockSize) && blockSize >= 2 && blockSize == fix (blockSize)))
    error ("approximate_image: the block size must be an integer of at least 2");
  endif
  if (exist ("Tarvex_Mex") != 3 || exist ("Quenlo_Mex") != 3)
    error ("approximate_image: put the folder of Tarvex_Mex.mex and Quenlo_Mex.mex on the path");
  endif

  image = read_grey (imagePath);
  dictionaries = dictionaries_for (size (image), blockSize);

  ## A block whose squared residual norm stays below nPixels * MSE has at
  ## most that MSE, so every block, and the whole image, reaches the target.
  targetPsnr = 35;
  targetMse = 255 ^ 2 / 10 ^ (targetPsnr / 10);

  printf ("%s: %d x %d pixels, %d x %d blocks, %d x %d atoms per block (2x redundant DCT per side)\n",
          imagePath, rows (image), columns (image), blockSize, blockSize,
          2 * blockSize, 2 * blockSize);
  printf ("target PSNR %g dB: squared residual norm per block below %.4g\n",
          targetPsnr, blockSize ^ 2 * targetMse);

  pursuits = {"Tarvex_Mex (OMP)", @(block) tarvex_block(block, dictionaries, targetMse)
              "Quenlo_Mex (MP + projection)", @(block) quenlo_block(block, dictionaries, targetMse)};
  result = struct ("name", pursuits(:, 1)', "atomsPerBlock", 0, "fractionOfPixels", 0,
                   "psnr", 0, "seconds", 0);
  approximations = cell (1, rows (pursuits));
  for p = 1:rows (pursuits)
    [approximations{p}, nAtoms, seconds] = code_blocks (image, blockSize, pursuits{p, 2}, pursuits{p, 1});
    result(p).atomsPerBlock = mean (nAtoms);
    result(p).fractionOfPixels = sum (nAtoms) / numel (image);
    result(p).psnr = psnr_of (image, approximations{p});
    result(p).seconds = seconds;
  endfor

  print_side_by_side (result);
  write_side_by_side (outputPath, [{image}, approximations]);
  printf ("wrote %s (original | Tarvex_Mex | Quenlo_Mex)\n", outputPath);
  if (nargout == 0)
    clear result;
  endif
endfunction

## Grey levels as doubles in [0, 255], whatever the file's class and colour.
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

## dictionaries{n} holds the atoms for a block side of n pixels, for every
## side that occurs: the full block and the remainders at the edges, which
## are coded as smaller rectangular blocks rather than padded, so that no
## atom is spent on pixels that are not there.
function dictionaries = dictionaries_for (imageSize, blockSize)
  dictionaries = cell (1, blockSize);
  for n = setdiff ([blockSize, mod(imageSize, blockSize)], 0)
    dictionaries{n} = overcomplete_dct (n, 2 * n);
  endfor
endfunction

## nAtoms unit-norm cosines of length n on a frequency grid twice as fine as
## the DCT-II's.  Every other atom is a DCT-II atom, so the orthonormal DCT
## lies inside, and the first atom is constant: the block mean (DC) is coded
## by that atom and counts as one of the block's atoms, no mean is subtracted.
function dictionary = overcomplete_dct (n, nAtoms)
  dictionary = cos (pi * (2 * (0:n-1)' + 1) * (0:nAtoms-1) / (2 * nAtoms));
  dictionary ./= sqrt (sumsq (dictionary, 1));
endfunction

## Tarvex_Mex bounds the squared residual norm.
function [approx, nAtoms] = tarvex_block (block, dictionaries, targetMse)
  [approx, ~, ~, ~, coeffs, ~] = Tarvex_Mex (block, dictionaries{rows(block)},
                                             dictionaries{columns(block)},
                                             numel (block) * targetMse);
  ## An all-zero block comes back with one placeholder atom of coefficient 0,
  ## which codes nothing.
  nAtoms = numel (coeffs);
  if (nAtoms == 1 && coeffs == 0)
    nAtoms = 0;
  endif
endfunction

## Quenlo_Mex bounds the residual norm itself, hence the square root.  The
## projection pass ends once a step changes a coefficient by less than a
## hundredth of the residual norm aimed at: smaller steps no longer show in an
## 8-bit image, and with the default step tolerance the pass takes over ten
## times as many steps for a PSNR gain of about 0.01 dB.
function [approx, nAtoms] = quenlo_block (block, dictionaries, targetMse)
  tolerance = sqrt (numel (block) * targetMse);
  mode = 0;   # matching pursuit to the tolerance, then one projection pass
  [approx, columnIndex, ~, ~] = Quenlo_Mex (block, dictionaries{rows(block)},
                                            dictionaries{columns(block)}, tolerance, [],
                                            tolerance / 100, mode);
  nAtoms = numel (columnIndex);
endfunction

## Codes every block with coder and returns the approximation, the atoms of
## each block and the wall time.  Progress goes on one line, a mark per tenth
## of the blocks, so that a long run (large image, 16x16 blocks) shows it is
## alive without flooding a short one.
function [approx, nAtoms, seconds] = code_blocks (image, blockSize, coder, name)
  rowStarts = 1:blockSize:rows (image);
  columnStarts = 1:blockSize:columns (image);
  nBlocks = numel (rowStarts) * numel (columnStarts);
  approx = zeros (size (image));
  nAtoms = zeros (nBlocks, 1);
  printf ("%-30s coding %d blocks:", name, nBlocks);
  fflush (stdout);
  lastTenth = 0;
  start = tic ();
  for b = 1:nBlocks
    [i, j] = ind2sub ([numel(rowStarts), numel(columnStarts)], b);
    r = rowStarts(i):min (rowStarts(i) + blockSize - 1, rows (image));
    c = columnStarts(j):min (columnStarts(j) + blockSize - 1, columns (image));
    [approx(r, c), nAtoms(b)] = coder (image(r, c));
    tenth = fix (10 * b / nBlocks);
    if (tenth > lastTenth)
      printf (" %d%%", 10 * tenth);
      fflush (stdout);
      lastTenth = tenth;
    endif
  endfor
  seconds = toc (start);
  printf (" (%.1f s)\n", seconds);
endfunction

function value = psnr_of (image, approx)
  value = 10 * log10 (255 ^ 2 / mean ((image(:) - approx(:)) .^ 2));
endfunction

function print_side_by_side (result)
  printf ("\n%-24s", "");
  printf ("%30s", result.name);
  printf ("\n%-24s", "atoms per block");
  printf ("%30.2f", result.atomsPerBlock);
  printf ("\n%-24s", "fraction of pixels");
  printf ("%29.1f%%", 100 * [result.fractionOfPixels]);
  printf ("\n%-24s", "PSNR (dB)");
  printf ("%30.2f", result.psnr);
  printf ("\n%-24s", "wall time (s)");
  printf ("%30.2f", result.seconds);
  printf ("\n\n");
endfunction

## The images next to each other with a white gap, rounded and clipped to
## 8 bits only here: the figures above are those of the pursuits themselves.
function write_side_by_side (outputPath, images)
  gap = 255 * ones (rows (images{1}), 8);
  panels = [images; repmat({gap}, 1, numel (images))];
  canvas = [panels{1:end-1}];
  outputFolder = fileparts (outputPath);
  if (! isempty (outputFolder) && ! exist (outputFolder, "dir"))
    mkdir (outputFolder);
  endif
  imwrite (uint8 (canvas), outputPath);
endfunction
