% pursuit2d  Separable sparse approximation of images (the pursuit2d package).
%
%   Every atom is the outer product of a column of a column dictionary and
%   a column of a row dictionary; the Kronecker dictionary is never formed.
%   help NAME describes each function; test NAME and demo NAME run its
%   self-tests and demonstrations.
%
%   Pursuits of one image
%     Tarvex_Mex         orthogonal matching pursuit; tol bounds the squared
%                        residual norm
%     Quenlo_Mex         matching pursuit with projection passes; tol bounds
%                        the residual norm
%
%   Many blocks in one call, on every core
%     TarvexBlocks_Mex   Tarvex_Mex over a stack of blocks, sparse coefficients;
%                        with masks, each block on its known pixels only
%                        (inpainting)
%     QuenloBlocks_Mex   Quenlo_Mex over a stack of blocks, sparse coefficients
%     TarvexGroups_Mex   simultaneous Tarvex_Mex over groups of blocks: the
%                        blocks of a group share their atoms
%     Tarvex3Blocks_Mex  orthogonal pursuit of cubes (colour patches, video,
%                        volumes) over three dictionaries, sparse coefficients
%
%   Blocks and dictionaries
%     image_to_blocks    cut an image into distinct blocks or overlapping
%                        patches
%     blocks_to_image    put blocks back together, overlaps averaged
%     overcomplete_dct   the k-atom overcomplete DCT dictionary
%
%   Denoising
%     denoise_image      groups of similar patches coded together by
%                        TarvexGroups_Mex
%     MatchBlocks_Mex    block matching: each reference patch's most similar
%                        patches in a window around it, on every core
%
%   Learned dictionaries
%     LearnSeparable_Mex the factors Y and X of a separable dictionary,
%                        learned from training patches
%     learn_separable    the same with options by name, the history as a
%                        struct; with masks, from the known pixels only
%
%   Inpainting
%     inpaint_image      fill in the missing pixels of a grey image by masked
%                        coding of its overlapping patches at two sizes
%
%   Errors carry identifiers <function>:<reason>, one reason word per rule
%   in every plug-in (for example Tarvex_Mex:negative for a negative
%   tolerance). The Python module pursuit2d has the same functions.
%
%   Example
%     D = overcomplete_dct (8, 16);                         % 2x redundant DCT
%     [A, iy, ix, B, c, Q] = Tarvex_Mex (magic (8), D, D, 1e-6);
%     blocks = image_to_blocks (magic (16), 8);
%     [C, A, nAtoms] = TarvexBlocks_Mex (blocks, D, D, 1e-6);

function pursuit2d ()
  help ("pursuit2d");
end

%!test
%! % Every function beside the overview (the plug-ins, their help files and
%! % the Octave functions) is listed in it.
%! text = evalc ("help pursuit2d");
%! files = [dir(fullfile (fileparts (which ("pursuit2d")), "*.m")); ...
%!          dir(fullfile (fileparts (which ("pursuit2d")), "*.mex"))];
%! for k = 1:numel (files)
%!   [~, name] = fileparts (files(k).name);
%!   assert (strcmp (name, "pursuit2d") || ! isempty (strfind (text, [" " name " "])), ...
%!           ["help pursuit2d does not list " name]);
%! endfor

%!test
%! % Every function the overview lists is on the path.
%! text = evalc ("help pursuit2d");
%! for name = {"Tarvex_Mex", "Quenlo_Mex", "TarvexBlocks_Mex", "QuenloBlocks_Mex", ...
%!             "TarvexGroups_Mex", ...
%!             "MatchBlocks_Mex", ...
%!             "image_to_blocks", "blocks_to_image", "overcomplete_dct", "denoise_image", ...
%!             "LearnSeparable_Mex", "learn_separable", "inpaint_image"}
%!   assert (! isempty (strfind (text, name{1})), name{1});
%!   assert (exist (name{1}) == 2 || exist (name{1}) == 3, name{1});
%! endfor
