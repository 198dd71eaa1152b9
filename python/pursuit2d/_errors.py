"""The exceptions and warnings of pursuit2d.

Every refusal has the words the Octave plug-in gives for the same call:
``str(error)`` is the detail line the plug-in prints (when there is one),
then its error message; ``identifier`` is the plug-in's error identifier.
"""


class PursuitError(ValueError):
    """An argument the pursuit refuses.

    Attributes
    ----------
    reason : str
        Why, as a word (``"notFinite"``, ``"dictionaryLength"``, ...): the
        last part of ``identifier``.
    message, detail : str
        The plug-in's error message and the line it prints before it
        (may be empty), as they are, line ends included.
    identifier : str
        The Octave plug-in's error identifier, ``"Tarvex_Mex:<reason>"``
        for the orthogonal pursuit, ``"Quenlo_Mex:<reason>"`` for the
        projected one (``TarvexBlocks_Mex``, ``QuenloBlocks_Mex`` for the
        batch functions).
    """

    def __init__(self, text, reason="", message="", detail="", identifier=""):
        super().__init__(text)
        self.reason = reason
        self.message = message
        self.detail = detail
        self.identifier = identifier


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
