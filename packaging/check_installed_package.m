## -*- texinfo -*-
## @deftypefn {} {} check_installed_package (@var{name}, @var{imagePath})
## Checks the loaded package @var{name} as a user meets it: every plug-in its
## INDEX lists is a MEX file of the package with its help, every function
## has its help, and both pursuits approximate a crop of the photograph at
## @var{imagePath} to the tolerance asked (and the batch plug-ins, where
## there, as the single-image ones do).  Errors on the first failure.
## @end deftypefn

function check_installed_package (name, imagePath)
  [descriptions, ~] = pkg ("describe", name);
  installedDir = pkg ("list", name){1}.dir;
  for category = descriptions{1}.provides
    for iFunction = 1:numel (category{1}.functions)
      check_help (category{1}.functions{iFunction}, category{1}.category, installedDir);
    endfor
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

  ## The batch plug-ins, where the package has them, code each 8x8 block of
  ## the crop as the single-image plug-ins code it alone.
  if (exist ("image_to_blocks") == 2)
    blocks = image_to_blocks (crop, 8);
    dictionary = overcomplete_dct (8, 16);
    squaredTolerance = 64 * 255^2 / 10^3;
    tolerance = sqrt (squaredTolerance);
    check_batch ("TarvexBlocks_Mex", "Tarvex_Mex", 6, blocks, dictionary, {squaredTolerance});
    check_batch ("QuenloBlocks_Mex", "Quenlo_Mex", 4, blocks, dictionary,
                 {tolerance, [], tolerance / 100, 0});
  endif
endfunction

## batchName coding every block at once gives the approximation that
## singleName (called with nOutputs outputs) gives for each block alone.
function check_batch (batchName, singleName, nOutputs, blocks, dictionary, arguments)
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
