## -*- texinfo -*-
## @deftypefn  {} {} approximate_image ()
## @deftypefnx {} {} approximate_image (@var{imagePath})
## @deftypefnx {} {} approximate_image (@var{imagePath}, @var{blockSize})
## @deftypefnx {} {} approximate_image (@var{imagePath}, @var{blockSize}, @var{outputPath})
## @deftypefnx {} {@var{result} =} approximate_image (@dots{})
## Approximate a photograph block by block with both pursuits and compare
## them, and compare one call per block with one call for all blocks.
##
## The image (any format imread reads; colour is converted to grey) is cut
## into distinct @var{blockSize}-by-@var{blockSize} blocks (default 8) by
## image_to_blocks; when a side is not a multiple of the block size, the
## last row or column of blocks is aligned to the image edge and overlaps
## its neighbour, and blocks_to_image averages the overlap.  Every block is
## coded over a separable dictionary of 2x redundant overcomplete DCT atoms,
## once by orthogonal matching pursuit and once by matching pursuit with a
## projection pass, both aiming at a PSNR of 35 dB.
##
## Each pursuit codes the blocks three ways: with one call of the
## single-image plug-in per block (Tarvex_Mex, Quenlo_Mex), and with one call
## of the batch plug-in for all blocks (TarvexBlocks_Mex, QuenloBlocks_Mex) on
## one thread and on every core (the fastest of three runs each).  Their
## times, blocks per second and results are printed side by side (the three
## give the same atoms and PSNR), then
## the sparsity, PSNR and time of both pursuits, and original | orthogonal
## pursuit | projected pursuit are written next to each other, labelled, as
## a PNG to @var{outputPath} (default out/approximation.png in the project):
## each panel the whole image above a magnified crop of its centre (a
## quarter of its smaller side, each pixel a square), where the blocks'
## approximations differ at screen size.
## The plug-ins and image_to_blocks must be on the path.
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
  pursuits = block_pursuits ();
  needed = [{pursuits.single}, {pursuits.batch}];
  if (! all (cellfun (@(name) exist (name) == 3, needed)) || exist ("image_to_blocks") != 2)
    error ("approximate_image: put the folder of the plug-ins (%s) and of image_to_blocks on the path",
           strjoin (needed, ", "));
  endif

  image = read_grey (imagePath);
  if (any (size (image) < blockSize))
    error ("approximate_image: the image (%d x %d) is smaller than one block of %d x %d",
           rows (image), columns (image), blockSize, blockSize);
  endif
  dictionary = overcomplete_dct (blockSize, 2 * blockSize);
  blocks = image_to_blocks (image, blockSize);
  nThreads = nproc ();

  ## A block whose squared residual norm stays below nPixels * MSE has at
  ## most that MSE, so every block, and the whole image, reaches the target.
  targetPsnr = 35;
  squaredTarget = blockSize ^ 2 * 255 ^ 2 / 10 ^ (targetPsnr / 10);

  printf ("%s: %d x %d pixels, %d x %d blocks, %d x %d atoms per block (2x redundant DCT per side)\n",
          project_relative (imagePath), rows (image), columns (image), blockSize, blockSize,
          2 * blockSize, 2 * blockSize);
  if (any (mod (size (image), blockSize)))
    printf ("(the last row or column of blocks is aligned to the image edge; the overlap is averaged)\n");
  endif
  printf ("target PSNR %g dB: squared residual norm per block below %.4g\n",
          targetPsnr, squaredTarget);

  result = struct ("name", {pursuits.batch}, "atomsPerBlock", 0, "fractionOfPixels", 0,
                   "psnr", 0, "seconds", 0, "secondsLoop", 0, "secondsOneThread", 0);
  approximations = cell (1, numel (pursuits));
  for p = 1:numel (pursuits)
    runs = code_three_ways (pursuits(p), blocks, dictionary, squaredTarget, nThreads);
    for r = 1:numel (runs)
      runs(r).psnr = psnr_of (image, blocks_to_image (runs(r).approx, size (image), blockSize));
    endfor
    print_three_ways (pursuits(p), runs, size (blocks, 3), blockSize, nThreads);
    approximations{p} = blocks_to_image (runs(end).approx, size (image), blockSize);
    result(p).atomsPerBlock = mean (runs(end).nAtoms);
    result(p).fractionOfPixels = sum (runs(end).nAtoms) / numel (image);
    result(p).psnr = runs(end).psnr;
    result(p).seconds = runs(end).seconds;
    result(p).secondsLoop = runs(1).seconds;
    result(p).secondsOneThread = runs(2).seconds;
  endfor

  print_side_by_side (pursuits, result, nThreads);
  labels = [{"original"}, arrayfun(@(p, r) sprintf ("%s (%s): %.2f dB\n%.2f atoms per block",
                                                    p.batch, p.label, r.psnr, r.atomsPerBlock),
                                   pursuits, result, "UniformOutput", false)];
  panels = cellfun (@with_zoom, [{image}, approximations], "UniformOutput", false);
  write_labelled_panels (outputPath, panels, labels);
  printf ("wrote %s (original | %s | %s, labelled)\n", outputPath, pursuits.batch);
  if (nargout == 0)
    clear result;
  endif
endfunction

## The pursuit's blocks coded with one single-image call per block, with one
## batch call on one thread and with one on nThreads threads, in that order.
## Each plug-in is called once first on one block, so that loading it is not
## timed, and each way runs kRuns times: the fastest run counts, which keeps
## other work on the machine out of the comparison.
function runs = code_three_ways (pursuit, blocks, dictionary, squaredTarget, nThreads)
  kRuns = 3;
  code_blocks_one_by_one (pursuit, blocks(:, :, 1), dictionary, squaredTarget);
  code_blocks (pursuit, blocks(:, :, 1), dictionary, squaredTarget, 1);
  coders = {@() code_blocks_one_by_one(pursuit, blocks, dictionary, squaredTarget)
            @() code_blocks(pursuit, blocks, dictionary, squaredTarget, 1)
            @() code_blocks(pursuit, blocks, dictionary, squaredTarget, nThreads)};
  runs = struct ("approx", cell (1, 3), "nAtoms", [], "coefficients", [], "seconds", 0,
                 "psnr", 0);
  for r = 1:3
    runs(r).seconds = Inf;
    for run = 1:kRuns
      started = tic ();
      [runs(r).approx, runs(r).nAtoms, runs(r).coefficients] = coders{r} ();
      runs(r).seconds = min (runs(r).seconds, toc (started));
    endfor
  endfor
endfunction

function print_three_ways (pursuit, runs, nBlocks, blockSize, nThreads)
  names = {sprintf("%s, one call per block", pursuit.single)
           sprintf("%s, 1 thread", pursuit.batch)
           sprintf("%s, %d thread%s", pursuit.batch, nThreads, repmat ("s", 1, nThreads > 1))};
  printf ("\n%s (%s), %d blocks of %d x %d, %d core%s:\n", pursuit.batch, pursuit.label, nBlocks,
          blockSize, blockSize, nThreads, repmat ("s", 1, nThreads > 1));
  printf ("  %-36s %9s %10s %8s %8s %10s\n", "", "time (s)", "blocks/s", "vs loop", "atoms",
          "PSNR (dB)");
  for r = 1:numel (runs)
    printf ("  %-36s %9.3f %10s %7.1fx %8d %10.2f\n", names{r}, runs(r).seconds,
            per_second (nBlocks / runs(r).seconds), runs(1).seconds / runs(r).seconds,
            sum (runs(r).nAtoms), runs(r).psnr);
  endfor
  loop = runs(1).coefficients;
  batch = runs(2).coefficients;
  if (isequal (spones (loop), spones (batch)))
    printf ("  the same atoms for every block, coefficients within %.1e of the largest; ",
            full (max (abs (loop(:) - batch(:)))) / max (full (max (abs (batch(:)))), realmin));
  else
    printf ("  the loop and the batch call chose DIFFERENT atoms; ");
  endif
  if (isequal (runs(2).coefficients, runs(3).coefficients) && isequal (runs(2).approx, runs(3).approx))
    printf ("both batch calls bit-identical\n");
  else
    printf ("the batch calls DIFFER\n");
  endif
endfunction

function print_side_by_side (pursuits, result, nThreads)
  printf ("\n%-26s", "");
  printf ("%36s", arrayfun (@(p) sprintf ("%s (%s)", p.batch, p.label), pursuits,
                            "UniformOutput", false){:});
  printf ("\n%-26s", "atoms per block");
  printf ("%36.2f", result.atomsPerBlock);
  printf ("\n%-26s", "fraction of pixels");
  printf ("%35.1f%%", 100 * [result.fractionOfPixels]);
  printf ("\n%-26s", "PSNR (dB)");
  printf ("%36.2f", result.psnr);
  printf ("\n%-26s", sprintf ("wall time, %d threads (s)", nThreads));
  printf ("%36.3f", result.seconds);
  printf ("\n\n");
endfunction

## The image above a magnified crop of its centre, as wide as the image (the
## crop's side a quarter of the image's smaller side, each pixel a square of
## whole pixels), a white band between, white beside the crop: the same
## place and size in every panel.
function panel = with_zoom (image)
  [rows, cols] = size (image);
  side = max (1, floor (min (rows, cols) / 4));
  zoom = max (1, floor (cols / side));
  first = floor (([rows, cols] - side) / 2) + 1;
  crop = image(first(1) + (0:side-1), first(2) + (0:side-1));
  magnified = kron (crop, ones (zoom));
  below = 255 * ones (side * zoom, cols);
  below(:, 1:side * zoom) = magnified;
  panel = [image; 255 * ones(8, cols); below];
endfunction

