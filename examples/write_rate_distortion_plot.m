## -*- texinfo -*-
## @deftypefn {} {} write_rate_distortion_plot (@var{outputPath}, @var{curves}, @var{titleText})
## Plot PSNR against atoms per block, one line with points per element of
## the struct array @var{curves} (fields @code{label}, @code{atomsPerBlock}
## and @code{psnr}, vectors of one length), as a PNG to @var{outputPath},
## under the title @var{titleText}.  Octave writes the points, gnuplot draws.
## @end deftypefn

function write_rate_distortion_plot (outputPath, curves, titleText)
  commands = {"set terminal pngcairo noenhanced size 800,560 font 'DejaVu Sans,12'"
              ["set output ", gnuplot_string(outputPath)]
              ["set title ", gnuplot_string(titleText)]
              "set xlabel 'atoms per block (mean)'"
              "set ylabel 'PSNR of the whole image (dB)'"
              "set grid"
              "set offsets graph 0.02, graph 0.02, graph 0.05, graph 0.05"
              "set key bottom right box opaque spacing 1.3 height 0.5"};
  dataPaths = cell (1, numel (curves));
  plots = cell (1, numel (curves));
  for c = 1:numel (curves)
    dataPaths{c} = [tempname(), ".dat"];
    points = [curves(c).atomsPerBlock(:), curves(c).psnr(:)];
    save ("-ascii", dataPaths{c}, "points");
    plots{c} = sprintf ("%s using 1:2 with linespoints linewidth 2 pointtype %d title %s",
                        gnuplot_string (dataPaths{c}), 5 + 2 * (c - 1),
                        gnuplot_string (curves(c).label));
  endfor
  commands{end+1} = ["plot ", strjoin(plots, ", ")];
  unwind_protect
    run_gnuplot (sprintf ("%s\n", commands{:}), outputPath);
  unwind_protect_cleanup
    cellfun (@delete, dataPaths);
  end_unwind_protect
endfunction
