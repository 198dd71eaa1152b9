## -*- texinfo -*-
## @deftypefn  {} {} write_labelled_panels (@var{outputPath}, @var{images}, @var{labels})
## @deftypefnx {} {} write_labelled_panels (@var{outputPath}, @var{images}, @var{labels}, @var{labelWidth})
## Write the grey images of the cell @var{images} (all of one size, grey
## levels in [0, 255]) side by side as an 8-bit grey PNG to
## @var{outputPath}, each under its label, the string at the same place in
## the cell @var{labels} (a line break starts a second line).
##
## gnuplot draws the labels on a white canvas; the images are then put into
## it here, every image pixel one picture pixel (or a square of them for
## images narrower than a label needs), so that the picture shows the
## pursuits' results and not a resampling of them.  Values are rounded and
## clipped to 8 bits only here.  Images narrower than @var{labelWidth}
## pixels (default 440, a label line of about 48 characters) are enlarged to
## it; 0 keeps every image at its size.
## @end deftypefn

function write_labelled_panels (outputPath, images, labels, labelWidth = 440)
  [height, width] = size (images{1});
  scale = max (1, ceil (labelWidth / width));
  panelWidth = scale * width;
  gap = 10;
  labelBand = 66;
  canvasWidth = numel (images) * (panelWidth + gap) + gap;
  canvasHeight = labelBand + scale * height + gap;

  canvas = draw_labels (outputPath, canvasWidth, canvasHeight, gap, panelWidth, labelBand, labels);
  for p = 1:numel (images)
    left = gap + (p - 1) * (panelWidth + gap);
    panel = kron (round (images{p}), ones (scale));
    canvas(labelBand + (1:rows (panel)), left + (1:columns (panel))) = panel;
  endfor
  imwrite (uint8 (canvas), outputPath);
endfunction

## The white canvas with every label centred above its panel, as grey levels.
function canvas = draw_labels (outputPath, canvasWidth, canvasHeight, gap, panelWidth, labelBand, labels)
  commands = {sprintf("set terminal pngcairo noenhanced size %d,%d font 'DejaVu Sans,13' background '#ffffff'",
                      canvasWidth, canvasHeight)
              ["set output ", gnuplot_string(outputPath)]
              "unset key; unset tics; unset border"
              "set margins 0, 0, 0, 0; set xrange [0:1]; set yrange [0:1]"};
  for p = 1:numel (labels)
    centre = gap + (p - 1) * (panelWidth + gap) + panelWidth / 2;
    commands{end+1} = sprintf ("set label %d %s at screen %.6f, %.6f center", p,
                               gnuplot_string (labels{p}), centre / canvasWidth,
                               1 - 0.45 * labelBand / canvasHeight);
  endfor
  ## A curve outside the ranges: nothing is drawn but the labels.
  commands{end+1} = "plot -1 notitle";
  run_gnuplot (sprintf ("%s\n", commands{:}), outputPath);
  canvas = double (imread (outputPath)(:, :, 1));
endfunction
