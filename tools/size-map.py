#!/usr/bin/env python3
"""What a shipped program is made of, from the linker's map that each Windows tree keeps beside the
symbols (<tree>/symbols/<program>.map): the bytes each library, or each object file, brings into the
program, split into code, unwind tables (.eh_frame) and data. Sections the linker dropped and debugging
sections are not counted; the file's headers, imports and resources come as "linker" and the resource
file's name.

  tools/size-map.py build/win32/symbols/Timer.exe.map [lib|object] [LINES]

"lib" (the default) sums by library, "object" by object file; LINES (default 40) are printed, largest
first, then the total."""
import collections
import re
import sys

# An input section: " .text$name  0xADDRESS  0xSIZE  file", or the name alone on its line when it is
# long and the rest on the next.
WHOLE = re.compile(r"^ (\.\S+)\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$")
NAME_ONLY = re.compile(r"^ (\.\S+)$")
REST = re.compile(r"^\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$")


def kind(section):
    if section.startswith(".text"):
        return "code"
    if section.startswith(".eh_frame"):
        return "unwind"
    if re.match(r"\.(rdata|data|bss)", section):
        return "data"
    return "other"


def input_sections(lines):
    start = next(i for i, line in enumerate(lines) if line.startswith("Linker script and memory map"))
    i = start
    while i < len(lines):
        whole = WHOLE.match(lines[i])
        if whole:
            yield whole.group(1), int(whole.group(2), 16), whole.group(3)
        else:
            name = NAME_ONLY.match(lines[i])
            rest = REST.match(lines[i + 1]) if name and i + 1 < len(lines) else None
            if rest:
                yield name.group(1), int(rest.group(1), 16), rest.group(2)
                i += 1
        i += 1


def library(source):
    """The archive of an archive member, the object file otherwise, without its folders."""
    return re.sub(r"\(.*\)$", "", source).rsplit("/", 1)[-1]


def main():
    if len(sys.argv) < 2 or sys.argv[2:3] not in ([], ["lib"], ["object"]):
        sys.exit(__doc__)
    by_library = sys.argv[2:3] != ["object"]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    with open(sys.argv[1], errors="replace") as map_file:
        lines = map_file.read().split("\n")
    totals = collections.Counter()
    parts = collections.defaultdict(collections.Counter)
    for section, size, source in input_sections(lines):
        if "debug" in section or size == 0:
            continue
        source = source.replace("dll stuff", "linker")
        key = library(source) if by_library else re.sub(r"^.*/(lib[^/]*\.a\()", r"\1", source)
        totals[key] += size
        parts[key][kind(section)] += size
    print("%8s %8s %8s %8s  %s" % ("bytes", "code", "unwind", "data", "library" if by_library else "object"))
    for key, size in totals.most_common(count):
        print("%8d %8d %8d %8d  %s" % (size, parts[key]["code"], parts[key]["unwind"], parts[key]["data"], key))
    print("%8d  in all" % sum(totals.values()))


if __name__ == "__main__":
    main()
