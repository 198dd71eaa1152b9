function build_mex()
% BUILD_MEX  Builds the plug-ins with MATLAB's own mex command.
%
%   Run from MATLAB: run('matlab/build_mex.m') or cd matlab; build_mex
%   The plug-ins and their help files are written to build/matlab/.
%
%   MATLAB's BLAS and LAPACK (libmwblas, libmwlapack) take 64-bit integers,
%   hence -DBLAS_INT64; the interrupt state (utIsInterruptPending, polled so
%   that Ctrl-C stops a running pursuit) comes from libut. MATLAB's mat.h
%   declares the MAT-file operations of SaveToMat, which no plug-in calls, so
%   none links libmat. The batch plug-ins use threads and look up OpenBLAS's
%   thread control at run time (-ldl).
%
%   This script is untested: MATLAB is not available on the machines where
%   the project is developed and tested (they use GNU Octave).

root = fileparts(fileparts(mfilename('fullpath')));
outDir = fullfile(root, 'build', 'matlab');
if ~exist(outDir, 'dir')
  mkdir(outDir);
end

% The plug-ins of capabilities.txt; the folders of their sources are on the
% include path of each.
plugins = read_capabilities(root);
sourceDirs = unique(cellfun(@fileparts, [plugins.sources], 'UniformOutput', false), 'stable');
includes = cellfun(@(folder) ['-I' fullfile(root, folder)], sourceDirs, ...
                   'UniformOutput', false);
flags = [{'-largeArrayDims', '-DBLAS_INT64', ...
          ['-I' fullfile(root, 'Common')], ['-I' root]}, includes, ...
         {'CXXFLAGS=$CXXFLAGS -std=c++20 -pthread', ...
          '-lmwblas', '-lmwlapack', '-lmx', '-lut', '-ldl', ...
          '-outdir', outDir}];

for plugin = plugins
  sources = cellfun(@(source) fullfile(root, source), plugin.sources, 'UniformOutput', false);
  mex(flags{:}, sources{:}, '-output', plugin.name);
  help = fullfile(root, plugin.folder, [plugin.name '.m']);
  if exist(help, 'file')
    copyfile(help, outDir);
  end
end
% The Octave functions that go with the plug-ins (image_to_blocks, ...).
copyfile(fullfile(root, 'octave', '*.m'), outDir);
copyfile(fullfile(root, 'octave', 'private'), fullfile(outDir, 'private'));
fprintf('Built into %s; addpath(''%s'') to use them.\n', outDir, outDir);
end
