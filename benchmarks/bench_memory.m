## Peak memory of Tarvex_Mex against the size of what it returns, on large
## single images of the photograph (2x redundant DCT-like dictionaries of
## 512 + 512 atoms at 256x256):
##   (a) no budget, a tolerance that a few hundred atoms reach;
##   (b) a budget of 300 atoms and tolerance 0;
## and, with PURSUIT_BENCH_LARGE set, (c) 512x512 over 1024 + 1024 atoms with
## a budget of 1000 (4 GiB of outputs; needs about 10 GiB).
##
## Each case runs in a child Octave of its own, whose growth of the resident
## high-water mark (VmHWM) during the call is its peak. Octave 7.3 copies
## every array a plug-in returns into its own storage when the call ends (a
## plug-in that only fills mxCreateDoubleMatrix outputs peaks at twice them
## too), so the peak seen from Octave includes that copy; the plug-in's own
## peak is the part before it.
##
## Environment: PURSUIT_MEX_DIR (the plug-ins measured, default
## build-bench/mex); PURSUIT_MEX_DIR_BEFORE, when set, measures those
## plug-ins too, side by side. PURSUIT_MEMORY_CASE is set for the children.

1;

function kb = peak_resident_kb ()
  status = fileread ("/proc/self/status");
  kb = str2double (regexp (status, 'VmHWM:\s*(\d+)', "tokens", "once"){1});
endfunction

function cases = memory_cases ()
  cases = struct ("name", {"256x256, no budget", "256x256, budget 300"},
                  "side", {256, 256}, "tolerance", {[], 0}, "budget", {0, 300});
  if (! isempty (getenv ("PURSUIT_BENCH_LARGE")))
    cases(end+1) = struct ("name", "512x512, budget 1000", "side", 512, "tolerance", 0,
                           "budget", 1000);
  endif
endfunction

## One case in this process: the peak growth and the size of the outputs.
function child (root, iCase)
  c = memory_cases ()(iCase);
  image = double (imread (fullfile (root, "data", "camera.png")));
  first = (rows (image) - c.side) / 2 + 1;
  I = image(first:first + c.side - 1, first:first + c.side - 1);
  addpath (fullfile (root, "octave"), "-end");  # the dictionary, whichever build is measured
  D = overcomplete_dct (c.side, 2 * c.side);
  tolerance = c.tolerance;
  if (isempty (tolerance))
    tolerance = numel (I) * 20 ^ 2;  # an RMS error of 20 grey levels
  endif
  before = peak_resident_kb ();
  started = tic ();
  try
    [A, iy, ix, B, c2, Q] = Tarvex_Mex (I, D, D, tolerance, c.budget);
    seconds = toc (started);
    outputBytes = 8 * (numel (A) + numel (B) + numel (Q) + 3 * numel (iy));
    printf ("%d %.3f %.0f %.1f\n", numel (iy), (peak_resident_kb () - before) / 1024,
            outputBytes / 2^20, seconds);
  catch err
    printf ("failed %s\n", strrep (err.message, " ", "_"));
  end_try_catch
endfunction

function report (root, script, mexDirs, labels)
  printf ("Peak memory of Tarvex_Mex (VmHWM growth during the call) against its outputs, %d cores\n",
          nproc ());
  printf ("%-22s %-8s %7s %12s %12s %10s %8s\n", "case", "build", "atoms", "outputs MiB",
          "peak MiB", "peak/out", "time s");
  cases = memory_cases ();
  for iCase = 1:numel (cases)
    for iDir = 1:numel (mexDirs)
      command = sprintf ("PURSUIT_MEMORY_CASE=%d OPENBLAS_NUM_THREADS=1 '%s' --norc --no-history --no-window-system --quiet --eval \"addpath ('%s'); source ('%s');\" 2>&1",
                         iCase, fullfile (OCTAVE_HOME (), "bin", "octave-cli"), mexDirs{iDir}, script);
      [~, output] = system (command);
      ## The child's own line is the last that starts with a count or "failed".
      lines = regexp (output, '^(failed|\d).*$', "match", "lineanchors");
      words = strsplit (strtrim (lines{end}), " ");
      if (strcmp (words{1}, "failed"))
        printf ("%-22s %-8s %s\n", cases(iCase).name, labels{iDir}, strrep (words{2}, "_", " "));
      else
        v = str2double (words);
        printf ("%-22s %-8s %7d %12.0f %12.0f %10.2f %8.1f\n", cases(iCase).name, labels{iDir},
                v(1), v(3), v(2), v(2) / v(3), v(4));
      endif
    endfor
  endfor
  printf ("Octave copies the returned arrays when the call ends, which alone makes the peak twice the\n");
  printf ("outputs; a plug-in's own part of the peak is the rest.\n");
endfunction

script = [mfilename("fullpath"), ".m"];
root = fileparts (fileparts (script));
if (! isempty (getenv ("PURSUIT_MEMORY_CASE")))
  child (root, str2double (getenv ("PURSUIT_MEMORY_CASE")));
else
  mexDir = getenv ("PURSUIT_MEX_DIR");
  if (isempty (mexDir))
    mexDir = fullfile (root, "build-bench", "mex");
  endif
  mexDirs = {mexDir};
  labels = {"now"};
  if (! isempty (getenv ("PURSUIT_MEX_DIR_BEFORE")))
    mexDirs = [{getenv("PURSUIT_MEX_DIR_BEFORE")}, mexDirs];
    labels = [{"before"}, labels];
  endif
  report (root, script, mexDirs, labels);
endif
