## cases = refusal_table (plugIn)
## The rows of tests/data/refusals/<plugIn>.txt, the refusals every host
## gives in the same words, as {inputs, reason, text} rows: each input is
## one of the fixtures below (python/tests/test_errors.py defines the same)
## or a number or row vector as Octave writes it, and "\n" in the text a
## line end.
function cases = refusal_table (plugIn)
  unit = ones (8, 16) / sqrt (8);
  fixtures = struct ("B", zeros (8, 8, 12), "B13NaN", cat (3, zeros (8, 8, 12), NaN (8)),
                     "E", zeros (8, 8, 0), "D", ones (8, 16), "D7", ones (7, 16),
                     "U", unit, "U4", unit(:, 1:4));
  fixtures.Q = reshape ([5 -11 0 2 -7 3 10 -1 8 -4 6 9], 4, 3);
  fixtures.QNaN = fixtures.Q;
  fixtures.QNaN(2, 3) = NaN;
  fixtures.I4 = eye (4);
  fixtures.I3 = eye (3);
  fixtures.I4Inf = [eye(4)(:, 1:3), [Inf; 0; 0; 0]];
  fixtures.I4x2 = cat (3, eye (4), eye (4));
  fixtures.T = [4 -1 2; 0 3 1; -2 5 0; 1 1 -3];
  fixtures.TNaN = fixtures.T;
  fixtures.TNaN(3, 2) = NaN;
  fixtures.T2 = cat (3, fixtures.T, fixtures.T);
  fixtures.TY = [eye(4), ones(4, 1) / 2];
  fixtures.TY3 = fixtures.TY(1:3, :);
  fixtures.TYInf = [eye(4), [0; Inf; 0; 0]];
  fixtures.TX = [eye(3), [1; -1; 1] / sqrt(3)];
  fixtures.TXNaN = [eye(3), [NaN; 0; 0]];
  fixtures.C = zeros (8, 8, 3, 2);
  fixtures.CNaN = NaN (8, 8, 3, 2);
  fixtures.C0 = zeros (8, 8, 3, 0);
  fixtures.M4 = ones (8, 8, 4);
  fixtures.DZ = [ones(8, 3), zeros(8, 1)];
  fixtures.H3 = 1e153 * ones (8, 8, 3);
  fixtures.G102 = [1; 0; 2];
  fixtures.G123 = [1; 2; 3];
  ## Beside this file in the installed package, in tests/data in the tree.
  here = fileparts (mfilename ("fullpath"));
  file = fullfile (here, "refusals", [plugIn ".txt"]);
  if (! exist (file, "file"))
    file = fullfile (here, "..", "data", "refusals", [plugIn ".txt"]);
  endif
  lines = strsplit (fileread (file), "\n");
  cases = cell (0, 3);
  for i = 1:numel (lines)
    line = strtrim (lines{i});
    if (isempty (line) || line(1) == "#")
      continue;
    endif
    fields = strtrim (strsplit (line, " | "));
    tokens = strtrim (strsplit (fields{1}, ","));
    inputs = cell (1, numel (tokens));
    for j = 1:numel (tokens)
      if (isfield (fixtures, tokens{j}))
        inputs{j} = fixtures.(tokens{j});
      else
        inputs{j} = str2num (tokens{j});
      endif
    endfor
    cases(end + 1, :) = {inputs, fields{2}, strrep(fields{3}, '\n', "\n")};
  endfor
endfunction
