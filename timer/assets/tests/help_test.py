# Checks the built help files: help_test.py HELP_SOURCE_DIR BUILT_DIR
#
# Each help file must be a CHM of its own language, since the help viewer reads the contents, the index
# and the title in that language's code page; hold every page that the contents, the index and the
# project name; and have its pages come out in that code page and say so. Page bodies are compressed;
# extract_chmLib (package libchm-bin) unpacks them. The English help is a whole one: its project lists
# the same files as the Russian.
import os
import re
import struct
import subprocess
import sys
import tempfile

# Each help file, the folder of its pages under HELP_SOURCE_DIR, its language and that language's code
# page.
HELP_FILES = [
    ("ReadMe.chm", "ru", 0x419, "windows-1251"),
    ("ReadMe.en.chm", "en", 0x409, "windows-1252"),
]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def encint(data, pos):
    """The directory's variable-length integer: 7 bits a byte, most significant first."""
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, pos


def read_directory(chm):
    """Name -> (section, offset, length) from the listing chunks of the directory."""
    dir_offset = struct.unpack_from("<Q", chm, 0x48)[0]
    itsp = chm[dir_offset:]
    if itsp[:4] != b"ITSP":
        raise SystemExit("no ITSP directory header")
    header_length, chunk_size = struct.unpack_from("<I", itsp, 0x08)[0], struct.unpack_from("<I", itsp, 0x10)[0]
    first, last = struct.unpack_from("<ii", itsp, 0x20)
    entries = {}
    for index in range(first, last + 1):
        chunk = itsp[header_length + index * chunk_size:header_length + (index + 1) * chunk_size]
        if chunk[:4] != b"PMGL":
            raise SystemExit(f"directory chunk {index} is not a listing chunk")
        end = chunk_size - struct.unpack_from("<I", chunk, 4)[0]
        pos = 0x14
        while pos < end:
            length, pos = encint(chunk, pos)
            name = chunk[pos:pos + length].decode("utf-8")
            pos += length
            section, pos = encint(chunk, pos)
            offset, pos = encint(chunk, pos)
            size, pos = encint(chunk, pos)
            entries[name] = (section, offset, size)
    return entries


def system_records(chm, entries):
    """Code -> data of the #SYSTEM file, which lies uncompressed in section 0."""
    content_offset = struct.unpack_from("<Q", chm, 0x58)[0]
    section, offset, size = entries["/#SYSTEM"]
    data = chm[content_offset + offset:content_offset + offset + size]
    records, pos = {}, 4
    while pos + 4 <= len(data):
        code, length = struct.unpack_from("<HH", data, pos)
        records[code] = data[pos + 4:pos + 4 + length]
        pos += 4 + length
    return records


def read_source(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def project_files(pages_dir):
    project = read_source(os.path.join(pages_dir, "ReadMe.hhp"))
    return project, re.search(r"\[FILES\]\n(.*?)(\n\[|\Z)", project, re.S).group(1).split()


def check_help_file(chm_path, pages_dir, language, code_page):
    label = os.path.basename(chm_path)
    with open(chm_path, "rb") as chm_file:
        chm = chm_file.read()
    if chm[:4] != b"ITSF":
        raise SystemExit(f"{chm_path} is not a CHM: it does not start with ITSF")
    check(struct.unpack_from("<I", chm, 4)[0] == 3, f"{label}: ITSF version is not 3")
    check(struct.unpack_from("<I", chm, 0x14)[0] == language,
          f"{label}: the header's language is not {language:#x}")

    project, listed = project_files(pages_dir)
    sitemaps = [re.search(rf"^{key} file=(.+)$", project, re.M).group(1) for key in ("Contents", "Index")]
    linked = set()
    for sitemap in sitemaps:
        sitemap_text = read_source(os.path.join(pages_dir, sitemap))
        linked.update(re.findall(r'name="Local" value="([^"]+)"', sitemap_text))
    pages = [name for name in listed if name.endswith(".htm")]
    for page in pages:
        linked.update(re.findall(r'(?:href|src)="([^"#:]+)', read_source(os.path.join(pages_dir, page))))

    entries = read_directory(chm)
    for name in sorted(set(listed) | set(sitemaps) | linked):
        entry = entries.get("/" + name)
        check(entry is not None and entry[2] > 0, f"{label}: {name} is missing from the CHM or empty")

    records = system_records(chm, entries)
    check(language == struct.unpack_from("<I", records.get(4, b"\0" * 4))[0],
          f"{label}: #SYSTEM does not name {language:#x}")
    title = re.search(r"^Title=(.+)$", project, re.M).group(1)
    check(records.get(3, b"").rstrip(b"\0") == title.encode(code_page),
          f"{label}: #SYSTEM title is not {code_page}")

    with tempfile.TemporaryDirectory() as out:
        subprocess.run(["extract_chmLib", chm_path, out], check=True, stdout=subprocess.DEVNULL)
        for page in pages:
            with open(os.path.join(out, page), "rb") as extracted:
                text = extracted.read().decode(code_page, errors="replace")
            source = read_source(os.path.join(pages_dir, page))
            expected = source.replace("charset=utf-8", f"charset={code_page}")
            check(text == expected, f"{label}: {page} does not come out as its source in {code_page}")
    return len(pages)


def main(source_dir, built_dir):
    checked = 0
    for file_name, folder, language, code_page in HELP_FILES:
        checked += check_help_file(os.path.join(built_dir, file_name), os.path.join(source_dir, folder),
                                   language, code_page)
    russian = sorted(project_files(os.path.join(source_dir, HELP_FILES[0][1]))[1])
    for file_name, folder, _, _ in HELP_FILES[1:]:
        listed = sorted(project_files(os.path.join(source_dir, folder))[1])
        check(listed == russian, f"{file_name} lists {listed}, the Russian help {russian}")

    for failure in failures:
        print("FAIL:", failure)
    print(f"{checked} pages checked in {len(HELP_FILES)} help files, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: help_test.py HELP_SOURCE_DIR BUILT_DIR")
    sys.exit(main(sys.argv[1], sys.argv[2]))
