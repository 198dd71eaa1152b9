## -*- texinfo -*-
## @deftypefn  {} {} denoise_photograph ()
## @deftypefnx {} {} denoise_photograph (@var{imagePath})
## @deftypefnx {} {} denoise_photograph (@var{imagePath}, @var{outputPath})
## @deftypefnx {} {@var{result} =} denoise_photograph (@dots{})
## Denoise a photograph by sparse coding of all its overlapping patches.
##
## Gaussian noise of standard deviation 20 grey levels, from a fixed seed,
## is added to the image (default data/camera.png).  Every overlapping 8x8
## patch of the noisy image (image_to_blocks with stride 1: 255025 patches
## of a 512x512 image) has its mean subtracted, is coded by one call of
## TarvexBlocks_Mex over the separable 2x redundant DCT (16 atoms per side,
## 256 atoms) until its squared residual norm is at most 64 * (1.15 * 20)^2,
## that is until the residual is about as large as the noise, and gets its
## mean back; blocks_to_image averages the overlapping patches into the
## denoised image.  This is the classic overcomplete-DCT denoising baseline
## (gain 1.15, overlaps averaged), without its final blend with the noisy
## image.
##
## Then it learns a separable dictionary of the same shape from the noisy
## patches themselves (LearnSeparable_Mex from the same DCT, every 4th
## patch, 20 iterations, the same tolerance), denoises the image again with
## it, and prints both results side by side.
##
## Last it denoises the image with denoise_image, which codes groups of
## similar patches together (TarvexGroups_Mex over the same DCT).
##
## Prints the PSNR of the noisy and of the denoised images against the
## original, the atoms per patch and the times, and writes noisy | denoised
## with the DCT | denoised with the learned dictionary | denoised by groups
## of similar patches, labelled, as a PNG to
## @var{outputPath} (default out/denoising.png in the project), and the
## atoms of both dictionaries to dictionary.png beside it.  @var{result}
## holds the figures printed.
## @end deftypefn

function result = denoise_photograph (imagePath, outputPath)
  projectRoot = fileparts (fileparts (mfilename ("fullpath")));
  if (nargin < 1 || isempty (imagePath))
    imagePath = fullfile (projectRoot, "data", "camera.png");
  endif
  if (nargin < 2 || isempty (outputPath))
    outputPath = fullfile (projectRoot, "out", "denoising.png");
  endif
  sigma = 20;
  seed = 1;
  side = 8;
  gain = 1.15;

  clean = read_grey (imagePath);
  randn ("state", seed);
  noisy = clean + sigma * randn (size (clean));
  dictionary = overcomplete_dct (side, 2 * side);
  squaredTarget = side ^ 2 * (gain * sigma) ^ 2;
  nThreads = nproc ();
  trainingStride = 4;
  nIterations = 20;

  started = tic ();
  patches = image_to_blocks (noisy, side, 1);
  means = mean (mean (patches, 1), 2);
  patches -= means;
  [denoised, dct] = denoise_with (patches, means, dictionary, dictionary, squaredTarget, nThreads,
                                  size (noisy), side);
  result.seconds = toc (started);
  result.codingSeconds = dct.codingSeconds;
  result.nPatches = size (patches, 3);
  result.atomsPerPatch = dct.atomsPerPatch;
  result.psnrNoisy = psnr_of (clean, noisy);
  result.psnrDenoised = psnr_of (clean, denoised);

  printf ("\nDenoising %s: Gaussian noise of sigma %g (seed %d), %d overlapping %d x %d patches,\n",
          project_relative (imagePath), sigma, seed, result.nPatches, side, side);
  printf ("each coded by TarvexBlocks_Mex over the 2x redundant DCT (%d atoms) to ||r||^2 <= %d * (%.2f * %g)^2:\n",
          columns (dictionary) ^ 2, side ^ 2, gain, sigma);
  printf ("  PSNR noisy %.2f dB, denoised %.2f dB; %.2f atoms per patch\n", result.psnrNoisy,
          result.psnrDenoised, result.atomsPerPatch);
  printf ("  coding %.2f s on %d threads (%s patches/s), %.2f s with cutting and averaging the patches\n",
          result.codingSeconds, nThreads, per_second (result.nPatches / result.codingSeconds),
          result.seconds);

  ## A dictionary learned from the noisy patches themselves, from the DCT.
  training = patches(:, :, 1:trainingStride:end);
  learningStarted = tic ();
  [Y, X] = LearnSeparable_Mex (training, dictionary, dictionary, squaredTarget, [], nIterations,
                               nThreads);
  result.learningSeconds = toc (learningStarted);
  [denoisedLearned, learned] = denoise_with (patches, means, Y, X, squaredTarget, nThreads,
                                             size (noisy), side);
  result.atomsPerPatchLearned = learned.atomsPerPatch;
  result.psnrLearned = psnr_of (clean, denoisedLearned);
  printf ("\nA separable dictionary learned from the noisy patches (LearnSeparable_Mex, %d + %d atoms of %d,\n",
          columns (Y), columns (X), side);
  printf ("%d iterations on every %dth patch, %d of them, from the DCT, the same tolerance):\n",
          nIterations, trainingStride, size (training, 3));
  printf ("                                 PSNR (dB)  atoms/patch  learning (s)  coding (s)\n");
  printf ("  2x redundant DCT                   %6.2f       %6.2f             -      %6.2f\n",
          result.psnrDenoised, result.atomsPerPatch, result.codingSeconds);
  printf ("  learned separable                  %6.2f       %6.2f        %6.2f      %6.2f\n",
          result.psnrLearned, result.atomsPerPatchLearned, result.learningSeconds,
          learned.codingSeconds);

  ## Groups of similar patches, every patch of a group over the same atoms.
  groupsStarted = tic ();
  denoisedGroups = denoise_image (noisy, sigma);
  result.groupsSeconds = toc (groupsStarted);
  result.psnrGroups = psnr_of (clean, denoisedGroups);
  printf ("\nGroups of 16 similar patches coded together (denoise_image, TarvexGroups_Mex over the DCT):\n");
  printf ("  PSNR %.2f dB in %.2f s\n", result.psnrGroups, result.groupsSeconds);

  write_labelled_panels (outputPath, {noisy, denoised, denoisedLearned, denoisedGroups},
                         {sprintf("noisy (sigma %g): %.2f dB", sigma, result.psnrNoisy),
                          sprintf("2x redundant DCT: %.2f dB\n%.2f atoms per 8x8 patch",
                                  result.psnrDenoised, result.atomsPerPatch),
                          sprintf("learned separable: %.2f dB\n%.2f atoms per 8x8 patch",
                                  result.psnrLearned, result.atomsPerPatchLearned),
                          sprintf("groups of similar patches: %.2f dB\n(denoise_image)",
                                  result.psnrGroups)});
  printf ("wrote %s (noisy | denoised with the DCT | with the learned dictionary | by groups, labelled)\n",
          outputPath);
  dictionaryPath = fullfile (fileparts (outputPath), "dictionary.png");
  write_dictionary_tiles (dictionaryPath, {{dictionary, dictionary}, {Y, X}},
                          {"2x redundant DCT: y * x' for every pair", ...
                           sprintf("learned separable (%d iterations)", nIterations)});
  printf ("wrote %s (the atoms y * x' of the DCT | of the learned dictionary)\n", dictionaryPath);
  if (nargout == 0)
    clear result;
  endif
endfunction

## Codes the mean-free patches over Y, X and averages them back with their
## means into the image.
function [denoised, figures] = denoise_with (patches, means, Y, X, squaredTarget, nThreads,
                                             imageSize, side)
  codingStarted = tic ();
  [~, approx, nAtoms] = TarvexBlocks_Mex (patches, Y, X, squaredTarget, [], nThreads);
  figures.codingSeconds = toc (codingStarted);
  figures.atomsPerPatch = mean (nAtoms);
  denoised = blocks_to_image (approx + means, imageSize, side, 1);
endfunction
