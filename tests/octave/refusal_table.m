## cases = refusal_table (plugIn, fixtures)
## The rows of tests/data/refusals/<plugIn>.txt, the refusals every host
## gives in the same words, as {inputs, reason, text} rows: each input is a
## field of fixtures or a number or row vector as Octave writes it, and
## "\n" in the text a line end.
function cases = refusal_table (plugIn, fixtures)
  file = fullfile (fileparts (mfilename ("fullpath")), "..", "data", "refusals",
                   [plugIn ".txt"]);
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
