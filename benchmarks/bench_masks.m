## Times the masked batch pursuit (TarvexBlocks_Mex with masks) against the
## unmasked one on the same 255025 overlapping 8x8 patches of the 512x512
## photograph, means removed, 2x redundant DCT per side, with masks of 50%
## and 80% of the pixels missing at random (the inpainting example's seed):
##   - a budget of 4 atoms and no tolerance, so that both take the same
##     number of atoms: the cost of the masked steps themselves;
##   - the inpainting example's target, 5 grey levels RMS on the known
##     pixels (the unmasked call: on all 64 pixels of the complete patch).
## Each on 1 thread and on every core; the calls of a case run in turn,
## interleaved, 3 times, and the fastest run of each counts.
##
## Then what the projected pursuit would need for masks: its inner-product
## updates use the Gram matrix of the atoms, which under a mask is no longer
## separable (a 256 x 256 masked Gram per block). It times forming those
## Grams for a sample of the patches against QuenloBlocks_Mex and
## TarvexBlocks_Mex coding the same patches, complete and masked, to the
## same target.
##
## Environment:
##   PURSUIT_MEX_DIR   folder of the built plug-ins (default build-bench/mex)
## Run with one BLAS thread (OPENBLAS_NUM_THREADS=1), as scripts/bench.sh does.

1;

function seconds = fastest (calls, nRuns)
  seconds = Inf (1, numel (calls));
  for run = 1:nRuns
    for i = 1:numel (calls)
      started = tic ();
      calls{i} ();
      seconds(i) = min (seconds(i), toc (started));
    endfor
  endfor
endfunction

function nAtoms = atoms_of (varargin)
  [~, ~, nAtoms] = TarvexBlocks_Mex (varargin{:});
endfunction

script = [mfilename("fullpath"), ".m"];
root = fileparts (fileparts (script));
mexDir = getenv ("PURSUIT_MEX_DIR");
if (isempty (mexDir))
  mexDir = fullfile (root, "build-bench", "mex");
endif
addpath (fullfile (root, "examples"));
addpath (fullfile (root, "octave"));
addpath (mexDir);
nThreads = nproc ();
## With tolerance 0 (the 4-atom rows) a flat patch, or one with fewer known
## pixels than the budget, ends short of it as expected: that warning is off.
warning ("off", "TarvexBlocks_Mex:toleranceNotReached");
printf ("\nMasked batch pursuit: %d cores (nproc), OPENBLAS_NUM_THREADS=%s; load before: %s\n",
        nThreads, getenv ("OPENBLAS_NUM_THREADS"), strtrim (fileread ("/proc/loadavg")));
clean = read_grey (fullfile (root, "data", "camera.png"));
D = overcomplete_dct (8, 16);
rand ("state", 1);
draws = rand (size (clean));
complete = image_to_blocks (clean, 8, 1);
complete -= mean (mean (complete, 1), 2);
nPatches = size (complete, 3);
printf ("%d patches of 8 x 8, 256 atoms; fastest of 3 interleaved runs\n", nPatches);
printf ("%-14s %-22s %8s | %9s %9s %6s | %9s %9s %6s\n", "mask", "target", "atoms", "unmasked",
        "masked", "ratio", "unmasked", "masked", "ratio");
printf ("%-14s %-22s %8s | %27s | %27s\n", "", "", "(u / m)", "1 thread (s)",
        sprintf ("%d threads (s)", nThreads));
for missing = [0.5 0.8]
  known = draws >= missing;
  masks = image_to_blocks (double (known), 8, 1);
  nKnown = sum (sum (masks, 1), 2);
  patches = image_to_blocks (clean .* known, 8, 1);
  patches = (patches - sum (sum (patches, 1), 2) ./ max (nKnown, 1)) .* masks;
  logicalMasks = masks > 0;
  targets = {"4 atoms", 0, 4, 0;
             "5 grey levels RMS", 25 * 64, 0, 25 * nKnown(:)'};
  for t = 1:rows (targets)
    [name, tolU, No, tolM] = targets{t, :};
    nU = mean (atoms_of (complete, D, D, tolU, No, 1));
    nM = mean (atoms_of (patches, D, D, tolM, No, 1, logicalMasks));
    row = zeros (1, 4);
    for threads = {1, nThreads}
      s = fastest ({@() TarvexBlocks_Mex (complete, D, D, tolU, No, threads{1}),
                    @() TarvexBlocks_Mex (patches, D, D, tolM, No, threads{1}, logicalMasks)}, 3);
      row(end-3:end) = [row(3:4), s];
    endfor
    printf ("%-14s %-22s %3.2f/%3.2f | %9.3f %9.3f %5.2fx | %9.3f %9.3f %5.2fx\n",
            sprintf ("%.0f%% missing", 100 * missing), name, nU, nM, row(1), row(2),
            row(2) / row(1), row(3), row(4), row(4) / row(3));
  endfor
endfor

## The projected pursuit's masked Grams, on a sample of patches at 50%. The
## Gram of the masked atoms (a, b) and (c, d) is
##   sum over pixels (p, q) of W(p, q) Y(p, a) Y(p, c) X(q, b) X(q, d),
## so with P(p, (a, c)) = Y(p, a) Y(p, c) and Q(q, (b, d)) = X(q, b) X(q, d)
## all of them are P' * W * Q: two products per block, 256 * 8 * 256
## multiply-adds, the least any way of forming them costs.
known = draws >= 0.5;
masks = image_to_blocks (double (known), 8, 1);
patches = image_to_blocks (clean .* known, 8, 1);
sample = 1:50:nPatches;
nAtoms1 = columns (D);
P = reshape (D .* reshape (D, 8, 1, nAtoms1), 8, nAtoms1 ^ 2);
nRuns = 3;
gramSeconds = Inf;
for run = 1:nRuns
  started = tic ();
  for b = sample
    G = P' * (masks(:,:,b) * P);
  endfor
  gramSeconds = min (gramSeconds, toc (started) / numel (sample));
endfor
nKnownSample = sum (sum (masks(:,:,sample), 1), 2)(:)';
s = fastest ({@() QuenloBlocks_Mex (complete(:,:,sample), D, D, 5 * 8, [], [], [], [], [], 1),
              @() TarvexBlocks_Mex (complete(:,:,sample), D, D, 25 * 64, [], 1),
              @() TarvexBlocks_Mex (patches(:,:,sample), D, D, 25 * nKnownSample, [], 1,
                                    masks(:,:,sample))}, nRuns) / numel (sample);
printf ("\nThe projected pursuit with masks would need the Gram of the masked atoms per block;\n");
printf ("%d patches at 50%% missing, 5 grey levels RMS, one thread, microseconds per block:\n",
        numel (sample));
printf ("  masked Gram (256 x 256, P' * (W * Q) by the BLAS)  %8.1f\n", 1e6 * gramSeconds);
printf ("  QuenloBlocks_Mex, complete patches                 %8.1f  (the Gram alone: %.1fx)\n",
        1e6 * s(1), gramSeconds / s(1));
printf ("  TarvexBlocks_Mex, complete patches                 %8.1f\n", 1e6 * s(2));
printf ("  TarvexBlocks_Mex, masked                           %8.1f  (the Gram alone: %.1fx)\n",
        1e6 * s(3), gramSeconds / s(3));
printf ("load after: %s\n", strtrim (fileread ("/proc/loadavg")));
