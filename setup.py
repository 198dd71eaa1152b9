def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


2def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


:def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


-def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


kdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


2def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


+def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


+def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


2def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


jdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


'def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


jdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


'def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


jdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


;def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


wdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


kdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


kdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


'def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


wdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


wdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


kdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


:def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


2def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


1def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


1def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


1def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


1def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


#def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Wdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


:def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


wdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


#def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


-def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


'def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


'def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


#def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


[def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Qdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


kdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Qdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


kdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


]def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


*def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


:def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


jdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


*def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


wdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


:def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


[def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


]def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


[def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


wdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Qdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


kdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Qdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


kdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


]def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


:def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


+def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


*def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


[def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


]def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


2def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Jdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


4def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


1def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


1def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


2def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


*def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


[def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


/def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


]def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


[def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


2def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


fdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


'def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


{def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


}def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


'def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


]def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


[def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


kdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


]def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


[def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


-def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Wdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


-def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Wdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


]def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


2def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


0def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


kdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


[def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


2def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


]def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


kdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


{def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


:def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


}def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


[def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


]def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


mdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


cdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


{def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


:def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


xdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


}def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


=def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


{def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


:def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


{def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


:def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


.def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


gdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Sdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


2def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


_def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


Rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


rdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


adef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


vdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


edef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


(def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


pdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ydef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


tdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


hdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


odef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ndef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


 def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


bdef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


udef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


idef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ldef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


ddef headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


"def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


}def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


}def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


,def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


)def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]



def headers():
    """Every header the extension may include, so that a changed one rebuilds it."""
    found = []
    for folder in ["Common", "Gateway", "Tarvex", "Quenlo", "TarvexBlocks", "QuenloBlocks", "Host",
                   "python/src"]:
        found += glob(str(ROOT / folder / "**" / "*.h"), recursive=True)
    return [relative(path) for path in sorted(found)]


