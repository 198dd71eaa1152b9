% cube_options  The options of image_to_blocks and blocks_to_image for cubes.
%
%   [channelAxis, depth, depthStride] = cube_options(caller, options)
%
%   Reads the name, value pairs OPTIONS ('channel_axis', 'depth',
%   'depth_stride') of CALLER: the channel dimension (2 or 3, 0 for none),
%   the cubes' depth (0 for none) and the step between their first layers
%   (default the depth). A channel axis and a depth exclude each other.

function [channelAxis, depth, depthStride] = cube_options (caller, options)
  channelAxis = 0;
  depth = 0;
  depthStride = [];
  if mod (numel (options), 2) ~= 0 || ~all (cellfun (@ischar, options(1:2:end)))
    error ([caller, ':nargin'], ['%s: called with too many inputs (after STRIDE only name, value ', ...
           'pairs: ''channel_axis'', ''depth'', ''depth_stride'')'], caller);
  end
  for k = 1:2:numel (options)
    value = options{k + 1};
    switch options{k}
      case 'channel_axis'
        if ~(isnumeric (value) && isscalar (value) && any (value == [2 3]))
          error ([caller, ':channelAxis'], ['%s: channel_axis must be the dimension 2 or 3 of the ', ...
                 'image (the rows are dimension 1)'], caller);
        end
        channelAxis = value;
      case 'depth'
        if ~(is_count (value))
          error ([caller, ':depth'], '%s: depth must be a positive integer', caller);
        end
        depth = value;
      case 'depth_stride'
        if ~(is_count (value))
          error ([caller, ':depthStride'], '%s: depth_stride must be a positive integer', caller);
        end
        depthStride = value;
      otherwise
        error ([caller, ':option'], ['%s: unknown option ''%s'' (''channel_axis'', ''depth'' or ', ...
               '''depth_stride'')'], caller, options{k});
    end
  end
  if channelAxis && (depth || ~isempty (depthStride))
    error ([caller, ':depth'], ['%s: channel_axis and depth exclude each other: a channel axis is ', ...
           'kept whole in every block, depth cuts the third dimension'], caller);
  end
  if ~isempty (depthStride) && ~depth
    error ([caller, ':depthStride'], '%s: depth_stride needs depth', caller);
  end
  if isempty (depthStride)
    depthStride = depth;
  end
end

function yes = is_count (value)
  yes = isnumeric (value) && isreal (value) && isscalar (value) && value >= 1 && value == fix (value);
end
