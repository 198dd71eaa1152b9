## Times the batch plug-ins TarvexBlocks_Mex and QuenloBlocks_Mex on the block
## workloads of the 512x512 photograph, each beside a loop of one
## single-image call per block (Tarvex_Mex, Quenlo_Mex), the way a user
## without the batch plug-ins codes many blocks:
##   - its 4096 distinct 8x8 blocks and 1024 distinct 16x16 blocks,
##   - its 255025 overlapping 8x8 patches (every patch of stride 1),
## all to 40 dB, and the overlapping patches of the denoising example
## (noise of sigma 20, patch means removed, ||r||^2 <= 64 (1.15 sigma)^2).
## Dictionaries: the 2x redundant DCT per side. For each it prints blocks per
## second of the loop, of one batch call on one thread and of one on every
## core (nproc), the ratios, and whether all three chose the same atoms
## (the two batch calls bit for bit).
##
## A case that takes less than a second is repeated (at most 5 runs) and its
## fastest run counts.
##
## Environment:
##   PURSUIT_MEX_DIR   folder of the built plug-ins (default build-bench/mex)
##
## Run with one BLAS thread (OPENBLAS_NUM_THREADS=1), as scripts/bench.sh does:
## the batch plug-ins run their own threads.

1;

function image = load_photograph (root)
  image = double (imread (fullfile (root, "data", "camera.png")));
  assert (all (size (image) == [512, 512]), "bench_blocks: expected a 512x512 photograph");
endfunction

function workloads = block_workloads (image)
  squared40dB = @(side) side ^ 2 * 255 ^ 2 / 1e4;
  workloads = struct ("name", {}, "blocks", {}, "squaredTarget", {});
  workloads(end+1) = struct ("name", "8x8 blocks, 40 dB", "blocks", image_to_blocks (image, 8),
                             "squaredTarget", squared40dB (8));
  workloads(end+1) = struct ("name", "16x16 blocks, 40 dB", "blocks", image_to_blocks (image, 16),
                             "squaredTarget", squared40dB (16));
  workloads(end+1) = struct ("name", "8x8 patches, 40 dB", "blocks", image_to_blocks (image, 8, 1),
                             "squaredTarget", squared40dB (8));
  ## The denoising example's patches: its noise, seed and target.
  sigma = 20;
  randn ("state", 1);
  patches = image_to_blocks (image + sigma * randn (size (image)), 8, 1);
  workloads(end+1) = struct ("name", "8x8 patches, denoising",
                             "blocks", patches - mean (mean (patches, 1), 2),
                             "squaredTarget", 8 ^ 2 * (1.15 * sigma) ^ 2);
endfunction

## The outputs of coder's first run and its fastest time.
function [seconds, approx, nAtoms, coefficients] = best_time (coder)
  started = tic ();
  [approx, nAtoms, coefficients] = coder ();
  seconds = toc (started);
  total = seconds;
  for run = 2:5
    if (total >= 1)
      break;
    endif
    started = tic ();
    coder ();
    elapsed = toc (started);
    seconds = min (seconds, elapsed);
    total += elapsed;
  endfor
endfunction

function run_pursuit (pursuit, workloads, nThreads)
  printf ("\n%s (%s): %s once per block against %s\n", pursuit.batch, pursuit.label,
          pursuit.single, pursuit.batch);
  allThreads = sprintf ("%d threads", nThreads);
  printf ("%-24s %7s %9s | %9s %9s %11s | %9s %11s %12s %8s | %5s\n", "workload", "blocks",
          "atoms per", "loop", "1 thread", allThreads, "1 thread", allThreads, allThreads,
          "per", "same");
  printf ("%-24s %7s %9s | %9s %9s %11s | %9s %11s %12s %8s | %5s\n", "", "", "block",
          "blocks/s", "blocks/s", "blocks/s", "/ loop", "/ 1 thread", "/ loop", "core", "atoms");
  ## Load every plug-in outside the timing.
  code_blocks_one_by_one (pursuit, workloads(1).blocks(:, :, 1), overcomplete_dct (8, 16), 1);
  code_blocks (pursuit, workloads(1).blocks(:, :, 1), overcomplete_dct (8, 16), 1, 1);
  for w = workloads
    nBlocks = size (w.blocks, 3);
    side = rows (w.blocks);
    dictionary = overcomplete_dct (side, 2 * side);
    [tLoop, ~, nAtoms, cLoop] = best_time (@() code_blocks_one_by_one (pursuit, w.blocks,
                                                                      dictionary, w.squaredTarget));
    [tOne, aOne, ~, cOne] = best_time (@() code_blocks (pursuit, w.blocks, dictionary,
                                                       w.squaredTarget, 1));
    [tAll, aAll, ~, cAll] = best_time (@() code_blocks (pursuit, w.blocks, dictionary,
                                                       w.squaredTarget, nThreads));
    same = isequal (spones (cLoop), spones (cOne)) && isequal (cOne, cAll) && isequal (aOne, aAll);
    printf ("%-24s %7d %9.2f | %9s %9s %11s | %8.1fx %10.1fx %11.1fx %8.2f | %5s\n", w.name,
            nBlocks, mean (nAtoms), per_second (nBlocks / tLoop), per_second (nBlocks / tOne),
            per_second (nBlocks / tAll), tLoop / tOne, tOne / tAll, tLoop / tAll,
            tOne / tAll / nThreads, merge (same, "yes", "NO"));
  endfor
endfunction

script = [mfilename("fullpath"), ".m"];
root = fileparts (fileparts (script));
mexDir = getenv ("PURSUIT_MEX_DIR");
if (isempty (mexDir))
  mexDir = fullfile (root, "build-bench", "mex");
endif
## The build's copies of image_to_blocks and blocks_to_image come first, the
## sources are the fallback; the examples' helpers code the blocks.
addpath (fullfile (root, "examples"));
addpath (fullfile (root, "octave"));
addpath (mexDir);
nThreads = nproc ();
printf ("Block benchmarks: %d cores (nproc), OPENBLAS_NUM_THREADS=%s\n", nThreads,
        getenv ("OPENBLAS_NUM_THREADS"));
printf ("BLAS: %s\n", version ("-blas"));
printf ("Dictionaries: 2x redundant DCT per side. Loop: one single-image call per block from Octave;\n");
printf ("batch: one call for all blocks, on 1 thread and on %d threads. \"per core\": the %d-thread\n",
        nThreads, nThreads);
printf ("speed-up over 1 thread divided by %d. \"same atoms\": the loop and both batch calls chose the\n",
        nThreads);
printf ("same atoms for every block, and the two batch calls gave bit-identical outputs.\n");
workloads = block_workloads (load_photograph (root));
for pursuit = block_pursuits ()
  run_pursuit (pursuit, workloads, nThreads);
endfor
