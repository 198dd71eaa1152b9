"""The exceptions and warnings of pursuit2d.

Every refusal says first, in plain words, which argument broke which rule
and what was received (``"tol must be finite and not negative; got -1"``),
then gives the words the Octave plug-in gives for the same call: the detail
line the plug-in prints (when there is one), then its error message. The
rule and the plug-in's words both come from the plug-ins' argument checks,
which the module shares; ``identifier`` is the plug-in's error identifier.
"""
__all__ = ["PursuitError", "PursuitTypeError", "PursuitWarning"]
import contextlib
import numbers
import re

import numpy as np


class PursuitError(ValueError):
    """An argument the pursuit refuses.

    Attributes
    ----------
    argument : str
        The argument refused, as the function names it (``"tol"``,
        ``"initial[0]"``, ...); empty when the refusal concerns no argument
        in particular.
    rule : str
        The rule broken, in plain words (``"must not be negative"``).
    reason : str
        Why, as a word (``"notFinite"``, ``"negative"``, ...): the last part
        of ``identifier``, the same word for the same rule in every function
        and plug-in.
    message, detail : str
        The plug-in's error message and the line it prints before it
        (may be empty), as they are, line ends included.
    identifier : str
        The Octave plug-in's error identifier, ``"Tarvex_Mex:<reason>"``
        for the orthogonal pursuit, ``"Quenlo_Mex:<reason>"`` for the
        projected one (``TarvexBlocks_Mex``, ``QuenloBlocks_Mex`` for the
        batch functions).

    Examples
    --------
    >>> import numpy as np, pursuit2d
    >>> D = pursuit2d.overcomplete_dct(4, 8)
    >>> try:
    ...     pursuit2d.omp(np.ones((4, 4)), D, D, tol=-1)
    ... except pursuit2d.PursuitError as error:
    ...     print(error.argument, error.reason, error.identifier)
    ...     print(str(error).splitlines()[0])
    tol negative Tarvex_Mex:negative
    tol must be finite and not negative; got -1
    """

    def __init__(self, text, reason="", message="", detail="", identifier="", position=0,
                 rule=""):
        super().__init__(text)
        self.reason = reason
        self.message = message
        self.detail = detail
        self.identifier = identifier
        self.position = position
        self.rule = rule
        self.argument = ""


class PursuitTypeError(PursuitError, TypeError):
    """An input that is not an array of real numbers (reason ``"inputType"``)."""


class PursuitWarning(RuntimeWarning):
    """A result the caller may not want, as the plug-in's warning says.

    ``identifier`` is the plug-in's warning identifier, for example
    ``"Quenlo_Mex:stepLimit"`` when the step limit ended a run above its
    tolerance.
    """

    def __init__(self, text, identifier=""):
        super().__init__(text)
        self.identifier = identifier


def refuse(function, reason, text, error=PursuitError):
    """Raises the refusal of a call of ``function``, identified
    ``function:reason``, whose text is ``text`` after the function's name."""
    raise error(f"{function}: {text}", reason=reason, message=text,
                identifier=f"{function}:{reason}")


for _type in (PursuitError, PursuitTypeError, PursuitWarning):
    _type.__module__ = "pursuit2d"


@contextlib.contextmanager
def plain_refusals(*arguments):
    """Names the argument of a refusal raised inside, in the first line of its text.

    ``arguments`` are ``(name, value)`` pairs in the positions of the
    plug-in's inputs, as the function passed them on: the refusal's position
    picks its name and value, and ``{k}`` in its rule stands for the name of
    input k.
    """
    try:
        yield
    except PursuitError as error:
        if error.rule:
            error.argument, line = _first_line(error, arguments)
            error.args = (f"{line}\n{error.args[0]}" if error.args and error.args[0] else line,)
        raise


def _first_line(error, arguments):
    names = [name for name, _ in arguments]

    def name_of(match):
        k = int(match.group(1))
        return names[k - 1] if 0 < k <= len(names) else match.group(0)

    rule = re.sub(r"\{(\d+)\}", name_of, error.rule)
    if not 0 < error.position <= len(arguments):
        return "", rule
    name, value = arguments[error.position - 1]
    return name, f"{name} {rule}; got {describe(value)}"


def describe(value):
    """A value as a refusal names it: a number or short vector as it is, an array by its shape."""
    if isinstance(value, np.generic):
        value = value.item()
    if value is None or isinstance(value, (str, bytes, bool, numbers.Number)):
        return repr(value)
    if hasattr(value, "toarray") and hasattr(value, "shape"):  # a scipy.sparse matrix
        return f"a sparse {type(value).__name__} of shape {value.shape}"
    try:
        array = np.asarray(value)
    except (TypeError, ValueError):
        return f"a {type(value).__name__} that is not an array"
    if array.dtype.kind not in "biufc":
        return f"an array of {array.dtype}"
    if array.ndim == 0:
        return repr(array.item())
    if array.ndim == 1 and array.size <= 6:
        return repr(array.tolist())
    of = "" if array.dtype == np.float64 else f" of {array.dtype}"
    return f"an array of shape {array.shape}{of}"
