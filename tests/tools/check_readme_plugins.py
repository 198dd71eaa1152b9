"""The README names every plug-in where a reader looks for it: in the list of
what the project offers at its top and in the `help NAME` commands of "Using
the plug-ins"; the design page (docs/design.md, beside the README) has its
folder in the layout table; and where the README or a page of docs/ counts
them in words ("five plug-ins"), the count is theirs. The plug-ins and their
folders are given as capabilities.txt lists them (the test command passes
them); a plug-in missing from a place is named, with the place.

    check_readme_plugins.py README.md PLUGIN=FOLDER...
"""
import re
import sys
from pathlib import Path


def sections(text):
    """The README's text before its first second-level heading, under the key
    "", and the text of each second-level section under its heading."""
    found = {"": []}
    current = ""
    for line in text.splitlines():
        if line.startswith("## "):
            current = line[3:].strip()
            found[current] = []
        found[current].append(line)
    return {heading: "\n".join(lines) for heading, lines in found.items()}


def layout_folders(layout):
    """The folders the first cells of the layout table name."""
    folders = set()
    for line in layout.splitlines():
        if line.startswith("|"):
            first_cell = line.split("|")[1]
            folders.update(re.findall(r"`([^`]+)/`", first_cell))
    return folders


def missing_places(readme, design, plugin, folder):
    places = []
    if f"`{plugin}`" not in readme[""]:
        places.append("the list of what the project offers, at the top")
    if f"`help {plugin}`" not in readme.get("Using the plug-ins", ""):
        places.append("the help commands of \"Using the plug-ins\"")
    if folder not in layout_folders(design.get("Layout", "")):
        places.append(f"the layout table of docs/design.md (its folder {folder}/)")
    return places


NUMBERS = "one two three four five six seven eight nine ten eleven twelve".split()


def wrong_counts(text, count):
    """The counts in words ("four plug-ins") in text that are not count."""
    said = re.findall(r"\b(" + "|".join(NUMBERS) + r")\s+plug-ins\b", text, re.IGNORECASE)
    return sorted({word for word in said if NUMBERS.index(word.lower()) + 1 != count})


def main(readme_path, pairs):
    text = open(readme_path, encoding="utf-8").read()
    readme = sections(text)
    pages = sorted((Path(readme_path).parent / "docs").glob("*.md"))
    design = sections((Path(readme_path).parent / "docs" / "design.md").read_text(encoding="utf-8"))
    failures = 0
    for path, words in [(readme_path, text)] + [(page, page.read_text(encoding="utf-8"))
                                                 for page in pages]:
        for word in wrong_counts(words, len(pairs)):
            print(f"{path}: says \"{word} plug-ins\", but there are {len(pairs)}")
            failures += 1
    for pair in pairs:
        plugin, folder = pair.split("=", 1)
        for place in missing_places(readme, design, plugin, folder):
            print(f"{readme_path}: {plugin} is missing from {place}")
            failures += 1
    if not pairs:
        print("no plug-in given")
        return 1
    if failures == 0:
        print(f"{readme_path} names its {len(pairs)} plug-ins: {' '.join(p.split('=')[0] for p in pairs)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
