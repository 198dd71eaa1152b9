% layer_starts  First layer of every layer position of the cubes of a volume.
%
%   starts = layer_starts(caller, nLayers, depth, depthStride)
%
%   Checks DEPTH (1 to NLAYERS) and DEPTHSTRIDE (1 to DEPTH) for CALLER and
%   returns the 1-based first layers, stepping by DEPTHSTRIDE, the last
%   aligned to the last layer, as block_positions places blocks.

function starts = layer_starts (caller, nLayers, depth, depthStride)
  if depth > nLayers
    error ([caller, ':depth'], '%s: depth must be an integer from 1 to the volume''s depth (%d)', ...
           caller, nLayers);
  end
  if depthStride > depth
    error ([caller, ':depthStride'], '%s: depth_stride must be an integer from 1 to depth (%d)', ...
           caller, depth);
  end
  starts = block_positions (caller, [nLayers, nLayers], depth, depthStride);
end
