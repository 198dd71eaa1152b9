"""What the package exports is documented and reaches the extension: every
function the extension's binders add (those capabilities.txt lists) is called
by the Python layer, every exported function has its row in the README's API
table and every other exported name is named in its Python section. A
failure names what is missing."""
import inspect
import re
from pathlib import Path

import pursuit2d
from pursuit2d import _core

ROOT = Path(__file__).resolve().parents[2]
PACKAGE = Path(pursuit2d.__file__).parent


def readme_python_section():
    text = (ROOT / "README.md").read_text()
    start = text.index("## Python: the module `pursuit2d`")
    return text[start:text.index("\n## ", start + 1)]


def docs_pages():
    """The user pages of docs/, where a function's row may stand instead."""
    return "\n".join(path.read_text() for path in sorted((ROOT / "docs").glob("*.md")))


def test_every_function_of_the_extension_is_called_by_the_python_layer():
    functions = [name for name, value in vars(_core).items()
                 if not name.startswith("_") and callable(value)]
    assert "tarvex" in functions
    sources = "\n".join(path.read_text() for path in PACKAGE.glob("*.py"))
    uncalled = [name for name in functions if not re.search(rf"\b_core\.{name}\(", sources)]
    assert not uncalled, f"functions of pursuit2d._core that no module calls: {uncalled}"


def test_every_exported_name_is_in_the_readme():
    section = readme_python_section() + "\n" + docs_pages()
    rows = [line for line in section.splitlines() if line.startswith("| `")]
    exported = [name for name in pursuit2d.__all__ if name != "__version__"]
    functions = [name for name in exported if inspect.isfunction(getattr(pursuit2d, name))]
    assert "omp" in functions and "OmpResult" in exported
    missing = [name for name in functions if not any(row.startswith(f"| `{name}(") for row in rows)]
    assert not missing, f"functions the README's API table does not list: {missing}"
    unnamed = [name for name in exported if name not in functions
               and not re.search(rf"\b{name}\b", section)]
    assert not unnamed, f"exported names the README's Python section does not name: {unnamed}"
