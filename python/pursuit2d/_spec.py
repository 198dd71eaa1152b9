"""The extension's argument specs: each capability's inputs as its C++ table
states them once (position, name, keyword, default), as
``_core.spec[function]``. The wrappers take their defaults from here, so a
default is written in one place for every host."""
from . import _core


def arguments(function):
    """The inputs of ``_core.<function>``, in their positions, as dicts."""
    return _core.spec[function]["arguments"]


def default(function, keyword):
    """The default of input ``keyword`` of ``_core.<function>``: the number an
    absent input stands for (None when it stands for none, or for a value
    that depends on the call)."""
    for argument in arguments(function):
        if argument["keyword"] == keyword:
            return argument["default"]
    raise KeyError(f"_core.{function} has no input {keyword!r}")
