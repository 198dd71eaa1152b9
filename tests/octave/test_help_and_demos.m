## The functions' demos run and print their results, and their help reads
## without quoting artefacts (a quoted string or a transpose inside the
## quotes help puts around code).

%!test
%! for name = {"image_to_blocks", "learn_separable"}
%!   printed = evalc (sprintf ("demo ('%s', 1)", name{1}));
%!   assert (! isempty (strfind (printed, "atoms per")), printed);
%! endfor

%!test
%! for name = {"image_to_blocks", "blocks_to_image", "learn_separable", "overcomplete_dct"}
%!   text = help (name{1});
%!   assert (isempty (strfind (text, "'\"")), [name{1} ": " text]);
%!   assert (isempty (regexp (text, "\\)''", "once")), [name{1} ": " text]);
%! endfor
