"""The extension's argument tables: each capability's inputs as its C++ table
states them once (position, name, keyword, default), as
``_core.argument_tables[function]``. The wrappers take their defaults from here, so a
default is written in one place for every host."""
from . import _core
from ._errors import plain_refusals


def arguments(function):
    """The inputs of ``_core.<function>``, in their positions, as dicts."""
    return _core.argument_tables[function]["arguments"]


def default(function, keyword):
    """The default of input ``keyword`` of ``_core.<function>``: the number an
    absent input stands for (None when it stands for none, or for a value
    that depends on the call)."""
    for argument in arguments(function):
        if argument["keyword"] == keyword:
            return argument["default"]
    raise KeyError(f"_core.{function} has no input {keyword!r}")


class refusals:
    """Names the argument of a refusal of ``_core.<function>(**given)`` raised inside.

    The refusal's position picks the input of the table; it is named by its
    keyword, or by ``names[keyword]`` where the public function calls it
    otherwise (``"initial[0]"``), and shown with the value the caller gave:
    ``shown[keyword]`` where the function passes on another one (1-based
    indices, None for ``n_threads=-1``), else ``given[keyword]``. The call
    itself stays in the public function, to which the extension's warnings
    are attributed. The names are made only for a refusal, so that a call
    that succeeds pays nothing for them.
    """

    __slots__ = ("function", "given", "names", "shown")

    def __init__(self, function, given, names=None, shown=None):
        self.function, self.given = function, given
        self.names, self.shown = names or {}, shown or {}

    def __enter__(self):
        return self

    def __exit__(self, kind, error, traceback):
        if error is None:
            return False
        keywords = [argument["keyword"] for argument in arguments(self.function)]
        named = [(self.names.get(k, k), self.shown.get(k, self.given.get(k))) for k in keywords]
        manager = plain_refusals(*named)
        manager.__enter__()
        return manager.__exit__(kind, error, traceback)
