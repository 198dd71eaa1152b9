"""scikit-image's inpaint_biharmonic on the masks of examples/inpaint_example.m.

    OPENBLAS_NUM_THREADS=1 /usr/bin/python3 examples/inpaint_biharmonic.py CASES.mat [RESULTS.mat]

CASES.mat holds ``clean`` (the image, grey levels 0 to 255) and ``known``
(rows x cols x nMasks, 1 where a pixel is known; scikit-image's mask is the
opposite, true where a pixel is missing). Prints one line per mask: the
PSNR in dB of the inpainted image (known pixels kept) against ``clean``,
and the seconds inpaint_biharmonic took. Each connected region of missing
pixels is solved on its own (``split_into_regions=True``), the faster way.
With RESULTS.mat, the inpainted images are saved there as ``restored``
(rows x cols x nMasks, grey levels 0 to 255).
"""
import sys
import time

import numpy as np
import scipy.io
from skimage.restoration import inpaint_biharmonic


def main(path, results_path=None):
    cases = scipy.io.loadmat(path)
    # C order: scikit-image 0.19 reads the Fortran-ordered arrays loadmat
    # returns wrongly here (a failed sparse assembly, then a corrupted heap).
    clean = np.ascontiguousarray(cases["clean"], dtype=float)
    known = np.ascontiguousarray(cases["known"], dtype=bool)
    if known.ndim == 2:
        known = known[:, :, np.newaxis]
    restored_all = np.zeros(known.shape)
    for i in range(known.shape[2]):
        missing = np.ascontiguousarray(~known[:, :, i])
        started = time.perf_counter()
        restored = inpaint_biharmonic(np.where(missing, 0.0, clean / 255.0), missing,
                                      split_into_regions=True)
        seconds = time.perf_counter() - started
        restored = np.where(missing, 255.0 * restored, clean)
        psnr = 10 * np.log10(255.0 ** 2 / np.mean((restored - clean) ** 2))
        print(f"{psnr:.4f} {seconds:.4f}", flush=True)
        restored_all[:, :, i] = restored
    if results_path is not None:
        scipy.io.savemat(results_path, {"restored": restored_all})


if __name__ == "__main__":
    main(*sys.argv[1:3])
