"""The site: the pages of docs/ (Markdown), the API reference from the
docstrings of what pursuit2d exports, and a gallery that runs the Python
examples of examples/gallery/. Built by scripts/build-docs.sh with warnings
as errors, against the installed module (not the source tree)."""
import os
from pathlib import Path

import pursuit2d

# scripts/build-docs.sh builds from a copy of docs/ (the gallery writes its
# generated pages beside the sources) and names the repository.
ROOT = Path(os.environ.get("PURSUIT2D_ROOT", Path(__file__).resolve().parents[1]))

project = "pursuit2d"
author = "the pursuit2d developers"
copyright = "the pursuit2d developers, BSD-3-Clause"  # pylint: disable=redefined-builtin
release = version = pursuit2d.__version__

extensions = [
    "sphinx.ext.autodoc",
    "numpydoc",
    "myst_parser",
    "sphinx_gallery.gen_gallery",
]

source_suffix = {".rst": "restructuredtext", ".md": "markdown"}
root_doc = "index"
exclude_patterns = ["_build"]

# Headings up to the fourth level get anchors, so that pages link to
# sections with #anchor as the README does.
myst_heading_anchors = 4
myst_enable_extensions = ["colon_fence"]

# Numpydoc sections as they are written in the docstrings; the named tuples'
# fields are described in their docstrings, not as separate member tables.
numpydoc_show_class_members = False
numpydoc_validation_checks = set()
autodoc_member_order = "bysource"
autodoc_typehints = "none"

sphinx_gallery_conf = {
    "examples_dirs": str(ROOT / "examples" / "gallery"),
    "gallery_dirs": "gallery",
    "filename_pattern": r"/plot_",
    # Every example is run, and one that fails fails the build.
    "abort_on_example_error": True,
    "remove_config_comments": True,
    "download_all_examples": False,
    "min_reported_time": 1,
}
if os.environ.get("PURSUIT2D_GALLERY_PLOT") == "0":
    sphinx_gallery_conf["plot_gallery"] = "False"

html_theme = "alabaster"
html_title = f"pursuit2d {release}"
html_static_path = []
