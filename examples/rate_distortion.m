## -*- texinfo -*-
## @deftypefn  {} {} rate_distortion ()
## @deftypefnx {} {} rate_distortion (@var{imagePath})
## @deftypefnx {} {} rate_distortion (@var{imagePath}, @var{blockSize})
## @deftypefnx {} {} rate_distortion (@var{imagePath}, @var{blockSize}, @var{outputPath})
## @deftypefnx {} {@var{curves} =} rate_distortion (@dots{})
## PSNR against atoms per block for both pursuits, over a sweep of targets.
##
## The distinct blocks of the image (default data/camera.png, blocks of 8 by
## 8) are coded over the 2x redundant DCT by both batch plug-ins on every
## core, each block to a PSNR target from 25 to 45 dB in steps of 2.5 dB
## (as approximate_image does at 35 dB).  The atoms per block and the PSNR
## of the whole image are printed per target and plotted, one line per
## pursuit, as a PNG to @var{outputPath} (default out/rate_distortion.png in
## the project).  @var{curves} holds the points, per pursuit.
## @end deftypefn

function curves = rate_distortion (imagePath, blockSize, outputPath)
  projectRoot = fileparts (fileparts (mfilename ("fullpath")));
  if (nargin < 1 || isempty (imagePath))
    imagePath = fullfile (projectRoot, "data", "camera.png");
  endif
  if (nargin < 2 || isempty (blockSize))
    blockSize = 8;
  endif
  if (nargin < 3 || isempty (outputPath))
    outputPath = fullfile (projectRoot, "out", "rate_distortion.png");
  endif
  targets = 25:2.5:45;

  image = read_grey (imagePath);
  dictionary = overcomplete_dct (blockSize, 2 * blockSize);
  blocks = image_to_blocks (image, blockSize);
  pursuits = block_pursuits ();
  curves = struct ("label", arrayfun (@(p) sprintf ("%s (%s)", p.batch, p.label), pursuits,
                                      "UniformOutput", false),
                   "atomsPerBlock", zeros (size (targets)), "psnr", zeros (size (targets)),
                   "seconds", zeros (size (targets)));
  for p = 1:numel (pursuits)
    for t = 1:numel (targets)
      squaredTarget = blockSize ^ 2 * 255 ^ 2 / 10 ^ (targets(t) / 10);
      started = tic ();
      [approx, nAtoms] = code_blocks (pursuits(p), blocks, dictionary, squaredTarget, nproc ());
      curves(p).seconds(t) = toc (started);
      curves(p).atomsPerBlock(t) = mean (nAtoms);
      curves(p).psnr(t) = psnr_of (image, blocks_to_image (approx, size (image), blockSize));
    endfor
  endfor

  printf ("\nRate and distortion, %d blocks of %d x %d, batch calls on %d threads:\n",
          size (blocks, 3), blockSize, blockSize, nproc ());
  printf ("%-12s", "target (dB)");
  printf ("%38s", curves.label);
  printf ("\n%-12s", "");
  printf ("%16s %9s %11s", repmat ({"atoms/block", "PSNR", "time (s)"}, 1, numel (curves)){:});
  printf ("\n");
  for t = 1:numel (targets)
    printf ("%-12.1f", targets(t));
    for p = 1:numel (curves)
      printf ("%16.2f %9.2f %11.3f", curves(p).atomsPerBlock(t), curves(p).psnr(t),
              curves(p).seconds(t));
    endfor
    printf ("\n");
  endfor
  [~, name, extension] = fileparts (imagePath);
  write_rate_distortion_plot (outputPath, curves,
                              sprintf ("%s%s, %d x %d blocks, 2x redundant DCT, targets %g to %g dB",
                                       name, extension, blockSize, blockSize, targets(1),
                                       targets(end)));
  printf ("wrote %s (PSNR against atoms per block, both pursuits)\n", outputPath);
  if (nargout == 0)
    clear curves;
  endif
endfunction
