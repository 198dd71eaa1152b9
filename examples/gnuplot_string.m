## -*- texinfo -*-
## @deftypefn {} {@var{quoted} =} gnuplot_string (@var{text})
## @var{text} as a gnuplot string in double quotes: backslashes and quotes
## escaped, line breaks written as \n, which gnuplot turns back into line
## breaks in titles and labels.
## @end deftypefn

function quoted = gnuplot_string (text)
  escaped = strrep (strrep (text, "\\", "\\\\"), "\"", "\\\"");
  quoted = ["\"", strrep(escaped, "\n", "\\n"), "\""];
endfunction
