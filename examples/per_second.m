## -*- texinfo -*-
## @deftypefn {} {@var{text} =} per_second (@var{rate})
## A rate per second for tables: in thousands (12.3k) or millions (1.23M).
## @end deftypefn

function text = per_second (rate)
  if (rate >= 1e6)
    text = sprintf ("%.2fM", rate / 1e6);
  else
    text = sprintf ("%.1fk", rate / 1e3);
  endif
endfunction
