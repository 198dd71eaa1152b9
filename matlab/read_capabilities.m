function plugins = read_capabilities(root)
% READ_CAPABILITIES  The plug-ins that ROOT/capabilities.txt lists.
%
%   plugins = read_capabilities(root) is a struct array, in the file's order,
%   with the fields name (the plug-in), folder and sources (a cell array of
%   paths relative to root). Lines without a plug-in (a Python function
%   alone) are left out. The file's header says what its columns mean.

file = fullfile(root, 'capabilities.txt');
fid = fopen(file, 'r');
if fid < 0
  error('read_capabilities: cannot open %s', file);
end
closer = onCleanup(@() fclose(fid));
plugins = struct('name', {}, 'folder', {}, 'sources', {});
line = fgetl(fid);
while ischar(line)
  fields = strsplit(strtrim(line));
  if ~isempty(fields{1}) && fields{1}(1) ~= '#'
    if numel(fields) ~= 5
      error('read_capabilities: not 5 columns: %s', line);
    end
    if ~strcmp(fields{1}, '-')
      sources = cellfun(@(source) [fields{2} '/' source], strsplit(fields{3}, ','), ...
                        'UniformOutput', false);
      plugins(end + 1) = struct('name', fields{1}, 'folder', fields{2}, ...
                                'sources', {sources});
    end
  end
  line = fgetl(fid);
end
end
