# The tables of texts (one UTF-8 file per language, "key = text" lines, as ReadTextTable reads them):
#   texts.py check DIR [SHARED...]
#       every table of DIR against DIR/ru.txt: the same keys, the same placeholders ({1}, {2}, ...) in
#       the same order, no empty text, no line that is not "key = text"; each SHARED folder (tables the
#       program carries with its own, such as the framework's) the same way, and besides: no key in two
#       folders, and every language of DIR in each SHARED folder too; prints each fault, exit 1 when
#       there is one
#   texts.py pack DIR [SHARED...] OUT.zip
#       checks, then packs every language of DIR but Russian (built into the program), deflated, under
#       its table's file name: its texts only, one a line as the table writes them, in the order of the
#       keys of Russian's tables (DIR's, then each SHARED folder's), which "keys.txt" holds once; so
#       neither the keys of each language nor the translators' comments take room (half the packed
#       bytes); the archive's time is fixed, so the same tables always give the same bytes
#   texts.py bare DIR OUT_DIR
#       checks, then writes every language of DIR but Russian into OUT_DIR under its table's file name
#       with its "key = text" lines only: the tables a program carries uncompressed, without the
#       translators' comments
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


def languages(folder):
    return sorted(name for name in os.listdir(folder) if name.endswith(".txt"))


def check_folder(folder):
    reference, faults = read_table(os.path.join(folder, "ru.txt"))
    faults = [f"ru.txt:{fault}" for fault in faults]
    faults += [f"ru.txt: {key} is empty" for key, text in reference.items() if not text]
    for name in languages(folder):
        if name == "ru.txt":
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


def check(folders):
    faults = []
    for folder in folders:
        shown = os.path.relpath(folder)
        faults += [f"{shown}/{fault}" for fault in check_folder(folder)]
    owner = {}
    for folder in folders:
        for key in read_table(os.path.join(folder, "ru.txt"))[0]:
            if key in owner:
                faults.append(f"{os.path.relpath(folder)}/ru.txt: {key} is in {os.path.relpath(owner[key])} too")
            owner.setdefault(key, folder)
    for shared in folders[1:]:
        faults += [f"{os.path.relpath(shared)}: {name} is missing ({os.path.relpath(folders[0])} has it)"
                   for name in languages(folders[0]) if name not in languages(shared)]
    return faults


def text_lines(path):
    """The table's "key = text" lines as they stand, without comments and blank lines."""
    with open(path, encoding="utf-8-sig") as table:
        return [line.strip() + "\n" for line in table if line.strip() and not line.strip().startswith("#")]


def joined(folders, name):
    """Key -> text of the language's tables in all the folders, in the folders' order."""
    texts = {}
    for folder in folders:
        texts.update(read_table(os.path.join(folder, name))[0])
    return texts


def pack(folders, out):
    keys = list(joined(folders, "ru.txt"))

    def put(archive, name, lines):
        info = zipfile.ZipInfo(name, ARCHIVE_TIME)
        info.compress_type = zipfile.ZIP_DEFLATED
        archive.writestr(info, "".join(line + "\n" for line in lines).encode(), compresslevel=9)

    with zipfile.ZipFile(out + ".part", "w") as archive:
        put(archive, "keys.txt", keys)
        for name in languages(folders[0]):
            if name != "ru.txt":
                texts = joined(folders, name)
                put(archive, name, [texts[key] for key in keys])
    os.replace(out + ".part", out)


def bare(folder, out):
    os.makedirs(out, exist_ok=True)
    for name in languages(folder):
        if name == "ru.txt":
            continue
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as written:
            written.writelines(text_lines(os.path.join(folder, name)))


def main(args):
    command, folders = args[0], args[1:]
    if command == "pack":
        folders, out = args[1:-1], args[-1]
    elif command == "bare":
        folders, out = args[1:2], args[2]
    faults = check(folders)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    if command == "pack":
        pack(folders, out)
    elif command == "bare":
        bare(folders[0], out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
