# Checks the built help file: help_test.py ReadMe.chm HELP_SOURCE_DIR
#
# The help viewer needs a CHM whose language is Russian (so that it reads the contents and the title in
# windows-1251), which holds every page that the contents, the index and the project name, and whose pages
# come out in windows-1251 and say so. Page bodies are compressed; extract_chmLib (package libchm-bin)
# unpacks them.
import os
import re
import struct
import subprocess
import sys
import tempfile

RUSSIAN = 0x419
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


def read_source(source_dir, name):
    with open(os.path.join(source_dir, name), encoding="utf-8") as source:
        return source.read()


def main(chm_path, source_dir):
    with open(chm_path, "rb") as chm_file:
        chm = chm_file.read()
    if chm[:4] != b"ITSF":
        raise SystemExit(f"{chm_path} is not a CHM: it does not start with ITSF")
    check(struct.unpack_from("<I", chm, 4)[0] == 3, "ITSF version is not 3")
    check(struct.unpack_from("<I", chm, 0x14)[0] == RUSSIAN, "the header's language is not Russian")

    project = read_source(source_dir, "ReadMe.hhp")
    listed = re.search(r"\[FILES\]\n(.*?)(\n\[|\Z)", project, re.S).group(1).split()
    sitemaps = [re.search(rf"^{key} file=(.+)$", project, re.M).group(1) for key in ("Contents", "Index")]
    linked = set()
    for sitemap in sitemaps:
        linked.update(re.findall(r'name="Local" value="([^"]+)"', read_source(source_dir, sitemap)))
    pages = [name for name in listed if name.endswith(".htm")]
    for page in pages:
        linked.update(href for href in re.findall(r'(?:href|src)="([^"#:]+)', read_source(source_dir, page)))

    entries = read_directory(chm)
    for name in sorted(set(listed) | set(sitemaps) | linked):
        entry = entries.get("/" + name)
        check(entry is not None and entry[2] > 0, f"{name} is missing from the CHM or empty")

    records = system_records(chm, entries)
    check(RUSSIAN == struct.unpack_from("<I", records.get(4, b"\0" * 4))[0], "#SYSTEM does not name Russian")
    title = re.search(r"^Title=(.+)$", project, re.M).group(1)
    check(records.get(3, b"").rstrip(b"\0") == title.encode("cp1251"), "#SYSTEM title is not windows-1251")

    with tempfile.TemporaryDirectory() as out:
        subprocess.run(["extract_chmLib", chm_path, out], check=True, stdout=subprocess.DEVNULL)
        for page in pages:
            with open(os.path.join(out, page), "rb") as extracted:
                text = extracted.read().decode("cp1251", errors="replace")
            expected = read_source(source_dir, page).replace("charset=utf-8", "charset=windows-1251")
            check(text == expected, f"{page} does not come out as its source in windows-1251")

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(pages)} pages checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: help_test.py ReadMe.chm HELP_SOURCE_DIR")
    sys.exit(main(sys.argv[1], sys.argv[2]))
