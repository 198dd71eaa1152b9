"""The dictionaries' former keywords, accepted for a release with a
DeprecationWarning: every function now names them ``Y, X``."""
import warnings

# The extension's keywords (Quenlo_Mex's names) and the names the functions
# give them, which the refusals show.
RENAMED = {"Cd": "Y", "Rd": "X"}


def dictionaries(function, Y, X, former):
    """``(Y, X)`` of a call of ``function``, from the new keywords or from the
    former ones in ``former`` (``{"Cd": ..., "Rd": ...}``, None where not
    given), which warn. A dictionary given twice or not at all is a TypeError,
    as Python says of any argument."""
    given = {"Y": Y, "X": X}
    for old, new in RENAMED.items():
        value = former.get(old)
        if value is None:
            continue
        if given[new] is not None:
            raise TypeError(f"{function}() got the dictionary {new} twice: as {new} and as "
                            f"its former name {old}")
        warnings.warn(f"{function}(): the keyword {old} is deprecated and will be removed in a "
                      f"future release; pass {new} (the dictionaries are Y, X in every function)",
                      DeprecationWarning, stacklevel=3)
        given[new] = value
    missing = [name for name, value in given.items() if value is None]
    if missing:
        raise TypeError(f"{function}() missing required argument: {', '.join(missing)}")
    return given["Y"], given["X"]
