## -*- texinfo -*-
## @deftypefn  {} {} inpaint_example ()
## @deftypefnx {} {} inpaint_example (@var{imagePath})
## @deftypefnx {} {} inpaint_example (@var{imagePath}, @var{outputPath})
## @deftypefnx {} {@var{result} =} inpaint_example (@dots{})
## Restore a photograph of which pixels are missing with the package's
## inpaint_image, beside scikit-image's inpaint_biharmonic.
##
## Three masks over the image (default data/camera.png): 50% and 80% of the
## pixels removed at random (fixed seed), and text written over it.  Each
## goes to inpaint_image with its defaults (masked sparse coding of the
## overlapping patches at two patch sides, then re-estimation passes over the
## whole estimate, started from a blend with a smooth fill where at least 85%
## of the pixels are known, see @code{help inpaint_image}) on
## every core, and, when Debian's python3-skimage is installed, to
## scikit-image's inpaint_biharmonic on one BLAS thread
## (examples/inpaint_biharmonic.py).  Prints PSNR against the original and
## the times of both, and writes a grid to @var{outputPath} (default
## out/inpainting.png in the project): a row per mask, masked | biharmonic
## | ours, each panel halved (2x2 means) so that the grid fits a screen,
## labelled with its PSNR.  @var{result} holds the figures printed, one
## element per mask.
## @end deftypefn

function result = inpaint_example (imagePath, outputPath)
  projectRoot = fileparts (fileparts (mfilename ("fullpath")));
  if (nargin < 1 || isempty (imagePath))
    imagePath = fullfile (projectRoot, "data", "camera.png");
  endif
  if (nargin < 2 || isempty (outputPath))
    outputPath = fullfile (projectRoot, "out", "inpainting.png");
  endif
  seed = 1;

  clean = read_grey (imagePath);
  nThreads = nproc ();
  rand ("state", seed);
  draws = rand (size (clean));
  cases = struct ("name", {"50% missing at random", "80% missing at random", "text over the image"},
                  "short", {"50% missing", "80% missing", "text"},
                  "known", {draws >= 0.5, draws >= 0.8, ! text_mask(size (clean), outputPath)});

  printf ("\nInpainting %s with inpaint_image (masked sparse coding of the overlapping patches at\n",
          project_relative (imagePath));
  printf ("two patch sides, re-estimated in passes, known pixels kept) on %d threads; beside it,\n", nThreads);
  printf ("scikit-image's ");
  printf ("inpaint_biharmonic on the same masks, on one BLAS thread:\n");
  for i = 1:numel (cases)
    known = cases(i).known;
    started = tic ();
    restored = inpaint_image (clean .* known, known, "threads", nThreads);
    r.seconds = toc (started);
    r.name = cases(i).name;
    r.missing = 1 - mean (known(:));
    r.psnr = psnr_of (clean, restored);
    r.psnrMasked = psnr_of (clean, clean .* known);
    r.restored = restored;
    result(i) = r;
  endfor
  biharmonic = run_biharmonic (clean, {cases.known}, outputPath);

  printf ("%-24s %8s %11s %11s %9s   %11s %9s\n", "", "missing", "PSNR known", "PSNR (dB)",
          "time (s)", "biharmonic", "time (s)");
  for i = 1:numel (cases)
    r = result(i);
    printf ("%-24s %7.1f%% %11.2f %11.2f %9.2f   %11s %9s\n", r.name, 100 * r.missing,
            r.psnrMasked, r.psnr, r.seconds, biharmonic.psnr{i}, biharmonic.seconds{i});
  endfor
  printf ("(PSNR of the whole image against the original; \"PSNR known\": the masked image, missing pixels 0)\n");
  if (! isempty (biharmonic.note))
    printf ("%s\n", biharmonic.note);
  endif

  rowsOfPanels = cell (numel (cases), 1);
  for i = 1:numel (cases)
    panels = {clean .* cases(i).known, result(i).restored};
    labels = {sprintf("%s: %.2f dB", cases(i).short, result(i).psnrMasked),
              sprintf("ours: %.2f dB, %.1f s", result(i).psnr, result(i).seconds)};
    if (! isempty (biharmonic.restored{i}))
      panels = {panels{1}, biharmonic.restored{i}, panels{2}};
      labels = {labels{1}, sprintf("biharmonic: %s dB, %s s", biharmonic.psnr{i},
                                   biharmonic.seconds{i}), labels{2}};
    endif
    rowsOfPanels{i} = {cellfun(@halved, panels, "UniformOutput", false), labels};
  endfor
  write_panel_grid (outputPath, rowsOfPanels);
  printf ("wrote %s (a row per mask: masked | biharmonic | ours, halved, labelled)\n", outputPath);
  result = rmfield (result, "restored");
  if (nargout == 0)
    clear result;
  endif
endfunction

## The image at half its size, each pixel the mean of a 2x2 square.
function half = halved (image)
  image = image(1:2 * floor (end / 2), 1:2 * floor (end / 2));
  half = (image(1:2:end, 1:2:end) + image(2:2:end, 1:2:end) + image(1:2:end, 2:2:end)
          + image(2:2:end, 2:2:end)) / 4;
endfunction

## The rows of labelled panels (each {images, labels}) one under the other,
## as one PNG; each row drawn by write_labelled_panels at the panels' size.
function write_panel_grid (outputPath, rowsOfPanels)
  grid = [];
  for i = 1:numel (rowsOfPanels)
    rowPath = sprintf ("%s.row%d.png", outputPath, i);
    write_labelled_panels (rowPath, rowsOfPanels{i}{1}, rowsOfPanels{i}{2}, 0);
    picture = double (imread (rowPath));
    delete (rowPath);
    if (! isempty (grid) && columns (picture) != columns (grid))
      picture(:, end + 1:columns (grid)) = 255;  # a row without biharmonic's panel
    endif
    grid = [grid; picture];
  endfor
  imwrite (uint8 (grid), outputPath);
endfunction

## Pixels under text written across the image (true: covered), drawn by
## gnuplot into a scratch picture beside the output.
function covered = text_mask (imageSize, outputPath)
  scratchPath = [outputPath, ".text.png"];
  lines = {"Sparse coding", "fills in what", "is missing from", "masked patches"};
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
  b.restored = cell (1, n);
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
  resultsPath = [outputPath, ".restored.mat"];
  for i = 1:n
    known = knownMasks{i};
    save ("-v7", casesPath, "clean", "known");
    [status, output] = system (sprintf ("OPENBLAS_NUM_THREADS=1 timeout %d /usr/bin/python3 '%s' '%s' '%s' 2>&1",
                                        round (limitSeconds), script, casesPath, resultsPath));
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
      b.restored{i} = load (resultsPath).restored;
    endif
  endfor
  for path = {casesPath, resultsPath}
    if (exist (path{1}, "file"))
      delete (path{1});
    endif
  endfor
endfunction
