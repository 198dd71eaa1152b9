## -*- texinfo -*-
## @deftypefn {} {@var{shown} =} project_relative (@var{path})
## @var{path} as the examples print it: relative to the project root when
## it lies inside the project (data/camera.png), as given otherwise.
## @end deftypefn

function shown = project_relative (path)
  projectRoot = [fileparts(fileparts (mfilename ("fullpath"))), filesep];
  shown = path;
  if (strncmp (path, projectRoot, numel (projectRoot)))
    shown = path(numel (projectRoot) + 1:end);
  endif
endfunction
