# The tables of texts (one UTF-8 file per language, "key = text" lines, as ReadTextTable reads them):
#   texts.py check DIR          every table of DIR against DIR/ru.txt: the same keys, the same
#                               placeholders ({1}, {2}, ...) in the same order, no empty text, no line
#                               that is not "key = text"; prints each fault, exit 1 when there is one
#   texts.py pack DIR OUT.zip   checks, then packs every table but Russian (built into the program),
#                               deflated, under its file name; the archive's time is fixed, so the same
#                               tables always give the same bytes
import os
import re
import sys
import zipfile

ARCHIVE_TIME = (2004, 8, 20, 0, 0, 0)
PLACEHOLDER = re.compile(r"\{[1-9]\}")


def read_table(path):
    """Key -> text, and the faults of the file's lines."""
    texts, faults = {}, []
    with open(path, encoding="utf-8-sig") as table:
        for number, line in enumerate(table, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            key, equals, text = line.partition("=")
            key = key.strip()
            if not equals or not key:
                faults.append(f"{number}: no \"key = text\" here")
            elif key in texts:
                faults.append(f"{number}: {key} again")
            else:
                texts[key] = text.strip()
    return texts, faults


def check(folder):
    reference, faults = read_table(os.path.join(folder, "ru.txt"))
    faults = [f"ru.txt:{fault}" for fault in faults]
    faults += [f"ru.txt: {key} is empty" for key, text in reference.items() if not text]
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".txt") or name == "ru.txt":
            continue
        texts, table_faults = read_table(os.path.join(folder, name))
        faults += [f"{name}:{fault}" for fault in table_faults]
        faults += [f"{name}: {key} is missing" for key in reference if key not in texts]
        faults += [f"{name}: {key} is not in ru.txt" for key in texts if key not in reference]
        for key, text in texts.items():
            if key not in reference:
                continue
            if not text:
                faults.append(f"{name}: {key} is empty")
            elif PLACEHOLDER.findall(text) != PLACEHOLDER.findall(reference[key]):
                faults.append(f"{name}: {key} has {PLACEHOLDER.findall(text)}, ru.txt {PLACEHOLDER.findall(reference[key])}")
    return faults


def pack(folder, out):
    with zipfile.ZipFile(out + ".part", "w") as archive:
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".txt") or name == "ru.txt":
                continue
            info = zipfile.ZipInfo(name, ARCHIVE_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, name), "rb") as table:
                archive.writestr(info, table.read(), compresslevel=9)
    os.replace(out + ".part", out)


def main(args):
    faults = check(args[1])
    for fault in faults:
        print(fault)
    if faults:
        return 1
    if args[0] == "pack":
        pack(args[1], args[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
