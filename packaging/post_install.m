## -*- texinfo -*-
## @deftypefn {} {} post_install (@var{desc})
## Run by pkg install once the package's files are in place: moves each
## plug-in's help file NAME.m beside its NAME.mex.  Octave reads the help of
## a MEX file only from a .m file of the same name in the MEX file's own
## folder, and pkg install puts every .m file in the package's folder but
## the MEX files in a folder of their own, under the architecture prefix.
## @end deftypefn

function post_install (desc)
  mexFiles = [glob(fullfile (desc.archprefix, "*.mex"));
              glob(fullfile (desc.archprefix, "*", "*.mex"))];
  for iFile = 1:numel (mexFiles)
    [mexDir, name] = fileparts (mexFiles{iFile});
    helpFile = fullfile (desc.dir, [name ".m"]);
    if (exist (helpFile, "file") && ! strcmp (mexDir, desc.dir))
      [status, message] = movefile (helpFile, mexDir);
      if (! status)
        error ("%s: cannot move the help of %s beside it: %s", desc.name, name, message);
      endif
    endif
  endfor
endfunction
