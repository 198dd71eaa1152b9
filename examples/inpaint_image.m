## -*- texinfo -*-
## @deftypefn  {} {} inpaint_image ()
## @deftypefnx {} {} inpaint_image (@var{imagePath})
## @deftypefnx {} {} inpaint_image (@var{imagePath}, @var{outputPath})
## @deftypefnx {} {@var{result} =} inpaint_image (@dots{})
## Restore a photograph of which pixels are missing by masked sparse coding
## of all its overlapping patches.
##
## Three masks over the image (default data/camera.png): 50% and 80% of the
## pixels removed at random (fixed seed), and text written over it.  Every
## overlapping 8x8 patch (image_to_blocks with stride 1: 255025 patches of a
## 512x512 image) with its mask goes to one masked call of TarvexBlocks_Mex
## over the separable 2x redundant DCT: each patch, less the mean of its
## known pixels, is coded on its known pixels until their squared residual
## norm is at most 25 per known pixel (5 grey levels RMS), its approximation
## on all 64 pixels gets the mean back, the overlapping patches are averaged
## (blocks_to_image), each weighted by the square of its known pixels per
## atom taken plus one (a patch without any known pixel is left out), and
## the known pixels are put back.
##
## Beside it, scikit-image's inpaint_biharmonic on the same masks, when
## Debian's python3-skimage is installed (examples/inpaint_biharmonic.py).
## Prints PSNR against the original and the times of both, and writes masked
## | inpainted for every mask, labelled, as a PNG to @var{outputPath} (default
## out/inpainting.png in the project).  @var{result} holds the figures
## printed, one element per mask.
## @end deftypefn

function result = inpaint_image (imagePath, outputPath)
  projectRoot = fileparts (fileparts (mfilename ("fullpath")));
  if (nargin < 1 || isempty (imagePath))
    imagePath = fullfile (projectRoot, "data", "camera.png");
  endif
  if (nargin < 2 || isempty (outputPath))
    outputPath = fullfile (projectRoot, "out", "inpainting.png");
  endif
  side = 8;
  rmsPerKnownPixel = 5;
  seed = 1;

  clean = read_grey (imagePath);
  dictionary = overcomplete_dct (side, 2 * side);
  nThreads = nproc ();
  rand ("state", seed);
  draws = rand (size (clean));
  cases = struct ("name", {"50% missing at random", "80% missing at random", "text over the image"},
                  "short", {"50% missing", "80% missing", "text"},
                  "known", {draws >= 0.5, draws >= 0.8, ! text_mask(size (clean), outputPath)});

  printf ("\nInpainting %s: every overlapping %d x %d patch coded on its known pixels by one masked\n",
          project_relative (imagePath), side, side);
  printf ("TarvexBlocks_Mex call over the 2x redundant DCT (%d atoms) to %g grey levels RMS on them,\n",
          columns (dictionary) ^ 2, rmsPerKnownPixel);
  printf ("overlaps averaged with weights (known pixels / (1 + atoms))^2, known pixels put back;\n");
  printf ("%d threads. Beside it, scikit-image's inpaint_biharmonic on the same masks:\n", nThreads);
  for i = 1:numel (cases)
    r = inpaint (clean, cases(i).known, dictionary, side, rmsPerKnownPixel, nThreads);
    r.name = cases(i).name;
    result(i) = r;
  endfor
  biharmonic = run_biharmonic (clean, {cases.known}, outputPath);

  printf ("%-24s %8s %11s %12s %11s %9s   %11s %9s\n", "", "missing", "PSNR known", "atoms/patch",
          "PSNR (dB)", "time (s)", "biharmonic", "time (s)");
  for i = 1:numel (cases)
    r = result(i);
    printf ("%-24s %7.1f%% %11.2f %12.2f %11.2f %9.2f   %11s %9s\n", r.name, 100 * r.missing,
            r.psnrMasked, r.atomsPerPatch, r.psnr, r.seconds, biharmonic.psnr{i},
            biharmonic.seconds{i});
  endfor
  printf ("(PSNR of the whole image against the original; \"PSNR known\": the masked image, missing pixels 0;\n");
  printf (" our time: cutting, coding (of it the masked call: %s s) and averaging the patches;\n",
          strjoin (arrayfun (@(r) sprintf ("%.2f", r.codingSeconds), result, "UniformOutput", false), ", "));
  printf (" patches without a known pixel, left out: %s)\n",
          strjoin (arrayfun (@(r) sprintf ("%d", r.nUnknownPatches), result, "UniformOutput", false), ", "));
  if (! isempty (biharmonic.note))
    printf ("%s\n", biharmonic.note);
  endif

  panels = {};
  labels = {};
  for i = 1:numel (cases)
    panels(end+1:end+2) = {clean .* cases(i).known, result(i).restored};
    labels(end+1:end+2) = {sprintf("%s: %.2f dB", cases(i).short, result(i).psnrMasked),
                           sprintf("inpainted: %.2f dB", result(i).psnr)};
  endfor
  write_labelled_panels (outputPath, panels, labels);
  printf ("wrote %s (masked | inpainted for each mask, labelled)\n", outputPath);
  result = rmfield (result, "restored");
  if (nargout == 0)
    clear result;
  endif
endfunction

## The masked coding of one mask: patches of the image and of the mask, the
## masked batch call, the averaged patches with the known pixels put back.
function r = inpaint (clean, known, dictionary, side, rmsPerKnownPixel, nThreads)
  started = tic ();
  ## Sums over every patch position at once: the patches' known pixels, and
  ## the sum of their known values (for the means), as images of positions.
  window = ones (side);
  nKnown = conv2 (double (known), window, "valid");
  means = reshape (conv2 (clean .* known, window, "valid") ./ max (nKnown, 1), 1, 1, []);
  masks = image_to_blocks (known, side, 1);
  ## The masked pursuit reads a patch on its known pixels only, so the
  ## missing ones are left as they are (less the mean) instead of zeroed.
  patches = image_to_blocks (clean, side, 1) - means;
  codingStarted = tic ();
  warning ("off", "TarvexBlocks_Mex:noObservedPixel", "local");  # counted below
  [~, approx, nAtoms] = TarvexBlocks_Mex (patches, dictionary, dictionary,
                                          rmsPerKnownPixel ^ 2 * nKnown(:)', [], nThreads, masks);
  r.codingSeconds = toc (codingStarted);
  ## The overlapping patches are averaged with weights: a patch resting on
  ## many known pixels per atom it took is the more reliable guess for its
  ## missing ones (squared, which measured best on the photograph: +0.1 dB
  ## at 50% missing, +0.45 dB at 80%, over equal weights). A patch without
  ## a known pixel gets weight 0, and a pixel that only such patches cover
  ## stays 0. blocks_to_image gives the mean over the patches covering a
  ## pixel, so the weighted sum is that times their number; the weighted
  ## means of the patches are summed apart, over the image of positions.
  weights = (nKnown ./ (1 + reshape (nAtoms, size (nKnown)))) .^ 2;
  counts = conv2 (ones (size (weights)), window, "full");
  weightedSums = blocks_to_image (approx .* reshape (weights, 1, 1, []), size (clean), side, 1) .* counts ...
                 + conv2 (reshape (means, size (weights)) .* weights, window, "full");
  restored = weightedSums ./ max (conv2 (weights, window, "full"), realmin);
  restored(known) = clean(known);
  r.nUnknownPatches = nnz (nKnown == 0);
  r.seconds = toc (started);
  r.restored = restored;
  r.missing = 1 - mean (known(:));
  r.atomsPerPatch = mean (nAtoms(nKnown > 0));
  r.psnr = psnr_of (clean, restored);
  r.psnrMasked = psnr_of (clean, clean .* known);
endfunction

## Pixels under text written across the image (true: covered), drawn by
## gnuplot into a scratch picture beside the output.
function covered = text_mask (imageSize, outputPath)
  scratchPath = [outputPath, ".text.png"];
  lines = {"Sparse coding", "fills in what", "is missing: 8x8", "patches, masked"};
  commands = {sprintf("set terminal pngcairo noenhanced size %d,%d font 'DejaVu Sans,40' background '#ffffff'",
                      imageSize(2), imageSize(1))
              ["set output ", gnuplot_string(scratchPath)]
              "unset key; unset tics; unset border"
              "set margins 0, 0, 0, 0; set xrange [0:1]; set yrange [0:1]"};
  for i = 1:numel (lines)
    commands{end+1} = sprintf ("set label %d %s at screen 0.5, %.3f center textcolor '#000000'", i,
                               gnuplot_string (lines{i}), 1 - (i - 0.5) / numel (lines));
  endfor
  commands{end+1} = "plot -1 notitle";
  run_gnuplot (sprintf ("%s\n", commands{:}), scratchPath);
  covered = double (imread (scratchPath)(:, :, 1)) < 128;
  delete (scratchPath);
endfunction

## scikit-image's inpaint_biharmonic on the same masks, through Debian's
## Python, one mask per run of at most limitSeconds (environment variable
## EXAMPLE_BIHARMONIC_SECONDS, default 120; 0 skips it): its PSNR and time
## per mask as text, "-" where it did not run, with a note saying why.
function b = run_biharmonic (clean, knownMasks, outputPath)
  n = numel (knownMasks);
  b.psnr = repmat ({"-"}, 1, n);
  b.seconds = repmat ({"-"}, 1, n);
  b.note = "";
  limitSeconds = str2double (getenv ("EXAMPLE_BIHARMONIC_SECONDS"));
  if (isnan (limitSeconds))
    limitSeconds = 120;
  endif
  if (limitSeconds <= 0)
    b.note = "inpaint_biharmonic skipped (EXAMPLE_BIHARMONIC_SECONDS=0)";
    return;
  endif
  script = fullfile (fileparts (mfilename ("fullpath")), "inpaint_biharmonic.py");
  casesPath = [outputPath, ".case.mat"];
  for i = 1:n
    known = knownMasks{i};
    save ("-v7", casesPath, "clean", "known");
    [status, output] = system (sprintf ("timeout %d /usr/bin/python3 '%s' '%s' 2>&1",
                                        round (limitSeconds), script, casesPath));
    figures = sscanf (output, "%f %f", [2, Inf]);
    if (status == 124)
      b.seconds{i} = sprintf ("> %d", round (limitSeconds));
      b.note = sprintf ("(inpaint_biharmonic stopped after %d s where the time says so; set EXAMPLE_BIHARMONIC_SECONDS to wait longer)",
                        round (limitSeconds));
    elseif (status != 0 || columns (figures) != 1)
      b.note = sprintf ("inpaint_biharmonic did not run (Debian package python3-skimage): %s",
                        strtrim (output));
      break;
    else
      b.psnr{i} = sprintf ("%.2f", figures(1));
      b.seconds{i} = sprintf ("%.2f", figures(2));
    endif
  endfor
  if (exist (casesPath, "file"))
    delete (casesPath);
  endif
endfunction
