## Times Tarvex_Mex and Quenlo_Mex on a photograph beside the plain Octave
## versions of the same two pursuits, reference_omp2d and reference_mp2d:
##   (a) every 8x8 and every 16x16 block of the 512x512 photograph,
##   (b) one 64x64 crop to 200 atoms and one 128x128 crop to 400 atoms,
## all over 2x redundant DCT-like dictionaries, and prints time ratios,
## atoms per second, peak memory and the time per step as atoms are added.
##
## Each implementation runs each case in a child Octave of its own, so that
## its peak resident memory (VmHWM) is its own and not that of whatever ran
## before; the child hands its figures and results back in a file.
##
## Environment:
##   PURSUIT_MEX_DIR   folder of the built plug-ins (default build-bench/mex)
##   PURSUIT_BENCH_OLD_MEX   folder of a Quenlo_Mex built before a change: the
##                     benchmark adds it beside the current one (optional)
##   PURSUIT_BENCH_RECORD, PURSUIT_BENCH_BASELINE, PURSUIT_BENCH_OLD_MEX   see the
##                     results check below
##   PURSUIT_BENCH_CASE, PURSUIT_BENCH_OUT   set only for the child runs
##
## Run with one BLAS thread (OPENBLAS_NUM_THREADS=1), as scripts/bench.sh does.

1;

## ---------------------------------------------------------------- set-up

function image = load_photograph (root)
  file = fullfile (root, "data", "camera.png");
  if (! exist (file, "file"))
    error ("bench_pursuits: %s not found", file);
  endif
  image = double (imread (file));
endfunction

## Blocks are coded to an RMS error of kBlockRms grey levels; the orthogonal
## pursuit bounds the squared residual norm, the projected one the norm.
function value = kBlockRms ()
  value = 4;
endfunction

## The plain Octave references are run on every kReferenceStride-th block
## only, and their block totals are scaled up from that sample. Blocks are
## numbered column-major; a stride prime to the number of blocks per side
## makes the sample visit every row and every column of blocks.
function value = kReferenceStride ()
  value = 17;
endfunction

function cases = benchmark_cases (image)
  cases = struct ("name", {}, "blockSide", {}, "region", {}, "budget", {});
  cases(end+1) = struct ("name", "8x8 blocks", "blockSide", 8, "region", {{1:512, 1:512}}, "budget", 0);
  cases(end+1) = struct ("name", "16x16 blocks", "blockSide", 16, "region", {{1:512, 1:512}}, "budget", 0);
  cases(end+1) = struct ("name", "64x64 crop", "blockSide", 64, "region", {{225:288, 225:288}}, "budget", 200);
  cases(end+1) = struct ("name", "128x128 crop", "blockSide", 128, "region", {{193:320, 193:320}}, "budget", 400);
  assert (all (size (image) == [512, 512]), "bench_pursuits: expected a 512x512 photograph");
endfunction

## ---------------------------------------------------------------- one run

function kb = peak_resident_kb ()
  kb = NaN;
  [fid, ~] = fopen ("/proc/self/status", "r");
  if (fid < 0)
    return;
  endif
  status = fread (fid, Inf, "char=>char")';
  fclose (fid);
  match = regexp (status, 'VmHWM:\s*(\d+)', "tokens", "once");
  if (! isempty (match))
    kb = str2double (match{1});
  endif
endfunction

## One pursuit of block b by implementation impl. Blocks of a whole-image case
## get the RMS tolerance and no budget; a crop runs to its budget. seconds is
## the time of the implementation's own call, without this function's work
## around it (on 8x8 blocks that work is of the order of a plug-in call).
function [approx, indices, nProj, seconds] = pursue (impl, b, D, budget)
  nProj = 0;
  if (budget == 0)
    squaredTolerance = numel (b) * kBlockRms () ^ 2;
  else
    squaredTolerance = 0;
  endif
  tolerance = sqrt (squaredTolerance);
  mpBudget = mp_budget (b, budget);
  switch (impl)
    case "Tarvex_Mex"
      ## The gateway insists on six outputs: the bases come back too.
      started = tic ();
      [approx, iy, ix, ~, ~, ~] = Tarvex_Mex (b, D, D, squaredTolerance, budget);
      seconds = toc (started);
      indices = [iy; ix];
    case "reference_omp2d"
      started = tic ();
      [approx, iy, ix] = reference_omp2d (b, D, D, squaredTolerance, budget);
      seconds = toc (started);
      indices = [iy; ix];
    case "Quenlo_Mex"
      started = tic ();
      [approx, ic, ir, ~, nProj] = Quenlo_Mex (b, D, D, tolerance, mpBudget);
      seconds = toc (started);
      indices = [ic; ir];
    case "reference_mp2d"
      started = tic ();
      [approx, ic, ir, ~, nProj] = reference_mp2d (b, D, D, tolerance, mpBudget);
      seconds = toc (started);
      indices = [ic; ir];
    case "Quenlo_Mex_old"
      started = tic ();
      [approx, ic, ir, ~, nProj] = Quenlo_Mex_old (b, D, D, tolerance, mpBudget);
      seconds = toc (started);
      indices = [ic; ir];
    otherwise
      error ("bench_pursuits: unknown implementation %s", impl);
  endswitch
endfunction

## The projected pursuit's budget counts distinct atoms and has no "none";
## without a budget a block may use as many atoms as it has pixels.
function budget = mp_budget (b, budget)
  if (budget == 0)
    budget = numel (b);
  endif
endfunction

## A first, tiny call loads the plug-in (or parses the script) outside the
## timing, without raising the memory high-water mark.
function warm_up (impl)
  pursue (impl, magic (4), overcomplete_dct (4, 8), 1);
endfunction

function result = run_case (impl, c, image)
  region = image(c.region{1}, c.region{2});
  n = c.blockSide;
  D = overcomplete_dct (n, 2 * n);
  nBlocksPerSide = rows (region) / n;
  blocks = 1:nBlocksPerSide ^ 2;
  if (strncmp (impl, "reference", 9) && numel (blocks) > 1)
    blocks = 1:kReferenceStride ():numel (blocks);
  endif

  warm_up (impl);

  result.blocks = blocks;
  result.nBlocks = nBlocksPerSide ^ 2;
  result.seconds = zeros (1, numel (blocks));
  result.indices = cell (1, numel (blocks));
  result.approx = cell (1, numel (blocks));
  result.nProj = 0;
  result.hwmBeforeKb = peak_resident_kb ();
  for i = 1:numel (blocks)
    [blockRow, blockColumn] = ind2sub ([nBlocksPerSide, nBlocksPerSide], blocks(i));
    b = region((blockRow - 1) * n + (1:n), (blockColumn - 1) * n + (1:n));
    [result.approx{i}, result.indices{i}, nProj, result.seconds(i)] = pursue (impl, b, D, c.budget);
    result.nProj += nProj;
  endfor
  result.hwmAfterKb = peak_resident_kb ();
endfunction

## ---------------------------------------------------------------- children

function octave = octave_binary ()
  octave = fullfile (OCTAVE_HOME (), "bin", "octave-cli");
  if (! exist (octave, "file"))
    octave = "octave-cli";
  endif
endfunction

function result = run_in_child (script, impl, iCase)
  out = [tempname(), ".bin"];
  command = sprintf ("PURSUIT_BENCH_CASE='%s %d' PURSUIT_BENCH_OUT='%s' '%s' --norc --no-window-system --quiet '%s' 2>&1",
                     impl, iCase, out, octave_binary (), script);
  [status, output] = system (command);
  if (status != 0 || ! exist (out, "file"))
    error ("bench_pursuits: the run of %s on case %d failed:\n%s", impl, iCase, output);
  endif
  loaded = load (out);
  delete (out);
  result = loaded.result;
endfunction

## The plug-in of PURSUIT_BENCH_OLD_MEX (a build before a change) under the
## name Quenlo_Mex_old, from a copy in a temporary folder; returns the folder.
function folder = add_old_plugin ()
  folder = tempname ();
  mkdir (folder);
  copyfile (fullfile (getenv ("PURSUIT_BENCH_OLD_MEX"), "Quenlo_Mex.mex"),
            fullfile (folder, "Quenlo_Mex_old.mex"));
  addpath (folder);
endfunction

function remove_old_plugin (folder)
  rmpath (folder);
  confirm_recursive_rmdir (false, "local");
  rmdir (folder, "s");
endfunction

function child_main (table, image)
  words = strsplit (table, " ");
  if (strcmp (words{1}, "Quenlo_Mex_old"))
    add_old_plugin ();
  endif
  cases = benchmark_cases (image);
  result = run_case (words{1}, cases(str2double (words{2})), image);
  save ("-binary", getenv ("PURSUIT_BENCH_OUT"), "result");
endfunction

## ---------------------------------------------------------------- report

function text = with_prefix (value)
  if (value >= 1e6)
    text = sprintf ("%.2fM", value / 1e6);
  elseif (value >= 1e3)
    text = sprintf ("%.1fk", value / 1e3);
  else
    text = sprintf ("%.1f", value);
  endif
endfunction

## Figures of one implementation on the blocks it ran, and its totals scaled
## to all blocks of the case.
function s = summarise (r)
  s.atoms = sum (cellfun (@columns, r.indices));
  s.seconds = sum (r.seconds);
  s.scale = r.nBlocks / numel (r.blocks);
  s.peakMiB = (r.hwmAfterKb - r.hwmBeforeKb) / 1024;
  s.atomsPerSecond = s.atoms / s.seconds;
endfunction

## Whether the plug-in chose the same atoms as the reference on every block
## the reference ran, and the largest relative difference of approximations.
function [same, relDiff] = agreement (plugin, reference)
  same = true;
  relDiff = 0;
  for i = 1:numel (reference.blocks)
    j = find (plugin.blocks == reference.blocks(i));
    same = same && isequal (plugin.indices{j}, reference.indices{i});
    a = plugin.approx{j};
    relDiff = max (relDiff, norm (a - reference.approx{i}, "fro") / max (norm (a, "fro"), realmin));
  endfor
endfunction

function print_comparison (script, title, plugin, reference, cases)
  printf ("\n%s\n", title);
  printf ("%-14s %8s %10s %12s %8s %12s %12s %9s %9s %6s %9s\n", "case", "atoms", "plug-in s",
          "reference s", "ratio", "plug-in", "reference", "plug-in", "reference", "same", "max rel");
  printf ("%-14s %8s %10s %12s %8s %12s %12s %9s %9s %6s %9s\n", "", "", "", "", "ref/plug",
          "atoms/s", "atoms/s", "peak MiB", "peak MiB", "atoms", "diff");
  for iCase = 1:numel (cases)
    p = run_in_child (script, plugin, iCase);
    r = run_in_child (script, reference, iCase);
    sp = summarise (p);
    sr = summarise (r);
    ## The ratio compares both on the blocks the reference ran.
    [~, onSample] = ismember (r.blocks, p.blocks);
    ratio = sr.seconds / sum (p.seconds(onSample));
    [same, relDiff] = agreement (p, r);
    referenceTime = sprintf ("%.3f", sr.seconds * sr.scale);
    if (sr.scale > 1)
      referenceTime = [referenceTime, "*"];
    endif
    printf ("%-14s %8d %10.3f %12s %8.1f %12s %12s %9.1f %9.1f %6s %9.1e\n", cases(iCase).name,
            sp.atoms, sp.seconds, referenceTime, ratio, with_prefix (sp.atomsPerSecond),
            with_prefix (sr.atomsPerSecond), sp.peakMiB, sr.peakMiB, merge (same, "yes", "NO"),
            relDiff);
  endfor
  printf ("* the reference ran on every %dth block (column-major); its total is scaled from that sample,\n",
          kReferenceStride ());
  printf ("  and the ratio compares both implementations on the same sampled blocks.\n");
  printf ("  Peak MiB: growth of the resident high-water mark (VmHWM) during the case.\n");
endfunction

## Time to k atoms from runs with budget k, and the time per atom added
## between successive budgets. For the projected pursuit the same budgets are
## also run without projection (mode -1), which splits off the pass.
function print_steps (cases, image)
  printf ("\nTime per step as atoms are added (plug-ins; runs with budget k)\n");
  printf ("%-14s %6s | %11s %11s | %11s %11s %11s %11s\n", "case", "k", "Tarvex to k",
          "per atom", "Quenlo to k", "per atom", "no proj.", "proj.");
  printf ("%-14s %6s | %11s %11s | %11s %11s %11s %11s\n", "", "", "[ms]", "[ms]", "[ms]", "[ms]",
          "to k [ms]", "steps");
  warm_up ("Tarvex_Mex");
  warm_up ("Quenlo_Mex");
  for c = cases(arrayfun (@(c) c.budget > 0, cases))
    b = image(c.region{1}, c.region{2});
    n = c.blockSide;
    D = overcomplete_dct (n, 2 * n);
    budgets = unique (fix (c.budget ./ [16, 8, 4, 2, 1]));
    previous = [0, 0, 0];
    for k = budgets
      started = tic ();
      [~, ~, ~, ~, ~, ~] = Tarvex_Mex (b, D, D, 0, k);
      tTarvex = toc (started) * 1e3;
      started = tic ();
      [~, ~, ~, ~, nProj] = Quenlo_Mex (b, D, D, 0, k);
      tQuenlo = toc (started) * 1e3;
      started = tic ();
      [~, ~, ~, ~] = Quenlo_Mex (b, D, D, 0, k, [], -1);
      tPlain = toc (started) * 1e3;
      steps = k - previous(1);
      printf ("%-14s %6d | %11.1f %11.3f | %11.1f %11.3f %11.1f %11d\n", c.name, k, tTarvex,
              (tTarvex - previous(2)) / steps, tQuenlo, (tQuenlo - previous(3)) / steps, tPlain,
              nProj);
      previous = [k, tTarvex, tQuenlo];
    endfor
  endfor
endfunction

## The current Quenlo_Mex against the plug-in of PURSUIT_BENCH_OLD_MEX on the
## same cases, every block of each.
function print_against_old (script, cases)
  printf ("\nProjected pursuit: Quenlo_Mex against the plug-in in %s\n", getenv ("PURSUIT_BENCH_OLD_MEX"));
  printf ("%-14s %8s %10s %10s %8s %12s %12s %6s %9s\n", "case", "atoms", "current s", "old s",
          "old/cur", "current", "old", "same", "max rel");
  printf ("%-14s %8s %10s %10s %8s %12s %12s %6s %9s\n", "", "", "", "", "", "atoms/s", "atoms/s",
          "atoms", "diff");
  for iCase = 1:numel (cases)
    p = run_in_child (script, "Quenlo_Mex", iCase);
    o = run_in_child (script, "Quenlo_Mex_old", iCase);
    sp = summarise (p);
    so = summarise (o);
    [same, relDiff] = agreement (p, o);
    printf ("%-14s %8d %10.3f %10.3f %8.1f %12s %12s %6s %9.1e\n", cases(iCase).name, sp.atoms,
            sp.seconds, so.seconds, so.seconds / sp.seconds, with_prefix (sp.atomsPerSecond),
            with_prefix (so.atomsPerSecond), merge (same, "yes", "NO"), relDiff);
  endfor
endfunction

## Time of one call, the best of three.
function seconds = best_time (call)
  seconds = Inf;
  for i = 1:3
    started = tic ();
    [~, ~, ~, ~] = call ();
    seconds = min (seconds, toc (started));
  endfor
endfunction

## Time per free step and per projection step against the image side, on
## centre crops of the photograph with 2x DCT dictionaries. Each is the
## difference of two runs over the difference of their steps, so what a call
## costs once (the first selection, the Gram matrices) drops out: free steps
## from mode -1 runs of kFreeSteps(1) and kFreeSteps(2) steps, projection
## steps from mode 0 runs of kFreeSteps(2) free steps and passes of at most
## kPassSteps(1) and kPassSteps(2) steps with the default step tolerance.
function print_step_costs (image)
  warning ("off", "Quenlo_Mex:stepLimit", "local");  # runs that end on their step limit say so
  kFreeSteps = [40, 100];
  kPassSteps = [100, 500];
  withOld = ! isempty (getenv ("PURSUIT_BENCH_OLD_MEX"));
  if (withOld)
    folder = add_old_plugin ();
    implementations = {"Quenlo_Mex", "Quenlo_Mex_old"};
  else
    implementations = {"Quenlo_Mex"};
  endif
  printf ("\nTime per step against the image side (2x DCT, crops of the photograph)\n");
  printf ("%-6s %-15s %12s %14s %15s\n", "side", "plug-in", "free step", "projection", "pass steps");
  printf ("%-6s %-15s %12s %14s %15s\n", "", "", "[us]", "step [us]", "timed");
  for side = [32, 64, 128, 256]
    window = 256 - side / 2 + (1:side);
    b = image(window, window);
    D = overcomplete_dct (side, 2 * side);
    k = kFreeSteps(2);
    for impl = implementations
      f = str2func (impl{1});
      [~, ~, ~, ~] = f (magic (4), overcomplete_dct (4, 8), overcomplete_dct (4, 8));
      free = @(n) best_time (@() f (b, D, D, 0, n, 0, -1, n, 0));
      pass = @(n) best_time (@() f (b, D, D, 0, k, [], 0, k, n));
      tFree = (free (kFreeSteps(2)) - free (kFreeSteps(1))) / diff (kFreeSteps);
      [~, ~, ~, ~, n1] = f (b, D, D, 0, k, [], 0, k, kPassSteps(1));
      [~, ~, ~, ~, n2] = f (b, D, D, 0, k, [], 0, k, kPassSteps(2));
      tPass = (pass (kPassSteps(2)) - pass (kPassSteps(1))) / max (n2 - n1, 1);
      printf ("%-6d %-15s %12.1f %14.2f %15s\n", side, impl{1}, tFree * 1e6, tPass * 1e6,
              sprintf ("%d-%d", n1, n2));
    endfor
  endfor
  if (withOld)
    remove_old_plugin (folder);
  endif
endfunction

function parent_main (script, image)
  printf ("Pursuit benchmarks: %d cores (nproc), OPENBLAS_NUM_THREADS=%s\n", nproc (),
          getenv ("OPENBLAS_NUM_THREADS"));
  printf ("BLAS: %s\n", version ("-blas"));
  printf ("Dictionaries: 2x redundant DCT-like per side; blocks coded to an RMS error of %g grey levels,\n",
          kBlockRms ());
  printf ("crops to a fixed number of atoms (tolerance 0); projected pursuit in mode 0 (one pass at the end).\n");
  cases = benchmark_cases (image);
  print_comparison (script, "Orthogonal pursuit: Tarvex_Mex against reference_omp2d",
                    "Tarvex_Mex", "reference_omp2d", cases);
  print_comparison (script, "Projected pursuit: Quenlo_Mex against reference_mp2d",
                    "Quenlo_Mex", "reference_mp2d", cases);
  if (! isempty (getenv ("PURSUIT_BENCH_OLD_MEX")))
    print_against_old (script, cases);
  endif
  print_steps (cases, image);
  print_step_costs (image);
endfunction

## ---------------------------------------------------------------- results check

## Random problems for the projected pursuit beyond the photograph: square
## and rectangular images, unit-norm Gaussian dictionaries (the plug-in
## refuses others), every projection mode and, on some, initial pairs. The
## same seed gives the same problems on every run.
function problems = random_problems ()
  rand ("seed", 11);
  randn ("seed", 11);
  shapes = [8 8 16 16; 12 7 20 9; 5 16 10 40; 16 16 32 32; 24 10 48 12; 32 32 64 64];
  modes = [-1, 0, 3, 10];
  problems = struct ("image", {}, "Dc", {}, "Dr", {}, "mode", {}, "budget", {}, "ic", {}, "ir", {});
  for iShape = 1:rows (shapes)
    s = num2cell (shapes(iShape, :));
    [nRows, nColumns, nAtomsColumn, nAtomsRow] = deal (s{:});
    for iMode = 1:numel (modes)
      for withPairs = [false, true]
        p.image = randn (nRows, nColumns) * 10;
        p.Dc = randn (nRows, nAtomsColumn);
        p.Dr = randn (nColumns, nAtomsRow);
        p.Dc ./= sqrt (sumsq (p.Dc, 1));
        p.Dr ./= sqrt (sumsq (p.Dr, 1));
        p.mode = modes(iMode);
        p.budget = fix (nRows * nColumns / 3);
        p.ic = [];
        p.ir = [];
        if (withPairs && iMode <= 2)
          p.ic = randperm (nAtomsColumn, 3);
          p.ir = randperm (nAtomsRow, 3);
        endif
        problems(end+1) = p;
      endfor
    endfor
  endfor
endfunction

function q = quenlo_on_random (p)
  ## Inside braces a space before a parenthesis would start a new element.
  tolerance = 1e-6 * norm (p.image, "fro");
  inputs = {p.image, p.Dc, p.Dr, tolerance, p.budget, 1e-4, p.mode, 300, 2000};
  if (! isempty (p.ic))
    inputs(end+1:end+2) = {p.ic, p.ir};
  endif
  [q.approx, ic, ir, q.coefficients, q.nProj] = Quenlo_Mex (inputs{:});
  q.indices = [ic; ir];
endfunction

## Every output of both plug-ins on every block of every case, and of the
## projected pursuit on the random problems, for checking that a change to
## the plug-ins leaves their results as they were.
function outputs = all_outputs (image)
  warning ("off", "Quenlo_Mex:stepLimit", "local");  # runs that end on their step limit say so
  outputs = struct ();
  problems = random_problems ();
  for iProblem = 1:numel (problems)
    outputs.random{iProblem} = quenlo_on_random (problems(iProblem));
  endfor
  cases = benchmark_cases (image);
  for iCase = 1:numel (cases)
    c = cases(iCase);
    region = image(c.region{1}, c.region{2});
    n = c.blockSide;
    D = overcomplete_dct (n, 2 * n);
    nBlocksPerSide = rows (region) / n;
    tolerance = (c.budget == 0) * n ^ 2 * kBlockRms () ^ 2;
    for iBlock = 1:nBlocksPerSide ^ 2
      [blockRow, blockColumn] = ind2sub ([nBlocksPerSide, nBlocksPerSide], iBlock);
      b = region((blockRow - 1) * n + (1:n), (blockColumn - 1) * n + (1:n));
      [t.approx, iy, ix, t.beta, t.coefficients, t.orthogonal] = ...
        Tarvex_Mex (b, D, D, tolerance, c.budget);
      t.indices = [iy; ix];
      [q.approx, ic, ir, q.coefficients, q.nProj] = ...
        Quenlo_Mex (b, D, D, sqrt (tolerance), mp_budget (b, c.budget));
      q.indices = [ic; ir];
      outputs.tarvex{iCase}{iBlock} = t;
      outputs.quenlo{iCase}{iBlock} = q;
    endfor
  endfor
endfunction

function d = relative_difference (a, b)
  d = norm (a(:) - b(:)) / max (norm (b(:)), realmin);
endfunction

## Prints, per plug-in and case, on how many blocks the atoms differ from the
## baseline and, over the blocks where they agree, the largest relative
## difference of each numeric output; then lists every block whose atoms
## differ or whose outputs differ by more than 1e-10 relative.
function compare_outputs (outputs, baseline, image)
  cases = benchmark_cases (image);
  names = {cases.name};
  groups = {"tarvex", "quenlo"};
  if (isfield (outputs, "random") && isfield (baseline, "random"))
    groups{end+1} = "random";
  endif
  printf ("%-8s %-14s %-16s %s\n", "plug-in", "case", "blocks differing", "largest relative difference");
  offenders = {};
  parted = zeros (0, 3);  # projected-pursuit runs whose outputs part: [random?, case, block]
  for group = groups
    if (strcmp (group{1}, "random"))
      caseNames = {"random problems"};
      nowCases = {outputs.random};
      beforeCases = {baseline.random};
    else
      caseNames = names;
      nowCases = outputs.(group{1});
      beforeCases = baseline.(group{1});
    endif
    for iCase = 1:numel (caseNames)
      now = nowCases{iCase};
      before = beforeCases{iCase};
      nDiffering = 0;
      worst = struct ();
      for iBlock = 1:numel (now)
        if (! isequal (now{iBlock}.indices, before{iBlock}.indices))
          nDiffering += 1;
          offenders{end+1} = sprintf ("%s %s block %d: atoms differ", group{1}, caseNames{iCase}, iBlock);
          continue;
        endif
        for field = setdiff (fieldnames (now{iBlock})', {"indices"})
          d = relative_difference (now{iBlock}.(field{1}), before{iBlock}.(field{1}));
          worst.(field{1}) = max ([d, struct_value(worst, field{1})]);
          if (d > 1e-10)
            offenders{end+1} = sprintf ("%s %s block %d: %s differs by %.2e relative", group{1},
                                        caseNames{iCase}, iBlock, field{1}, d);
            if (! strcmp (group{1}, "tarvex"))
              parted(end+1, :) = [strcmp(group{1}, "random"), iCase, iBlock];
            endif
          endif
        endfor
      endfor
      summary = strjoin (cellfun (@(f) sprintf ("%s %.1e", f, worst.(f)), fieldnames (worst)',
                                  "UniformOutput", false), ", ");
      printf ("%-8s %-14s %-16s %s\n", group{1}, caseNames{iCase},
              sprintf ("%d of %d", nDiffering, numel (now)), summary);
    endfor
  endfor
  printf ("%d outputs beyond 1e-10 relative or with other atoms%s\n", numel (offenders),
          merge (isempty (offenders), "", ":"));
  if (! isempty (offenders))
    printf ("  %s\n", offenders{:});
  endif
  if (! isempty (getenv ("PURSUIT_BENCH_OLD_MEX")) && ! isempty (parted))
    explain_parting (unique (parted, "rows"), image);
  endif
endfunction

## Where the projected pursuit of the plug-in of PURSUIT_BENCH_OLD_MEX (the baseline's)
## and of the current ones part on each listed run, and the values that
## decided it. The atoms agree, so the runs part in a projection pass: the
## first pass step where the two disagree is found by bisecting the pass's
## step limit, and the inner products of the chosen atoms with the residual
## both had before it are computed here, in plain Octave. A pass takes the
## largest and stops after a value below its tolerance, so a parting comes
## from two values of nearly the same magnitude, or one at the tolerance.
function explain_parting (parted, image)
  warning ("off", "Quenlo_Mex:stepLimit", "local");
  folder = add_old_plugin ();
  cases = benchmark_cases (image);
  problems = random_problems ();
  printf ("\nWhere the projection passes part (baseline plug-in against the current one):\n");
  for i = 1:rows (parted)
    if (parted(i, 1))
      p = problems(parted(i, 3));
      label = sprintf ("random problem %d", parted(i, 3));
      tolerance = 1e-6 * norm (p.image, "fro");
      inputs = {p.image, p.Dc, p.Dr, tolerance, p.budget, 1e-4, p.mode, 300};
      tolProj = 1e-4;
    else
      c = cases(parted(i, 2));
      region = image(c.region{1}, c.region{2});
      n = c.blockSide;
      D = overcomplete_dct (n, 2 * n);
      [blockRow, blockColumn] = ind2sub ([rows(region) / n, rows(region) / n], parted(i, 3));
      b = region((blockRow - 1) * n + (1:n), (blockColumn - 1) * n + (1:n));
      tolerance = (c.budget == 0) * n ^ 2 * kBlockRms () ^ 2;
      label = sprintf ("%s block %d", c.name, parted(i, 3));
      inputs = {b, D, D, sqrt(tolerance), mp_budget(b, c.budget), [], [], []};
      tolProj = 0.001;
    endif
    describe_parting (label, inputs, tolProj);
  endfor
  remove_old_plugin (folder);
endfunction

function [approx, ic, ir, coefficients, nProj] = quenlo_with_limit (old, inputs, limit)
  if (old)
    [approx, ic, ir, coefficients, nProj] = Quenlo_Mex_old (inputs{:}, limit);
  else
    [approx, ic, ir, coefficients, nProj] = Quenlo_Mex (inputs{:}, limit);
  endif
endfunction

function same = runs_agree (inputs, limit)
  [~, ~, ~, c0, p0] = quenlo_with_limit (true, inputs, limit);
  [~, ~, ~, c1, p1] = quenlo_with_limit (false, inputs, limit);
  same = p0 == p1 && relative_difference (c1, c0) <= 1e-10;
endfunction

function describe_parting (label, inputs, tolProj)
  low = 0;
  high = 7000;
  if (runs_agree (inputs, high))
    printf ("  %s: the runs agree with every step limit tried\n", label);
    return;
  endif
  while (high - low > 1)
    middle = fix ((low + high) / 2);
    if (runs_agree (inputs, middle))
      low = middle;
    else
      high = middle;
    endif
  endwhile
  ## Both ran the same low steps (of all passes together); they part at the next.
  [approx, ic, ir, cOldBefore] = quenlo_with_limit (true, inputs, low);
  [~, ~, ~, cNewBefore] = quenlo_with_limit (false, inputs, low);
  [~, ~, ~, cOld, pOld] = quenlo_with_limit (true, inputs, high);
  [~, ~, ~, cNew, pNew] = quenlo_with_limit (false, inputs, high);
  residual = inputs{1} - approx;
  values = sum ((inputs{2}(:, ic)' * residual) .* inputs{3}(:, ir)', 2);
  [magnitudes, order] = sort (abs (values), "descend");
  ## The one coefficient a step changes names the atom it took (none: it stopped).
  taken = @(c, before) num2str (find (c != before));
  printf ("  %s: part at pass step %d; largest |<R, atom>| %.15g (atom %d) and %.15g (atom %d), difference %.3g; largest less tolerance %.3g;",
          label, high, magnitudes(1), order(1), magnitudes(2), order(2),
          magnitudes(1) - magnitudes(2), magnitudes(1) - tolProj);
  printf (" baseline takes atom %s (%d steps), current atom %s (%d steps)\n",
          taken (cOld, cOldBefore), pOld, taken (cNew, cNewBefore), pNew);
endfunction

function value = struct_value (s, field)
  value = [];
  if (isfield (s, field))
    value = s.(field);
  endif
endfunction

## ---------------------------------------------------------------- main

script = [mfilename("fullpath"), ".m"];
root = fileparts (fileparts (script));
mexDir = getenv ("PURSUIT_MEX_DIR");
if (isempty (mexDir))
  mexDir = fullfile (root, "build-bench", "mex");
endif
addpath (mexDir);
addpath (fullfile (root, "tests", "octave"));
photograph = load_photograph (root);
if (! isempty (getenv ("PURSUIT_BENCH_RECORD")))
  ## PURSUIT_BENCH_RECORD=FILE saves every output; PURSUIT_BENCH_BASELINE=FILE
  ## compares them with a file saved before; PURSUIT_BENCH_OLD_MEX=DIR, the
  ## folder of the plug-ins that saved it, also shows where the projected
  ## pursuits that differ part.
  outputs = all_outputs (photograph);
  save ("-binary", getenv ("PURSUIT_BENCH_RECORD"), "outputs");
  if (! isempty (getenv ("PURSUIT_BENCH_BASELINE")))
    compare_outputs (outputs, load (getenv ("PURSUIT_BENCH_BASELINE")).outputs, photograph);
  endif
elseif (isempty (getenv ("PURSUIT_BENCH_CASE")))
  parent_main (script, photograph);
else
  child_main (getenv ("PURSUIT_BENCH_CASE"), photograph);
endif
