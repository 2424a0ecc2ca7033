# Texts left in the code: string literals with Cyrillic letters in the C++ sources of the given folders
# (the tests, the test support and the tools skipped), which belong in the tables of texts instead.
#   literals.py FOLDER...   prints "file:line: literal" for each, exit 1 when there is one
# A literal that is not a text (a word the command line takes in Russian letters) stands on a line whose
# comment says "not a text".
import os
import re
import sys

SOURCE = re.compile(r"\.(cpp|h)(\.in)?$|\.rc\.in$")
SKIPPED_FOLDERS = {"tests", "testsupport", "tools"}
CYRILLIC = re.compile("[\u0400-\u04ff]")
WORD = re.compile(r"\w+")
RAW_PREFIXES = {"R", "u8R", "uR", "UR", "LR"}
RAW_OPENING = re.compile(r'"([^ ()\\\t\n]{0,16})\(')
EXEMPTION = "not a text"


def literals(source):
    """(line, literal) of every string literal of a C++ source, and its comments by line."""
    found, comments = [], {}
    at, line = 0, 1
    while at < len(source):
        char = source[at]
        if source.startswith("//", at):
            end = source.find("\n", at)
            end = len(source) if end < 0 else end
            comments[line] = comments.get(line, "") + source[at:end]
            at = end
        elif source.startswith("/*", at):
            end = source.find("*/", at + 2)
            end = len(source) if end < 0 else end + 2
            line += source.count("\n", at, end)
            at = end
        elif char in "\"'":
            end = at + 1
            while end < len(source) and source[end] not in (char, "\n"):
                end += 2 if source[end] == "\\" else 1
            if char == '"':
                found.append((line, source[at + 1 : end]))
            at = end + (source[end : end + 1] == char)
        elif char.isalnum() or char == "_":
            word = WORD.match(source, at).group()
            at += len(word)
            opening = RAW_OPENING.match(source, at) if word in RAW_PREFIXES else None
            if opening:
                closing = ")" + opening.group(1) + '"'
                end = source.find(closing, opening.end())
                end = len(source) if end < 0 else end
                found.append((line, source[opening.end() : end]))
                line += source.count("\n", at, end)
                at = end + len(closing)
            elif word[0].isdigit() and source[at : at + 1] == "'":
                at += 1  # a digit separator (1'000), not a character literal
        else:
            line += char == "\n"
            at += 1
    return found, comments


def untranslated(source):
    """(line, literal) of each literal with Cyrillic letters on a line not marked as holding no text."""
    found, comments = literals(source)
    return [(line, text) for line, text in found if CYRILLIC.search(text) and EXEMPTION not in comments.get(line, "")]


def sources(folder):
    for root, folders, files in os.walk(folder):
        folders[:] = sorted(name for name in folders if name not in SKIPPED_FOLDERS)
        for name in sorted(files):
            if SOURCE.search(name):
                yield os.path.join(root, name)


def main(folders):
    faults = []
    for folder in folders:
        for path in sources(folder):
            with open(path, encoding="utf-8") as file:
                faults += [f"{os.path.relpath(path)}:{line}: \"{text}\"" for line, text in untranslated(file.read())]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
