## -*- texinfo -*-
## @deftypefn {} {} check_installed_package (@var{name}, @var{imagePath})
## Checks the loaded package @var{name} as a user meets it: every plug-in its
## INDEX lists is a MEX file of the package with its help, every function
## has its help, both pursuits approximate a crop of the photograph at
## @var{imagePath} to the tolerance asked, the batch plug-ins code its blocks
## as the single-image ones do, and the learner learns from its patches.
## Every plug-in of the INDEX is called: one that no check here calls is a
## failure that names it.  Errors on the first failure.
## @end deftypefn

function check_installed_package (name, imagePath)
  [descriptions, ~] = pkg ("describe", name);
  installedDir = pkg ("list", name){1}.dir;
  plugins = {};
  for category = descriptions{1}.provides
    for iFunction = 1:numel (category{1}.functions)
      check_help (category{1}.functions{iFunction}, category{1}.category, installedDir);
    endfor
    if (strcmp (category{1}.category, "Plug-ins"))
      plugins = [plugins, category{1}.functions];
    endif
  endfor
  helpText = evalc ("help Tarvex_Mex");
  assert (! isempty (strfind (helpText, "Orthogonal matching pursuit of an image")));

  ## A 32x32 crop coded to 30 dB over a 2x redundant DCT.
  image = double (imread (imagePath));
  crop = image(193:224, 225:256);
  dictionary = overcomplete_dct (32, 64);
  squaredTolerance = numel (crop) * 255^2 / 10^3;
  [approx, iy, ~, ~, ~, ~] = Tarvex_Mex (crop, dictionary, dictionary, squaredTolerance);
  assert (sumsq (crop(:) - approx(:)) <= squaredTolerance);
  printf ("Tarvex_Mex: %d atoms, PSNR %.2f dB on a 32x32 crop of %s\n", numel (iy),
          psnr_of (crop, approx), imagePath);
  tolerance = sqrt (squaredTolerance);
  [approx, iColumn, ~, ~] = Quenlo_Mex (crop, dictionary, dictionary, tolerance, [], tolerance / 100, 0);
  assert (norm (crop - approx, "fro") <= tolerance);
  printf ("Quenlo_Mex: %d atoms, PSNR %.2f dB\n", numel (iColumn), psnr_of (crop, approx));
  called = {"Tarvex_Mex", "Quenlo_Mex"};

  ## The batch plug-ins, where the package has them, code each 8x8 block of
  ## the crop as the single-image plug-ins code it alone; the learner learns
  ## from its patches.
  if (exist ("image_to_blocks") == 2)
    blocks = image_to_blocks (crop, 8);
    dictionary = overcomplete_dct (8, 16);
    squaredTolerance = 64 * 255^2 / 10^3;
    tolerance = sqrt (squaredTolerance);
    called = [called, check_batch("TarvexBlocks_Mex", "Tarvex_Mex", 6, blocks, dictionary,
                                  {squaredTolerance})];
    called = [called, check_batch("TarvexGroups_Mex", "Tarvex_Mex", 6, blocks, dictionary,
                                  {squaredTolerance})];
    called = [called, check_batch("QuenloBlocks_Mex", "Quenlo_Mex", 4, blocks, dictionary,
                                  {tolerance, [], tolerance / 100, 0})];
    called = [called, check_learner("LearnSeparable_Mex", crop, squaredTolerance)];
    called = [called, check_three_way("Tarvex3Blocks_Mex", blocks, dictionary, squaredTolerance)];
    called = [called, check_matching("MatchBlocks_Mex", crop)];
  endif

  notCalled = setdiff (plugins, called);
  if (! isempty (notCalled))
    error ("check_installed_package: no check calls the plug-in %s", strjoin (notCalled, ", "));
  endif
endfunction

## matcherName finds, for the crop's first patch, the patch itself first and
## the others in a window around it by their distance, as a user calls it.
## Returns matcherName, or {} when the package has no such plug-in.
function called = check_matching (matcherName, crop)
  called = {};
  if (exist (matcherName) != 3)
    return;
  endif
  [positions, distances] = feval (matcherName, crop, 8, 1, 1, 4, 5);
  assert (positions(1), 1);
  assert (issorted (distances) && distances(1) == 0);
  patch = crop(positions(end) + (0:7)' + (0:7) * rows (crop));
  assert (distances(end), sumsq ((patch - crop(1:8, 1:8))(:)), 1e-9 * max (1, distances(end)));
  printf ("%s: the 5 nearest of 81 patches, the farthest at distance %.0f\n", matcherName,
          distances(end));
  called = {matcherName};
endfunction

## learnerName learns unit-norm factors of the 8x8 DCT's sizes from the
## mean-free overlapping patches of the crop, its least-squares updates never
## raising the error of the coding they start from.  Returns learnerName, or
## {} when the package has no such plug-in.
function called = check_learner (learnerName, crop, squaredTolerance)
  called = {};
  if (exist (learnerName) != 3)
    return;
  endif
  patches = image_to_blocks (crop, 8, 4);
  patches -= mean (mean (patches, 1), 2);
  [Y, X, history] = feval (learnerName, patches, [], [], squaredTolerance, [], 2);
  assert (size (Y), [8 16]);
  assert (size (X), [8 16]);
  assert (sumsq ([Y, X], 1), ones (1, 32), 1e-12);
  assert (history(:, 4) <= history(:, 1) * (1 + 1e-10));
  printf ("%s: 2 iterations on %d patches of 8x8, mean squared error %.2f, then %.2f\n",
          learnerName, size (patches, 3), history(1, 1), history(end, 4));
  called = {learnerName};
endfunction

## batchName coding every block at once gives the approximation that
## singleName (called with nOutputs outputs) gives for each block alone.
## Returns batchName, or {} when the package has no such plug-in.
function called = check_batch (batchName, singleName, nOutputs, blocks, dictionary, arguments)
  called = {};
  if (exist (batchName) != 3)
    return;
  endif
  [~, approx] = feval (batchName, blocks, dictionary, dictionary, arguments{:});
  outputs = cell (1, nOutputs);
  for iBlock = 1:size (blocks, 3)
    [outputs{:}] = feval (singleName, blocks(:, :, iBlock), dictionary, dictionary, arguments{:});
    assert (approx(:, :, iBlock), outputs{1}, -1e-12);
  endfor
  printf ("%s: %d blocks of 8x8, each as %s codes it alone\n", batchName,
          size (blocks, 3), singleName);
  called = {batchName};
endfunction

## The three-way plug-in, where the package has it: the blocks as cubes of
## depth 1 over a third factor of 1 give the two-way batch's approximations
## (to rounding: the batch codes its blocks in lock step).
function called = check_three_way (name, blocks, dictionary, squaredTolerance)
  called = {};
  if (exist (name) != 3)
    return;
  endif
  [~, approx] = TarvexBlocks_Mex (blocks, dictionary, dictionary, squaredTolerance);
  cubes = reshape (blocks, rows (blocks), columns (blocks), 1, size (blocks, 3));
  [~, approx3] = feval (name, cubes, dictionary, dictionary, 1, squaredTolerance);
  assert (reshape (approx3, size (approx)), approx, 1e-12 * max (abs (approx(:))));
  printf ("%s: %d cubes of 8x8x1 over a third factor of 1, as TarvexBlocks_Mex codes them\n",
          name, size (blocks, 3));
  called = {name};
endfunction

## A plug-in must resolve to its MEX file inside the package, a function to
## its .m file; help must give the text of the help file for both.
function check_help (fcn, category, installedDir)
  location = which (fcn);
  if (strcmp (category, "Plug-ins"))
    expectedEnd = [fcn ".mex"];
  else
    expectedEnd = [fcn ".m"];
  endif
  if (! strncmp (location, installedDir, numel (installedDir))
      || ! strcmp (location(max (1, end - numel (expectedEnd) + 1):end), expectedEnd))
    error ("%s resolves to '%s', not to the package's %s", fcn, location, expectedEnd);
  endif
  helpText = evalc (sprintf ("help %s", fcn));
  if (isempty (strfind (helpText, fcn)) || numel (strsplit (helpText, "\n")) < 5)
    error ("help %s gives no help:\n%s", fcn, helpText);
  endif
  printf ("%-20s %s, with help\n", fcn, location(numel (installedDir) + 2:end));
endfunction

function value = psnr_of (image, approx)
  value = 10 * log10 (255^2 / meansq (image(:) - approx(:)));
endfunction
