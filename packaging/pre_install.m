## -*- texinfo -*-
## @deftypefn {} {} pre_install (@var{desc})
## Run by pkg install in the unpacked package, before it builds the plug-ins:
## stops the installation with the Debian packages to install when the
## compiler, a header or a library the build needs is missing.  The check
## runs here rather than in src/configure because pkg install looks for
## mkoctfile before it runs configure, and without it would stop with a
## message that names no package.
## @end deftypefn

function pre_install (desc)
  mkoctfile = fullfile (__octave_config_info__ ("bindir"), "mkoctfile");
  [status, output] = system (sprintf ("sh src/check-build-deps.sh '%s'", mkoctfile));
  if (status != 0)
    error ("%s: %s", desc.name, strtrim (output));
  endif
endfunction
