## -*- texinfo -*-
## @deftypefn {} {} run_gnuplot (@var{commands}, @var{outputPath})
## Run gnuplot on @var{commands} (one string, a command per line), which
## write the picture @var{outputPath}, after making its folder.  Octave's own
## plotting needs a display or a working headless text renderer, which a
## server may not have; gnuplot (Debian package gnuplot-nox, installed by
## scripts/install-deps.sh) writes PNG files through its pngcairo terminal
## without either.
## @end deftypefn

function run_gnuplot (commands, outputPath)
  outputFolder = fileparts (outputPath);
  if (! isempty (outputFolder) && ! exist (outputFolder, "dir"))
    mkdir (outputFolder);
  endif
  scriptPath = [tempname(), ".gp"];
  fid = fopen (scriptPath, "w");
  fputs (fid, commands);
  fclose (fid);
  [status, output] = system (sprintf ("gnuplot %s 2>&1", shell_quote (scriptPath)));
  delete (scriptPath);
  if (status != 0)
    error ("run_gnuplot: gnuplot failed writing %s (is gnuplot-nox installed?):\n%s",
           outputPath, output);
  endif
endfunction

function quoted = shell_quote (text)
  quoted = ["'", strrep(text, "'", "'\\''"), "'"];
endfunction
