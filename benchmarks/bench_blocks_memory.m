## Peak memory of TarvexBlocks_Mex against the size of what it returns: every
## overlapping 8x8 patch of the photograph (255,025 patches) over the 2x
## redundant DCT, to 40 dB per patch, all three outputs.
##
## The call runs in a child Octave, whose growth of the resident high-water
## mark (VmHWM) during the call is its peak; the patches are made, and the
## high-water mark reset to what is resident, before the call. Octave 7.3 copies every array a
## plug-in returns into its own storage when the call ends, so that copy is
## part of the peak seen from Octave.
##
## Environment: PURSUIT_MEX_DIR (the plug-ins measured, default
## build-bench/mex), PURSUIT_THREADS (default: every core).

1;

function kb = peak_resident_kb ()
  status = fileread ("/proc/self/status");
  kb = str2double (regexp (status, 'VmHWM:\s*(\d+)', "tokens", "once"){1});
endfunction

## Resets the high-water mark to what is resident now (Linux: "5" to
## clear_refs), so that the growth counts from here, not from an earlier peak.
function reset_peak ()
  fid = fopen ("/proc/self/clear_refs", "w");
  fputs (fid, "5");
  fclose (fid);
endfunction

function child (root)
  I = double (imread (fullfile (root, "data", "camera.png")));
  blocks = image_to_blocks (I, 8, 1);
  [s, f] = ndgrid (0:7, 0:15);
  D = cos (pi * (2 * s + 1) .* f / 32);
  D ./= sqrt (sumsq (D, 1));
  nThreads = shown = str2double (getenv ("PURSUIT_THREADS"));
  if (isnan (nThreads))
    nThreads = [];
    shown = nproc ();
  endif
  reset_peak ();
  before = peak_resident_kb ();
  started = tic ();
  [C, A, nAtoms] = TarvexBlocks_Mex (blocks, D, D, 64 * 255 ^ 2 / 1e4, [], nThreads);
  seconds = toc (started);
  peak = (peak_resident_kb () - before) * 1024;
  ## C as Octave holds it: a value and a row index per entry, a column start per column.
  sizeC = 16 * nnz (C) + 8 * (columns (C) + 1);
  outputs = sizeC + 8 * numel (A) + 8 * numel (nAtoms);
  printf ("%d patches, %d threads: C %.1f M entries (%.0f MB), A %.0f MB; peak %.0f MB above the start, %.2fx the outputs (%.0f MB), %.2f s\n",
          columns (C), shown, nnz (C) / 1e6, sizeC / 1e6, 8 * numel (A) / 1e6,
          peak / 1e6, peak / outputs, outputs / 1e6, seconds);
endfunction

script = [mfilename("fullpath"), ".m"];
root = fileparts (fileparts (script));
if (! isempty (getenv ("PURSUIT_MEMORY_CHILD")))
  child (root);
else
  mexDir = getenv ("PURSUIT_MEX_DIR");
  if (isempty (mexDir))
    mexDir = fullfile (root, "build-bench", "mex");
  endif
  command = sprintf ("PURSUIT_MEMORY_CHILD=1 OPENBLAS_NUM_THREADS=1 '%s' --norc --no-history --no-window-system --quiet --eval \"addpath ('%s'); source ('%s');\" 2>&1",
                     fullfile (OCTAVE_HOME (), "bin", "octave-cli"), mexDir, script);
  [~, output] = system (command);
  printf ("%s", output);
endif
