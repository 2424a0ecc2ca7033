#!/usr/bin/env bash
# Writes small zip archives made by real tools into the folder $1 as starting points for ZipFuzz:
# Info-ZIP zip (stored, deflated, streamed with data descriptors, zip64) and Python's zipfile
# (stored, deflated, forced zip64 entries, data descriptors from an unseekable output, a comment).
set -euo pipefail
mkdir -p "$1"
out=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p skin/sub
printf '[Skin]\r\nMaskColor=clFuchsia\r\nHint=Timer\r\n' >skin/Skin.ini
printf 'BM%.0s' $(seq 1 300) >skin/sub/Main.bmp
printf 'readonly' >skin/ro.txt
chmod 444 skin/ro.txt
ln -s ../Skin.ini skin/sub/link
if command -v zip >/dev/null; then
  zip -q -0 -r "$out/zip-stored.zip" skin
  zip -q -9 -r -y "$out/zip-deflated-symlink.zip" skin
  zip -q -fz -r "$out/zip-zip64.zip" skin
  zip -q -9 - skin/Skin.ini skin/sub/Main.bmp >"$out/zip-streamed.zip"
  cat skin/Skin.ini | zip -q - - >"$out/zip-stdin.zip"
fi
/usr/bin/python3 - "$out" <<'PY'
import io, sys, zipfile
out = sys.argv[1]
ini = b"[Skin]\r\nMaskColor=clFuchsia\r\n"
bmp = b"BM" + bytes(range(256)) * 4

with zipfile.ZipFile(f"{out}/py-stored.zip", "w", zipfile.ZIP_STORED) as z:
    z.writestr("Skin.ini", ini)
    z.writestr("folder/", b"")
with zipfile.ZipFile(f"{out}/py-deflated-comment.zip", "w", zipfile.ZIP_DEFLATED) as z:
    z.comment = b"skin archive comment"
    z.writestr("pictures/Main.bmp", bmp)
    z.writestr(zipfile.ZipInfo("\u0421\u043a\u0438\u043d.ini", (2003, 8, 19, 12, 30, 10)), ini)
with zipfile.ZipFile(f"{out}/py-zip64.zip", "w", zipfile.ZIP_DEFLATED) as z:
    for name, data in (("Skin.ini", ini), ("Main.bmp", bmp)):
        with z.open(name, "w", force_zip64=True) as entry:
            entry.write(data)

class Unseekable(io.RawIOBase):
    """Output without seek/tell makes zipfile write data descriptors."""
    def __init__(self):
        self.data = bytearray()
    def writable(self):
        return True
    def write(self, b):
        self.data += b
        return len(b)

sink = Unseekable()
with zipfile.ZipFile(sink, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("Skin.ini", ini)
    z.writestr("Main.bmp", bmp)
open(f"{out}/py-descriptors.zip", "wb").write(bytes(sink.data))
PY
