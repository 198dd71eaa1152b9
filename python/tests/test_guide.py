"""The Python code of the documentation pages runs as it stands, block after
block in one session as a reader would run it; what it prints is what the
comments beside its print calls say, and its results are what the text says
they are. A recipe that breaks, or whose page no longer tells its output,
fails here with the page and block named."""
import contextlib
import io
import re
import warnings
from pathlib import Path

import numpy as np
import pytest

ROOT = Path(__file__).resolve().parents[2]
PRINTED = re.compile(r"^\s*print\(.*\)\s+# (.*)$", flags=re.M)


def python_blocks(page):
    """The ```python blocks of a page (a path from the repository root), in
    order."""
    text = (ROOT / page).read_text()
    return re.findall(r"^```python\n(.*?)^```$", text, flags=re.M | re.S)


def run_blocks(page):
    """Runs the page's blocks in one namespace; each block's printed lines
    must be the comments of its print calls, in order (every print of the
    pages' blocks says what it prints). Not as "__main__": a block's script
    part that would start worker processes stays out (the Dask recipe),
    its imports still run."""
    values = {"__name__": "docs_page"}
    blocks = python_blocks(page)
    assert blocks, f"{page} has no Python block"
    for number, block in enumerate(blocks, 1):
        printed = io.StringIO()
        try:
            with contextlib.redirect_stdout(printed):
                exec(compile(block, f"{page}, block {number}", "exec"), values)  # pylint: disable=exec-used
        except Exception as error:  # pylint: disable=broad-except
            pytest.fail(f"{page}, python block {number}: {error!r}")
        assert printed.getvalue().splitlines() == PRINTED.findall(block), \
            f"{page}, python block {number}: printed lines differ from their comments"
    return values


def psnr(image, reference):
    return 10 * np.log10(255 ** 2 / np.mean((image - reference) ** 2))


def test_the_python_guide_recipes_run_and_give_what_they_say():
    with warnings.catch_warnings():
        warnings.simplefilter("error")  # no recipe should have anything to warn about
        values = run_blocks("docs/python-guide.md")
    image, known = values["image"], values["known"]
    # coding: every block within 5 grey levels RMS, hence the whole image too
    assert values["psnr_coded"] > psnr(image + 5.0, image)
    # denoising, inpainting and learning each improve on what they start from
    assert psnr(values["denoised"], image) > psnr(values["noisy"], image) + 5
    assert psnr(values["denoised_learned"], image) > psnr(values["noisy"], image) + 5
    assert psnr(values["filled"], image) > psnr(image * known, image) + 10
    assert np.array_equal(values["filled"][known], image[known])
    assert values["learned"].Y.shape == (8, 16) and values["learned"].X.shape == (8, 16)


@pytest.mark.parametrize("page", ["README.md", "docs/errors-and-warnings.md"])
def test_the_python_examples_of_the_readme_and_the_errors_page_print_what_they_say(page):
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        run_blocks(page)


def test_the_readme_lists_the_pages_of_the_site_in_the_same_order():
    # The site's toctree is the one list of pages (Sphinx refuses a page left
    # out of it); the README's table of pages follows it, so that a page
    # added to one and not the other fails here.
    index = (ROOT / "docs" / "index.rst").read_text()
    toctree = [name for name in re.findall(r"^   (\S+)$", index, flags=re.M)
               if (ROOT / "docs" / f"{name}.md").exists()]
    readme = (ROOT / "README.md").read_text()
    pages = readme[readme.index("\n## Pages\n"):]
    pages = pages[:pages.find("\n## ", 1)]
    listed = re.findall(r"^\| \[[^]]+\]\(docs/([\w-]+)\.md\) \|", pages, flags=re.M)
    assert "python-guide" in toctree and listed == toctree
