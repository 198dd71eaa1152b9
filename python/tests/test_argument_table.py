"""Each capability's argument table, written once in C++ and exported as
pursuit2d._core.argument_tables: the help files state its defaults, the Python
wrappers take theirs from it, and the extension takes its keywords."""
import inspect
import re
from pathlib import Path

import numpy as np
import pytest

import pursuit2d
from pursuit2d import _core

ROOT = Path(__file__).resolve().parents[2]
TABLES = sorted(_core.argument_tables.items())


def help_files():
    """Each plug-in's help file (folder/plugin.m), from capabilities.txt."""
    found = {}
    for line in (ROOT / "capabilities.txt").read_text().splitlines():
        fields = line.split()
        if fields and not fields[0].startswith("#") and fields[0] != "-":
            found[fields[0]] = ROOT / fields[1] / f"{fields[0]}.m"
    return found


HELP_FILES = help_files()


def entry(plug_in, name):
    """What the help file's list of inputs (after its line "Inputs") says of
    input name, on one line: its line (which may name several inputs,
    "Y, X") and those indented under it."""
    lines = [line[1:] for line in HELP_FILES[plug_in].read_text().splitlines()
             if line.startswith("%") and not line.startswith("%!")]
    start = next(i for i, line in enumerate(lines) if line.strip().startswith("Inputs"))
    lines = lines[start + 1:]
    for i, line in enumerate(lines):
        head = re.match(r"(\s+)((?:\w+,\s*)*\w+,?)(\s{2,}|$)", line)
        if not head or name not in re.split(r",\s*", head.group(2).rstrip(",")):
            continue
        text = [line]
        indent = len(head.group(1))
        for following in lines[i + 1:]:
            if not following.strip() or len(following) - len(following.lstrip()) <= indent:
                break
            text.append(following)
        return " ".join(" ".join(text).split())
    raise AssertionError(f"{plug_in}'s help file has no entry for {name}")


def states_default(text, stated):
    pattern = r"default(?: \([^)]*\))?:? " + re.escape(stated) + r"(?!\w|\.\d)"
    return re.search(pattern, text, re.IGNORECASE) is not None


@pytest.mark.parametrize("function, table", TABLES, ids=[name for name, _ in TABLES])
def test_the_help_files_state_the_defaults_of_the_table(function, table):
    for argument in table["arguments"]:
        if argument["stated"] is None:
            continue
        text = entry(table["plug_in"], argument["name"])
        # "as for Quenlo_Mex": that plug-in's help states it
        referred = re.search(r"as for (\w+_Mex)", text)
        if not states_default(text, argument["stated"]) and referred:
            text = entry(referred.group(1), argument["name"])
        assert states_default(text, argument["stated"]), (argument["name"], text)
        if argument["fallback"] == "value":
            assert float(argument["stated"]) == argument["default"], argument["name"]


def test_every_table_lists_its_inputs_in_their_positions_with_distinct_keywords():
    for function, table in TABLES:
        arguments = table["arguments"]
        assert [a["position"] for a in arguments] == list(range(1, len(arguments) + 1)), function
        keywords = [a["keyword"] for a in arguments]
        assert len(set(keywords)) == len(keywords), function
        assert table["plug_in"] in HELP_FILES, function


# The public functions and the _core function each of them calls.
WRAPPERS = [(pursuit2d.omp, "tarvex"), (pursuit2d.mp, "quenlo"),
            (pursuit2d.omp_blocks, "tarvex_blocks"), (pursuit2d.mp_blocks, "quenlo_blocks"),
            (pursuit2d.learn_separable, "learn_separable")]


@pytest.mark.parametrize("wrapper, function", WRAPPERS, ids=[f for _, f in WRAPPERS])
def test_the_wrappers_defaults_are_the_table_s(wrapper, function):
    """A public parameter named as an input of the table, with a default other
    than None (which stands for the input's own default), has the table's."""
    parameters = inspect.signature(wrapper).parameters
    for argument in _core.argument_tables[function]["arguments"]:
        parameter = parameters.get(argument["keyword"])
        if parameter is None or parameter.default in (None, inspect.Parameter.empty) \
                or argument["keyword"] == "n_threads":
            continue  # n_threads: -1 is Python's word for every core, the default
        assert parameter.default == argument["default"], argument["keyword"]
        if not isinstance(parameter.default, bool):  # verbose=False for 0
            assert type(parameter.default) is type(argument["default"]), argument["keyword"]


def test_the_extension_takes_the_table_s_keywords(problem):
    image, Y, X = problem
    positional = _core.tarvex(image, Y, X, 1e-3, 5, None, None)
    by_keyword = _core.tarvex(image=image, X=X, Y=Y, max_atoms=5, tol=1e-3)
    for a, b in zip(positional, by_keyword):
        np.testing.assert_array_equal(a, b)
    with pytest.raises(TypeError):
        _core.tarvex(image, Y, tol=1e-3)  # X is required
    with pytest.raises(TypeError):
        _core.quenlo(image, Y, X, tolerance=1e-3)  # the Octave name is not the keyword


def numbers_stated_as_defaults(text):
    """The numbers a docstring entry states as a default ("Default 6.5,")."""
    number = r"default (?:``)?([-+0-9.e]+?)(?:``)?[,.;)]?(?:\s|$)"
    for match in re.finditer(number, text, re.IGNORECASE):
        try:
            yield float(match.group(1))
        except ValueError:
            pass


@pytest.mark.parametrize("wrapper, function", WRAPPERS, ids=[f for _, f in WRAPPERS])
def test_the_wrappers_docstrings_state_the_table_s_defaults(wrapper, function):
    """A number the docstring gives as a parameter's default ("Default 6.5,",
    "default 1e-3") is the table's, also where the signature says None."""
    entries = {match.group(1): " ".join(match.group(0).split()) for match in
               re.finditer(r"(?m)^    (\w+) : [^\n]*\n(?:        [^\n]*\n)*", wrapper.__doc__)}
    checked = 0
    for argument in _core.argument_tables[function]["arguments"]:
        if argument["fallback"] != "value" or argument["keyword"] not in entries:
            continue
        for number in numbers_stated_as_defaults(entries[argument["keyword"]]):
            assert number == argument["default"], (argument["keyword"], number)
            checked += 1
    assert checked > 0 or function in ("quenlo_blocks", "learn_separable")
