"""What the package exports is documented and reaches the extension: every
function the extension's binders add (those capabilities.txt lists) is called
by the Python layer, every exported function has its row in the API table of
the Python guide (docs/python-guide.md) and every other exported name is
named in the guide. A failure names what is missing."""
import inspect
import re
from pathlib import Path

import pursuit2d
from pursuit2d import _core

ROOT = Path(__file__).resolve().parents[2]
PACKAGE = Path(pursuit2d.__file__).parent


def python_guide():
    return (ROOT / "docs" / "python-guide.md").read_text()


def test_every_function_of_the_extension_is_called_by_the_python_layer():
    functions = [name for name, value in vars(_core).items()
                 if not name.startswith("_") and callable(value)]
    assert "tarvex" in functions
    sources = "\n".join(path.read_text() for path in PACKAGE.glob("*.py"))
    uncalled = [name for name in functions if not re.search(rf"\b_core\.{name}\(", sources)]
    assert not uncalled, f"functions of pursuit2d._core that no module calls: {uncalled}"


def test_every_exported_name_is_in_the_python_guide():
    section = python_guide()
    rows = [line for line in section.splitlines() if line.startswith("| `")]
    exported = [name for name in pursuit2d.__all__ if name != "__version__"]
    functions = [name for name in exported if inspect.isfunction(getattr(pursuit2d, name))]
    assert "omp" in functions and "OmpResult" in exported
    missing = [name for name in functions if not any(row.startswith(f"| `{name}(") for row in rows)]
    assert not missing, f"functions the Python guide's API table does not list: {missing}"
    unnamed = [name for name in exported if name not in functions
               and not re.search(rf"\b{name}\b", section)]
    assert not unnamed, f"exported names the Python guide does not name: {unnamed}"
